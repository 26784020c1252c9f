// The player profile window's pictures: the brushed-metal panel with its caption tab and the
// recess the profile list sits in, and the list's scroll arrows. OK and Cancel are the other
// card-game windows' buttons.
#include "Kit.h"

#include <QPainterPath>

namespace {

const QColor kBackMask = art::vb(0x00FF0800);  // the window's mask colour: the caption tab
const QColor kCyan = art::vb(0x00FFFF00);
const QColor kButtonFace(198, 202, 210);  // as the other card-game windows' buttons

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
    return art::dialogBackground(W, H, {kTabTop, kTabBottom, kTabH}, [](QPainter& p) {
        // The recess the list sits in: a groove two pixels outside its box.
        const QRect groove = kListBox.adjusted(-3, -3, 2, 2);
        bevel(p, groove, QColor(120, 122, 128), QColor(250, 250, 252));
        bevel(p, groove.adjusted(1, 1, -1, -1), QColor(160, 162, 168), QColor(228, 230, 234));
    }, kBackMask);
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
                 [=] { return art::button(19, 18, [](QPainter& p, QRect r) { arrow(p, r, true); }, kButtonFace, s, kCyan); });
        art::add("profile/scrolldn" + down,
                 [=] { return art::button(19, 18, [](QPainter& p, QRect r) { arrow(p, r, false); }, kButtonFace, s, kCyan); });
    }
}
