/*
 * Routes every time query, sleep and timer change through clock(). That returns the clock given to
 * setClock when there is one, and the process-wide RealClock otherwise. A Timer reports each
 * Interval or Enabled change, and its destruction, to that clock. The real clock drives a child
 * QTimer per Timer. The virtual clock keeps a list of due times in elapsed milliseconds, which
 * advance() and runDueTimers() walk.
 */
#include "Clock.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace platform {

namespace {
RealClock& realClock()
{
    static RealClock c;
    return c;
}
Clock* g_clock = nullptr;
} // namespace

Clock& clock() { return g_clock ? *g_clock : realClock(); }
void setClock(Clock* c) { g_clock = c; }

// ---- real clock

QDateTime RealClock::now() { return QDateTime::currentDateTime(); }

void RealClock::sleep(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

qint64 RealClock::elapsedMs()
{
    // Started on the first call, so elapsed time counts from the first use, not from program
    // start.
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return t.elapsed();
}

void RealClock::timerChanged(Timer* timer)
{
    auto* qt = qobject_cast<QTimer*>(timer->realTimer);
    if (!qt) {
        // Made once per Timer as its child, so it goes with the timer; later changes only restart
        // or stop it.
        qt = new QTimer(timer);
        QObject::connect(qt, &QTimer::timeout, timer, &Timer::fire);
        timer->realTimer = qt;
    }
    // An interval of 0 or less stops the timer even while it is enabled.
    if (timer->enabled() && timer->interval() > 0)
        qt->start(timer->interval());
    else
        qt->stop();
}

void RealClock::timerGone(Timer*) {}

// ---- virtual clock

VirtualClock::VirtualClock(QDateTime start) : m_start(std::move(start)) {}

QDateTime VirtualClock::now() { return m_start.addMSecs(m_ms + m_wallOffset); }

void VirtualClock::sleep(int ms)
{
    sleeps.push_back(ms);
    if (onSleep)
        onSleep(ms);
    if (ms > 0) {
        m_ms += ms;
        m_slept += ms;
    }
}

void VirtualClock::timerChanged(Timer* timer)
{
    // Removing first keeps at most one entry per timer, and each change restarts the count from
    // now: an interval of 100 set at 250 ms falls due at 350.
    timerGone(timer);
    if (timer->enabled() && timer->interval() > 0)
        m_timers.push_back({timer, m_ms + timer->interval()});
}

void VirtualClock::timerGone(Timer* timer)
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [timer](const Entry& e) { return e.timer == timer; }),
                   m_timers.end());
}

void VirtualClock::runDueTimers()
{
    // Each due timer fires once per call, like a message loop pass.
    std::vector<Timer*> due;
    for (auto& e : m_timers)
        if (e.due <= m_ms)
            due.push_back(e.timer);
    for (Timer* t : due) {
        auto it = std::find_if(m_timers.begin(), m_timers.end(), [t](const Entry& e) { return e.timer == t; });
        if (it == m_timers.end())
            continue;  // disabled by an earlier handler
        // Rescheduled before firing, so a handler that changes or disables the timer replaces this
        // due time.
        it->due = m_ms + t->interval();
        t->fire();
    }
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 end = m_ms + ms;
    for (;;) {
        // end + 1 stands for no timer due within the range.
        qint64 next = end + 1;
        for (auto& e : m_timers)
            next = std::min(next, e.due);
        if (next > end)
            break;
        // The max keeps time from going back when a sleep in an earlier handler already moved it
        // past next.
        m_ms = std::max(m_ms, next);
        runDueTimers();
    }
    // Pauses slept inside the timers may already have carried time past the end.
    m_ms = std::max(m_ms, end);
}

// Moves only the wall clock; elapsedMs and the timers' due times stay as they are.
void VirtualClock::setNow(const QDateTime& t) { m_wallOffset = m_start.msecsTo(t) - m_ms; }

// ---- timer control

Timer::Timer(QObject* parent) : QObject(parent) {}

Timer::~Timer() { clock().timerGone(this); }

void Timer::setInterval(int ms)
{
    m_interval = ms;
    clock().timerChanged(this);
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    clock().timerChanged(this);
}

} // namespace platform
