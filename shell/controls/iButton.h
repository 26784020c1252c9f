#pragma once
// Picture push buttons: iButton (normal, pressed and focus pictures, takes the focus, works
// from the keyboard) and iButtonNF (normal and pressed pictures, never takes the focus).
#include "MaskedSurface.h"

namespace shell {

class PictureButton : public MaskedSurface {
    Q_OBJECT
public:
    const platform::Picture& Picture() const { return m_normal; }
    void setPicture(const platform::Picture& p);
    const platform::Picture& PictureDown() const { return m_down; }
    void setPictureDown(const platform::Picture& p) { m_down = p; }
    bool isPressed() const { return m_pressed; }
    // The toolkit hands a default button its access key (Enter).
    void AccessKeyPress(int keyAscii);

signals:
    void Click();
    void KeyDown(int& keyCode, int& shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int& shift);
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    PictureButton(QWidget* container, const QString& name, bool takesFocus);
    // The picture after a completed press or while held outside: focus picture or normal.
    virtual const platform::Picture& releasedPicture() const { return m_normal; }
    // Puts a stored picture on the surface and repaints it at once, so a handler that
    // blocks right after (a deal, a roll) leaves the button showing its new state.
    void ShowPicture(const platform::Picture& p);
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

    platform::Picture m_normal;
    platform::Picture m_down;
    bool m_pressed = false;
    bool m_clickArmed = false;
    bool m_leftPressSeen = false;
    int m_keyDown = 0;  // Enter or Space (its key code) gone down here with the focus, till its key up
    bool m_takesFocus;
};

class iButton : public PictureButton {
    Q_OBJECT
public:
    explicit iButton(QWidget* container, const QString& name = {});
    const platform::Picture& PictureFocus() const { return m_focus; }
    void setPictureFocus(const platform::Picture& p) { m_focus = p; }
protected:
    const platform::Picture& releasedPicture() const override { return m_focus; }
private:
    platform::Picture m_focus;
};

// A game window's iButton at its place (twips) in its container, with the built-in pictures
// <pictures>, <pictures>_down and <pictures>_focus and the buttons' mask colour &H00FFFF00.
iButton* NewButton(QWidget* container, const QString& name, const QString& pictures, QPoint twips);

class iButtonNF : public PictureButton {
    Q_OBJECT
public:
    explicit iButtonNF(QWidget* container, const QString& name = {});
};

} // namespace shell
