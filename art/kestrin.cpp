// Kestrin's pictures: the blackjack table, its buttons, the blackjack tag and the result captions.
#include "Kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>
#include <QStringList>
#include <cmath>

namespace {

const QColor kButtonMask = art::vb(0x00FFFF00);
const QColor kTagMask = art::vb(0x00048204);

constexpr int W = 580, H = 420, kTabH = 19;

// Control places on the table, in pixels (the window lays them out in twips, 15 to a pixel).
constexpr int kCardW = 71, kCardH = 96;
constexpr int kRowLeft = 106, kCardStep = 74;
constexpr int kDealerTop = 100, kPlayerTop = 204;
const QRect kScore(28, 40, 6 * 18 - 2, 22);  // iDigit(0..5)
const QRect kCaption(220, 40, 272, 22);      // iDisplay
const QRect kBetDigits(30, 298, 34, 22);     // bOne and iBet

const QColor kGoldInk(236, 206, 120);

// The light console down the left side and along the bottom: the dark label texts (payout,
// message) lie on it, and the service, sound and bet controls sit on its upright part.
QPainterPath consoleShape()
{
    return art::roundedPath(QRectF(2, 104, 94, 280), 7)
        .united(art::roundedPath(QRectF(2, 367, 150, 30), 6))
        .united(art::roundedPath(QRectF(2, 377, 436, 38), 7));
}

// A dark window sunk into the felt, for LED digits or the dot-matrix caption.
void recess(QPainter& p, QRectF r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Chrome bezel: light from above.
    QLinearGradient bezel(0, r.top(), 0, r.bottom());
    bezel.setColorAt(0, QColor(236, 238, 242));
    bezel.setColorAt(0.5, QColor(150, 154, 162));
    bezel.setColorAt(1, QColor(210, 212, 218));
    p.fillPath(art::roundedPath(r.adjusted(-1, 0, 1, 2), 5), QColor(0, 0, 0, 90));
    p.fillPath(art::roundedPath(r, 5), bezel);
    const QRectF in = r.adjusted(3, 3, -3, -3);
    p.fillPath(art::roundedPath(in, 3), QColor(6, 6, 6));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(art::roundedPath(in.adjusted(0.5, 0.5, -0.5, -0.5), 2.5));
    p.restore();
}

// Letters printed into the felt: pale gold with a faint dark shadow.
void feltText(QPainter& p, QRectF r, int flags, const QString& text, int px, qreal spacing = 0, int alpha = 220)
{
    QFont f = art::font(px, true);
    if (spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QColor ink = kGoldInk;
    ink.setAlpha(alpha);
    art::drawShadowText(p, r.toRect(), flags, text, f, ink, QColor(0, 25, 8, 150), 1);
}

// A row of six card places: faintly sunk, with a thin light edge.
void cardPlaces(QPainter& p, int top)
{
    for (int i = 0; i < 6; ++i) {
        const QRectF place(kRowLeft + i * kCardStep, top, kCardW, kCardH);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 30, 8, 55));
        p.drawPath(art::roundedPath(place.adjusted(0.5, 0.5, -0.5, -0.5), 5));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 30, 8, 80), 1));
        p.drawPath(art::roundedPath(place.adjusted(0.5, 0.5, -0.5, -0.5), 5));
        p.setPen(QPen(QColor(255, 255, 255, 38), 1));
        p.drawPath(art::roundedPath(place.adjusted(1.5, 1.5, -1.5, -1.5), 4));
    }
}

