/*
 * Turns the toolkit's mouse events into the window code's MouseDown, MouseMove, MouseUp and Click,
 * with positions converted from pixels to twips by the screen's twips per pixel. Click needs a
 * left press on the control followed by a left release still inside it.
 */
#include "ImgTrans.h"

#include "platform/Form.h"
#include "platform/Screen.h"

#include <QMouseEvent>

namespace shell {

using platform::vbButton;
using platform::vbShift;

ImgTrans::ImgTrans(QWidget* container, const QString& name) : MaskedSurface(container, name)
{
    // Twips scale, so the child controls placed in this container use twips.
    platform::setScaleMode(this, platform::vbTwips);
}

// Event positions in twips from the control's corner.
static double tx(QMouseEvent* e) { return e->position().x() * platform::Screen().TwipsPerPixelX; }
static double ty(QMouseEvent* e) { return e->position().y() * platform::Screen().TwipsPerPixelY; }

void ImgTrans::mousePressEvent(QMouseEvent* e)
{
    m_leftDown = e->button() == Qt::LeftButton;
    emit MouseDown(vbButton(e->button()), vbShift(e->modifiers()), tx(e), ty(e));
}

void ImgTrans::mouseMoveEvent(QMouseEvent* e)
{
    emit MouseMove(vbButton(e->buttons()), vbShift(e->modifiers()), tx(e), ty(e));
}

void ImgTrans::mouseReleaseEvent(QMouseEvent* e)
{
    emit MouseUp(vbButton(e->button()), vbShift(e->modifiers()), tx(e), ty(e));
    // A release outside the rectangle, or of another button, still raises MouseUp but no Click.
    if (m_leftDown && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
    m_leftDown = false;
}

void ImgTrans::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A quick second click is just another click.
    mousePressEvent(e);
}

} // namespace shell
