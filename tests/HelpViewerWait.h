#pragma once
// Waiting for the help viewer, a program of its own: its answer takes a moment to come back
// (real time, which the virtual clock cannot shorten).
#include "platform/Help.h"

#include <QTest>

#include <cerrno>

#include <signal.h>

namespace helptest {

constexpr int kAnswerMs = 20000;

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

inline bool processGone(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

} // namespace helptest
