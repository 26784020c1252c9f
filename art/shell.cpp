// The shell's pictures: start-window artwork, frame buttons, score digits and program icons.
#include "Kit.h"
#include "SlotSymbols.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace {

// Colours built with art::vb and given names. kCloseMask goes only to the close button,
// kCaptionMask to the caption close and minimise buttons, and kCyan to every other button; each is
// art::button's last argument. kFormGrey is the background of the start window and of the loading
// strip.
const QColor kCyan = art::vb(0x00FFFF00);
const QColor kCaptionMask = art::vb(0x000402FC);
const QColor kCloseMask = art::vb(0x000000FF);
const QColor kFormGrey = art::vb(0x00E0E0E0);

// Suits are Unicode characters drawn as single-glyph text. Hearts and diamonds are the ones inked
// red.
const QChar kSpade(0x2660), kHeart(0x2665), kDiamond(0x2666), kClub(0x2663);

// ---- small pieces of casino furniture for the artwork and icons ----

void drawCard(QPainter& p, QPointF centre, qreal w, qreal h, qreal angle, const QString& rank, QChar suit,
              bool shadow = true)
{
    const bool red = suit == kHeart || suit == kDiamond;
    const QColor ink = red ? QColor(200, 20, 30) : QColor(20, 20, 28);
    // J, Q and K get the framed court panel and "A" gets one large pip. Every other rank, "10"
    // included, falls to the fixed ten-pip layout below, so the pip count never follows the rank.
    const bool court = rank == "J" || rank == "Q" || rank == "K";
    // The save/restore pair brackets the translate and rotate, so the caller's painter is
    // unchanged afterwards and cards can be drawn one after another.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on, coordinates are card-local: zero is the card centre and the axes are turned by
    // `angle` degrees.
    p.translate(centre);
    p.rotate(angle);
    const QRectF r(-w / 2, -h / 2, w, h);
    // The corner radius follows the width; a 66-wide card gets 5.94.
    const qreal rad = w * 0.09;
    // The shadow is the card shape pushed 4% of the width right and 3.5% of the height down in
    // translucent black. The body is painted after it, so only the offset sliver stays visible.
    if (shadow)
        p.fillPath(art::roundedPath(r.translated(w * 0.04, h * 0.035), rad), QColor(0, 0, 0, 90));
    QLinearGradient body(r.topLeft(), r.bottomRight());
    body.setColorAt(0, QColor(255, 255, 255));
    body.setColorAt(1, QColor(236, 236, 230));
    // The outline is never thinner than 0.8 and grows as w/60; a 66-wide card gets 1.1.
    p.setPen(QPen(QColor(120, 120, 120), std::max(0.8, w / 60)));
    p.setBrush(body);
    p.drawPath(art::roundedPath(r, rad));

    // Corner indices, upright in the top left and turned round in the bottom right.
    const QFont rf = art::font(int(h * (rank == "10" ? 0.13 : 0.17)), true, rank != "10");
    // Suit index font at 14% of the height. The rank font above drops from 17% to 13% for the
    // two-character "10", which is also the only rank given false as art::font's last flag.
    const QFont sf = art::font(int(h * 0.14), false);
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        // Rotating 180 degrees about the card centre maps the top-left index box onto the
        // bottom-right corner upside down, so one set of coordinates serves both corners.
        if (corner == 1)
            p.rotate(180);
        // The index box is 22% wide and 18% tall, just inside the top-left corner. The suit sits
        // 15.5% of the height below the rank; for h = 94 the box starts at y -44.18 and the suit
        // is 14.57 lower.
        const QRectF idx(-w / 2 + w * 0.02, -h / 2 + h * 0.03, w * 0.22, h * 0.18);
        p.setPen(ink);
        p.setFont(rf);
        p.drawText(idx, Qt::AlignHCenter | Qt::AlignTop, rank);
        p.setFont(sf);
        p.drawText(idx.translated(0, h * 0.155), Qt::AlignHCenter | Qt::AlignTop, QString(suit));
        p.restore();
    }
    if (court) {
        // A framed court panel: coloured robe bands, the letter and the suit.
        const QRectF panel(-w * 0.25, -h * 0.32, w * 0.50, h * 0.64);
        // The gradient runs down the panel: gold at both ends, and the suit colour held flat from
        // 35% to 65% (red for hearts and diamonds, blue otherwise).
        QLinearGradient robe(panel.topLeft(), panel.bottomLeft());
        robe.setColorAt(0, QColor(250, 220, 120));
        robe.setColorAt(0.35, red ? QColor(210, 40, 40) : QColor(40, 70, 170));
        robe.setColorAt(0.65, red ? QColor(210, 40, 40) : QColor(40, 70, 170));
        robe.setColorAt(1, QColor(250, 220, 120));
        p.setPen(QPen(ink, std::max(0.8, w / 70)));
        p.setBrush(robe);
        p.drawRect(panel);
        art::drawGoldTitle(p, panel.toRect(), Qt::AlignCenter, rank, art::font(int(h * 0.36), true, true));
    } else if (rank == "A") {
        p.setPen(ink);
        p.setFont(art::font(int(h * 0.5), false));
        p.drawText(r, Qt::AlignCenter, QString(suit));
    } else {
        p.setPen(ink);
        p.setFont(art::font(int(h * 0.17), false));
        // Pips go in two side columns at ±20% of the width, each with four pips centred at -30%,
        // -10%, +10% and +30% of the height. Two more sit in the middle at -10% and +20%, for ten
        // in all.
        const qreal xs[2] = {-w * 0.2, w * 0.2};
        for (qreal x : xs)
            for (int i = 0; i < 4; ++i) {
                const qreal y = -h * 0.3 + i * h * 0.2;
                p.drawText(QRectF(x - w * 0.15, y - h * 0.1, w * 0.3, h * 0.2), Qt::AlignCenter, QString(suit));
            }
        for (int i = 0; i < 2; ++i)
            p.drawText(QRectF(-w * 0.15, -h * 0.2 + i * h * 0.3, w * 0.3, h * 0.2), Qt::AlignCenter, QString(suit));
    }
    p.restore();
}

