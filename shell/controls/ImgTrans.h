#pragma once
// Transparent picture control; also the container of the windows' buttons, cards and labels
// (their positions inside it are in twips).
#include "MaskedSurface.h"

namespace shell {

class ImgTrans : public MaskedSurface {
    Q_OBJECT
public:
    explicit ImgTrans(QWidget* container, const QString& name = {});
    const platform::Picture& Picture() const { return shownPicture(); }
    void setPicture(const platform::Picture& p) { showOnSurface(p); }
signals:
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
private:
    bool m_leftDown = false;
};

} // namespace shell
