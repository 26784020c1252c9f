#pragma once
// What ImgTrans and the picture buttons share: a surface that shows one picture, takes its
// size, and is transparent (to the eye and to the mouse) where the picture has the mask colour.
#include "platform/Picture.h"

#include <QWidget>
#include <cstdint>

namespace shell {

class MaskedSurface : public QWidget {
    Q_OBJECT
public:
    explicit MaskedSurface(QWidget* container, const QString& name);
    uint32_t MaskColor() const { return m_maskColor; }
    void setMaskColor(uint32_t vbColor);
    int MousePointer() const { return m_pointer; }
    void setMousePointer(int pointer);
    // The picture on the surface right now (tests ask which one a place shows).
    const platform::Picture& shownPicture() const { return m_shown; }
    void Refresh() { repaint(); }

protected:
    // Puts p on the surface; a non-empty picture gives the control its size.
    void showOnSurface(const platform::Picture& p);
    void paintEvent(QPaintEvent*) override;

private:
    void updateShape();
    platform::Picture m_shown;
    QImage m_drawn;
    uint32_t m_maskColor = 0x00C0C0C0;
    int m_pointer = 0;
};

} // namespace shell
