#pragma once
// Controls that hold others and clip them: the picture box (with its sunken edge; the
// controls inside stand in its client area, in twips) and the frame (here without border).
// The line control is a 1-pixel line inside a container.
#include <QWidget>
#include <cstdint>

class QPainter;

namespace platform {

// The toolkit's sunken 3-D edge, two pixels wide, along the inside of r.
void DrawSunkenEdge(QPainter& p, QRect r);

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* container, const QString& name = {});
    // The client area inside the edge: the container of the controls placed in the box.
    QWidget* client() const { return m_client; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setBackColor(uint32_t vbColor);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    QWidget* m_client;
    uint32_t m_back = 0x8000000F;
};

class Frame : public QWidget {
    Q_OBJECT
public:
    explicit Frame(QWidget* container, const QString& name = {});
    void setBackColor(uint32_t vbColor);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    uint32_t m_back = 0x8000000F;
};

// A line from (x1, y1) to (x2, y2) in the container's units; vertical or horizontal.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* container, const QString& name, double x1, double y1, double x2, double y2, uint32_t vbColor);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    uint32_t m_color;
};

} // namespace platform
