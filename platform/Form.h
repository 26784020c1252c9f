#pragma once
// A top-level window of the games: load/show/unload with the forms collection, key preview,
// a window procedure that can be replaced (the focus hook), input disabling that keeps the
// look, window regions, caption drag, minimise and a small system menu.
#include "Geometry.h"

#include <QList>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

constexpr unsigned WM_ACTIVATEAPP = 0x1C;
constexpr unsigned WM_NCLBUTTONDOWN = 0xA1;
constexpr uintptr_t HTCAPTION = 2;

// Unload modes, as Form_QueryUnload receives them.
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };

// Mouse buttons and shift bits as the event handlers receive them.
enum { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// Key codes, as vbKeyCode gives them, of the keys the forms layer, the controls and the
// games act on.
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyF1 = 112;
constexpr int kKeyF12 = 123;  // the games' sound switch

class Form;
using WndProc = std::function<intptr_t(Form*, unsigned, uintptr_t, intptr_t)>;

// The client area: the window less its thin border; controls on the window live here.
class FormClient : public QWidget {
    Q_OBJECT
public:
    explicit FormClient(Form* form);
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
private:
    Form* m_form;
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(int scaleMode = vbPixels);
    ~Form() override;

    // ---- design
    QWidget* client() const { return m_client; }
    int ScaleMode() const { return scaleModeOf(m_client); }
    bool KeyPreview = false;
    bool AutoRedraw = false;
    int HelpContextID = 0;
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }
    uint32_t BackColor() const { return m_backColor; }
    void setBackColor(uint32_t vbColor);
    bool hasBorder() const { return m_border; }
    void setThinBorder(bool on);

    // ---- the window's own position and size, in twips (outer size)
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    // The client area in the window's scale units.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // ---- life
    void Load();                 // runs Form_Load once
    void Show();                 // loads first when needed
    void ShowModal(Form* owner); // returns when the form has been unloaded
    bool Unload(int mode = vbFormCode);  // false when Form_QueryUnload/Form_Unload cancelled
    bool isLoaded() const { return m_loaded; }
    bool isUnloaded() const { return m_unloaded; }
    static QList<Form*> Forms();
    static Form* ActiveForm();

    // ---- input: a window may take no mouse or key input for a while (a deal, a roll) and
    // still look the same; QWidget::setEnabled would grey it out and move the focus
    bool inputEnabled() const { return m_inputEnabled; }
    void setInputEnabled(bool on) { m_inputEnabled = on; }
    void setMousePointer(int pointer);  // 0 default, 11 hourglass

    // ---- window procedure
    WndProc windowProc() const { return m_wndProc; }
    WndProc setWindowProc(WndProc proc);  // returns the one replaced
    intptr_t SendMessage(unsigned msg, uintptr_t wParam, intptr_t lParam);

    // ---- window services
    void setRegion(const QRegion& r);     // SetWindowRgn
    QRegion region() const { return m_region; }
    void Refresh() { repaint(); }
    // The surface being painted while Form_Paint runs (the window with its border, or its
    // client area); nullptr outside a paint.
    QWidget* paintTarget() const { return m_paintTarget; }
    void Minimize();
    // The window's system menu (Restore, Move, Minimize, Close, then the program's own items),
    // opened by the title icon's right click and, where HasSystemMenu, by Alt+Space.
    void ShowSystemMenu();
    bool HasSystemMenu = false;
    // Appends an item to the system menu; text carries its access key ("&Player Profile...").
    void AddSystemMenuItem(const QString& text, std::function<void()> action);
    bool isMinimized() const;

    // Hooks for the key preview and the forms runtime.
    bool previewKeyDown(int& keyCode, int shift) { Form_KeyDown(keyCode, shift); return keyCode != 0; }
    bool previewKeyUp(int& keyCode, int shift) { Form_KeyUp(keyCode, shift); return keyCode != 0; }
    bool previewKeyPress(int& keyAscii) { Form_KeyPress(keyAscii); return keyAscii != 0; }
    void clientMouseDown(int button, int shift, double x, double y) { Form_MouseDown(button, shift, x, y); }
    void clientMouseUp(int button, int shift, double x, double y) { Form_MouseUp(button, shift, x, y); }

signals:
    void unloaded();

protected:
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel; (void)unloadMode; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode; (void)shift; }
    virtual void Form_KeyUp(int& keyCode, int shift) { (void)keyCode; (void)shift; }
    // The character of a key down, after Form_KeyDown let the key through; 0 swallows it.
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void Form_MouseDown(int button, int shift, double x, double y) { (void)button; (void)shift; (void)x; (void)y; }
    virtual void Form_MouseUp(int button, int shift, double x, double y) { (void)button; (void)shift; (void)x; (void)y; }
    virtual void Form_Paint() {}
    // The window has the keyboard again after another window or its system menu had it: a
    // key released meanwhile went there.
    virtual void Form_FocusBack() {}
    // The default window procedure: the caption drag; everything else is ignored.
    intptr_t DefWindowProc(unsigned msg, uintptr_t wParam, intptr_t lParam);

    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    bool event(QEvent* e) override;

private:
    void startCaptionDrag();
    void runPaint(QWidget* target);
    QWidget* m_client;
    QWidget* m_paintTarget = nullptr;
    uint32_t m_backColor = 0x8000000F;
    bool m_border = true;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_unloading = false;
    bool m_inputEnabled = true;
    WndProc m_wndProc;
    QRegion m_region;
    QPoint m_dragOffset;
    std::vector<std::pair<QString, std::function<void()>>> m_menuItems;
    bool m_manualDrag = false;
    friend class FormClient;
};

// Mouse and key translation shared by the controls.
int vbButton(Qt::MouseButtons b);
int vbShift(Qt::KeyboardModifiers m);
int vbKeyCode(int qtKey, Qt::KeyboardModifiers m);

} // namespace platform
