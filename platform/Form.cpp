/*
 * Runs the toolkit-style windows on Qt. Each Form is a frameless top-level widget with a
 * FormClient child that paints and takes mouse input. A registry of loaded forms grows on Load and
 * shrinks on Unload, and the application quits when the last form leaves. A single FormsRuntime,
 * made by the first Form, filters every application event. It blocks input to disabled forms,
 * gives each key event one preview by the form's handlers, opens the system menu on Alt+Space and
 * help on F1, and broadcasts WM_ACTIVATEAPP on activation changes. Messages go through a
 * replaceable window procedure whose default starts caption drags.
 */
#include "Form.h"

#include "Colors.h"
#include "HeldKeys.h"
#include "Help.h"
#include "Runtime.h"
#include "Screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QMenu>
#include <QSet>
#include <QPainter>
#include <QWindow>
#include <cmath>

namespace platform {

namespace {

// Loaded forms in load order; ActiveForm falls back to the last one.
QList<Form*>& forms()
{
    static QList<Form*> list;
    return list;
}

// The Form whose top-level window holds o, or null for a non-widget or a widget in some other kind
// of window.
Form* formOf(QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return nullptr;
    return qobject_cast<Form*>(w->window());
}

// Key preview, disabled windows and application activation for every form.
class FormsRuntime : public QObject {
public:
    // Parented to qApp, so the application deletes it; installed on qApp, it sees the events of
    // every object.
    FormsRuntime() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState s) {
            const bool active = s == Qt::ApplicationActive;
            // Qt may report the same state twice; s_active lets only a real change send the
            // message, starting from active.
            if (active == s_active)
                return;
            s_active = active;
            for (Form* f : forms())
                f->SendMessage(WM_ACTIVATEAPP, active ? 1 : 0, 0);
        });
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        // The window system hands input to a window first, then the window to its control.
        if (obj->isWindowType())
            return m_heldKeys.windowEvent(static_cast<QWindow*>(obj), e);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel: {
            Form* f = formOf(obj);
            // Any mouse input to a widget of a disabled form is swallowed.
            return f && !f->inputEnabled();
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return key(obj, static_cast<QKeyEvent*>(e));
        default:
            return false;
        }
    }

private:
    // True eats the key event before the widget gets it.
    bool key(QObject* obj, QKeyEvent* e)
    {
        Form* f = formOf(obj);
        if (!f)
            return false;
        // One preview per key event, however far the event propagates.
        const bool seen =
            e == m_lastEvent && e->type() == m_lastType && e->timestamp() == m_lastStamp && e->key() == m_lastKey;
        // A key that goes down while its window takes no input makes no key up either: the
        // whole keystroke belongs to the time the window was disabled.
        if (!f->inputEnabled()) {
            // A press while disabled marks the key as lost and a release clears the mark, so a key
            // released after the form is enabled again can be recognised.
            if (!seen) {
                if (e->type() == QEvent::KeyRelease)
                    m_lostKeys.remove(e->key());
                else if (!e->isAutoRepeat())
                    m_lostKeys.insert(e->key());
            }
            return true;
        }
        // Held keys repeat key downs only, as the games expect; no key up until release.
        if (e->type() == QEvent::KeyRelease && e->isAutoRepeat())
            return true;
        // A parent's second delivery of an already previewed event passes on untouched, so the
        // handlers run once.
        if (seen)
            return false;
        // Remembered so a redelivery of the same event to a parent widget is recognised.
        m_lastEvent = e;
        m_lastType = e->type();
        m_lastStamp = e->timestamp();
        m_lastKey = e->key();
        if (e->type() == QEvent::KeyRelease) {
            // The release of a key pressed while the form was disabled is swallowed; a fresh
            // non-repeat press clears the mark first.
            if (m_lostKeys.remove(e->key()))
                return true;
        } else if (!e->isAutoRepeat()) {
            m_lostKeys.remove(e->key());
        }
        // Alt+Space is the system's: the window's system menu, whatever control has the focus.
        if (e->type() == QEvent::KeyPress && e->key() == Qt::Key_Space && vbShift(e->modifiers()) == vbAltMask &&
            f->HasSystemMenu) {
            // Auto-repeats of Alt+Space are eaten without opening the menu again.
            if (!e->isAutoRepeat())
                f->ShowSystemMenu();
            return true;
        }
        // Keys aimed at the form itself or its client area are always previewed, since no control
        // of the form receives them.
        const bool onForm = obj == f || obj == f->client();
        int code = vbKeyCode(e->key(), e->modifiers());
        // A key with no toolkit code goes to Qt untouched.
        if (code == 0)
            return false;
        // Without key preview the window's handler never sees keys meant for its controls;
        // the toolkit's F1 still works there.
        bool pass = true;
        if (f->KeyPreview || onForm) {
            const int shift = vbShift(e->modifiers());
            // A false result eats the key below and skips the F1 and character handling.
            pass = e->type() == QEvent::KeyPress ? f->previewKeyDown(code, shift) : f->previewKeyUp(code, shift);
        }
        if (pass && code == kKeyF1 && e->type() == QEvent::KeyPress && !App().HelpFile.isEmpty()) {
            // F1: the program's help file at the active window's help context.
            const int context = f->HelpContextID;
            // A context of 0 opens the contents tab instead of a context page.
            WinHelp(f, App().HelpFile, context ? HELP_CONTEXT : HELP_TAB, uintptr_t(context));
            return true;
        }
        if (pass && e->type() == QEvent::KeyPress && e->text().size() == 1 && e->text().at(0).unicode() < 256) {
            // The key's character (a digit of the main row or of the numeric pad with Num Lock);
            // with Ctrl or Alt held a printable key types none.
            int ascii = e->text().at(0).unicode();
            // A character below space counts as typed whatever the modifiers; a printable one
            // counts only without Ctrl and Alt. A false previewKeyPress then eats the key.
            const bool typed = ascii < ' ' || !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (ascii != 0 && typed && !f->previewKeyPress(ascii))
                return true;
        }
        // True keeps the key from the widget when a preview consumed it.
        return !pass;
    }

    const QEvent* m_lastEvent = nullptr;
    QEvent::Type m_lastType = QEvent::None;
    quint64 m_lastStamp = 0;
    int m_lastKey = 0;
    QSet<int> m_lostKeys;  // keys whose key down a disabled window took
    HeldKeys m_heldKeys;
    static inline bool s_active = true;
};

