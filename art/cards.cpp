// The shared playing cards: 52 faces and the two lattice backs, 71 x 96 with rounded corners.
#include "Cards.h"
#include "Kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

namespace {

constexpr int W = art::kCardWidth, H = art::kCardHeight;
constexpr qreal kCorner = 5.0;

enum Suit { Spades = 0, Diamonds = 1, Clubs = 2, Hearts = 3 };

bool isRed(int suit) { return suit == Diamonds || suit == Hearts; }
QColor suitInk(int suit) { return isRed(suit) ? QColor(204, 18, 32) : QColor(18, 18, 24); }

// Suit outline in the unit square, pointing up.
QPainterPath unitSuit(int suit)
{
    QPainterPath p;
    switch (suit) {
    case Hearts:
        p.moveTo(0.5, 1.0);
        p.cubicTo(0.36, 0.80, 0.0, 0.62, 0.0, 0.30);
        p.cubicTo(0.0, 0.09, 0.14, 0.0, 0.27, 0.0);
        p.cubicTo(0.40, 0.0, 0.48, 0.09, 0.5, 0.20);
        p.cubicTo(0.52, 0.09, 0.60, 0.0, 0.73, 0.0);
        p.cubicTo(0.86, 0.0, 1.0, 0.09, 1.0, 0.30);
        p.cubicTo(1.0, 0.62, 0.64, 0.80, 0.5, 1.0);
        break;
    case Diamonds:
        p.moveTo(0.5, 0.0);
        p.quadTo(0.72, 0.30, 1.0, 0.5);
        p.quadTo(0.72, 0.70, 0.5, 1.0);
        p.quadTo(0.28, 0.70, 0.0, 0.5);
        p.quadTo(0.28, 0.30, 0.5, 0.0);
        break;
    case Spades: {
        QPainterPath blade;
        blade.moveTo(0.5, 0.0);
        blade.cubicTo(0.62, 0.17, 1.0, 0.34, 1.0, 0.56);
        blade.cubicTo(1.0, 0.72, 0.88, 0.80, 0.76, 0.80);
        blade.cubicTo(0.64, 0.80, 0.56, 0.74, 0.52, 0.66);
        blade.lineTo(0.48, 0.66);
        blade.cubicTo(0.44, 0.74, 0.36, 0.80, 0.24, 0.80);
        blade.cubicTo(0.12, 0.80, 0.0, 0.72, 0.0, 0.56);
        blade.cubicTo(0.0, 0.34, 0.38, 0.17, 0.5, 0.0);
        blade.closeSubpath();
        QPainterPath stem;
        stem.moveTo(0.46, 0.6);
        stem.quadTo(0.44, 0.9, 0.27, 1.0);
        stem.lineTo(0.73, 1.0);
        stem.quadTo(0.56, 0.9, 0.54, 0.6);
        stem.closeSubpath();
        p = blade.united(stem);
        break;
    }
    case Clubs: {
        QPainterPath leaves;
        leaves.addEllipse(QPointF(0.5, 0.25), 0.235, 0.235);
        leaves.addEllipse(QPointF(0.245, 0.59), 0.235, 0.235);
        leaves.addEllipse(QPointF(0.755, 0.59), 0.235, 0.235);
        QPainterPath middle;
        middle.addEllipse(QPointF(0.5, 0.52), 0.13, 0.13);
        QPainterPath stem;
        stem.moveTo(0.455, 0.5);
        stem.quadTo(0.44, 0.9, 0.27, 1.0);
        stem.lineTo(0.73, 1.0);
        stem.quadTo(0.56, 0.9, 0.545, 0.5);
        stem.closeSubpath();
        p = leaves.simplified().united(middle).united(stem);
        break;
    }
    }
    return p;
}

// Width of a suit pip relative to its height.
qreal suitAspect(int suit) { return suit == Diamonds ? 0.78 : 0.9; }

// A pip of height h centred on c, upside down when flipped.
void drawPip(QPainter& p, int suit, QPointF c, qreal h, bool flipped, QColor ink)
{
    const qreal w = h * suitAspect(suit);
    QTransform t;
    t.translate(c.x(), c.y());
    if (flipped)
        t.rotate(180);
    t.translate(-w / 2, -h / 2);
    t.scale(w, h);
    p.fillPath(t.map(unitSuit(suit)), ink);
}

// Rank letters for the corner indices.
QString rankText(int rank)
{
    switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return QString::number(rank);
    }
}

