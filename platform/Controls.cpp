/*
 * Implements the label and image controls and the pixel-to-unit conversion their mouse events
 * report in. Both controls turn Qt presses and releases into MouseDown and MouseUp, with the
 * toolkit's button and shift codes and positions in the container's scale. Each raises Click only
 * for a left press that is released inside the control, and a double click clears the press. The
 * label keeps its colours in its palette and, with AutoSize on, resizes itself after each caption
 * or font change.
 */
#include "Controls.h"

#include "Colors.h"
#include "Form.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

// Scales by the container's units per pixel because the event position is in the control's own
// pixels; the control's offset in its container is not added.
double unitX(const QWidget* c, double px) { return px * unitsPerPixelX(c->parentWidget()); }
double unitY(const QWidget* c, double py) { return py * unitsPerPixelY(c->parentWidget()); }

// ---- Label

Label::Label(QWidget* container, const QString& name) : QLabel(container)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // Captions carry names and text from settings files: never read as markup.
    setTextFormat(Qt::PlainText);
    applyColors();
}

void Label::setCaption(const QString& c)
{
    setText(c);
    fit();
}

void Label::setForeColor(uint32_t c)
{
    m_fore = c;
    applyColors();
}

void Label::setBackColor(uint32_t c)
{
    m_back = c;
    applyColors();
}

void Label::applyColors()
{
    QPalette pal = palette();
    const QColor fore = toQColor(m_fore);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, fore);
    // m_back stays -1 until setBackColor, which keeps the label transparent; once a colour is set,
    // the background stays filled from then on.
    if (m_back >= 0) {
        pal.setColor(QPalette::Window, toQColor(uint32_t(m_back)));
        setAutoFillBackground(true);
    }
    setPalette(pal);
    update();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    fit();
}

void Label::setAlignmentVb(int a)
{
    // Any value other than 1 or 2 aligns left; text always sits at the top.
    setAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

void Label::setFontVb(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    setFont(f);
    fit();
}

void Label::fit()
{
    if (!m_autoSize)
        return;
    const QSize s = sizeHint();
    // The right edge stays put: a label at left 1000 and width 500 that grows to 800 moves to left
    // 700.
    if (alignment() & Qt::AlignRight) {
        // A right-aligned auto-sized label grows to the left.
        const double right = vbLeft(this) + vbWidth(this);
        vbSetPixelSize(this, s);
        vbSetLeft(this, right - vbWidth(this));
    } else {
        vbSetPixelSize(this, s);
    }
}

void Label::mousePressEvent(QMouseEvent* e)
{
    // Only a left press can later turn into a Click.
    m_pressed = e->button() == Qt::LeftButton;
    emit MouseDown(vbButton(e->button()), vbShift(e->modifiers()), unitX(this, e->position().x()), unitY(this, e->position().y()));
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    emit MouseUp(vbButton(e->button()), vbShift(e->modifiers()), unitX(this, e->position().x()), unitY(this, e->position().y()));
    if (m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
    m_pressed = false;
}

// A double click's second press is the toolkit's DblClick: no MouseDown, and its release
// raises MouseUp but no Click, so a double click acts once.
void Label::mouseDoubleClickEvent(QMouseEvent*) { m_pressed = false; }

// ---- Image

Image::Image(QWidget* container, const QString& name) : QWidget(container)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Image::setPicture(const Picture& p)
{
    m_picture = p;
    // Unstretched, the control takes the picture's pixel size; an empty picture leaves the old
    // size.
    if (!m_stretch && !p.isEmpty())
        vbSetPixelSize(this, p.size());
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (m_picture.isEmpty())
        return;
    QPainter p(this);
    if (m_stretch)
        p.drawImage(rect(), m_picture.image());
    else
        p.drawImage(0, 0, m_picture.image());
}

void Image::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
    emit MouseDown(vbButton(e->button()), vbShift(e->modifiers()), unitX(this, e->position().x()), unitY(this, e->position().y()));
}

void Image::mouseReleaseEvent(QMouseEvent* e)
{
    emit MouseUp(vbButton(e->button()), vbShift(e->modifiers()), unitX(this, e->position().x()), unitY(this, e->position().y()));
    if (m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
    m_pressed = false;
}

// As with the label, the second press of a double click clears the press, so its release raises no
// Click.
void Image::mouseDoubleClickEvent(QMouseEvent*) { m_pressed = false; }

} // namespace platform
