#include "iButton.h"

#include "platform/Form.h"
#include "platform/Geometry.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace shell {

using platform::kKeyDown;
using platform::kKeyEnter;
using platform::kKeyLeft;
using platform::kKeyRight;
using platform::kKeySpace;
using platform::kKeyUp;
using platform::vbButton;
using platform::vbShift;

namespace {
double tx(QMouseEvent* e) { return e->position().x() * platform::Screen().TwipsPerPixelX; }
double ty(QMouseEvent* e) { return e->position().y() * platform::Screen().TwipsPerPixelY; }
} // namespace

PictureButton::PictureButton(QWidget* container, const QString& name, bool takesFocus)
    : MaskedSurface(container, name), m_takesFocus(takesFocus)
{
    // Focus by Tab or by a left press only: a right click leaves the pictures alone.
    setFocusPolicy(takesFocus ? Qt::TabFocus : Qt::NoFocus);
}

void PictureButton::ShowPicture(const platform::Picture& p)
{
    showOnSurface(p);
    Refresh();
}

void PictureButton::setPicture(const platform::Picture& p)
{
    m_normal = p;
    ShowPicture(p);
}

void PictureButton::mousePressEvent(QMouseEvent* e)
{
    const int button = vbButton(e->button());
    if (button == platform::vbLeftButton) {
        m_pressed = true;
        m_leftPressSeen = true;
        ShowPicture(m_down);
        if (m_takesFocus)
            setFocus(Qt::MouseFocusReason);
    }
    emit MouseDown(button, vbShift(e->modifiers()), tx(e), ty(e));
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // No double-clicks: a quick second click is a complete press of its own.
    mousePressEvent(e);
}

void PictureButton::mouseMoveEvent(QMouseEvent* e)
{
    const int buttons = vbButton(e->buttons());
    if (buttons == platform::vbLeftButton) {
        const double x = tx(e), y = ty(e);
        const double w = width() * platform::Screen().TwipsPerPixelX;
        const double h = height() * platform::Screen().TwipsPerPixelY;
        // The row just below the button counts as inside, the column to its right does not.
        const bool inside = x >= 0 && x < w && y >= 0 && y <= h;
        if (!inside && m_pressed) {
            ShowPicture(releasedPicture());
            m_pressed = false;
        } else if (inside && !m_pressed) {
            ShowPicture(m_down);
            m_pressed = true;
        }
    }
    emit MouseMove(buttons, vbShift(e->modifiers()), tx(e), ty(e));
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e)
{
    const int button = vbButton(e->button());
    // A release whose press never reached the button (it came while the window was
    // disabled) is no click.
    const bool pressSeen = m_leftPressSeen;
    if (button == platform::vbLeftButton)
        m_leftPressSeen = false;
    m_pressed = false;
    if (button == platform::vbLeftButton) {
        ShowPicture(releasedPicture());
        m_clickArmed = true;
    } else {
        m_clickArmed = false;
    }
    emit MouseUp(button, vbShift(e->modifiers()), tx(e), ty(e));
    // The surface's click: a left press and release over the control.
    if (button == platform::vbLeftButton && pressSeen && rect().contains(e->position().toPoint())) {
        // The release has already shown the focus picture; a picture that the MouseUp
        // handler put up stays.
        if (m_pressed) {
            m_pressed = false;
            ShowPicture(releasedPicture());
        }
        if (m_clickArmed)
            emit Click();
    }
}

void PictureButton::keyPressEvent(QKeyEvent* e)
{
    if (!m_takesFocus) {
        e->ignore();
        return;
    }
    int code = platform::vbKeyCode(e->key(), e->modifiers());
    int shift = vbShift(e->modifiers());
    // A keystroke starts here only with its own key down: the repeats of a key that went
    // down elsewhere (a window that closed on it) press nothing.
    const bool space = code == kKeySpace && shift != platform::vbAltMask;
    if ((code == kKeyEnter || space) && !e->isAutoRepeat())
        m_keyDown = code;
    if (space && m_keyDown == kKeySpace && !m_pressed) {
        m_pressed = true;
        ShowPicture(m_down);
    }
    if ((code == kKeyLeft || code == kKeyUp) && shift == 0) {
        platform::SendKeys(QStringLiteral("+{TAB}"));
        return;
    }
    if ((code == kKeyRight || code == kKeyDown) && shift == 0) {
        platform::SendKeys(QStringLiteral("{TAB}"));
        return;
    }
    if (code != kKeyEnter && code != 0)
        emit KeyDown(code, shift);
    const QString text = e->text();
    if (!text.isEmpty() && code != kKeyEnter) {
        int ascii = text.at(0).unicode();
        emit KeyPress(ascii);
    }
}

void PictureButton::keyReleaseEvent(QKeyEvent* e)
{
    if (!m_takesFocus || e->isAutoRepeat()) {
        e->ignore();
        return;
    }
    int code = platform::vbKeyCode(e->key(), e->modifiers());
    int shift = vbShift(e->modifiers());
    // Like the mouse: a key up clicks only when its key down came here, to this button
    // with the focus since; a key up whose key down another window or control took is none.
    const bool stroke = code != 0 && code == m_keyDown;
    if (stroke)
        m_keyDown = 0;
    if (code == kKeyEnter && shift == 0) {
        m_pressed = false;
        if (stroke)
            emit Click();
    } else if (code == kKeySpace && shift != platform::vbAltMask) {
        m_pressed = false;
        ShowPicture(releasedPicture());
        if (stroke)
            emit Click();
    }
    if (code != kKeyEnter && code != 0)
        emit KeyUp(code, shift);
}

void PictureButton::AccessKeyPress(int keyAscii)
{
    if (keyAscii == '\r') {
        m_pressed = false;
        m_keyDown = 0;  // the keystroke has acted: its key up clicks nothing more
        emit Click();
    }
}

void PictureButton::focusInEvent(QFocusEvent*)
{
    if (!m_pressed)
        ShowPicture(releasedPicture());
}

void PictureButton::focusOutEvent(QFocusEvent*)
{
    // A keystroke in progress ends with the focus; a held mouse press goes on.
    m_keyDown = 0;
    if (!m_leftPressSeen)
        m_pressed = false;
    ShowPicture(m_normal);
}

iButton::iButton(QWidget* container, const QString& name) : PictureButton(container, name, true) {}

iButton* NewButton(QWidget* container, const QString& name, const QString& pictures, QPoint twips)
{
    auto* b = new iButton(container, name);
    b->setMaskColor(0x00FFFF00);
    b->setPictureDown(platform::Picture::load(pictures + "_down"));
    b->setPictureFocus(platform::Picture::load(pictures + "_focus"));
    b->setPicture(platform::Picture::load(pictures));
    platform::vbMove(b, twips.x(), twips.y());
    return b;
}

iButtonNF::iButtonNF(QWidget* container, const QString& name) : PictureButton(container, name, false) {}

} // namespace shell
