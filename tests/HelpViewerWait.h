#pragma once
// Waiting for the help viewer, a program of its own: its answer takes a moment to come back
// (real time, which the virtual clock cannot shorten).
#include "RealTime.h"
#include "platform/Clock.h"
#include "platform/Help.h"

#include <QFile>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <optional>
#include <ostream>

#include <signal.h>
#include <unistd.h>

namespace platform {

inline void PrintTo(const HelpViewerEnd& e, std::ostream* os)
{
    *os << "{pid " << e.pid << (e.normal ? ", exit " : ", killed, code ") << e.code << "}";
}

} // namespace platform

namespace helptest {

constexpr int kAnswerMs = int(realtime::kHangMs);

// The viewer's bound on a page's work, and the game's wait for an answer, both on the viewer's
// own CPU time, which a busy machine does not stretch as it stretches the real time. Written
// here on their own, so that a change to the viewer's bound fails a test.
constexpr qint64 kBoundMs = realtime::room(2000);
constexpr qint64 kAnswerWithinMs = realtime::room(3000);

// The CPU time a process has taken so far, in ms; -1 once it is gone.
inline qint64 cpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the name in parentheses: state is the 3rd, utime the 14th, stime the 15th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toLongLong() + fields.at(12).toLongLong()) * 1000 / sysconf(_SC_CLK_TCK);
}

// The limit of a wait for what the viewer does in its own time (an answer, its end at the
// bound). Beside other work it may get a small share of a core, so the wait is given up once
// the viewer has spent the game's wait of its own CPU since the wait began, or has spent
// nothing for a hang's time: never at a real-time deadline that a busy machine can miss.
class ViewerWork {
public:
    explicit ViewerWork(qint64 pid) : m_pid(pid), m_cpuMs(cpuMs(pid)), m_limitMs(qMax<qint64>(m_cpuMs, 0) + kAnswerWithinMs) {}
    bool spent()
    {
        const qint64 cpu = cpuMs(m_pid);
        const auto now = std::chrono::steady_clock::now();
        if (cpu > m_cpuMs) {
            m_cpuMs = cpu;
            m_progress = now;
        }
        return cpu >= m_limitMs || now - m_progress > std::chrono::milliseconds(realtime::kHangMs);
    }

private:
    qint64 m_pid;
    qint64 m_cpuMs;
    qint64 m_limitMs;
    std::chrono::steady_clock::time_point m_progress = std::chrono::steady_clock::now();
};

// Waits, letting the game's events through, until done() holds or the viewer with this
// process id has spent the wait's work; true when it held.
template <typename Done>
bool waitWhileTheViewerWorks(qint64 pid, Done done)
{
    ViewerWork work(pid);
    while (!QTest::qWaitFor(done, 20))
        if (work.spent())
            return done();
    return true;
}

// True once the viewer has answered the latest request, or has ended.
inline bool answered()
{
    return waitWhileTheViewerWorks(platform::helpState().pid, [] {
        const platform::HelpState s = platform::helpState();
        return s.page || s.message || !s.open;
    });
}

// How the viewer with this process id ended, once the game has seen it end (nothing if it
// does not end).
inline std::optional<platform::HelpViewerEnd> endOf(qint64 pid)
{
    const auto ended = [pid] {
        const std::optional<platform::HelpViewerEnd> e = platform::helpState().ended;
        return e && e->pid == pid;
    };
    return waitWhileTheViewerWorks(pid, ended) ? platform::helpState().ended : std::nullopt;
}

// The game's waits for its viewer (3 s for an answer, 500 ms to end after a quit) run on the
// program's clock. A test that talks to the real viewer through the game holds that clock
// still, so a slow run is never taken for a stuck viewer.
class GameClockHeldStill {
public:
    GameClockHeldStill() { platform::setClock(&m_clock); }
    ~GameClockHeldStill() { platform::setClock(nullptr); }
    GameClockHeldStill(const GameClockHeldStill&) = delete;
    GameClockHeldStill& operator=(const GameClockHeldStill&) = delete;

private:
    platform::VirtualClock m_clock;
};

inline bool processGone(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

} // namespace helptest
