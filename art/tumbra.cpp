// Tumbra's pictures: the craps table.
#include "Kit.h"

#include <QPainterPath>

namespace {

const QColor kCyan = art::vb(0x00FFFF00);

// An arrow head pointing up (or down) in the middle of the button face.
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

} // namespace

TIVONA_ART_AREA(registerTumbraPictures)
{
    const char* suffix[3] = {"", "_down", "_focus"};
    for (int s = 0; s < 3; ++s) {
        art::add(QStringLiteral("tumbra/betup%1").arg(suffix[s]), [=] {
            return art::button(24, 22, [](QPainter& p, QRect r) { arrowIcon(p, r, true); }, QColor(200, 150, 30), s, kCyan);
        });
        art::add(QStringLiteral("tumbra/betdown%1").arg(suffix[s]), [=] {
            return art::button(24, 22, [](QPainter& p, QRect r) { arrowIcon(p, r, false); }, QColor(200, 150, 30), s, kCyan);
        });
    }
}