void drawChip(QPainter& p, QPointF c, qreal r, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The face is squashed vertically to 45% of its width to look tilted. An r = 22 chip shows a
    // 44 × 19.8 face with an edge 4.84 deep.
    const qreal squash = 0.45;
    const qreal thick = r * 0.22;
    // Edge of the chip.
    p.setPen(Qt::NoPen);
    // The edge is a darker ellipse set `thick` lower than the face, plus a rectangle from the
    // face's centre line down to it. The face drawn later hides the upper half, leaving a band
    // `thick` deep.
    p.setBrush(colour.darker(160));
    p.drawEllipse(QRectF(c.x() - r, c.y() - r * squash + thick, 2 * r, 2 * r * squash));
    p.drawRect(QRectF(c.x() - r, c.y(), 2 * r, thick));
    // Six light stripes cross the visible front of the edge. Angle a is (i + 0.5)/6·π, that is
    // 15°, 45° … 165°. Its cosine places the stripe across the width and its sine places it on the
    // lower half of the ellipse; i = 0 sits at c.x - r·cos 15°.
    for (int i = 0; i < 6; ++i) {
        const qreal a = (i + 0.5) / 6.0 * M_PI;
        const qreal x = c.x() - std::cos(a) * r;
        p.setBrush(QColor(240, 240, 240));
        p.drawRect(QRectF(x - r * 0.08, c.y() + std::sin(a) * r * squash, r * 0.16, thick * 0.9));
    }
    // Face: coloured disc with white inlays and a ring.
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.2), r * 1.3);
    // The radial highlight is centred up and to the left of the chip centre, so the face lightens
    // toward that side.
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.setPen(QPen(colour.darker(170), 0.8));
    const QRectF face(c.x() - r, c.y() - r * squash, 2 * r, 2 * r * squash);
    p.drawEllipse(face);
    // Qt arc angles are in sixteenths of a degree. The six inlays are therefore 25° arcs starting
    // at 12.5° and spaced 60° apart, stroked with a thick flat-capped pen just inside the rim.
    p.setPen(QPen(QColor(245, 245, 245), r * 0.18 * squash * 2, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 6; ++i)
        p.drawArc(face.adjusted(r * 0.09, r * 0.09 * squash, -r * 0.09, -r * 0.09 * squash), i * 960 + 200, 400);
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(face.adjusted(r * 0.35, r * 0.35 * squash, -r * 0.35, -r * 0.35 * squash));
    p.restore();
}

// Each chip is drawn 0.22r higher than the previous one, the same as the edge depth. Each new face
// covers the one below and leaves only its edge band showing, and the last chip drawn is the top
// one. A count of zero or less draws nothing.
void drawChipStack(QPainter& p, QPointF base, qreal r, QColor colour, int count)
{
    for (int i = 0; i < count; ++i)
        drawChip(p, base - QPointF(0, i * r * 0.22), r, colour);
}