// One for the application's life: the application owns and ends it.
void ensureRuntime()
{
    // QPointer turns null once qApp deletes the runtime, so a Form made after that gets a fresh
    // one.
    static QPointer<FormsRuntime> rt;
    if (!rt)
        rt = new FormsRuntime;
}

} // namespace

// ---- key and mouse translation

int vbButton(Qt::MouseButtons b)
{
    // Combines flags, so a set of held buttons works too: left and right together give
    // vbLeftButton | vbRightButton.
    int r = 0;
    if (b & Qt::LeftButton)
        r |= vbLeftButton;
    if (b & Qt::RightButton)
        r |= vbRightButton;
    if (b & Qt::MiddleButton)
        r |= vbMiddleButton;
    return r;
}

int vbShift(Qt::KeyboardModifiers m)
{
    int r = 0;
    if (m & Qt::ShiftModifier)
        r |= vbShiftMask;
    if (m & Qt::ControlModifier)
        r |= vbCtrlMask;
    if (m & Qt::AltModifier)
        r |= vbAltMask;
    return r;
}

int vbKeyCode(int k, Qt::KeyboardModifiers m)
{
    // The keypad is checked first, so keypad digits map to 96..105 (keypad 7 gives 103) rather
    // than to the main-row 55.
    const bool keypad = m & Qt::KeypadModifier;
    if (keypad) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return 96 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Enter: return kKeyEnter;
        default: break;
        }
    }
    // Qt's codes for letters and main-row digits equal the toolkit's, so they pass through; F keys
    // are consecutive, and F5 gives kKeyF1 + 4.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k;  // 65..90
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return k;  // 48..57
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return kKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Print: return 44;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // A shifted key reports the key itself, the Shift bit says the rest (US layout).
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    // Both characters of a punctuation key map to one code: ';' and ':' both give 186.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    // 0 tells the filter that the key has no code.
    default: return 0;
    }
}

// ---- client area

FormClient::FormClient(Form* form) : QWidget(form), m_form(form) {}

void FormClient::paintEvent(QPaintEvent*)
{
    {
        // Scoped so this painter is gone before Form_Paint, because Qt allows only one active
        // painter per widget.
        QPainter p(this);
        p.fillRect(rect(), toQColor(m_form->BackColor()));
    }
    m_form->runPaint(this);
}

void FormClient::mousePressEvent(QMouseEvent* e)
{
    const double x = e->position().x() * unitsPerPixelX(this), y = e->position().y() * unitsPerPixelY(this);
    m_form->clientMouseDown(vbButton(e->button()), vbShift(e->modifiers()), x, y);
}

void FormClient::mouseReleaseEvent(QMouseEvent* e)
{
    // The release that ends a manual caption drag is not reported as MouseUp.
    if (m_form->m_manualDrag) {
        m_form->m_manualDrag = false;
        releaseMouse();
        return;
    }
    const double x = e->position().x() * unitsPerPixelX(this), y = e->position().y() * unitsPerPixelY(this);
    m_form->clientMouseUp(vbButton(e->button()), vbShift(e->modifiers()), x, y);
}