// Corner index: rank over a small pip, fitted into a column at the top left; the same turned
// round at the bottom right.
void drawIndex(QPainter& p, int rank, int suit, QColor ink)
{
    const QString text = rankText(rank);
    QFont f = art::font(14, true);
    if (text.size() > 1)
        f.setLetterSpacing(QFont::AbsoluteSpacing, -1.2);
    QPainterPath glyphs;
    glyphs.addText(0, 0, f, text);
    const QRectF br = glyphs.boundingRect();
    const qreal boxW = text.size() > 1 ? 12.5 : 10.0, boxH = 12.0;
    const qreal sx = std::min(boxW / br.width(), 1.35), sy = boxH / br.height();
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn) {
            p.translate(W, H);
            p.rotate(180);
        }
        const qreal cx = 7.5;
        QTransform t;
        t.translate(cx - br.width() * sx / 2, 3.5);
        t.scale(sx, sy);
        t.translate(-br.left(), -br.top());
        p.fillPath(t.map(glyphs), ink);
        drawPip(p, suit, QPointF(cx, 23.0), 9.0, false, ink);
        p.restore();
    }
}

// Pip places of the number cards: column (0 left, 1 centre, 2 right) and row (0 top .. 1 bottom).
struct PipPlace {
    int col;
    qreal row;
};

std::vector<PipPlace> pipLayout(int rank)
{
    const qreal third = 1.0 / 3, twoThirds = 2.0 / 3;
    switch (rank) {
    case 2: return {{1, 0}, {1, 1}};
    case 3: return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5: return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6: return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7: return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 8: return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    case 9: return {{0, 0}, {2, 0}, {0, third}, {2, third}, {1, 0.5}, {0, twoThirds}, {2, twoThirds}, {0, 1}, {2, 1}};
    case 10:
        return {{0, 0}, {2, 0}, {1, 1.0 / 6}, {0, third}, {2, third}, {0, twoThirds}, {2, twoThirds}, {1, 5.0 / 6},
                {0, 1}, {2, 1}};
    default: return {};
    }
}

void drawNumberPips(QPainter& p, int rank, int suit, QColor ink)
{
    const qreal colX[3] = {22.0, 35.5, 49.0};
    const qreal top = 16.0, bottom = 80.0;
    const qreal h = rank >= 9 ? 14.0 : 15.0;
    for (const PipPlace& pp : pipLayout(rank)) {
        const qreal y = top + (bottom - top) * pp.row;
        // Pips below the middle stand on their heads, as on printed cards.
        drawPip(p, suit, QPointF(colX[pp.col], y), h, pp.row > 0.5 + 1e-6, ink);
    }
}

void drawAce(QPainter& p, int suit, QColor ink)
{
    const QPointF c(W / 2.0, H / 2.0);
    if (suit == Spades) {
        // The ace of spades gets the large ornamented pip.
        const qreal h = 40.0;
        drawPip(p, suit, c, h, false, ink);
        const qreal w = h * suitAspect(suit);
        QTransform t;
        t.translate(c.x() - w * 0.30, c.y() - h * 0.24);
        t.scale(w * 0.6, h * 0.48);
        p.setPen(QPen(QColor(255, 255, 255, 210), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t.map(unitSuit(Spades)));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(204, 18, 32));
        p.drawEllipse(QPointF(c.x(), c.y() - 1.5), 2.6, 2.6);
        return;
    }
    drawPip(p, suit, c, 30.0, false, ink);
}

// Colours of the court figures' robes.
const QColor kRed(196, 30, 36), kBlue(36, 64, 160), kGold(236, 184, 40), kBlack(24, 24, 30);
const QColor kSkin(252, 218, 178), kOutline(30, 24, 30);

