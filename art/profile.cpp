// The player profile window's pictures: the brushed-metal panel with its caption tab and the
// recess the profile list sits in, the list's scroll arrows, and the OK and Cancel buttons.
#include "Kit.h"

#include <QPainterPath>

namespace {

const QColor kBackMask = art::vb(0x00FF0800);  // the window's mask colour: the caption tab
const QColor kCyan = art::vb(0x00FFFF00);
const QColor kSteel(96, 108, 128);

constexpr int W = 350, H = 250;
constexpr int kTabH = 19, kTabTop = 214, kTabBottom = 198;
// Where the list's clipping box stands once the window has laid it out (pixels in the picture).
const QRect kListBox(26, 32, 289, 66);

void bevel(QPainter& p, QRect r, QColor light, QColor dark)
{
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

QImage background()
{
    QImage img = art::canvas(W, H, QColor(206, 208, 212));
    {
        QPainter p(&img);
        art::brushedMetal(p, img.rect(), QColor(206, 208, 212));
        // A raised plate: light along the top and left, shadow along the bottom and right.
        bevel(p, img.rect(), QColor(250, 250, 252), QColor(110, 112, 118));
        bevel(p, img.rect().adjusted(1, 1, -1, -1), QColor(232, 234, 238), QColor(150, 152, 158));
        // A dark line under the caption tab and along its slanted end, so the strip reads as a
        // bar across the plate.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(90, 94, 104), 1.2));
        p.drawPolyline(QPolygonF({QPointF(0, kTabH + 0.6), QPointF(kTabBottom + 0.6, kTabH + 0.6),
                                  QPointF(kTabTop + 0.6, -1)}));
        p.setPen(QPen(QColor(250, 250, 252), 1));
        p.drawPolyline(QPolygonF({QPointF(0, kTabH + 1.8), QPointF(kTabBottom + 1.8, kTabH + 1.8),
                                  QPointF(kTabTop + 1.8, -1)}));
        p.setRenderHint(QPainter::Antialiasing, false);
        // The recess the list sits in: a groove two pixels outside its box.
        const QRect groove = kListBox.adjusted(-3, -3, 2, 2);
        bevel(p, groove, QColor(120, 122, 128), QColor(250, 250, 252));
        bevel(p, groove.adjusted(1, 1, -1, -1), QColor(160, 162, 168), QColor(228, 230, 234));
    }
    art::cutTitleTab(img, {kTabTop, kTabBottom, kTabH}, kBackMask);
    art::roundOuterCorners(img, 6, kBackMask);
    return img;
}

// A solid arrow head pointing up or down, centred in r.
void arrow(QPainter& p, QRect r, bool up)
{
    const QPointF c = QRectF(r).center();
    const qreal hw = r.width() * 0.34, hh = r.height() * 0.24;
    QPolygonF tri;
    if (up)
        tri << QPointF(c.x() - hw, c.y() + hh) << QPointF(c.x() + hw, c.y() + hh) << QPointF(c.x(), c.y() - hh);
    else
        tri << QPointF(c.x() - hw, c.y() - hh) << QPointF(c.x() + hw, c.y() - hh) << QPointF(c.x(), c.y() + hh);
    p.setPen(Qt::NoPen);
    p.drawPolygon(tri);
}

} // namespace

TIVONA_ART_AREA(registerProfilePictures)
{
    art::add("profile/back", background);
    for (int s : {0, 1}) {
        const QString down = s ? "_down" : "";
        art::add("profile/scrollup" + down,
                 [=] { return art::button(19, 18, [](QPainter& p, QRect r) { arrow(p, r, true); }, kSteel, s, kCyan); });
        art::add("profile/scrolldn" + down,
                 [=] { return art::button(19, 18, [](QPainter& p, QRect r) { arrow(p, r, false); }, kSteel, s, kCyan); });
    }
    const char* suffix[3] = {"", "_down", "_focus"};
    for (int s = 0; s < 3; ++s) {
        art::add(QStringLiteral("profile/ok%1").arg(suffix[s]),
                 [=] { return art::button(80, 25, "OK", QColor(30, 120, 60), s, kCyan); });
        art::add(QStringLiteral("profile/cancel%1").arg(suffix[s]),
                 [=] { return art::button(80, 25, "Cancel", QColor(150, 30, 36), s, kCyan); });
    }
}
