#include "Containers.h"

#include "Colors.h"
#include "Geometry.h"

#include <QPainter>
#include <algorithm>

namespace platform {

namespace {
constexpr int kEdge = 2;  // sunken 3-D edge of the picture box
}

void DrawSunkenEdge(QPainter& p, QRect r)
{
    // Grey and white outside, dark grey and light grey inside.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    p.setPen(QColor(212, 208, 200));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

PictureBox::PictureBox(QWidget* container, const QString& name) : QWidget(container), m_client(new QWidget(this))
{
    setObjectName(name);
    setScaleMode(m_client, vbTwips);
    // A picture box takes the focus by Tab like any control with a tab stop.
    setFocusPolicy(Qt::TabFocus);
    m_client->setFocusPolicy(Qt::NoFocus);
    m_client->move(kEdge, kEdge);
}

// From the box's own size: a hidden box gets its resize event only when it is shown.
double PictureBox::ScaleWidth() const { return std::max(0, width() - 2 * kEdge) * unitsPerPixelX(m_client); }
double PictureBox::ScaleHeight() const { return std::max(0, height() - 2 * kEdge) * unitsPerPixelY(m_client); }

void PictureBox::setBackColor(uint32_t vbColor)
{
    m_back = vbColor;
    update();
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    m_client->setGeometry(kEdge, kEdge, std::max(0, width() - 2 * kEdge), std::max(0, height() - 2 * kEdge));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r.adjusted(kEdge, kEdge, -kEdge, -kEdge), toQColor(m_back));
    DrawSunkenEdge(p, r);
}

Frame::Frame(QWidget* container, const QString& name) : QWidget(container)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void Frame::setBackColor(uint32_t vbColor)
{
    m_back = vbColor;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_back));
}

Line::Line(QWidget* container, const QString& name, double x1, double y1, double x2, double y2, uint32_t vbColor)
    : QWidget(container), m_color(vbColor)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const double ux = unitsPerPixelX(container), uy = unitsPerPixelY(container);
    // One pixel across, the line's length along.
    vbPlace(this, std::min(x1, x2), std::min(y1, y2), std::max(std::abs(x2 - x1), ux), std::max(std::abs(y2 - y1), uy));
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_color));
}

} // namespace platform
