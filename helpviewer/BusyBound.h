#pragma once
// A bound on how long the viewer's window thread may run without waiting for events, on that
// thread's own CPU time, so that a busy machine never cuts a page short. Qt's work on a page
// cannot be interrupted, so the bound is kept by a thread of its own that sleeps on the window
// thread's CPU clock: it wakes only as that thread spends time, never while it waits.
#include <QMetaObject>

#include <chrono>
#include <functional>
#include <memory>

namespace helpviewer {

class BusyBound {
public:
    // Watches the calling thread, whose event dispatcher must exist. Once that thread has run
    // for bound since it last waited for events, overrun runs on the watching thread, once; it
    // is meant to end the program.
    BusyBound(std::chrono::milliseconds bound, std::function<void()> overrun);
    // overrun does not run after this.
    ~BusyBound();

    BusyBound(const BusyBound&) = delete;
    BusyBound& operator=(const BusyBound&) = delete;

    struct Watch;

private:
    std::shared_ptr<Watch> m_watch;
    QMetaObject::Connection m_waits;
};

} // namespace helpviewer
