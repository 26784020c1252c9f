// The card-game windows' pictures: the options, statistics and card-back panels and their
// OK, Cancel and Change buttons.
#include "Cards.h"
#include "Kit.h"

#include <QPainterPath>

namespace {

// Every button below is handed this colour as its mask.
const QColor kButtonMask = art::vb(0x00FFFF00);
const QColor kButtonFace(198, 202, 210);
constexpr int kTabH = 19;

// A shallow well pressed into the metal.
void recess(QPainter& p, QRect r, QColor fill)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = art::roundedPath(QRectF(r), 5);
    p.fillPath(path, fill);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 122, 130), 1));
    p.drawPath(art::roundedPath(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 5));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(r.left() + 5, r.bottom() + 1.5), QPointF(r.right() - 5, r.bottom() + 1.5));
    p.restore();
}

QImage optionsBack()
{
    return art::dialogBackground(440, 290, {296, 276, kTabH}, [](QPainter& p) {
        art::drawGroupFrame(p, QRect(58, 48, 112, 74), "Card Speed");
        art::drawGroupFrame(p, QRect(218, 58, 202, 64), "Sounds");
        art::drawGroupFrame(p, QRect(60, 132, 104, 152), "Card Back");
    });
}

QImage statsBack()
{
    return art::dialogBackground(300, 240, {262, 242, kTabH}, [](QPainter& p) {
        recess(p, QRect(16, 56, 268, 130), QColor(226, 228, 230));
    });
}

QImage cardBackBack()
{
    return art::dialogBackground(500, 270, {356, 336, kTabH}, [](QPainter& p) {
        art::drawEngravedText(p, QRect(8, 28, 160, 18), Qt::AlignCenter, "Click on card back image", art::font(11, true),
                              QColor(40, 50, 110));
        recess(p, QRect(8, 46, 158, 108), QColor(200, 202, 206));
        // The felt patch behind the sample, framed in white.
        const QRect felt(390, 48, 95, 120);
        art::feltFill(p, felt);
        p.setPen(QPen(QColor(255, 255, 255), 2));
        p.setBrush(Qt::NoBrush);
        // Insetting by 1 px keeps the 2 px white pen inside the felt rectangle.
        p.drawRect(felt.adjusted(1, 1, -1, -1));
    });
}

// A green tick or a red cross before the word.
// The word in the lettering colour the button hands in.
void markedLabel(QPainter& p, QRect r, const QString& word, bool tick)
{
    // There are two save/restore blocks. The first turns on anti-aliasing and uses its own pens
    // for the 11 x 11 mark, placed 4 px in from the left and centred vertically. The second only
    // sets the font, so the word is drawn with the pen the caller set.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF mark(r.left() + 4, r.center().y() - 5.5, 11, 11);
    p.setBrush(Qt::NoBrush);
    if (tick) {
        p.setPen(QPen(QColor(20, 130, 40), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({mark.topLeft() + QPointF(0.5, 6), mark.topLeft() + QPointF(4, 10), mark.topLeft() + QPointF(11, 1)}));
    } else {
        p.setPen(QPen(QColor(190, 30, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(mark.topLeft() + QPointF(1, 1), mark.bottomRight() - QPointF(1, 1));
        p.drawLine(mark.topRight() + QPointF(-1, 1), mark.bottomLeft() + QPointF(1, -1));
    }
    p.restore();
    p.save();
    // The word's area starts 18 px in, past the mark, which ends at 4 + 11 = 15.
    const QRect text = r.adjusted(18, 0, 0, 0);
    // The height limit is 62% of the button's inner height, cut to an int: a height of 20 gives
    // 12.
    const QFont f = art::fitFont(word, text.width() - 2, int(r.height() * 0.62), 13);
    p.setFont(f);
    p.drawText(text, Qt::AlignCenter, word);
    p.restore();
}

} // namespace

// Adds three panels, then, for the normal, "_down" and "_focus" states, an OK, a Cancel and a
// Change button, keyed like "cardgames/ok_down". Each lambda captures s by value, so every picture
// keeps its own state when it is drawn after registration.
TIVONA_ART_AREA(registerCardGamePictures)
{
    art::add("cardgames/options", optionsBack);
    art::add("cardgames/stats", statsBack);
    art::add("cardgames/cardback", cardBackBack);
    const char* const suffix[3] = {"", "_down", "_focus"};
    for (int s = 0; s < 3; ++s) {
        art::add(QStringLiteral("cardgames/ok%1").arg(suffix[s]), [=] {
            return art::button(80, 25, [](QPainter& p, QRect r) { markedLabel(p, r, "OK", true); }, kButtonFace, s, kButtonMask);
        });
        art::add(QStringLiteral("cardgames/cancel%1").arg(suffix[s]), [=] {
            return art::button(80, 25, [](QPainter& p, QRect r) { markedLabel(p, r, "Cancel", false); }, kButtonFace, s,
                               kButtonMask);
        });
        // Change uses the plain-text button on a smaller 71 x 22 face, with no mark.
        art::add(QStringLiteral("cardgames/change%1").arg(suffix[s]),
                 [=] { return art::button(71, 22, "Change", kButtonFace, s, kButtonMask); });
    }
}
