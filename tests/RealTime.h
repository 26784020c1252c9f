#pragma once
// Room for tests that cannot use the virtual clock: another thread, another process, an SDL
// device. A verdict waits for what it needs (SDL started, a device open, a page read) with a
// generous limit that only a hang reaches; where a bound is the behaviour under test, its room
// for a busy machine grows with the build, as a sanitizer run is several times slower.
#include "platform/SanitizerSlowdown.h"

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <thread>

namespace realtime {

constexpr int kSlowdown = platform::kSanitizerSlowdown;

// A real-time margin of ms on a plain build, larger under the sanitizers.
constexpr qint64 room(qint64 ms) { return ms * kSlowdown; }

// How long a test waits for something that only a hang never brings.
constexpr qint64 kHangMs = 60000;

// Waits, off the event loop, until done() holds or ms pass; true when it held.
inline bool waitFor(const std::function<bool()>& done, qint64 ms = kHangMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace realtime
