#pragma once
// The toolkit's plain controls the windows use: label and image.
#include "Geometry.h"
#include "Picture.h"

#include <QLabel>
#include <QWidget>
#include <cstdint>

namespace platform {

// A label: caption text (always plain text), ForeColor (&H00BBGGRR or a system colour),
// transparent or filled background, automatic size.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* container, const QString& name = {});
    QString Caption() const { return text(); }
    void setCaption(const QString& c);
    uint32_t ForeColor() const { return m_fore; }
    void setForeColor(uint32_t vbColor);
    void setBackColor(uint32_t vbColor);  // makes the background opaque
    void setAutoSize(bool on);
    bool AutoSize() const { return m_autoSize; }
    // 0 left, 1 right, 2 centre
    void setAlignmentVb(int a);
    void setFontVb(const QString& family, double points, bool bold);
signals:
    void Click();
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
private:
    void fit();
    void applyColors();
    uint32_t m_fore = 0x80000012;
    int64_t m_back = -1;
    bool m_autoSize = false;
    bool m_pressed = false;
};

// An image: shows its picture at the picture's size (icons keep their transparency).
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* container, const QString& name = {});
    const Picture& picture() const { return m_picture; }
    void setPicture(const Picture& p);
    void setStretch(bool on) { m_stretch = on; update(); }
signals:
    void Click();
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
private:
    Picture m_picture;
    bool m_stretch = false;
    bool m_pressed = false;
};

// Mouse position in the control's container units, for the event arguments.
double unitX(const QWidget* control, double px);
double unitY(const QWidget* control, double py);

} // namespace platform
