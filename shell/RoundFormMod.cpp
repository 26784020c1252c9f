/*
 * Adapts windows designed at 15 twips per pixel to the present screen, and shapes them. rescale
 * moves every control that carries a vbLeft property by the screen's twips per pixel over 15, and
 * resizes only the listed types. RoundForm clips the window to a rounded rectangle, and
 * FrameWindowRegion paints the region's edge white.
 */
#include "RoundFormMod.h"

#include "platform/Form.h"
#include "platform/Screen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>

namespace shell {

using platform::Screen;

namespace {

// Every control of the window in creation order (containers before what they hold).
QList<QWidget*> controlsOf(platform::Form& form)
{
    QList<QWidget*> out;
    for (QWidget* w : form.client()->findChildren<QWidget*>())
        if (w->property("vbLeft").isValid())
            out.append(w);
    return out;
}

void rescale(platform::Form& form, const QStringList& sized, bool window)
{
    // At 12 twips per pixel the factor is 0.8, so a control at left 300 moves to 240.
    const double fx = Screen().TwipsPerPixelX / 15.0;
    const double fy = Screen().TwipsPerPixelY / 15.0;
    for (QWidget* c : controlsOf(form)) {
        platform::vbMove(c, platform::vbLeft(c) * fx, platform::vbTop(c) * fy);
        // Types that are not in the list are moved but keep their size.
        if (sized.contains(platform::TypeName(c))) {
            platform::vbSetHeight(c, platform::vbHeight(c) * fy);
            platform::vbSetWidth(c, platform::vbWidth(c) * fx);
        }
    }
    if (window) {
        form.setWidth(int(std::lround(form.Width() * fx)));
        form.setHeight(int(std::lround(form.Height() * fy)));
    }
}

// CreateRoundRectRgn(0, 0, w, h, 25, 25) as a region.
QRegion roundRect(int w, int h)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, w, h), 12.5, 12.5);
    // The rounded path is flattened into a polygon, because QRegion is built from whole pixels.
    return QRegion(path.toFillPolygon().toPolygon());
}

} // namespace

void RescaleControls(platform::Form& form)
{
    rescale(form, {QStringLiteral("ImgTrans"), QStringLiteral("iButton"), QStringLiteral("iButtonNF")}, true);
}

void RescaleSplashControls(platform::Form& form)
{
    rescale(form, {QStringLiteral("ImgTrans"), QStringLiteral("iButton"), QStringLiteral("iButtonNF"), QStringLiteral("Shape")},
            false);
}

void RoundForm(platform::Form& form)
{
    if (Screen().TwipsPerPixelX != 15)
        RescaleControls(form);
    // Twips over twips per pixel gives pixels: a width of 7800 at 15 is 520.
    const int w = int(std::lrint(double(form.Width()) / Screen().TwipsPerPixelX));
    const int h = int(std::lrint(double(form.Height()) / Screen().TwipsPerPixelY));
    form.setRegion(roundRect(w, h));
}

void FrameWindowRegion(platform::Form& form)
{
    QWidget* target = form.paintTarget();
    const QRegion region = form.region();
    if (!target || region.isEmpty())
        return;
    // The pixels of the region that touch its outside: a frame one pixel wide and high,
    // drawn over the thin border as well.
    const QRegion inner = region & region.translated(1, 0) & region.translated(-1, 0) & region.translated(0, 1)
                          & region.translated(0, -1);
    QPainter p(target);
    // When the paint goes to a child widget, the painter is shifted so that the region's form
    // coordinates land in the right place.
    if (target != &form)
        p.translate(-target->mapTo(&form, QPoint(0, 0)));
    for (const QRect& r : region - inner)
        p.fillRect(r, Qt::white);
}

} // namespace shell