// One half of a court figure in panel coordinates (panel pw wide, the half hh high).
void drawCourtHalf(QPainter& p, int rank, int suit, qreal pw, qreal hh)
{
    const QColor palette[3] = {kRed, kBlue, kGold};
    const QColor robe = palette[(suit + rank) % 3];
    const QColor trim = palette[(suit + rank + 1) % 3];
    const QColor hair = rank == 13 ? QColor(236, 200, 110) : (rank == 12 ? QColor(250, 206, 70) : QColor(110, 60, 26));
    const qreal cx = pw / 2;
    const qreal hy = hh - 23; // centre of the face
    const QPen line(kOutline, 0.8);
    p.setPen(line);

    // Held object behind the figure, on the right: king's sword, jack's halberd.
    if (rank == 13) {
        p.setBrush(QColor(214, 218, 228));
        p.drawRect(QRectF(cx + 12, 3, 2.4, hh - 10));
        p.setBrush(kGold);
        p.drawRect(QRectF(cx + 9.2, hh - 9, 8, 2));
    } else if (rank == 11) {
        p.setBrush(QColor(130, 80, 32));
        p.drawRect(QRectF(cx + 12.4, 7, 1.8, hh - 7));
        p.setBrush(QColor(214, 218, 228));
        QPainterPath blade;
        blade.moveTo(cx + 13.3, 1.5);
        blade.lineTo(cx + 15.2, 6);
        blade.lineTo(cx + 18.5, 7.5);
        blade.lineTo(cx + 18.5, 11.5);
        blade.lineTo(cx + 13.3, 9.5);
        blade.lineTo(cx + 10.5, 10.5);
        blade.lineTo(cx + 11.4, 6);
        blade.closeSubpath();
        p.drawPath(blade);
    }

    // Robe from the shoulders down to the middle line.
    QPainterPath body;
    body.moveTo(cx - 16, hh + 1);
    body.cubicTo(cx - 16, hh - 8, cx - 13, hh - 14, cx - 5, hh - 15);
    body.lineTo(cx + 5, hh - 15);
    body.cubicTo(cx + 13, hh - 14, cx + 16, hh - 8, cx + 16, hh + 1);
    body.closeSubpath();
    p.setBrush(robe);
    p.drawPath(body);
    // Front panel in the trim colour edged with gold, with a row of buttons.
    QPainterPath front;
    front.moveTo(cx - 5, hh - 14.5);
    front.lineTo(cx + 5, hh - 14.5);
    front.lineTo(cx + 7, hh + 1);
    front.lineTo(cx - 7, hh + 1);
    front.closeSubpath();
    p.setBrush(trim);
    p.drawPath(front);
    p.setPen(QPen(trim == kGold ? kRed : kGold, 1.0));
    p.drawLine(QPointF(cx - 5.5, hh - 12), QPointF(cx - 7, hh + 1));
    p.drawLine(QPointF(cx + 5.5, hh - 12), QPointF(cx + 7, hh + 1));
    p.setPen(QPen(kOutline, 0.5));
    p.setBrush(trim == kGold ? kRed : kGold);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(cx, hh - 10 + i * 4), 1.0, 1.0);
    // Patterned sleeves: a band of small diamonds on each shoulder.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            const QPointF c(cx + side * (10.5 + i * 1.4), hh - 10 + i * 3.5);
            p.drawPolygon(QPolygonF({c + QPointF(0, -1.3), c + QPointF(1.1, 0), c + QPointF(0, 1.3), c + QPointF(-1.1, 0)}));
        }
    // The hand holding the sword, the halberd or the flower.
    p.setPen(line);
    if (rank == 12) {
        p.setPen(QPen(QColor(40, 110, 40), 1.0));
        p.drawLine(QPointF(cx - 9, hh - 4), QPointF(cx - 11, hh - 12));
        p.setPen(QPen(kOutline, 0.5));
        p.setBrush(kRed);
        for (int i = 0; i < 5; ++i) {
            const qreal a = i * 2 * M_PI / 5;
            p.drawEllipse(QPointF(cx - 11 + 1.9 * std::cos(a), hh - 13.5 + 1.9 * std::sin(a)), 1.4, 1.4);
        }
        p.setBrush(kGold);
        p.drawEllipse(QPointF(cx - 11, hh - 13.5), 1.0, 1.0);
        p.setPen(line);
        p.setBrush(kSkin);
        p.drawEllipse(QPointF(cx - 9, hh - 4), 2.2, 1.8);
    } else {
        p.setBrush(kSkin);
        p.drawEllipse(QPointF(cx + 13.2, hh - 6), 2.2, 1.8);
    }

    // White ruff collar under the chin.
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(QColor(252, 252, 246));
    p.drawEllipse(QPointF(cx, hh - 15), 7.0, 2.6);

    // Hair behind the head: long for the queen, shoulder length for the others.
    p.setPen(line);
    p.setBrush(hair);
    if (rank == 12)
        p.drawRoundedRect(QRectF(cx - 8, hy - 5.5, 16, 16), 6, 6);
    else
        p.drawRoundedRect(QRectF(cx - 7.5, hy - 5, 15, 11), 5, 5);
    // Face.
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(cx, hy), 5.3, 6.3);
    if (rank == 13) {
        // The king's beard and moustache.
        QPainterPath beard;
        beard.moveTo(cx - 5.2, hy + 0.5);
        beard.cubicTo(cx - 5.2, hy + 10, cx + 5.2, hy + 10, cx + 5.2, hy + 0.5);
        beard.cubicTo(cx + 3, hy + 4.2, cx - 3, hy + 4.2, cx - 5.2, hy + 0.5);
        p.setBrush(hair);
        p.drawPath(beard);
    }
    // Eyes, nose and mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(cx - 2.1, hy - 1.0), 0.8, 0.8);
    p.drawEllipse(QPointF(cx + 2.1, hy - 1.0), 0.8, 0.8);
    p.setPen(QPen(QColor(150, 70, 50), 0.7));
    p.drawLine(QPointF(cx, hy - 0.4), QPointF(cx - 0.6, hy + 1.5));
    p.setPen(QPen(QColor(190, 40, 40), 0.9));
    p.drawLine(QPointF(cx - 1.5, hy + 3.1), QPointF(cx + 1.5, hy + 3.1));
    if (rank != 13) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 140, 130, 140));
        p.drawEllipse(QPointF(cx - 3.2, hy + 1.6), 1.2, 0.8);
        p.drawEllipse(QPointF(cx + 3.2, hy + 1.6), 1.2, 0.8);
    }

    // Headwear: crowns for king and queen, a feathered cap for the jack.
    p.setPen(line);
    if (rank == 13 || rank == 12) {
        const qreal top = rank == 13 ? hy - 13.5 : hy - 11.5;
        const qreal base = hy - 5.2;
        const qreal half = rank == 13 ? 6.2 : 5.2;
        QPainterPath crown;
        crown.moveTo(cx - half, base);
        crown.lineTo(cx - half, top + 2);
        crown.lineTo(cx - half / 2, top + 4.5);
        crown.lineTo(cx, top);
        crown.lineTo(cx + half / 2, top + 4.5);
        crown.lineTo(cx + half, top + 2);
        crown.lineTo(cx + half, base);
        crown.closeSubpath();
        p.setBrush(kGold);
        p.drawPath(crown);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(cx, base - 1.7), 1.2, 1.2);
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(cx - half + 1.9, base - 1.5), 0.85, 0.85);
        p.drawEllipse(QPointF(cx + half - 1.9, base - 1.5), 0.85, 0.85);
    } else {
        // Jack's cap: a rounded crown on a brim, with a feather.
        QPainterPath feather;
        feather.moveTo(cx - 3, hy - 7);
        feather.cubicTo(cx - 8, hy - 12, cx - 12, hy - 11, cx - 14, hy - 15);
        feather.cubicTo(cx - 11, hy - 8, cx - 8, hy - 8, cx - 4, hy - 6);
        feather.closeSubpath();
        p.setBrush(QColor(250, 250, 244));
        p.drawPath(feather);
        p.setBrush(trim == kGold ? kRed : trim);
        p.drawChord(QRectF(cx - 5.8, hy - 11.5, 11.6, 10), 0, 180 * 16);
        p.setBrush(kBlack);
        p.drawRoundedRect(QRectF(cx - 8, hy - 7.8, 16, 2.6), 1.2, 1.2);
    }

    // The suit, small, in the corner of the panel beside the figure.
    drawPip(p, suit, QPointF(rank == 11 ? cx - 15.0 : cx - 14.5, rank == 11 ? 16.0 : 6.0), 7.0, false, suitInk(suit));
}

