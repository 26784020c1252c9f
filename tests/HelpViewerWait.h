#pragma once
// Waiting for the help viewer, a program of its own: its answer takes a moment to come back
// (real time, which the virtual clock cannot shorten).
#include "RealTime.h"
#include "platform/Clock.h"
#include "platform/Help.h"

#include <QTest>

#include <cerrno>
#include <optional>
#include <ostream>

#include <signal.h>

namespace platform {

inline void PrintTo(const HelpViewerEnd& e, std::ostream* os)
{
    *os << "{pid " << e.pid << (e.normal ? ", exit " : ", killed, code ") << e.code << "}";
}

} // namespace platform

namespace helptest {

constexpr int kAnswerMs = int(realtime::kHangMs);

// True once the viewer has answered the latest request, or has ended.
inline bool answered()
{
    return QTest::qWaitFor(
        [] {
            const platform::HelpState s = platform::helpState();
            return s.page || s.message || !s.open;
        },
        kAnswerMs);
}

// How the viewer with this process id ended, once the game has seen it end (nothing if it
// does not end).
inline std::optional<platform::HelpViewerEnd> endOf(qint64 pid)
{
    const auto ended = [pid] {
        const std::optional<platform::HelpViewerEnd> e = platform::helpState().ended;
        return e && e->pid == pid;
    };
    return QTest::qWaitFor(ended, kAnswerMs) ? platform::helpState().ended : std::nullopt;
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