// A thin gold bracket under a split hand's area, with the hand's number in a ring at its end.
void splitBracket(QPainter& p, qreal left, qreal right, qreal y, const QString& number)
{
    QColor rule = kGoldInk;
    rule.setAlpha(140);
    p.setPen(QPen(rule, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(left, y - 3), QPointF(left, y + 0.5));
    p.drawLine(QPointF(left, y + 0.5), QPointF(right - 6, y + 0.5));
    const QPointF c(right, y + 0.5);
    p.drawEllipse(c, 5.5, 5.5);
    feltText(p, QRectF(c.x() - 6, c.y() - 6, 12, 12), Qt::AlignCenter, number, 8, 0, 200);
}

void screw(QPainter& p, QPointF c)
{
    QRadialGradient g(c - QPointF(0.8, 0.8), 3);
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(120, 124, 132));
    p.setPen(QPen(QColor(70, 72, 80), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, 2.4, 2.4);
    p.setPen(QPen(QColor(80, 82, 90), 0.9));
    p.drawLine(c + QPointF(-1.5, 1.0), c + QPointF(1.5, -1.0));
}

void drawConsole(QPainter& p)
{
    const QPainterPath shape = consoleShape();
    // Shadow on the felt and rail, the brushed plate, then its bevel.
    p.fillPath(shape.translated(1.5, 2), QColor(0, 0, 0, 90));
    p.save();
    p.setClipPath(shape);
    art::brushedMetal(p, QRect(0, 100, 440, 320), QColor(214, 214, 210));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 92, 100), 1));
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawPath(shape.translated(1, 1).intersected(shape));

    for (QPointF c : {QPointF(8, 110), QPointF(90, 110), QPointF(8, 408), QPointF(432, 408), QPointF(432, 384)})
        screw(p, c);

    const QFont label = art::font(9, true);
    art::drawEngravedText(p, QRect(2, 208, 94, 14), Qt::AlignCenter, "SOUND", label);
    art::drawEngravedText(p, QRect(2, 283, 94, 14), Qt::AlignCenter, "BET", label);
    // Engraved dividers between the groups of controls.
    for (int y : {156, 204}) {
        p.setPen(QPen(QColor(140, 142, 150), 1));
        p.drawLine(QPointF(12, y + 0.5), QPointF(86, y + 0.5));
        p.setPen(QPen(QColor(255, 255, 255, 210), 1));
        p.drawLine(QPointF(12, y + 1.5), QPointF(86, y + 1.5));
    }
    // The bet window.
    recess(p, QRectF(kBetDigits).adjusted(-4, -4, 4, 4));
}