void drawCourt(QPainter& p, int rank, int suit)
{
    const QRectF panel(14.5, 8.5, 42, 79);
    const qreal hh = panel.height() / 2;
    // Panel: pale cream with a double frame in the suit colour.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 216));
    p.drawRect(panel);
    for (int half = 0; half < 2; ++half) {
        p.save();
        p.setClipRect(QRectF(panel.left(), panel.top() + (half ? hh : 0), panel.width(), hh));
        p.translate(panel.topLeft());
        if (half) {
            p.translate(panel.width(), panel.height());
            p.rotate(180);
        }
        drawCourtHalf(p, rank, suit, panel.width(), hh);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 30, 40), 0.8));
    p.drawLine(QPointF(panel.left(), panel.center().y()), QPointF(panel.right(), panel.center().y()));
    p.setPen(QPen(suitInk(suit), 1.0));
    p.drawRect(panel);
    p.setPen(QPen(suitInk(suit).lighter(isRed(suit) ? 150 : 300), 0.6));
    p.drawRect(panel.adjusted(1.5, 1.5, -1.5, -1.5));
}

// The card's rounded outline with a thin dark edge; everything outside becomes the mask.
QPainterPath cardOutline() { return art::roundedPath(QRectF(0.5, 0.5, W - 1, H - 1), kCorner); }

} // namespace

