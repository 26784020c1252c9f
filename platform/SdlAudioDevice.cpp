#include "platform/SdlAudioDevice.h"

#include "platform/RunWithin.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include <csignal>
#include <pthread.h>

namespace platform {

namespace {
using SteadyClock = std::chrono::steady_clock;

// SDL's devices belong to the whole process, and so do these. SDL gives a new device a
// free number without a lock of its own, so opens go one at a time.
std::mutex g_opening;
std::atomic<int> g_alive{0};  // devices with their state still held (Core below)
std::atomic<int> g_calls{0};  // calls into SDL whose work is still held, ended or not

// Counts itself for as long as it lives.
class Counted {
public:
    explicit Counted(std::atomic<int>& count) : m_count(count) { ++m_count; }
    ~Counted() { --m_count; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

private:
    std::atomic<int>& m_count;
};
} // namespace

bool SdlAudioDevice::callSdl(std::chrono::milliseconds wait, std::function<void()> work)
{
    // A call that has not ended in its bound, SDL's own start or end among them, is still
    // under way: the program's end must not meet it.
    auto underWay = std::make_shared<Counted>(g_calls);
    return runWithin(wait, [work = std::move(work), underWay = std::move(underWay)] {
        // SDL's disk driver writes into its file from the thread that closes the device too:
        // a pipe whose reader has gone must fail that write, not end the program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        work();
        SDL_TLSCleanup();  // SDL's own threads free their error text and such at their end
    });
}

// What the device's threads and SDL's callback share. It lives until the device is closed
// and nobody waits on it.
struct SdlAudioDevice::Core {
    Counted alive{g_alive};
    std::mutex mutex;  // held while the fill runs
    Fill fill;         // null once the device is let go
    std::uint8_t silence = 0;
    std::atomic<SteadyClock::rep> lastAsked{0};
    // The open's outcome, handed over under the mutex.
    bool done = false;     // the open has ended
    bool givenUp = false;  // nobody waits for it any more
    SDL_AudioDeviceID id = 0;
    std::chrono::milliseconds bufferTime{0};
    // Set only when no thread could be started to close the device: SDL still calls into it.
    std::shared_ptr<Core> keptForSdl;

    static void callback(void* self, Uint8* stream, int len);
};

void SdlAudioDevice::Core::callback(void* self, Uint8* stream, int len)
{
    auto* core = static_cast<Core*>(self);
    core->lastAsked = SteadyClock::now().time_since_epoch().count();
    const auto size = std::size_t(len);
    std::size_t written = 0;
    std::lock_guard lock(core->mutex);
    if (core->fill)
        written = std::min(core->fill(stream, size), size);
    std::memset(stream + written, core->silence, size - written);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(const Format& format, Fill fill,
                                                     std::chrono::milliseconds wait)
{
    if (g_alive >= kMostAtOnce)
        return nullptr;
    auto core = std::make_shared<Core>();
    core->fill = std::move(fill);
    try {
        callSdl(wait, [core, format] {
            SDL_AudioSpec want;
            SDL_zero(want);
            want.freq = format.rate;
            want.format = format.sampleFormat;
            want.channels = Uint8(format.channels);
            want.samples = Uint16(format.frames);
            want.callback = &Core::callback;
            want.userdata = core.get();
            SDL_AudioSpec have;
            SDL_AudioDeviceID id = 0;
            {
                // One open stuck here (a pipe without a reader) makes the others fail at once
                // rather than wait behind it.
                std::unique_lock one(g_opening, std::try_to_lock);
                if (one)
                    id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            }
            if (id) {
                {
                    std::lock_guard lock(core->mutex);
                    core->silence = have.silence;
                }
                core->lastAsked = SteadyClock::now().time_since_epoch().count();
                SDL_PauseAudioDevice(id, 0);
            }
            bool kept = false;
            {
                std::lock_guard lock(core->mutex);
                core->done = true;
                kept = id && !core->givenUp;
                if (kept) {
                    core->id = id;
                    core->bufferTime = std::chrono::milliseconds(1000 * have.samples / have.freq + 1);
                }
            }
            if (id && !kept)
                SDL_CloseAudioDevice(id);  // opened too late: nobody plays on it
        });
    } catch (...) {
        return nullptr;  // no thread for the open, or its work failed: nothing was opened
    }
    SDL_AudioDeviceID id = 0;
    std::chrono::milliseconds bufferTime{0};
    {
        std::lock_guard lock(core->mutex);
        if (!core->done) {
            core->givenUp = true;
            core->fill = nullptr;
            return nullptr;
        }
        id = core->id;
        bufferTime = core->bufferTime;
    }
    if (!id)
        return nullptr;
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(core), id, bufferTime));
}

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<Core> core, std::uint32_t id,
                               std::chrono::milliseconds bufferTime)
    : m_core(std::move(core)), m_id(id), m_bufferTime(bufferTime)
{
}

SdlAudioDevice::~SdlAudioDevice()
{
    close(std::chrono::milliseconds(0));
}

bool SdlAudioDevice::close(std::chrono::milliseconds wait)
{
    if (!m_core)
        return true;
    std::shared_ptr<Core> core = std::move(m_core);
    {
        std::lock_guard lock(core->mutex);
        core->fill = nullptr;
    }
    const SDL_AudioDeviceID id = m_id;
    try {
        // Joins SDL's audio thread, which may be stuck in a write for ever.
        return callSdl(wait, [core, id] { SDL_CloseAudioDevice(id); });
    } catch (...) {
        // No thread for the close, or its work failed: the device may still be open.
        core->keptForSdl = core;
        return false;
    }
}

std::chrono::steady_clock::duration SdlAudioDevice::sinceLastAsked() const
{
    if (!m_core)
        return SteadyClock::duration::zero();
    return SteadyClock::now().time_since_epoch() - SteadyClock::duration(m_core->lastAsked.load());
}

bool SdlAudioDevice::allEnded()
{
    return g_alive == 0 && g_calls == 0;
}

} // namespace platform