void drawTable(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Score and result windows along the top.
    recess(p, QRectF(kScore).adjusted(-5, -5, 5, 5));
    recess(p, QRectF(kCaption).adjusted(-5, -5, 5, 5));
    feltText(p, QRectF(kScore.left() - 5, kScore.bottom() + 7, kScore.width() + 10, 12), Qt::AlignCenter, "SCORE", 9,
             2, 200);
    // House rules between and beside the windows.
    feltText(p, QRectF(142, 35, 74, 16), Qt::AlignCenter, "BLACKJACK", 9, 0.5);
    feltText(p, QRectF(142, 50, 74, 16), Qt::AlignCenter, "PAYS 3 TO 2", 9, 0);
    feltText(p, QRectF(498, 35, 68, 16), Qt::AlignCenter, "DEALER", 9, 0.5);
    feltText(p, QRectF(498, 50, 68, 16), Qt::AlignCenter, "STANDS 17", 9, 0);
    // The six-card rule, above the Exit button.
    feltText(p, QRectF(486, 330, 78, 14), Qt::AlignCenter, "SIX CARDS", 9, 0.5, 190);
    feltText(p, QRectF(486, 344, 78, 14), Qt::AlignCenter, "UNDER 21 WIN", 8, 0, 190);

    // The dealer's row and the player's row of card places.
    const qreal rowsLeft = kRowLeft, rowsRight = kRowLeft + 5 * kCardStep + kCardW;
    cardPlaces(p, kDealerTop);
    cardPlaces(p, kPlayerTop);
    // The split hands: hand 1 from the first place, hand 2 from the fourth, each fanning right.
    const qreal hand1Right = kRowLeft + 4 * 16 + 16 + kCardW;
    const qreal hand2Left = kRowLeft + 3 * kCardStep;
    splitBracket(p, rowsLeft + 2, hand1Right, kPlayerTop + kCardH + 5, "1");
    splitBracket(p, hand2Left + 2, hand2Left + 5 * 16 + kCardW, kPlayerTop + kCardH + 5, "2");
    feltText(p, QRectF(hand1Right + 8, kPlayerTop + kCardH + 6, hand2Left - hand1Right - 16, 14), Qt::AlignCenter,
             "PLAYER", 9, 2);

    // Fine gold line framing the playing area, its top edge broken by the dealer's title.
    QFont titleFont = art::font(10, true);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const qreal titleW = QFontMetricsF(titleFont).horizontalAdvance("DEALER") - 3;
    const qreal cx = (rowsLeft + rowsRight) / 2;
    const QRectF title(cx - titleW / 2 - 8, 70, titleW + 16, 15);
    QColor frame = kGoldInk;
    frame.setAlpha(120);
    p.save();
    p.setClipRegion(QRegion(0, 0, W, H) - QRegion(title.toAlignedRect()));
    p.setPen(QPen(frame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(art::roundedPath(QRectF(rowsLeft - 5.5, 77.5, rowsRight - rowsLeft + 11, 251), 12));
    p.restore();
    feltText(p, title.adjusted(2, 0, 2, 0), Qt::AlignCenter, "DEALER", 10, 3);

    drawConsole(p);
}

// ---- buttons ----

const char* const kSuffix[3] = {"", "_down", "_focus"};

void addButton(const QString& name, int w, int h, const QString& label, QColor face)
{
    for (int s = 0; s < 3; ++s)
        art::add(name + kSuffix[s], [=] { return art::button(w, h, label, face, s, kButtonMask); });
}

void addIconButton(const QString& name, int w, int h, const art::IconPainter& icon, QColor face)
{
    for (int s = 0; s < 3; ++s)
        art::add(name + kSuffix[s], [=] { return art::button(w, h, icon, face, s, kButtonMask); });
}

void arrowIcon(QPainter& p, QRect r, bool up)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF b(r);
    const qreal cx = b.center().x() + 0.5, cy = b.center().y() + 0.5;
    const qreal hw = 5.5, hh = 4.0;
    QPolygonF tri = up ? QPolygonF({QPointF(cx - hw, cy + hh), QPointF(cx + hw, cy + hh), QPointF(cx, cy - hh)})
                       : QPolygonF({QPointF(cx - hw, cy - hh), QPointF(cx + hw, cy - hh), QPointF(cx, cy + hh)});
    p.drawPolygon(tri);
}

// ---- the blackjack tag and the doubled-stake mark ----

QImage blackjackTag()
{
    const int w = 120, h = 25;
    QImage l = art::layer(w, h);
    QPainter p(&l);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A gold-edged ivory plaque with pointed ends.
    auto plaque = [](QRectF r) {
        QPainterPath s;
        const qreal n = r.height() / 2;
        s.moveTo(r.left(), r.center().y());
        s.lineTo(r.left() + n, r.top());
        s.lineTo(r.right() - n, r.top());
        s.lineTo(r.right(), r.center().y());
        s.lineTo(r.right() - n, r.bottom());
        s.lineTo(r.left() + n, r.bottom());
        s.closeSubpath();
        return s;
    };
    p.fillPath(plaque(QRectF(0, 0, w, h)), QColor(70, 44, 8));
    QLinearGradient gold(0, 0, 0, h);
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(0.5, QColor(214, 164, 48));
    gold.setColorAt(1, QColor(150, 100, 20));
    p.fillPath(plaque(QRectF(1, 1, w - 2, h - 2)), gold);
    QLinearGradient ivory(0, 3, 0, h - 3);
    ivory.setColorAt(0, QColor(255, 255, 246));
    ivory.setColorAt(1, QColor(236, 230, 206));
    p.fillPath(plaque(QRectF(3.5, 3.5, w - 7, h - 7)), ivory);

    QFont f = art::font(16, true, true);
    f.setItalic(true);
    QPainterPath word;
    word.addText(0, 0, f, "Blackjack");
    const QRectF br = word.boundingRect();
    word.translate(w / 2.0 - br.center().x(), h / 2.0 - br.center().y() + 0.5);
    p.fillPath(word.translated(0.8, 0.8), QColor(0, 40, 10, 120));
    QLinearGradient green(0, 5, 0, h - 5);
    green.setColorAt(0, QColor(40, 170, 70));
    green.setColorAt(1, QColor(0, 100, 36));
    p.fillPath(word, green);
    p.end();
    return art::onMask(l, kTagMask);
}

QImage doubleMark()
{
    const int w = 28, h = 14;
    QImage l = art::layer(w, h);
    QPainter p(&l);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillPath(art::roundedPath(QRectF(0, 0, w, h), 3), QColor(120, 124, 132));
    p.fillPath(art::roundedPath(QRectF(1, 1, w - 2, h - 2), 2.5), QColor(8, 10, 8));
    QFont f = art::font(12, true);
    QPainterPath text;
    text.addText(0, 0, f, "x2");
    const QRectF br = text.boundingRect();
    text.translate(w / 2.0 - br.center().x(), h / 2.0 - br.center().y());
    p.setPen(QPen(QColor(60, 235, 70, 70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    p.fillPath(text, QColor(90, 245, 100));
    return l;
}

// Result caption: green dot-matrix capitals on black at the full dot pitch. Texts too long for
// the usual letter and word spacing keep the pitch and close up the gaps between words instead.
QImage resultCaption(const QString& text)
{
    const int w = 272, h = 22, pitch = h / 7;
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    auto letterCols = [](const QString& word) { return int(word.size()) * 6 - 1; };
    int usual = 0;
    for (const QString& word : words)
        usual += letterCols(word);
    usual += (int(words.size()) - 1) * 4; // a gap, a blank of two columns, a gap
    if (usual * pitch <= w)
        return art::dotMatrixCaption(w, h, text);

    int total = 0;
    for (const QString& word : words)
        total += letterCols(word);
    total += (int(words.size()) - 1) * 2;
    QImage img = art::canvas(w, h, Qt::black);
    QPainter p(&img);
    art::drawDotMatrix(p, img.rect(), QString()); // the unlit grid
    const int gridLeft = (w - (w / pitch) * pitch) / 2;
    int x = gridLeft + pitch * ((w / pitch - total) / 2);
    for (const QString& word : words) {
        art::drawDotMatrix(p, QRect(x, 0, letterCols(word) * pitch, h), word);
        x += (letterCols(word) + 2) * pitch;
    }
    return img;
}

} // namespace

TIVONA_ART_AREA(registerKestrinPictures)
{
    // The tab of the title strip: 448 wide at the top, 418 at the bottom, 19 high.
    art::add("kestrin/back", [] { return art::tableBackground(W, H, 448, 418, kTabH, art::backMask(), drawTable); });

    addButton("kestrin/deal", 129, 40, "Deal", QColor(232, 170, 28));
    addButton("kestrin/hit", 90, 34, "Hit", QColor(30, 150, 66));
    addButton("kestrin/stand", 90, 34, "Stand", QColor(178, 32, 38));
    addButton("kestrin/double", 90, 26, "Double", QColor(216, 112, 24));
    addButton("kestrin/split", 80, 26, "Split", QColor(40, 92, 186));
    addButton("kestrin/surrender", 90, 26, "Surrender", QColor(118, 122, 132));
    addButton("kestrin/hit_small", 60, 22, "Hit", QColor(30, 150, 66));
    addButton("kestrin/stand_small", 60, 22, "Stand", QColor(178, 32, 38));
    addButton("kestrin/options", 80, 25, "Options", QColor(52, 70, 112));
    addButton("kestrin/stats", 70, 21, "Stats", QColor(52, 70, 112));
    addIconButton("kestrin/betup", 22, 24, [](QPainter& p, QRect r) { arrowIcon(p, r, true); }, QColor(30, 130, 60));
    addIconButton("kestrin/betdown", 22, 24, [](QPainter& p, QRect r) { arrowIcon(p, r, false); }, QColor(170, 34, 40));

    art::add("kestrin/bjtag", blackjackTag);
    art::add("kestrin/x2", doubleMark);

    // Result captions, in the order of the caption store.
    const char* const captions[11] = {"YOU WIN!", "YOU LOSE", "PUSH", "BLACKJACK", "DEALER BLACKJACK", "BUST",
                                      "DEALER BUSTS", "SIX CARDS UNDER", "HAND 1", "HAND 2", "HALF SURRENDERED"};
    for (int i = 0; i < 11; ++i) {
        const QString text = QString::fromLatin1(captions[i]);
        art::add(QStringLiteral("kestrin/caption_%1").arg(i), [text] { return resultCaption(text); });
    }
}
