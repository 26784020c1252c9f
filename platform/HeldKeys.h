#pragma once
// A held key as the games expect it: its key downs repeat, and its one key up comes at the
// release. Some window systems send every repeat as a key up and a key down with the same
// time and mark the pair only when the key down has already reached the program (X11 with
// Qt's xcb); an unmarked pair would otherwise read as a release and a fresh press. So a
// key up from the window system waits a moment for a key down of its key and time: with one
// the two are a repeat (the key up is dropped, the key down goes on marked), without one
// the key up goes on as it came.
#include <QPointer>
#include <QWindow>
#include <memory>

class QKeyEvent;

namespace platform {

class Timer;

class HeldKeys {
public:
    HeldKeys();
    ~HeldKeys();
    // An input event on its way from the window system to window w; true when taken here
    // (a key up held back, or a key down replaced by its marked repeat).
    bool windowEvent(QWindow* w, QEvent* e);
    // How long a key up waits for its repeat's key down (ms).
    static constexpr int kWaitMs = 30;

private:
    void deliverHeld();
    void dropHeld();
    void send(QWindow* w, QKeyEvent& e);

    QPointer<QWindow> m_heldWindow;
    std::unique_ptr<QKeyEvent> m_held;
    std::unique_ptr<Timer> m_timer;
    const QEvent* m_sending = nullptr;
    // The key up that went on last, for a repeat's key down that arrives only after it.
    int m_lastUpKey = 0;
    quint64 m_lastUpTime = 0;
};

} // namespace platform