// A die seen from above, turned by `angle`, with round pips.
void drawDie(QPainter& p, QPointF c, qreal s, qreal angle, int value, QColor body, QColor pip, bool shadow = true)
{
    // Pip positions in grid steps of -1, 0 or 1, indexed by face value. Row 0 is never read
    // because the value is clamped to 1..6 first. Shorter rows are zero-filled, but the loop stops
    // at n, so the padding is never used.
    static const int pips[7][7][2] = {
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(c);
    p.rotate(angle);
    const QRectF r(-s / 2, -s / 2, s, s);
    if (shadow)
        p.fillPath(art::roundedPath(r.translated(s * 0.08, s * 0.1), s * 0.2), QColor(0, 0, 0, 100));
    QRadialGradient g(QPointF(-s * 0.25, -s * 0.3), s * 1.1);
    g.setColorAt(0, body.lighter(150));
    g.setColorAt(0.6, body);
    g.setColorAt(1, body.darker(150));
    p.setPen(QPen(body.darker(220), std::max(0.8, s / 30)));
    p.setBrush(g);
    p.drawPath(art::roundedPath(r, s * 0.2));
    // Bevel highlight along the upper left.
    p.setPen(QPen(QColor(255, 255, 255, 110), std::max(0.8, s / 24)));
    p.setBrush(Qt::NoBrush);
    // The bevel is an arc from 100° spanning 70°, measured counter-clockwise from three o'clock,
    // so it runs along the upper left.
    p.drawArc(r.adjusted(s * 0.06, s * 0.06, -s * 0.06, -s * 0.06), 100 * 16, 70 * 16);
    // Out-of-range values are clamped: 0 shows one pip and 9 shows six.
    const int n = std::clamp(value, 1, 6);
    const qreal pr = s * 0.095;
    for (int i = 0; i < n; ++i) {
        // One grid step is 26% of the side. On a 54-pixel die the corner pips sit 14.04 from the
        // centre and have radius 5.13.
        const QPointF pc(pips[n][i][0] * s * 0.26, pips[n][i][1] * s * 0.26);
        // Each pip's gradient is centred below and right of the pip centre, the opposite side to
        // the body's upper-left highlight.
        QRadialGradient pg(pc + QPointF(pr * 0.3, pr * 0.3), pr * 1.2);
        pg.setColorAt(0, pip.lighter(130));
        pg.setColorAt(1, pip.darker(140));
        p.setPen(Qt::NoPen);
        p.setBrush(pg);
        p.drawEllipse(pc, pr, pr);
    }
    p.restore();
}

// ---- the start window's artwork ----

QImage splash(const QString& title, const QString& kind, const std::function<void(QPainter&, QRect)>& art)
{
    // The start window is 344 × 396. The top 232 rows belong to the artwork callback; the rest
    // stays kFormGrey.
    const int W = 344, H = 396, artH = 232;
    QImage img = art::canvas(W, H, kFormGrey);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect artRect(0, 0, W, artH);
    p.save();
    // The clip keeps the callback inside the artwork band. The restore lifts the clip again before
    // the title is drawn.
    p.setClipRect(artRect);
    art(p, artRect);
    p.restore();

    // Title in gold over the artwork's lower half, the kind of game beneath it.
    QFont tf = art::font(54, true, true);
    tf.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    // The title (y 128–194) and the kind line (y 193–215) both lie inside the artwork band and are
    // painted over it.
    art::drawGoldTitle(p, QRect(0, 128, W, 66), Qt::AlignCenter, title, tf);
    QFont kf = art::font(14, true);
    kf.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    art::drawShadowText(p, QRect(0, 193, W, 22), Qt::AlignCenter, kind, kf, QColor(255, 244, 210),
                        QColor(0, 0, 0, 200), 1);

    // Gold rule between the artwork and the grey lower part.
    QLinearGradient gold(0, 0, W, 0);
    gold.setColorAt(0, QColor(150, 100, 30));
    gold.setColorAt(0.5, QColor(255, 225, 130));
    gold.setColorAt(1, QColor(150, 100, 30));
    // A six-row rule under the artwork: gold rows 232–234, then one dark row, one grey row and one
    // near-white row down to 237.
    p.fillRect(QRect(0, artH, W, 3), gold);
    p.fillRect(QRect(0, artH + 3, W, 1), QColor(80, 50, 10));
    p.fillRect(QRect(0, artH + 4, W, 1), QColor(190, 190, 190));
    p.fillRect(QRect(0, artH + 5, W, 1), QColor(250, 250, 250));
    return img;
}

void vignette(QPainter& p, QRect r)
{
    // The gradient stays clear out to 55% of a radius that is 0.75 of the width. For the 344-wide
    // band that is 141.9 of 258 pixels; darkness then reaches alpha 150 at the radius, and pad
    // spread keeps the corners beyond it at that value.
    QRadialGradient v(r.center(), r.width() * 0.75);
    v.setColorAt(0.55, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(r, v);
}

void kestrinArt(QPainter& p, QRect r)
{
    art::feltFill(p, r, QColor(16, 118, 56));
    vignette(p, r);
    // The table's arc of betting line.
    p.setPen(QPen(QColor(240, 220, 150, 150), 2));
    p.setBrush(Qt::NoBrush);
    // The ellipse is 120 wider than the band and ends at y 120. The 200°–340° span is its lower
    // curve, which shows as a sagging betting line across the table.
    p.drawArc(QRectF(-60, -300, r.width() + 120, 420), 200 * 16, 140 * 16);
    drawChipStack(p, QPointF(50, 104), 22, QColor(190, 25, 30), 5);
    drawChipStack(p, QPointF(86, 114), 21, QColor(30, 60, 160), 3);
    drawChipStack(p, QPointF(292, 108), 22, QColor(20, 20, 24), 4);
    // The cards are drawn after the chips, and the jack after the ace, so the jack overlaps the
    // ace.
    drawCard(p, QPointF(150, 78), 66, 94, -12, "A", kSpade);
    drawCard(p, QPointF(196, 74), 66, 94, 10, "J", kSpade);
}

void drawtonArt(QPainter& p, QRect r)
{
    QRadialGradient g(QPointF(r.center().x(), 70), 260);
    g.setColorAt(0, QColor(150, 20, 40));
    g.setColorAt(1, QColor(45, 0, 10));
    p.fillRect(r, g);
    // Velvet sheen lines.
    for (int x = -200; x < r.width(); x += 14) {
        // Faint slanted lines every 14 pixels. They start 200 left of the band because each line
        // drifts 200 to the right on its way down, which keeps the left edge covered.
        p.setPen(QPen(QColor(255, 255, 255, 10), 5));
        p.drawLine(x, 0, x + 200, r.height());
    }
    const char* ranks[5] = {"10", "J", "Q", "K", "A"};
    for (int i = 0; i < 5; ++i) {
        // The cards fan from -24° to +24° in 12° steps on a 175 radius about a pivot below the
        // band. The first one lands near (100.8, 90.1); later cards overlap earlier ones, so the
        // ace is on top.
        const qreal a = (i - 2) * 12.0;
        const qreal rad = a * M_PI / 180;
        const QPointF pivot(172, 250);
        const QPointF c = pivot + QPointF(std::sin(rad) * 175, -std::cos(rad) * 175);
        drawCard(p, c, 60, 86, a, ranks[i], kHeart);
    }
}

void tumbraArt(QPainter& p, QRect r)
{
    art::feltFill(p, r, QColor(18, 70, 130));
    vignette(p, r);
    // Rail lines of a craps layout.
    p.setPen(QPen(QColor(250, 240, 200, 170), 2));
    p.setBrush(Qt::NoBrush);
    // Two concentric rounded rails ten pixels apart. The label sits just inside the top of the
    // inner one.
    p.drawRoundedRect(QRectF(14, 12, r.width() - 28, 118), 30, 30);
    p.drawRoundedRect(QRectF(24, 22, r.width() - 48, 98), 24, 24);
    QFont f = art::font(11, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    art::drawShadowText(p, QRect(24, 23, r.width() - 48, 18), Qt::AlignCenter, "PASS LINE", f,
                        QColor(250, 240, 200), QColor(0, 0, 0, 140));
    // The two dice show five and two.
    drawDie(p, QPointF(140, 80), 54, -18, 5, QColor(215, 25, 30), QColor(250, 250, 250));
    drawDie(p, QPointF(210, 76), 54, 14, 2, QColor(215, 25, 30), QColor(250, 250, 250));
    drawChipStack(p, QPointF(62, 96), 17, QColor(240, 190, 20), 3);
    drawChipStack(p, QPointF(282, 100), 17, QColor(20, 130, 60), 2);
}

void reelwickArt(QPainter& p, QRect r)
{
    QLinearGradient g(0, 0, 0, r.height());
    g.setColorAt(0, QColor(90, 10, 60));
    g.setColorAt(1, QColor(30, 0, 30));
    p.fillRect(r, g);
    // Marquee bulbs round the edge.
    p.setPen(Qt::NoPen);
    // Each bulb is a 5-radius glow, white at the centre and fading to clear orange at the edge.
    auto bulb = [&](QPointF c) {
        QRadialGradient b(c, 5);
        b.setColorAt(0, QColor(255, 255, 220));
        b.setColorAt(0.5, QColor(255, 210, 80));
        b.setColorAt(1, QColor(255, 160, 0, 0));
        p.setBrush(b);
        p.drawEllipse(c, 5, 5);
    };
    for (int x = 10; x < r.width(); x += 18) {
        bulb(QPointF(x, 8));
        bulb(QPointF(x, r.height() - 8));
    }
    // The side columns stop before height - 12. On the 232-high band the last side bulb is at y
    // 206, keeping the 18-pixel spacing from the bottom row at 224.
    for (int y = 26; y < r.height() - 12; y += 18) {
        bulb(QPointF(8, y));
        bulb(QPointF(r.width() - 8, y));
    }
    // The reel window: chrome frame and three reels.
    const QRectF frame(60, 26, 224, 96);
    QLinearGradient chrome(0, frame.top(), 0, frame.bottom());
    chrome.setColorAt(0, QColor(250, 250, 255));
    chrome.setColorAt(0.45, QColor(150, 155, 165));
    chrome.setColorAt(0.55, QColor(110, 115, 125));
    chrome.setColorAt(1, QColor(230, 232, 240));
    p.setPen(QPen(QColor(40, 40, 50), 1.5));
    p.setBrush(chrome);
    p.drawRoundedRect(frame, 12, 12);
    for (int i = 0; i < 3; ++i) {
        // The three 64-wide reels start at x 72, 140 and 208 with 4-pixel gaps, all inside the
        // 60–284 chrome frame.
        const QRectF reel(72 + i * 68, 36, 64, 76);
        QLinearGradient rg(0, reel.top(), 0, reel.bottom());
        rg.setColorAt(0, QColor(235, 235, 235));
        rg.setColorAt(0.5, QColor(255, 255, 255));
        rg.setColorAt(1, QColor(235, 235, 235));
        p.setPen(QPen(QColor(40, 40, 50), 1));
        p.setBrush(rg);
        p.drawRect(reel);
        // The neighbours of the winning symbols, half out of sight above and below.
        p.save();
        // The clip is the reel's inside, so the neighbour symbols moved 40 up or down are cut at
        // the reel's edge. Each reel pairs a different neighbour above and below: cherries/plum,
        // plum/lemon, then lemon/cherries.
        p.setClipRect(reel.adjusted(1, 1, -1, -1));
        const QRectF cell = reel.adjusted(14, 18, -14, -18);
        const int above = i % 3, below = (i + 1) % 3;
        auto symbol = [&](int which, QRectF at) {
            if (which == 0)
                art::paintCherries(p, at);
            else if (which == 1)
                art::paintPlum(p, at);
            else
                art::paintLemon(p, at);
        };
        symbol(above, cell.translated(0, -40));
        symbol(below, cell.translated(0, 40));
        p.restore();
        // The seven is painted after the clip is lifted and fills the middle of the reel over the
        // neighbours.
        art::paintSeven(p, reel.adjusted(8, 14, -8, -14));
        // Curvature shading of the drum.
        QLinearGradient shade(0, reel.top(), 0, reel.bottom());
        shade.setColorAt(0, QColor(0, 0, 0, 150));
        shade.setColorAt(0.3, QColor(0, 0, 0, 0));
        shade.setColorAt(0.7, QColor(0, 0, 0, 0));
        shade.setColorAt(1, QColor(0, 0, 0, 150));
        p.fillRect(reel.adjusted(1, 1, -1, -1), shade);
    }
    // Pay line.
    p.setPen(QPen(QColor(230, 30, 30, 200), 2));
    // The pay line at y 74 is the reels' vertical middle (36 + 76/2) and spans the inside of the
    // frame.
    p.drawLine(QPointF(66, 74), QPointF(278, 74));
    art::paintCherries(p, QRectF(22, 90, 40, 40));
    art::paintPlum(p, QRectF(288, 92, 38, 38));
}

// ---- icons ----

QImage iconCanvas(int s) { return art::layer(s, s); }

QImage kestrinIcon(int s)
{
    // Both branches use fixed pixel coordinates, one laid out for 32 pixels and one for 16; s only
    // chooses the branch and the canvas size.
    QImage img = iconCanvas(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (s >= 32) {
        // An ace of spades, slightly turned, with one index.
        p.translate(16, 16);
        p.rotate(8);
        const QRectF card(-11, -15, 22, 30);
        p.setPen(QPen(QColor(70, 70, 70), 1));
        QLinearGradient g(card.topLeft(), card.bottomRight());
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(225, 225, 220));
        p.setBrush(g);
        p.drawRoundedRect(card, 2.5, 2.5);
        p.setPen(QColor(20, 20, 28));
        p.setFont(art::font(8, true));
        p.drawText(QRectF(-10, -14.5, 8, 9), Qt::AlignCenter, "A");
        p.setFont(art::font(18, false));
        p.drawText(card.adjusted(1, 3, 1, 3), Qt::AlignCenter, QString(kSpade));
    } else {
        // At 16 pixels: a plain card with one big spade.
        p.setPen(QPen(QColor(70, 70, 70), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 2, 2);
        p.setPen(QColor(20, 20, 28));
        p.setFont(art::font(12, false));
        p.drawText(QRect(2, 0, 12, 16), Qt::AlignCenter, QString(kSpade));
    }
    return img;
}

QImage drawtonIcon(int s)
{
    QImage img = iconCanvas(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QChar suits[3] = {kClub, kDiamond, kHeart};
    for (int i = 0; i < 3; ++i) {
        // Three cards fan at -16°, 0° and +16° about a pivot just below the bottom centre. At s =
        // 32 the pivot is (16, 33.28) and each card is 14.08 × 20.48 with its top 3.84 from the
        // icon top.
        const qreal a = (i - 1) * 16.0;
        p.save();
        p.translate(s * 0.5, s * 1.04);
        p.rotate(a);
        const QRectF card(-s * 0.22, -s * 0.92, s * 0.44, s * 0.64);
        p.setPen(QPen(QColor(80, 80, 80), s >= 32 ? 1.0 : 0.8));
        p.setBrush(Qt::white);
        p.drawRoundedRect(card, s * 0.06, s * 0.06);
        const bool red = suits[i] != kClub;
        p.setPen(red ? QColor(210, 20, 30) : QColor(20, 20, 28));
        // The last card drawn, the heart, lies on top and always gets a large centred suit. The
        // two behind get a small top suit only at 32 pixels or more.
        p.setFont(art::font(int(s * (i == 2 ? 0.42 : 0.3)), false));
        if (i == 2 || s >= 32)
            p.drawText(card.adjusted(0, s * 0.02, 0, -s * 0.02), i == 2 ? Qt::AlignCenter : (Qt::AlignHCenter | Qt::AlignTop),
                       QString(suits[i]));
        p.restore();
    }
    return img;
}

QImage tumbraIcon(int s)
{
    QImage img = iconCanvas(s);
    QPainter p(&img);
    // The die fills 80% of the icon without a shadow. It is turned 10° at 32 pixels or more and
    // kept square at smaller sizes.
    drawDie(p, QPointF(s * 0.5, s * 0.5), s * 0.8, s >= 32 ? 10 : 0, s >= 32 ? 5 : 5, QColor(215, 25, 30),
            QColor(255, 255, 255), false);
    return img;
}

QImage reelwickIcon(int s)
{
    QImage img = iconCanvas(s);
    QPainter p(&img);
    // At 32 pixels and up, the seven sits upper right and the cherries, drawn second, overlap it
    // lower left. Smaller icons show only the cherries across the whole square.
    if (s >= 32) {
        art::paintSeven(p, QRectF(s * 0.35, s * 0.0, s * 0.65, s * 0.75));
        art::paintCherries(p, QRectF(0, s * 0.3, s * 0.7, s * 0.7));
    } else {
        art::paintCherries(p, QRectF(0, 0, s, s));
    }
    return img;
}

// The small check box picture (11 x 11): sunken white box, ticked when on.
QImage checkPicture(bool on)
{
    // Darker lines along the top and left and lighter ones along the bottom and right make the
    // white box look sunken.
    QImage img = art::canvas(11, 11, QColor(255, 255, 255));
    QPainter p(&img);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, 10, 0);
    p.drawLine(0, 0, 0, 10);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(1, 1, 9, 1);
    p.drawLine(1, 1, 1, 9);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, 10, 10, 10);
    p.drawLine(10, 0, 10, 10);
    p.setPen(QColor(212, 208, 200));
    p.drawLine(1, 9, 9, 9);
    p.drawLine(9, 1, 9, 9);
    if (on) {
        // The classic tick, three pixels thick.
        p.setPen(QColor(0, 0, 0));
        // Each pass moves both strokes down one pixel: a short stroke (3,5)–(4,6) and a long one
        // (5,5)–(7,3). Three passes give a tick three pixels thick.
        for (int i = 0; i < 3; ++i) {
            p.drawLine(3, 5 + i, 4, 6 + i);
            p.drawLine(5, 5 + i, 7, 3 + i);
        }
    }
    p.end();
    return img;
}

// The small option mark (10 x 10): a sunken white circle, dotted when on; corners transparent.
QImage optionPicture(bool on)
{
    QImage img = art::layer(10, 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, 9, 9);
    // The rim pen shades from dark at the top left to white at the bottom right, and the grey
    // inner arc from 45° spanning 180° deepens the upper-left half.
    QLinearGradient rim(0, 0, 10, 10);
    rim.setColorAt(0, QColor(64, 64, 64));
    rim.setColorAt(1, QColor(255, 255, 255));
    p.setPen(QPen(QBrush(rim), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(r);
    p.setPen(QPen(QColor(128, 128, 128), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawArc(r.adjusted(1, 1, -1, -1), 45 * 16, 180 * 16);
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0));
        p.drawEllipse(QPointF(5, 5), 2, 2);
    }
    p.end();
    // Fully opaque or fully clear, so the mark keeps a crisp edge on any panel.
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const QRgb c = img.pixel(x, y);
            // Pixels with alpha of 128 or more get their alpha forced to 255 with the colour bits
            // kept. All others become 0, which is fully transparent.
            img.setPixel(x, y, qAlpha(c) >= 128 ? (c | 0xFF000000u) : 0u);
        }
    return img;
}

// ---- buttons ----

void crossIcon(QPainter& p, QRect r, qreal inset, qreal width)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The cross is drawn in the largest square centred in the inset box, so its arms stay at 45°.
    // An 18 × 16 button inset by 2 gives a 14 × 12 box and a 12-pixel square. The pen colour
    // already on the painter is kept; only width and caps change.
    const QRectF b = QRectF(r).adjusted(inset, inset, -inset, -inset);
    const qreal side = std::min(b.width(), b.height());
    const QRectF sq(b.center().x() - side / 2, b.center().y() - side / 2, side, side);
    QPen pen = p.pen();
    pen.setWidthF(width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(sq.topLeft(), sq.bottomRight());
    p.drawLine(sq.topRight(), sq.bottomLeft());
}

void speakerShape(QPainter& p, QRectF r)
{
    // Every point scales with the height alone, and the width of r is ignored. The box spans
    // 0–0.22 of the height and 35%–65% vertically; the cone flares to x = 0.5 of the height, from
    // 10% to 90%.
    const qreal s = r.height();
    QPolygonF body({r.topLeft() + QPointF(0, s * 0.35), r.topLeft() + QPointF(s * 0.22, s * 0.35),
                    r.topLeft() + QPointF(s * 0.5, s * 0.1), r.topLeft() + QPointF(s * 0.5, s * 0.9),
                    r.topLeft() + QPointF(s * 0.22, s * 0.65), r.topLeft() + QPointF(0, s * 0.65)});
    p.drawPolygon(body);
}

QImage speaker(bool on)
{
    QImage img = art::layer(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Dark outline first so the icon reads on felt, then the light speaker.
    const QRectF r(1, 1.5, 13, 13);
    // The shape is painted twice. First comes a dark version with a 2.2 round-joined pen, which
    // leaves a dark border around it; then the light-filled shape is drawn over it with a thin
    // pen.
    p.setPen(QPen(QColor(20, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(20, 20, 20));
    speakerShape(p, r);
    p.setPen(QPen(QColor(245, 245, 235), 0.8));
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, QColor(255, 255, 250));
    g.setColorAt(1, QColor(190, 190, 180));
    p.setBrush(g);
    speakerShape(p, r);
    p.setBrush(Qt::NoBrush);
    if (on) {
        for (int i = 0; i < 2; ++i) {
            // The sound waves are arcs of radius 3 and 6 about (8, 8), from -45° to +45°, to the
            // right of the cone. Each is drawn dark and wide first, then yellow and narrow on top.
            const qreal rr = 3.0 + i * 3.0;
            const QRectF arc(8 - rr, 8 - rr, 2 * rr, 2 * rr);
            p.setPen(QPen(QColor(20, 20, 20), 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(arc, -45 * 16, 90 * 16);
            p.setPen(QPen(QColor(255, 230, 90), 1.3, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(arc, -45 * 16, 90 * 16);
        }
    } else {
        // The off state is a cross spanning x 10–14.5 and y 5.5–10.5, drawn as a dark wide stroke
        // with a red narrower stroke over it.
        p.setPen(QPen(QColor(20, 20, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 5.5), QPointF(14.5, 10.5));
        p.drawLine(QPointF(14.5, 5.5), QPointF(10, 10.5));
        p.setPen(QPen(QColor(235, 40, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 5.5), QPointF(14.5, 10.5));
        p.drawLine(QPointF(14.5, 5.5), QPointF(10, 10.5));
    }
    return img;
}

void noteIcon(QPainter& p, QRect r)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF b(r);
    // The note fills whatever brush is already on the painter, inside the largest centred square.
    // Two oval heads, two stems, and a slanted beam joining the stem tops.
    const qreal s = std::min(b.width(), b.height());
    const QPointF o(b.center().x() - s / 2, b.center().y() - s / 2);
    p.setPen(Qt::NoPen);
    // Two beamed quavers.
    p.drawEllipse(QPointF(o.x() + s * 0.25, o.y() + s * 0.8), s * 0.18, s * 0.14);
    p.drawEllipse(QPointF(o.x() + s * 0.78, o.y() + s * 0.68), s * 0.18, s * 0.14);
    p.drawRect(QRectF(o.x() + s * 0.35, o.y() + s * 0.12, s * 0.1, s * 0.68));
    p.drawRect(QRectF(o.x() + s * 0.88, o.y(), s * 0.1, s * 0.68));
    p.drawPolygon(QPolygonF({QPointF(o.x() + s * 0.35, o.y() + s * 0.12), QPointF(o.x() + s * 0.98, o.y()),
                             QPointF(o.x() + s * 0.98, o.y() + s * 0.2), QPointF(o.x() + s * 0.35, o.y() + s * 0.32)}));
}

void questionIcon(QPainter& p, QRect r)
{
    // Drawn with the painter's current pen colour, in a bold font at size 13.
    p.setFont(art::font(13, true));
    p.drawText(r.adjusted(0, 0, 0, 0), Qt::AlignCenter, "?");
}

void minimiseIcon(QPainter& p, QRect r)
{
    p.setPen(Qt::NoPen);
    // A bar 2.2 high sitting 3 above the rectangle's bottom, inset 2.5 on each side, filled with
    // the painter's current brush.
    p.drawRect(QRectF(r.left() + 2.5, r.bottom() - 3.0, r.width() - 5.0, 2.2));
}

void registerDigits(const QString& prefix, int w, int h)
{
    // Registers eleven pictures per prefix: "shell/<prefix>_0" to "_9" plus "_minus", which asks
    // art::ledDigit for -1. Each factory captures w, h and d by value, so it stays valid after
    // this function returns.
    for (int d = 0; d <= 9; ++d)
        art::add(QStringLiteral("shell/%1_%2").arg(prefix).arg(d), [w, h, d] { return art::ledDigit(w, h, d); });
    art::add(QStringLiteral("shell/%1_minus").arg(prefix), [w, h] { return art::ledDigit(w, h, -1); });
}

} // namespace

TIVONA_ART_AREA(registerShellPictures)
{
    // Every picture is registered under a "shell/..." name together with a factory that builds it.
    art::add("shell/splash_kestrin", [] { return splash("Kestrin", "BLACKJACK", kestrinArt); });
    art::add("shell/splash_drawton", [] { return splash("Drawton", "DRAW POKER", drawtonArt); });
    art::add("shell/splash_tumbra", [] { return splash("Tumbra", "CRAPS", tumbraArt); });
    art::add("shell/splash_reelwick", [] { return splash("Reelwick", "SLOTS", reelwickArt); });

    // The strip is 344 wide, matching the start window, with a brown line along its top and bottom
    // rows.
    art::add("shell/loading_strip", [] {
        QImage img = art::canvas(344, 22, kFormGrey);
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
        QLinearGradient g(0, 0, 0, 22);
        g.setColorAt(0, QColor(250, 246, 225));
        g.setColorAt(1, QColor(232, 222, 185));
        p.fillRect(QRect(0, 0, 344, 22), g);
        p.fillRect(QRect(0, 0, 344, 1), QColor(170, 140, 70));
        p.fillRect(QRect(0, 21, 344, 1), QColor(170, 140, 70));
        art::drawShadowText(p, QRect(0, 0, 344, 22), Qt::AlignCenter, "Loading...", art::font(12, true),
                            QColor(70, 40, 10), QColor(255, 255, 255, 200), 1);
        return img;
    });

    const QColor closeRed(200, 36, 30);
    // s = 0 registers the normal pictures and s = 1 the "_down" ones. The same s is passed to
    // art::button, and [=] copies s, down and closeRed into each factory.
    for (int s : {0, 1}) {
        const QString down = s ? "_down" : "";
        art::add("shell/xclose" + down, [=] {
            return art::button(17, 17, [](QPainter& p, QRect r) { crossIcon(p, r, 2.0, 2.0); }, closeRed, s,
                               kCloseMask);
        });
        art::add("shell/tbclose" + down, [=] {
            return art::button(18, 16, [](QPainter& p, QRect r) { crossIcon(p, r, 2.0, 1.8); }, closeRed, s,
                               kCaptionMask);
        });
        art::add("shell/tbmin" + down, [=] { return art::button(18, 16, minimiseIcon, QColor(70, 90, 130), s, kCaptionMask); });
        art::add("shell/tbhelp" + down, [=] { return art::button(20, 20, questionIcon, QColor(40, 90, 180), s, kCyan); });
    }
    // Three states, named "", "_down" and "_focus", are passed to art::button as 0, 1 and 2. Play
    // and Exit use a text label; the sound button uses noteIcon.
    const char* suffix[3] = {"", "_down", "_focus"};
    for (int s = 0; s < 3; ++s) {
        art::add(QStringLiteral("shell/play%1").arg(suffix[s]),
                 [=] { return art::button(100, 32, "Play", QColor(30, 140, 60), s, kCyan); });
        art::add(QStringLiteral("shell/exit%1").arg(suffix[s]),
                 [=] { return art::button(80, 25, "Exit", QColor(150, 30, 36), s, kCyan); });
        art::add(QStringLiteral("shell/sound%1").arg(suffix[s]),
                 [=] { return art::button(20, 20, noteIcon, QColor(215, 170, 50), s, kCyan); });
    }
    art::add("shell/check_0", [] { return checkPicture(false); });
    art::add("shell/check_1", [] { return checkPicture(true); });
    art::add("shell/option_0", [] { return optionPicture(false); });
    art::add("shell/option_1", [] { return optionPicture(true); });
    art::add("shell/speaker_on", [] { return speaker(true); });
    art::add("shell/speaker_off", [] { return speaker(false); });

    // Two digit sets of different sizes, 16 × 22 and 19 × 21, under separate prefixes.
    registerDigits("digit", 16, 22);
    registerDigits("digit19", 19, 21);

    // Each program icon is registered at 32 and at 16 pixels; the 16-pixel versions take the
    // simpler branches above.
    art::add("shell/icon_kestrin", [] { return kestrinIcon(32); });
    art::add("shell/icon_drawton", [] { return drawtonIcon(32); });
    art::add("shell/icon_tumbra", [] { return tumbraIcon(32); });
    art::add("shell/icon_reelwick", [] { return reelwickIcon(32); });
    art::add("shell/icon16_kestrin", [] { return kestrinIcon(16); });
    art::add("shell/icon16_drawton", [] { return drawtonIcon(16); });
    art::add("shell/icon16_tumbra", [] { return tumbraIcon(16); });
    art::add("shell/icon16_reelwick", [] { return reelwickIcon(16); });
}
