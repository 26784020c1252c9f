// Tumbra's pictures: the craps table, the dice, the point display, the Pass and Don't Pass
// boxes, the result pictures and the buttons.
#include "Kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

const QColor kCyan = art::vb(0x00FFFF00);
// The table's transparent pictures (point frame, total digits, result pictures).
const QColor kMagenta = art::vb(0x00FF00FF);

const QColor kCream(250, 244, 222);
const QColor kGoldLight(250, 222, 140);
const QColor kGoldDark(150, 100, 30);

// ---- helpers

QLinearGradient goldGradient(qreal top, qreal bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.5, QColor(205, 155, 55));
    g.setColorAt(1, kGoldDark);
    return g;
}

// A cream plaque with a gold rim, set into the felt: where the table's navy texts stand.
void plaque(QPainter& p, QRectF r, qreal radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Soft shadow on the felt below and right.
    for (int i = 3; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 20, 5, 28));
        p.drawPath(art::roundedPath(r.adjusted(-1 + i * 0.5, i * 0.7, 1 + i * 0.5, 1 + i), radius + 1));
    }
    p.setBrush(QBrush(goldGradient(r.top(), r.bottom())));
    p.drawPath(art::roundedPath(r, radius));
    QLinearGradient face(0, r.top(), 0, r.bottom());
    face.setColorAt(0, QColor(255, 252, 238));
    face.setColorAt(1, QColor(238, 228, 198));
    p.setBrush(face);
    p.drawPath(art::roundedPath(r.adjusted(1.5, 1.5, -1.5, -1.5), std::max<qreal>(1, radius - 1.5)));
    p.setPen(QPen(QColor(120, 80, 20, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(art::roundedPath(r.adjusted(2.5, 2.5, -2.5, -2.5), std::max<qreal>(1, radius - 2.5)));
    p.restore();
}

// A dark recess sunk into the felt (behind digits).
void recess(QPainter& p, QRectF r, qreal radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.setBrush(QColor(10, 20, 10));
    p.drawRoundedRect(r.adjusted(-0.5, -0.5, 0.5, 1.5), radius, radius);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(QColor(8, 4, 4));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

// Pips of a die face (value 1 to 6) in a square of side s at the origin.
void pips(QPainter& p, qreal s, int value, qreal radius, QColor ink)
{
    const qreal a = s * 0.25, b = s * 0.5, c = s * 0.75;
    QList<QPointF> at;
    switch (value) {
    case 1: at = {{b, b}}; break;
    case 2: at = {{c, a}, {a, c}}; break;
    case 3: at = {{c, a}, {b, b}, {a, c}}; break;
    case 4: at = {{a, a}, {c, a}, {a, c}, {c, c}}; break;
    case 5: at = {{a, a}, {c, a}, {b, b}, {a, c}, {c, c}}; break;
    default: at = {{a, a}, {c, a}, {a, b}, {c, b}, {a, c}, {c, c}}; break;
    }
    for (const QPointF& c0 : at) {
        QRadialGradient g(c0 + QPointF(-radius * 0.3, -radius * 0.3), radius * 1.3);
        g.setColorAt(0, ink.lighter(260));
        g.setColorAt(0.6, ink);
        g.setColorAt(1, ink.darker(150));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c0, radius, radius);
        // A light rim below each pip: the pip is drilled into the die.
        p.setPen(QPen(QColor(255, 255, 255, 150), std::max<qreal>(0.6, radius * 0.22)));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c0.x() - radius, c0.y() - radius, 2 * radius, 2 * radius), 200 * 16, 140 * 16);
    }
}

