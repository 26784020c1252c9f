/*
 * Filters key events from the window system so that a repeat split into a key up and a key down
 * reads as one marked repeat. The constructor ties the timer to deliverHeld, so a held key up goes
 * on by itself after kWaitMs when no key down pairs with it. Mouse input and any other key flush
 * the held key up first to keep order. send records the event it sends, so windowEvent lets that
 * event pass when it comes back.
 */
#include "HeldKeys.h"

#include "Clock.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace platform {

HeldKeys::HeldKeys() : m_timer(std::make_unique<Timer>())
{
    m_timer->setInterval(kWaitMs);
    QObject::connect(m_timer.get(), &Timer::Tick, m_timer.get(), [this] { deliverHeld(); });
}

HeldKeys::~HeldKeys() = default;

bool HeldKeys::windowEvent(QWindow* w, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Input keeps its order: a key up held back goes first.
        deliverHeld();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    default:
        return false;
    }
    auto* k = static_cast<QKeyEvent*>(e);
    // Our own events going on, and events without a window-system time, are not looked at.
    if (e == m_sending || k->timestamp() == 0)
        return false;
    if (e->type() == QEvent::KeyRelease) {
        deliverHeld();
        if (k->isAutoRepeat())
            return false;  // a marked repeat: the forms runtime drops it
        // Cloned because the incoming event belongs to the caller and is gone after this returns.
        m_held.reset(k->clone());
        m_heldWindow = w;
        m_timer->setEnabled(true);
        return true;
    }
    // Same key and time as the held key up: the pair is a repeat, so the key up is discarded
    // unsent.
    const bool pairsHeld = m_held && m_held->key() == k->key() && m_held->timestamp() == k->timestamp();
    if (pairsHeld)
        dropHeld();
    else
        deliverHeld();
    // Also matches a key up already sent when its key down came after the wait.
    const bool repeat = pairsHeld || (k->key() == m_lastUpKey && k->timestamp() == m_lastUpTime);
    if (!repeat || k->isAutoRepeat())
        return false;
    QKeyEvent marked(QEvent::KeyPress, k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                     k->nativeModifiers(), k->text(), true, quint16(k->count()), k->device());
    marked.setTimestamp(k->timestamp());
    send(w, marked);
    return true;
}

void HeldKeys::dropHeld()
{
    m_timer->setEnabled(false);
    m_held.reset();
    m_heldWindow.clear();
}

void HeldKeys::deliverHeld()
{
    if (!m_held)
        return;
    // Taken out before dropHeld, which resets m_held and the window pointer.
    std::unique_ptr<QKeyEvent> e = std::move(m_held);
    QPointer<QWindow> w = m_heldWindow;
    dropHeld();
    m_lastUpKey = e->key();
    m_lastUpTime = e->timestamp();
    if (w)
        send(w, *e);
}

void HeldKeys::send(QWindow* w, QKeyEvent& e)
{
    // Saved and restored so a send made during another send still restores the outer event.
    const QEvent* outer = m_sending;
    m_sending = &e;
    QCoreApplication::sendEvent(w, &e);
    m_sending = outer;
}

} // namespace platform