void FormClient::mouseMoveEvent(QMouseEvent* e)
{
    // Keeps the grab point under the cursor, using the cursor-minus-window offset taken when the
    // drag began.
    if (m_form->m_manualDrag)
        m_form->move(e->globalPosition().toPoint() - m_form->m_dragOffset);
}

// ---- form

Form::Form(int scaleMode) : QWidget(nullptr), m_client(new FormClient(this))
{
    ensureRuntime();
    // The window manager draws no frame; the form draws its own thin border.
    setWindowFlag(Qt::FramelessWindowHint);
    // The client area measures in the requested scale, while the form widget itself stays in
    // twips.
    setScaleMode(m_client, scaleMode);
    setScaleMode(this, vbTwips);
    // Zero size until resizeEvent lays the client out inside the border.
    m_client->setGeometry(1, 1, 0, 0);
    m_client->setFocusPolicy(Qt::NoFocus);
    // The default procedure hands every message to DefWindowProc; setWindowProc can wrap or
    // replace it.
    m_wndProc = [](Form* f, unsigned msg, uintptr_t w, intptr_t l) { return f->DefWindowProc(msg, w, l); };
    // Closing never deletes the widget; Unload only hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

// Removes a form destroyed while still loaded from the registry.
Form::~Form() { forms().removeAll(this); }

void Form::setBackColor(uint32_t c)
{
    m_backColor = c;
    m_client->update();
    update();
}

void Form::setThinBorder(bool on)
{
    m_border = on;
    // Lays the client out again at once for the new border width.
    resizeEvent(nullptr);
}

int Form::Left() const { return x() * Screen().TwipsPerPixelX; }
int Form::Top() const { return y() * Screen().TwipsPerPixelY; }
int Form::Width() const { return width() * Screen().TwipsPerPixelX; }
int Form::Height() const { return height() * Screen().TwipsPerPixelY; }
// Rounds to the nearest pixel: 1000 twips at 15 per pixel give 67.
static int px(int twips, int perPixel) { return int(std::lround(double(twips) / perPixel)); }
void Form::setLeft(int t) { move(px(t, Screen().TwipsPerPixelX), y()); }
void Form::setTop(int t) { move(x(), px(t, Screen().TwipsPerPixelY)); }
void Form::setWidth(int t) { resize(px(t, Screen().TwipsPerPixelX), height()); }
void Form::setHeight(int t) { resize(width(), px(t, Screen().TwipsPerPixelY)); }
double Form::ScaleWidth() const { return m_client->width() * unitsPerPixelX(m_client); }
double Form::ScaleHeight() const { return m_client->height() * unitsPerPixelY(m_client); }

QList<Form*> Form::Forms() { return forms(); }

Form* Form::ActiveForm()
{
    // Qt's active window when it is a Form; otherwise the form loaded last, or null when none is
    // loaded.
    if (auto* f = qobject_cast<Form*>(QApplication::activeWindow()))
        return f;
    return forms().isEmpty() ? nullptr : forms().last();
}

void Form::Load()
{
    // Form_Load runs once per load; m_unloaded is cleared so Show can tell whether Form_Load
    // unloaded the form again.
    if (m_loaded)
        return;
    m_loaded = true;
    m_unloaded = false;
    forms().append(this);
    Form_Load();
}

void Form::Show()
{
    Load();
    if (m_unloaded)
        return;  // the load unloaded the form again
    show();
    raise();
    activateWindow();
}

void Form::ShowModal(Form* owner)
{
    Load();
    if (m_unloaded)
        return;
    if (owner) {
        // Owned: stays above its owner and is centred with it by the window manager.
        setParent(owner, windowFlags() | Qt::Dialog);
    }
    setWindowModality(Qt::ApplicationModal);
    // This call blocks in a nested loop until unloaded() quits it; connecting before show lets an
    // unload during show end it, and the check below skips the loop when the unload has already
    // happened.
    QEventLoop loop;
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    if (!m_unloaded)
        loop.exec();
}

bool Form::Unload(int mode)
{
    // Unloading a form that is not loaded, or unloading again from its own QueryUnload or Unload
    // handler, returns true and does nothing.
    if (!m_loaded || m_unloading)
        return true;
    m_unloading = true;
    int cancel = 0;
    // QueryUnload can cancel before Unload runs; a nonzero cancel from either keeps the form
    // loaded and returns false.
    Form_QueryUnload(cancel, mode);
    if (!cancel)
        Form_Unload(cancel);
    m_unloading = false;
    if (cancel)
        return false;
    m_loaded = false;
    m_unloaded = true;
    hide();
    forms().removeAll(this);
    emit unloaded();
    // The last form to go ends the event loop.
    if (forms().isEmpty())
        QCoreApplication::quit();
    return true;
}

void Form::setMousePointer(int pointer)
{
    // Only 11 shows the wait cursor; any other value returns to the default one.
    if (pointer == 11)
        m_client->setCursor(Qt::WaitCursor);
    else
        m_client->unsetCursor();
}

WndProc Form::setWindowProc(WndProc proc)
{
    WndProc old = std::move(m_wndProc);
    m_wndProc = std::move(proc);
    return old;
}

intptr_t Form::SendMessage(unsigned msg, uintptr_t wParam, intptr_t lParam)
{
    WndProc proc = m_wndProc;  // the procedure may replace itself while it runs
    return proc ? proc(this, msg, wParam, lParam) : 0;
}

intptr_t Form::DefWindowProc(unsigned msg, uintptr_t wParam, intptr_t)
{
    // Only a left press on the caption acts here; every message returns 0.
    if (msg == WM_NCLBUTTONDOWN && wParam == HTCAPTION)
        startCaptionDrag();
    return 0;
}

void Form::startCaptionDrag()
{
    // Any widget holding the mouse grab lets go before the system move or the client's own grab
    // takes over.
    if (QWidget* g = QWidget::mouseGrabber())
        g->releaseMouse();
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // No window manager move: follow the mouse ourselves until the button is released.
    m_manualDrag = true;
    // The cursor's offset within the window, kept for the whole drag.
    m_dragOffset = QCursor::pos() - pos();
    m_client->grabMouse();
}

void Form::setRegion(const QRegion& r)
{
    m_region = r;
    setMask(r);
}

void Form::Minimize() { setWindowState(windowState() | Qt::WindowMinimized); }

bool Form::isMinimized() const { return windowState() & Qt::WindowMinimized; }

void Form::ShowSystemMenu()
{
    QMenu menu(this);
    // Restore is enabled only while the window is minimized.
    QAction* restore = menu.addAction(tr("&Restore"));
    restore->setEnabled(isMinimized());
    QAction* moveA = menu.addAction(tr("&Move"));
    QAction* minA = menu.addAction(tr("Mi&nimize"));
    menu.addSeparator();
    QAction* closeA = menu.addAction(tr("&Close\tAlt+F4"));
    std::vector<QAction*> own;
    if (!m_menuItems.empty())
        menu.addSeparator();
    for (const auto& item : m_menuItems)
        own.push_back(menu.addAction(item.first));
    // exec blocks until an item is chosen, or returns null when the menu is dismissed.
    QAction* chosen = menu.exec(mapToGlobal(QPoint(8, 20)));
    Form_FocusBack();
    // The program's items act once the menu is gone, so a window they open is not under it.
    for (size_t i = 0; i < own.size(); ++i)
        if (chosen == own[i]) {
            // Copied, so the action may add menu items, and so reallocate m_menuItems, while it
            // runs.
            const std::function<void()> action = m_menuItems[i].second;
            action();
            return;
        }
    if (chosen == restore)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    else if (chosen == moveA && windowHandle())
        windowHandle()->startSystemMove();
    else if (chosen == minA)
        Minimize();
    else if (chosen == closeA)
        Unload(vbFormControlMenu);
}

void Form::AddSystemMenuItem(const QString& text, std::function<void()> action)
{
    m_menuItems.emplace_back(text, std::move(action));
}

void Form::closeEvent(QCloseEvent* e)
{
    // Always ignored, so Qt never closes the window itself; Unload hides it unless a handler
    // cancels.
    e->ignore();
    // A disabled window takes no close from the window manager either.
    if (m_loaded && m_inputEnabled)
        Unload(vbFormControlMenu);
}

void Form::paintEvent(QPaintEvent*)
{
    {
        QPainter p(this);
        if (m_border) {
            p.setPen(QColor(0x40, 0x40, 0x40));
            // Shrunk by one so the 1-pixel outline falls inside the widget's right and bottom
            // edges.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    // The border is the window's own surface; the client area paints the rest.
    runPaint(this);
}

void Form::runPaint(QWidget* target)
{
    // Windows that keep a persistent surface get no paint event of their own.
    if (AutoRedraw)
        return;
    // m_paintTarget holds the widget being painted only while Form_Paint runs, and is null
    // otherwise.
    m_paintTarget = target;
    Form_Paint();
    m_paintTarget = nullptr;
}

void Form::resizeEvent(QResizeEvent*)
{
    // With the border, the client is inset one pixel on each side: a 200x100 form gets a 198x98
    // client at (1,1).
    const int b = m_border ? 1 : 0;
    m_client->setGeometry(b, b, std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
}

void Form::moveEvent(QMoveEvent*) {}

bool Form::event(QEvent* e)
{
    // Repaints on activation and deactivation; on activation, Form_FocusBack runs before Qt
    // handles the event.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate)
        update();
    if (e->type() == QEvent::WindowActivate)
        Form_FocusBack();
    return QWidget::event(e);
}

} // namespace platform
