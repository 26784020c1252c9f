#pragma once
// One SDL audio output device, opened and closed on threads of its own: the caller waits on
// the device at most the time it names. A device that takes longer (a sound server that
// hangs, a pipe that nobody reads) is left to its thread, which closes it whenever SDL lets
// it; until then it is fed silence.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class SdlAudioDevice {
public:
    // Copies samples into a buffer of the device, on SDL's audio thread; returns how many
    // bytes it wrote. The rest of the buffer is silence.
    using Fill = std::function<std::size_t(std::uint8_t* buffer, std::size_t len)>;
    struct Format {
        int rate;
        std::uint16_t sampleFormat;  // an SDL_AudioFormat
        int channels;
        int frames;                  // in one buffer
    };

    // The default output device in exactly this format, already asking for samples. nullptr
    // when it cannot be opened, is not open within `wait` (it is then closed if it opens
    // later), another open is still stuck, or kMostAtOnce devices are alive.
    static std::unique_ptr<SdlAudioDevice> open(const Format& format, Fill fill,
                                                std::chrono::milliseconds wait);
    ~SdlAudioDevice();  // closes the device without waiting
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // The fill is never called again once this starts; then the device closes, waited for
    // at most `wait`. True when it closed in time; false when it did not, or failed.
    bool close(std::chrono::milliseconds wait);
    // How long one buffer of the device lasts.
    std::chrono::milliseconds bufferTime() const { return m_bufferTime; }
    // How long ago the device last asked for samples: a working device asks at every buffer.
    std::chrono::steady_clock::duration sinceLastAsked() const;

    // Runs a call into SDL's audio on a thread of its own, as SDL's own threads run, and
    // waits at most `wait` for it (see runWithin, which also says what the call may hold and
    // what becomes of what it throws).
    static bool callSdl(std::chrono::milliseconds wait, std::function<void()> work);
    // True when no device is open, opening or closing, and no other call into SDL's audio is
    // under way, anywhere in the program.
    static bool allEnded();
    // Devices that may be alive at once, those still closing included: past it, no more are
    // opened until some have closed.
    static constexpr int kMostAtOnce = 4;

private:
    struct Core;
    SdlAudioDevice(std::shared_ptr<Core> core, std::uint32_t id, std::chrono::milliseconds bufferTime);
    std::shared_ptr<Core> m_core;  // null once closed
    std::uint32_t m_id;
    std::chrono::milliseconds m_bufferTime;
};

} // namespace platform
