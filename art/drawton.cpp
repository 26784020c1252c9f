// Drawton's pictures: the draw-poker table.
#include "Kit.h"

#include <QLinearGradient>

namespace {

// Where the five cards of the hand lie on the table (classic 71 x 96 cards).
constexpr int kCardW = 71, kCardH = 96, kCardGap = 17, kCardTop = 168;

void drawTable(QPainter& p)
{
    const int W = 511;
    const QRect felt = art::feltRect(511, 410, 19);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The game's name printed into the felt, a shade darker than the cloth.
    QFont name = art::font(40, true, true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(name);
    p.setPen(QColor(255, 255, 255, 28));
    p.drawText(QRect(felt.left(), 82, felt.width(), 56).translated(0, 1), Qt::AlignCenter, "Drawton");
    p.setPen(QColor(0, 40, 10, 90));
    p.drawText(QRect(felt.left(), 82, felt.width(), 56), Qt::AlignCenter, "Drawton");
    QFont kind = art::font(11, true);
    kind.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(kind);
    p.setPen(QColor(230, 210, 140, 150));
    p.drawText(QRect(felt.left(), 132, felt.width(), 16), Qt::AlignCenter, "DRAW POKER");

    // The five card places: sunk outlines with a faint suit in each.
    const int total = 5 * kCardW + 4 * kCardGap;
    const int left = (W - total) / 2;
    const QChar suits[5] = {QChar(0x2660), QChar(0x2665), QChar(0x2663), QChar(0x2666), QChar(0x2660)};
    for (int i = 0; i < 5; ++i) {
        const QRectF place(left + i * (kCardW + kCardGap), kCardTop, kCardW, kCardH);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 30, 8, 70));
        p.drawPath(art::roundedPath(place.adjusted(-2, -2, 2, 2), 7));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.drawPath(art::roundedPath(place.adjusted(-1.5, -0.5, 2.5, 2.5), 7));
        p.setPen(QPen(QColor(235, 215, 140, 170), 1.5));
        p.drawPath(art::roundedPath(place.adjusted(-2, -2, 2, 2), 7));
        p.setPen(QColor(0, 40, 10, 80));
        p.setFont(art::font(34, false));
        p.drawText(place, Qt::AlignCenter, QString(suits[i]));
    }

    // Recess behind the six score digits (top right) and a sunk tray for the buttons.
    const QRectF digits(374, 45, 114, 30);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.setBrush(QColor(10, 20, 10));
    p.drawRoundedRect(digits.adjusted(-0.5, -0.5, 0.5, 1.5), 4, 4);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(QColor(8, 4, 4));
    p.drawRoundedRect(digits.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    const QRectF tray(felt.left() + 8, 300, felt.width() - 16, felt.bottom() - 300 - 6);
    p.setPen(QPen(QColor(230, 200, 110, 110), 1));
    p.setBrush(QColor(0, 30, 8, 45));
    p.drawPath(art::roundedPath(tray, 10));
}

} // namespace

TIVONA_ART_AREA(registerDrawtonPictures)
{
    art::add("drawton/back", [] { return art::tableBackground(511, 410, 390, 360, 19, art::backMask(), drawTable); });
}
