#pragma once
// Control positions as the window code speaks them: in the units of the control's
// container (twips or pixels). The pixel geometry follows from those and the screen's
// twips per pixel, so a rescale works on the same numbers the design gives.
#include <QSize>
#include <QString>

class QWidget;

namespace platform {

enum ScaleMode { vbTwips = 1, vbPixels = 3 };

void setScaleMode(QWidget* container, int mode);
int scaleModeOf(const QWidget* container);

double vbLeft(const QWidget* w);
double vbTop(const QWidget* w);
double vbWidth(const QWidget* w);
double vbHeight(const QWidget* w);
void vbMove(QWidget* w, double left, double top);
void vbResize(QWidget* w, double width, double height);
void vbPlace(QWidget* w, double left, double top, double width = -1, double height = -1);
void vbSetLeft(QWidget* w, double v);
void vbSetTop(QWidget* w, double v);
void vbSetWidth(QWidget* w, double v);
void vbSetHeight(QWidget* w, double v);
// A control that takes a picture's size: its size in container units from pixels.
void vbSetPixelSize(QWidget* w, QSize px);
// Pixels per container unit, horizontally and vertically.
double unitsPerPixelX(const QWidget* container);
double unitsPerPixelY(const QWidget* container);

// The control's type name as the rescale code asks for it ("ImgTrans", "iButton", ...).
QString TypeName(const QWidget* w);
void setTypeName(QWidget* w, const QString& name);

} // namespace platform
