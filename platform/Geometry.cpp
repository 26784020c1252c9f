/*
 * Keeps each control's position and size as dynamic properties in its container's units and
 * derives the pixel geometry from them. The vb getters return the stored value or, before any was
 * stored, convert the widget's current pixel geometry. vbPlace and the setters built on it store
 * all four values, then apply divides them by the parent's units per pixel and rounds. The scale
 * mode is a property of the container. Because the stored doubles are kept, later moves start from
 * the design numbers, not from rounded pixels.
 */
#include "Geometry.h"

#include "Screen.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {
constexpr const char* kL = "vbLeft";
constexpr const char* kT = "vbTop";
constexpr const char* kW = "vbWidth";
constexpr const char* kH = "vbHeight";

double prop(const QWidget* w, const char* name, double fallback)
{
    const QVariant v = w->property(name);
    return v.isValid() ? v.toDouble() : fallback;
}

// Converts with the parent's scale, e.g. in twips at 15 twips per pixel, a left of 100 gives
// lround(6.67) = 7 pixels; negative sizes clamp to 0.
void apply(QWidget* w)
{
    const QWidget* c = w->parentWidget();
    const double ux = unitsPerPixelX(c), uy = unitsPerPixelY(c);
    const int x = int(std::lround(vbLeft(w) / ux));
    const int y = int(std::lround(vbTop(w) / uy));
    const int pw = std::max(0, int(std::lround(vbWidth(w) / ux)));
    const int ph = std::max(0, int(std::lround(vbHeight(w) / uy)));
    w->setGeometry(x, y, pw, ph);
}
} // namespace

void setScaleMode(QWidget* container, int mode) { container->setProperty("vbScaleMode", mode); }

int scaleModeOf(const QWidget* container)
{
    // A widget with no parent counts as pixels, and a container never given a mode counts as
    // twips.
    if (!container)
        return vbPixels;
    const QVariant v = container->property("vbScaleMode");
    return v.isValid() ? v.toInt() : vbTwips;
}

double unitsPerPixelX(const QWidget* c) { return scaleModeOf(c) == vbTwips ? Screen().TwipsPerPixelX : 1.0; }
double unitsPerPixelY(const QWidget* c) { return scaleModeOf(c) == vbTwips ? Screen().TwipsPerPixelY : 1.0; }

double vbLeft(const QWidget* w) { return prop(w, kL, w->x() * unitsPerPixelX(w->parentWidget())); }
double vbTop(const QWidget* w) { return prop(w, kT, w->y() * unitsPerPixelY(w->parentWidget())); }
double vbWidth(const QWidget* w) { return prop(w, kW, w->width() * unitsPerPixelX(w->parentWidget())); }
double vbHeight(const QWidget* w) { return prop(w, kH, w->height() * unitsPerPixelY(w->parentWidget())); }

void vbPlace(QWidget* w, double left, double top, double width, double height)
{
    // A negative width or height keeps the current one, which is how vbMove, passing the defaults
    // of -1, leaves the size alone.
    if (width < 0)
        width = vbWidth(w);
    if (height < 0)
        height = vbHeight(w);
    w->setProperty(kL, left);
    w->setProperty(kT, top);
    w->setProperty(kW, width);
    w->setProperty(kH, height);
    apply(w);
}

void vbMove(QWidget* w, double left, double top) { vbPlace(w, left, top); }
void vbResize(QWidget* w, double width, double height) { vbPlace(w, vbLeft(w), vbTop(w), width, height); }
void vbSetLeft(QWidget* w, double v) { vbPlace(w, v, vbTop(w)); }
void vbSetTop(QWidget* w, double v) { vbPlace(w, vbLeft(w), v); }
void vbSetWidth(QWidget* w, double v) { vbPlace(w, vbLeft(w), vbTop(w), v, vbHeight(w)); }
void vbSetHeight(QWidget* w, double v) { vbPlace(w, vbLeft(w), vbTop(w), vbWidth(w), v); }

void vbSetPixelSize(QWidget* w, QSize px)
{
    const QWidget* c = w->parentWidget();
    // The picture's pixels become container units so that apply gets the same pixel size back.
    vbResize(w, px.width() * unitsPerPixelX(c), px.height() * unitsPerPixelY(c));
}

QString TypeName(const QWidget* w)
{
    const QVariant v = w->property("vbTypeName");
    if (v.isValid())
        return v.toString();
    // Without a set name, the class name minus any namespace, e.g. "platform::Form" gives "Form".
    QString n = QString::fromLatin1(w->metaObject()->className());
    const int i = n.lastIndexOf(QLatin1String("::"));
    return i >= 0 ? n.mid(i + 2) : n;
}

void setTypeName(QWidget* w, const QString& name) { w->setProperty("vbTypeName", name); }

} // namespace platform
