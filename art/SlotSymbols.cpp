// The slot machine's four symbols, drawn into any square: Reelwick's reels, its start
// picture and its icons all use them.
#include "SlotSymbols.h"

#include "Kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace art {

// Draws into the largest square centred in r: s is the shorter side, o that square's top-left
// corner, and at() turns fractions of the square into points, so a 100 x 60 rect gives s = 60 with
// 20 px spare on each side. The save/restore pair hands the caller back its pen, brush, hints and
// transform unchanged.
void paintSeven(QPainter& p, QRectF r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = std::min(r.width(), r.height());
    const QPointF o = r.center() - QPointF(s / 2, s / 2);
    auto at = [&](qreal fx, qreal fy) { return o + QPointF(fx * s, fy * s); };
    // A bold seven: a bar with a dropped left end and a stem that sweeps down and left.
    QPainterPath seven;
    seven.moveTo(at(0.13, 0.07));
    seven.lineTo(at(0.89, 0.07));
    seven.lineTo(at(0.89, 0.25));
    seven.cubicTo(at(0.72, 0.44), at(0.62, 0.66), at(0.61, 0.93));
    seven.lineTo(at(0.33, 0.93));
    seven.cubicTo(at(0.35, 0.68), at(0.47, 0.47), at(0.63, 0.29));
    seven.lineTo(at(0.31, 0.29));
    seven.lineTo(at(0.27, 0.37));
    seven.lineTo(at(0.13, 0.37));
    seven.closeSubpath();
    // The shadow is the same outline moved 4% of s down and right, filled before the body so the
    // body hides all of it but the offset edge.
    p.fillPath(seven.translated(s * 0.04, s * 0.04), QColor(0, 0, 0, 70));
    // Both gradient points share x = 0, so the colour changes only vertically, from the bar's top
    // at 0.07 to the stem's foot at 0.93.
    QLinearGradient g(at(0, 0.07), at(0, 0.93));
    g.setColorAt(0, QColor(140, 240, 120));
    g.setColorAt(0.45, QColor(30, 175, 50));
    g.setColorAt(1, QColor(0, 105, 30));
    // Line widths scale with s but have a floor, so small icons keep a visible outline; at s = 48
    // this pen is 2 px. Miter joins keep the bar's corners sharp.
    p.setPen(QPen(QColor(0, 55, 15), std::max(1.0, s / 24), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPath(seven);
    // A glint along the bar.
    p.setPen(QPen(QColor(230, 255, 220, 200), std::max(0.8, s / 32), Qt::SolidLine, Qt::RoundCap));
    // Drawn after the body so it lies on top; y = 0.13 falls inside the bar, which runs from 0.07
    // down to 0.25.
    p.drawLine(at(0.2, 0.13), at(0.8, 0.13));
    p.restore();
}

// Uses the same square mapping as paintSeven; the fruit centre c sits below the middle to leave
// room for the stem and leaf above it.
void paintPlum(QPainter& p, QRectF r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = std::min(r.width(), r.height());
    const QPointF o = r.center() - QPointF(s / 2, s / 2);
    auto at = [&](qreal fx, qreal fy) { return o + QPointF(fx * s, fy * s); };
    const QPointF c = at(0.5, 0.58);
    // Stem and leaf first, the fruit over their lower ends.
    p.setPen(QPen(QColor(90, 55, 20), std::max(1.0, s / 18), Qt::SolidLine, Qt::RoundCap));
    // The fruit's top is at 0.58 - 0.36 = 0.22, so the stem's foot at 0.24 starts inside the fruit
    // and is covered when the fruit is drawn later.
    p.drawLine(at(0.5, 0.24), at(0.56, 0.08));
    QPainterPath leaf;
    leaf.moveTo(at(0.54, 0.14));
    leaf.quadTo(at(0.72, 0.0), at(0.92, 0.1));
    leaf.quadTo(at(0.74, 0.25), at(0.54, 0.14));
    p.setPen(QPen(QColor(25, 85, 20), std::max(0.6, s / 40)));
    p.setBrush(QColor(80, 175, 50));
    p.drawPath(leaf);
    // The shadow path is built in a lambda called on the spot, with the fruit's radii, moved 4% of
    // s down and right.
    p.fillPath([&] { QPainterPath sh; sh.addEllipse(c + QPointF(s * 0.04, s * 0.04), s * 0.37, s * 0.36); return sh; }(),
               QColor(0, 0, 0, 60));
    // The gradient centre lies up and left of c, so the light falls on the upper-left of the fruit
    // and the far rim is darkest.
    QRadialGradient g(c + QPointF(-s * 0.14, -s * 0.14), s * 0.5);
    g.setColorAt(0, QColor(215, 140, 240));
    g.setColorAt(0.35, QColor(135, 40, 170));
    g.setColorAt(1, QColor(55, 5, 75));
    p.setPen(QPen(QColor(40, 0, 55), std::max(0.8, s / 32)));
    p.setBrush(g);
    p.drawEllipse(c, s * 0.37, s * 0.36);
    // The plum's seam and its bloom highlight.
    p.setPen(QPen(QColor(60, 10, 80, 170), std::max(0.7, s / 40)));
    // Without clearing the brush the seam path would be filled with the fruit's gradient.
    p.setBrush(Qt::NoBrush);
    QPainterPath seam;
    seam.moveTo(c + QPointF(0, -s * 0.34));
    seam.quadTo(c + QPointF(s * 0.12, 0), c + QPointF(0.02 * s, s * 0.34));
    p.drawPath(seam);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(c + QPointF(-s * 0.17, -s * 0.15), s * 0.07, s * 0.1);
    p.restore();
}

// Unlike the other symbols this one moves the painter's origin to r's centre and turns it 22
// degrees, so every coordinate below is relative to the centre and follows the tilt; restore()
// undoes both.
void paintLemon(QPainter& p, QRectF r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = std::min(r.width(), r.height());
    p.translate(r.center());
    p.rotate(-22);
    // A fat oval with a nipple at each end.
    QPainterPath lemon;
    // Six cubic segments, mirror-symmetric about both axes, with tips at ±0.47 s. The middle
    // segment's top is at (-0.16 - 3·0.38 - 3·0.38 - 0.16)/8 ≈ -0.325 s, so the lemon is about
    // 0.65 s tall.
    lemon.moveTo(-s * 0.47, 0);
    lemon.cubicTo(-s * 0.42, -s * 0.06, -s * 0.4, -s * 0.1, -s * 0.35, -s * 0.16);
    lemon.cubicTo(-s * 0.2, -s * 0.38, s * 0.2, -s * 0.38, s * 0.35, -s * 0.16);
    lemon.cubicTo(s * 0.4, -s * 0.1, s * 0.42, -s * 0.06, s * 0.47, 0);
    lemon.cubicTo(s * 0.42, s * 0.06, s * 0.4, s * 0.1, s * 0.35, s * 0.16);
    lemon.cubicTo(s * 0.2, s * 0.38, -s * 0.2, s * 0.38, -s * 0.35, s * 0.16);
    lemon.cubicTo(-s * 0.4, s * 0.1, -s * 0.42, s * 0.06, -s * 0.47, 0);
    // The offset is in the turned coordinates, so the shadow tilts with the lemon.
    p.fillPath(lemon.translated(s * 0.03, s * 0.04), QColor(0, 0, 0, 60));
    QRadialGradient g(QPointF(-s * 0.1, -s * 0.12), s * 0.52);
    g.setColorAt(0, QColor(255, 255, 200));
    g.setColorAt(0.4, QColor(255, 225, 40));
    g.setColorAt(1, QColor(205, 150, 0));
    p.setPen(QPen(QColor(125, 90, 0), std::max(0.8, s / 32)));
    p.setBrush(g);
    p.drawPath(lemon);
    // Peel dimples and a shine.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 140, 0, 90));
    // The dimples cluster to the lower right, away from the shine at the upper left.
    const QPointF dots[5] = {{s * 0.12, s * 0.12}, {s * 0.22, s * 0.02}, {-s * 0.02, s * 0.18}, {s * 0.28, s * 0.13},
                             {s * 0.08, s * 0.24}};
    for (const QPointF& d : dots)
        p.drawEllipse(d, s * 0.025, s * 0.025);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(-s * 0.14, -s * 0.15), s * 0.12, s * 0.05);
    p.restore();
}

// Uses the same square mapping as paintSeven. Stems, then the leaf, then the shadows, then the
// fruit, so each later layer covers the joints of the one before.
void paintCherries(QPainter& p, QRectF r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = std::min(r.width(), r.height());
    const QPointF o = r.center() - QPointF(s / 2, s / 2);
    auto at = [&](qreal fx, qreal fy) { return o + QPointF(fx * s, fy * s); };
    // Two stems from one top, bending out to the fruit, and a leaf at the joint.
    p.setPen(QPen(QColor(45, 105, 25), std::max(1.2, s / 16), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath st1, st2;
    // The stems end at (0.27, 0.58) and (0.72, 0.62), about 0.12 s from the cherry centres, which
    // is inside the 0.215 s radius, so the fruit hides their ends.
    st1.moveTo(at(0.6, 0.08));
    st1.quadTo(at(0.34, 0.22), at(0.27, 0.58));
    st2.moveTo(at(0.6, 0.08));
    st2.quadTo(at(0.66, 0.32), at(0.72, 0.62));
    p.drawPath(st1);
    p.drawPath(st2);
    QPainterPath leaf;
    leaf.moveTo(at(0.6, 0.08));
    // The control point lies above the square, but the curve only reaches y = (0.08 - 0.08 +
    // 0.1)/4 = 0.025 s, so the leaf stays inside.
    leaf.quadTo(at(0.78, -0.04), at(0.96, 0.1));
    leaf.quadTo(at(0.78, 0.24), at(0.6, 0.08));
    p.setPen(QPen(QColor(25, 85, 20), std::max(0.6, s / 40)));
    p.setBrush(QColor(85, 180, 50));
    p.drawPath(leaf);
    const QPointF cs[2] = {at(0.28, 0.7), at(0.71, 0.73)};
    const qreal cr = s * 0.215;
    // All shadows go down before any fruit, so the left cherry's shadow, moved right, falls under
    // the right cherry and not over it.
    for (const QPointF& c : cs) {
        QPainterPath sh;
        sh.addEllipse(c + QPointF(s * 0.03, s * 0.03), cr, cr);
        p.fillPath(sh, QColor(0, 0, 0, 60));
    }
    for (const QPointF& c : cs) {
        QRadialGradient g(c + QPointF(-cr * 0.35, -cr * 0.4), cr * 1.3);
        g.setColorAt(0, QColor(255, 150, 150));
        g.setColorAt(0.35, QColor(225, 20, 35));
        g.setColorAt(1, QColor(115, 0, 12));
        // The pen is set again on every pass because the highlight step below turns it off.
        p.setPen(QPen(QColor(85, 0, 8), std::max(0.8, s / 32)));
        p.setBrush(g);
        p.drawEllipse(c, cr, cr);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 190));
        p.drawEllipse(c + QPointF(-cr * 0.38, -cr * 0.38), cr * 0.2, cr * 0.2);
    }
    p.restore();
}

} // namespace art
