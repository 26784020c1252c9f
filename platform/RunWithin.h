#pragma once
// Work that may block for ever (a sound device's open or close) runs on a thread of its own,
// so that the caller waits for it at most a bound and then goes on without it.
#include <chrono>
#include <functional>

namespace platform {

// Runs work on a new, detached thread and waits at most `bound` for its end. True when it
// ended in time; otherwise it goes on by itself, so it must hold, by value or shared pointer,
// everything it touches. What the work holds is released before its end is reported. An
// exception that leaves the work ends it there: a caller still waiting gets it thrown; once
// the caller has gone on, it is dropped.
// Throws std::system_error when no thread can be started: the work then never runs.
bool runWithin(std::chrono::milliseconds bound, std::function<void()> work);

} // namespace platform