// A white die with round black pips (one pip red, as casino dice have it), corners transparent.
QImage die(int size, int value)
{
    QImage img = art::layer(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const bool big = size >= 24;
    const qreal body = big ? size - 1.5 : size - 0.5;
    const qreal rad = size * 0.2;
    if (big) {
        // Shadow on the felt.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawPath(art::roundedPath(QRectF(1.5, 1.5, body, body), rad));
    }
    const QRectF r(0.25, 0.25, body, body);
    p.setBrush(QColor(60, 60, 66));
    p.drawPath(art::roundedPath(r, rad));
    QLinearGradient g(0, 0, size, size);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.55, QColor(244, 242, 236));
    g.setColorAt(1, QColor(205, 200, 192));
    p.setBrush(g);
    p.drawPath(art::roundedPath(r.adjusted(0.8, 0.8, -0.8, -0.8), rad - 0.8));
    if (big) {
        // Highlight along the upper left edge.
        p.setPen(QPen(QColor(255, 255, 255, 220), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(art::roundedPath(r.adjusted(1.6, 1.6, -2.2, -2.2), rad - 1.6));
    }
    p.translate(r.topLeft());
    const QColor ink = value == 1 ? QColor(200, 20, 30) : QColor(20, 20, 26);
    const qreal pipR = value == 1 ? body * (big ? 0.12 : 0.13) : body * (big ? 0.085 : 0.1);
    pips(p, body, value, pipR, ink);
    p.end();
    return img;
}

// The Pass or Don't Pass box: 0 open (white lettering), 1 chosen (black on orange),
// 2 locked for the point rolls (cyan lettering).
QImage betBox(bool pass, int state)
{
    const int w = 66, h = 43;
    QImage img = art::layer(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF outer(0.5, 0.5, w - 1, h - 1);
    const qreal rad = 6;

    QColor top, bottom, ink, rim;
    switch (state) {
    case 1:
        top = QColor(255, 190, 70);
        bottom = QColor(235, 120, 10);
        ink = QColor(0, 0, 0);
        rim = QColor(255, 240, 200);
        break;
    case 2:
        top = QColor(20, 40, 80);
        bottom = QColor(6, 14, 36);
        ink = QColor(0, 255, 255);
        rim = QColor(0, 200, 220);
        break;
    default:
        top = QColor(20, 105, 50);
        bottom = QColor(8, 70, 32);
        ink = QColor(255, 255, 255);
        rim = QColor(235, 235, 225);
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(art::roundedPath(outer, rad));
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.drawPath(art::roundedPath(outer.adjusted(1, 1, -1, -1), rad - 1));
    // A printed double line inside the card.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, 1.4));
    p.drawPath(art::roundedPath(outer.adjusted(3, 3, -3, -3), rad - 2.5));
    p.setPen(QPen(QColor(rim.red(), rim.green(), rim.blue(), 110), 0.8));
    p.drawPath(art::roundedPath(outer.adjusted(5.5, 5.5, -5.5, -5.5), rad - 4));
    if (state == 1) {
        // A gloss over the chosen card.
        QLinearGradient gl(0, 2, 0, h * 0.5);
        gl.setColorAt(0, QColor(255, 255, 255, 120));
        gl.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gl);
        p.drawPath(art::roundedPath(QRectF(2, 2, w - 4, h * 0.45), rad - 2));
    }

    const QRect text(6, 6, w - 12, h - 12);
    const QColor shadow = state == 1 ? QColor(255, 255, 255, 120) : QColor(0, 0, 0, 170);
    if (pass) {
        QFont f = art::font(16, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        art::drawShadowText(p, text, Qt::AlignCenter, "PASS", f, ink, shadow);
    } else {
        QFont f = art::font(11, true);
        art::drawShadowText(p, text.adjusted(0, 1, 0, -text.height() / 2), Qt::AlignHCenter | Qt::AlignBottom, "DON'T", f,
                            ink, shadow);
        art::drawShadowText(p, text.adjusted(0, text.height() / 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, "PASS", f, ink,
                            shadow);
    }
    p.end();
    return img;
}

// The frame of the point display: a cream card with a gold rim, corners transparent.
QImage pointFrame()
{
    const int w = 112, h = 105;
    QImage l = art::layer(w, h);
    QPainter p(&l);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0, 0, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 22, 6));
    p.drawPath(art::roundedPath(outer, 12));
    p.setBrush(QBrush(goldGradient(1, h - 1)));
    p.drawPath(art::roundedPath(outer.adjusted(1, 1, -1, -1), 11));
    p.setBrush(QColor(90, 55, 12));
    p.drawPath(art::roundedPath(outer.adjusted(4, 4, -4, -4), 8.5));
    QRadialGradient face(QPointF(w * 0.45, h * 0.35), w * 0.75);
    face.setColorAt(0, QColor(255, 253, 242));
    face.setColorAt(1, QColor(236, 225, 192));
    p.setBrush(face);
    p.drawPath(art::roundedPath(outer.adjusted(5, 5, -5, -5), 8));
    // A fine inner line and a ring behind the point number.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(160, 115, 40, 150), 1));
    p.drawPath(art::roundedPath(outer.adjusted(8.5, 8.5, -8.5, -8.5), 5));
    p.setPen(QPen(QColor(0, 0, 128, 40), 1.2));
    p.drawEllipse(QPointF(w / 2.0, 74), 17, 14);
    // The tray of the two small dice.
    p.setPen(QPen(QColor(150, 110, 40, 120), 1));
    p.setBrush(QColor(120, 90, 30, 30));
    p.drawRoundedRect(QRectF(34.5, 35.5, 43, 21), 4, 4);
    p.end();
    return art::onMask(l, kMagenta);
}

// Small digits of the dice total: gold on the table's dark window, the rest transparent.
QImage totalDigit(int d)
{
    const int w = 14, h = 15;
    QImage l = art::layer(w, h);
    QPainter p(&l);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = art::font(15, true);
    QPainterPath path;
    const QFontMetricsF fm(f);
    const QString s = QString::number(d);
    path.addText(QPointF((w - fm.horizontalAdvance(s)) / 2.0, (h + fm.capHeight()) / 2.0), f, s);
    p.setPen(QPen(QColor(40, 20, 0), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QLinearGradient g(0, 2, 0, h - 2);
    g.setColorAt(0, QColor(255, 245, 170));
    g.setColorAt(1, QColor(240, 170, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.end();
    return art::onMask(l, kMagenta, 110);
}

// Winner! in green or You Lose in dark red on a small cream plate.
QImage resultPicture(const QString& text, QColor ink)
{
    const int w = 100, h = 17;
    QImage l = art::layer(w, h);
    QPainter p(&l);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(0, 0, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(goldGradient(0, h)));
    p.drawPath(art::roundedPath(r, 8.5));
    QLinearGradient face(0, 1, 0, h - 1);
    face.setColorAt(0, QColor(255, 253, 240));
    face.setColorAt(1, QColor(232, 222, 190));
    p.setBrush(face);
    p.drawPath(art::roundedPath(r.adjusted(1.2, 1.2, -1.2, -1.2), 7.3));
    QFont f = art::font(13, true);
    f.setItalic(true);
    art::drawShadowText(p, QRect(0, 0, w, h), Qt::AlignCenter, text, f, ink, QColor(255, 255, 255, 200), 1);
    p.end();
    return art::onMask(l, kMagenta);
}

// An arrow head pointing up or down on the bet buttons.
void arrowIcon(QPainter& p, QRect r, bool up)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF b = QRectF(r).adjusted(r.width() * 0.2, r.height() * 0.22, -r.width() * 0.2, -r.height() * 0.22);
    QPainterPath tri;
    if (up) {
        tri.moveTo(b.center().x(), b.top());
        tri.lineTo(b.right(), b.bottom());
        tri.lineTo(b.left(), b.bottom());
    } else {
        tri.moveTo(b.left(), b.top());
        tri.lineTo(b.right(), b.top());
        tri.lineTo(b.center().x(), b.bottom());
    }
    tri.closeSubpath();
    p.drawPath(tri);
}

// ---- the table

constexpr qreal kAxis = 254.5;  // dice and Roll button share this vertical axis

void drawTable(QPainter& p)
{
    const QRect felt = art::feltRect(511, 380, 19);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The game's name printed small between the boxes and the Roll button.
    QFont name = art::font(12, true, true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(name);
    p.setPen(QColor(255, 255, 255, 30));
    p.drawText(QRectF(kAxis - 80, 234, 160, 20).translated(0, 1), Qt::AlignCenter, "TUMBRA");
    p.setPen(QColor(235, 205, 120, 120));
    p.drawText(QRectF(kAxis - 80, 234, 160, 20), Qt::AlignCenter, "TUMBRA");

    // The message banner along the top.
    plaque(p, QRectF(40, 31, 429, 27), 8);

    // The dice field: a gold-lined oval with a dark window for the total.
    p.setBrush(QColor(0, 30, 8, 55));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(kAxis - 70, 67, 140, 80), 30, 30);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 35), 1));
    p.drawRoundedRect(QRectF(kAxis - 69.5, 68, 140, 80), 30, 30);
    p.setPen(QPen(QColor(235, 205, 120, 190), 1.5));
    p.drawRoundedRect(QRectF(kAxis - 70, 67, 140, 80), 30, 30);
    recess(p, QRectF(kAxis - 16, 77, 32, 20), 4);

    // The layout lines of the Pass and Don't Pass boxes, printed where the boxes lie.
    p.setBrush(QColor(0, 30, 8, 40));
    p.setPen(QPen(QColor(240, 235, 215, 120), 1.2));
    p.drawRoundedRect(QRectF(166.5, 178.5, 74, 51), 8, 8);
    p.drawRoundedRect(QRectF(268.5, 178.5, 74, 51), 8, 8);
    QFont boxFont = art::font(9, true);
    boxFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(boxFont);
    p.setPen(QColor(240, 235, 215, 70));
    p.drawText(QRectF(166, 178, 75, 52), Qt::AlignCenter, "PASS");
    p.drawText(QRectF(268, 178, 75, 52), Qt::AlignCenter, "DON'T\nPASS");

    // The point board on the left: its frame comes and goes, the board stays.
    p.setBrush(QColor(0, 30, 8, 55));
    p.setPen(QPen(QColor(235, 205, 120, 150), 1.2));
    p.drawRoundedRect(QRectF(14.5, 68.5, 119, 156), 14, 14);
    QFont puck = art::font(10, true);
    puck.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    // A black "OFF" puck shows while no point is set.
    {
        const QPointF c(74, 118);
        QRadialGradient g(c + QPointF(-5, -6), 24);
        g.setColorAt(0, QColor(70, 70, 74));
        g.setColorAt(1, QColor(10, 10, 12));
        p.setPen(QPen(QColor(235, 235, 235), 2));
        p.setBrush(g);
        p.drawEllipse(c, 20, 20);
        p.setPen(QPen(QColor(255, 255, 255, 90), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 16, 16);
        art::drawShadowText(p, QRect(int(c.x()) - 20, int(c.y()) - 8, 40, 16), Qt::AlignCenter, "OFF", puck,
                            QColor(245, 245, 245));
    }
    QFont boardFont = art::font(9, true);
    boardFont.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    art::drawShadowText(p, QRect(14, 80, 120, 12), Qt::AlignCenter, "POINT", boardFont, QColor(240, 220, 150, 200));
    // The auto-roll row.
    plaque(p, QRectF(31, 195, 96, 22), 6);

    // Score and bet on the right.
    QFont caption = art::font(9, true);
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    art::drawShadowText(p, QRect(372, 58, 125, 11), Qt::AlignCenter, "SCORE", caption, QColor(240, 220, 150));
    recess(p, QRectF(372, 69, 125, 27), 4);
    plaque(p, QRectF(374, 110, 121, 26), 7);  // the odds
    art::drawShadowText(p, QRect(414, 162, 52, 11), Qt::AlignCenter, "BET", caption, QColor(240, 220, 150));
    recess(p, QRectF(416, 183, 48, 27), 4);

    // What a made point pays, printed small in gold.
    {
        const QRectF card(376, 234, 117, 80);
        p.setPen(QPen(QColor(235, 205, 120, 140), 1));
        p.setBrush(QColor(0, 30, 8, 50));
        p.drawRoundedRect(card, 6, 6);
        QFont head = art::font(8, true);
        head.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        art::drawShadowText(p, QRect(376, 237, 117, 11), Qt::AlignCenter, "POINT PAYS", head, QColor(250, 225, 150));
        const char* rows[5][2] = {
            {"4 or 10", "2:1"}, {"5 or 9", "3:2"}, {"6 or 8", "6:5"}, {"Hard 4, 10", "8:1"}, {"Hard 6, 8", "10:1"}};
        QFont row = art::font(9, false);
        for (int i = 0; i < 5; ++i) {
            const int y = 250 + i * 12;
            art::drawShadowText(p, QRect(384, y, 70, 12), Qt::AlignLeft | Qt::AlignVCenter, rows[i][0], row,
                                QColor(240, 235, 215));
            art::drawShadowText(p, QRect(440, y, 46, 12), Qt::AlignRight | Qt::AlignVCenter, rows[i][1], row,
                                QColor(250, 225, 150));
        }
    }

    // The phase caption under the Roll button.
    plaque(p, QRectF(kAxis - 68, 311, 136, 22), 6);

    // The sound switch's tray.
    p.setPen(QPen(QColor(235, 205, 120, 120), 1));
    p.setBrush(QColor(0, 30, 8, 60));
    p.drawRoundedRect(QRectF(39.5, 269.5, 52, 30), 6, 6);
    (void)felt;
}

} // namespace

TIVONA_ART_AREA(registerTumbraPictures)
{
    art::add("tumbra/back", [] { return art::tableBackground(511, 380, 390, 360, 19, art::backMask(), drawTable); });

    const char* suffix[3] = {"", "_down", "_focus"};
    for (int s = 0; s < 3; ++s) {
        art::add(QStringLiteral("tumbra/roll%1").arg(suffix[s]),
                 [=] { return art::button(129, 40, "Roll", QColor(185, 28, 36), s, kCyan); });
        art::add(QStringLiteral("tumbra/betup%1").arg(suffix[s]), [=] {
            return art::button(24, 22, [](QPainter& p, QRect r) { arrowIcon(p, r, true); }, QColor(200, 150, 30), s, kCyan);
        });
        art::add(QStringLiteral("tumbra/betdown%1").arg(suffix[s]), [=] {
            return art::button(24, 22, [](QPainter& p, QRect r) { arrowIcon(p, r, false); }, QColor(200, 150, 30), s, kCyan);
        });
    }
    for (int v = 1; v <= 6; ++v) {
        art::add(QStringLiteral("tumbra/die%1").arg(v), [=] { return die(32, v); });
        art::add(QStringLiteral("tumbra/sdie%1").arg(v), [=] { return die(16, v); });
    }
    for (int d = 0; d <= 9; ++d)
        art::add(QStringLiteral("tumbra/total_%1").arg(d), [=] { return totalDigit(d); });
    for (int s = 0; s <= 2; ++s) {
        art::add(QStringLiteral("tumbra/pass_%1").arg(s), [=] { return betBox(true, s); });
        art::add(QStringLiteral("tumbra/dontpass_%1").arg(s), [=] { return betBox(false, s); });
    }
    art::add("tumbra/pointframe", pointFrame);
    art::add("tumbra/winner", [] { return resultPicture("Winner!", QColor(0, 140, 40)); });
    art::add("tumbra/loser", [] { return resultPicture("You Lose", QColor(140, 0, 0)); });
}
