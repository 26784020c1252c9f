#include "helpviewer/BusyBound.h"

#include <QAbstractEventDispatcher>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <time.h>

namespace helpviewer {

namespace {

constexpr qint64 kNsPerS = 1000000000;

qint64 cpuNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * kNsPerS + t.tv_nsec;
}

} // namespace

struct BusyBound::Watch {
    clockid_t clock{};              // the window thread's CPU clock
    qint64 bound = 0;               // ns of it
    std::function<void()> overrun;
    std::atomic<qint64> lastWait{0};  // the window thread's CPU time when it last waited
    std::atomic<bool> ended{false};
    std::mutex overrunning;  // held while overrun runs: it may use what the watcher's owner holds

    void run()
    {
        pthread_setname_np(pthread_self(), "busy-bound");
        for (;;) {
            const qint64 since = lastWait.load();
            const qint64 due = since + bound;
            const timespec until{time_t(due / kNsPerS), long(due % kNsPerS)};
            const int rc = clock_nanosleep(clock, TIMER_ABSTIME, &until, nullptr);
            if (ended.load())
                return;
            if (rc == EINTR)
                continue;
            // Any other failure: the window thread has gone.
            if (rc != 0)
                return;
            // It has waited since: the bound starts afresh from there.
            if (lastWait.load() == since) {
                const std::lock_guard lock(overrunning);
                if (!ended.load())
                    overrun();
                return;
            }
        }
    }
};

BusyBound::BusyBound(std::chrono::milliseconds bound, std::function<void()> overrun)
    : m_watch(std::make_shared<Watch>())
{
    pthread_getcpuclockid(pthread_self(), &m_watch->clock);
    m_watch->bound = std::chrono::nanoseconds(bound).count();
    m_watch->overrun = std::move(overrun);
    m_watch->lastWait = cpuNs(CLOCK_THREAD_CPUTIME_ID);
    // Every wait for events goes through here first; what the thread runs after it, until
    // the next one, is one stretch.
    m_waits = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                               [watch = m_watch.get()] { watch->lastWait = cpuNs(CLOCK_THREAD_CPUTIME_ID); });
    // Detached: it sleeps until the window thread has spent the bound, and ends then.
    std::thread([watch = m_watch] { watch->run(); }).detach();
}

BusyBound::~BusyBound()
{
    QObject::disconnect(m_waits);
    const std::lock_guard lock(m_watch->overrunning);
    m_watch->ended = true;
}

} // namespace helpviewer