namespace art {

QImage cardFace(int index, QColor paper)
{
    const int rank = index % 13 + 1;
    const int suit = (index / 13) % 4;
    QImage l = layer(W, H);
    QPainter p(&l);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(roundedPath(QRectF(0, 0, W, H), kCorner + 0.5), QColor(60, 60, 64));
    p.fillPath(roundedPath(QRectF(1, 1, W - 2, H - 2), kCorner - 0.5), paper);
    const QColor ink = suitInk(suit);
    if (rank == 1)
        drawAce(p, suit, ink);
    else if (rank <= 10)
        drawNumberPips(p, rank, suit, ink);
    else
        drawCourt(p, rank, suit);
    drawIndex(p, rank, suit, ink);
    p.end();
    return onMask(l, cardMask(), 110);
}

QImage cardBack(int design)
{
    const QColor base = design == 1 ? QColor(128, 18, 28) : QColor(22, 36, 112);
    const QColor lineLight = design == 1 ? QColor(236, 170, 160) : QColor(160, 184, 240);
    QImage l = layer(W, H);
    QPainter p(&l);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(cardOutline(), QColor(60, 60, 64));
    p.fillPath(roundedPath(QRectF(1, 1, W - 2, H - 2), kCorner - 0.5), QColor(252, 252, 248));

    // The field inside a white margin: lattice of crossing double lines with a dot in every cell.
    const QRectF field(4.5, 4.5, W - 9, H - 9);
    const QPainterPath fieldPath = roundedPath(field, 3);
    p.fillPath(fieldPath, base);
    p.save();
    p.setClipPath(fieldPath);
    const qreal step = 8.0;
    for (qreal d = -H; d < W + H; d += step) {
        p.setPen(QPen(lineLight, 0.9));
        p.drawLine(QPointF(d, 0), QPointF(d + H, H));
        p.drawLine(QPointF(d, H), QPointF(d + H, 0));
        p.setPen(QPen(base.darker(160), 0.7));
        p.drawLine(QPointF(d + 1.6, 0), QPointF(d + 1.6 + H, H));
        p.drawLine(QPointF(d + 1.6, H), QPointF(d + 1.6 + H, 0));
    }
    // Dots in the cell centres, half a step off the line crossings.
    p.setPen(Qt::NoPen);
    p.setBrush(lineLight);
    for (qreal y = field.top() - step; y < field.bottom() + step; y += step / 2) {
        const int row = int(std::lround((y - field.top()) / (step / 2)));
        for (qreal x = field.left() - step + ((row & 1) ? step / 2 : 0); x < field.right() + step; x += step)
            p.drawEllipse(QPointF(x + step / 2 + 0.8, y + 0.8), 0.9, 0.9);
    }
    // A soft sheen from the upper left.
    QLinearGradient sheen(field.topLeft(), field.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(field, sheen);
    p.restore();
    // Frame lines round the field.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(base.darker(140), 1.0));
    p.drawPath(fieldPath);
    p.setPen(QPen(lineLight, 0.8));
    p.drawPath(roundedPath(field.adjusted(2, 2, -2, -2), 2));
    p.end();
    return onMask(l, cardMask(), 110);
}

} // namespace art

TIVONA_ART_AREA(registerCardPictures)
{
    for (int i = 0; i < 52; ++i)
        art::add(QStringLiteral("cards/face_%1").arg(i), [i] { return art::cardFace(i); });
    // The faces of held cards: the white paper turned cyan.
    for (int i = 0; i < 52; ++i)
        art::add(QStringLiteral("cards/hilite_%1").arg(i), [i] { return art::cardFace(i, QColor(0, 255, 255)); });
    art::add("cards/back_0", [] { return art::cardBack(0); });
    art::add("cards/back_1", [] { return art::cardBack(1); });
    // Shows nothing: every pixel is the mask colour.
    art::add("cards/blank", [] { return art::canvas(W, H, art::cardMask()); });
}
