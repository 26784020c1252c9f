#include "platform/SdlSoundPlayer.h"

#include "platform/WaveImage.h"

#include <QCoreApplication>
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <thread>

namespace platform {

namespace {
using SteadyClock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

// More than any game loads.
constexpr std::size_t kPreparedImages = 16;

// The one format every sound is converted to. No change is allowed at opening, so SDL
// adapts it to the hardware and every opening takes the same.
constexpr int kRate = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr int kChannels = 2;
constexpr qint64 kBytesPerSecond = qint64(kRate) * kChannels * SDL_AUDIO_BITSIZE(kFormat) / 8;
// A sound waits at most one buffer for the device: 5.8 ms. The device is closed at rest,
// so the short period costs nothing there.
constexpr int kBufferFrames = 256;
} // namespace

SdlSoundPlayer::SdlSoundPlayer() : SdlSoundPlayer(kGamesWaits) {}

SdlSoundPlayer::SdlSoundPlayer(Waits waits) : m_waits(waits) {}

SdlSoundPlayer::~SdlSoundPlayer()
{
    delete m_linger.data();
    closeDevice(stalled() ? Ms(0) : m_waits.device);  // never fed again: our state may go
    // SDL's own end closes every device, and would wait for one that does not close. An end
    // that takes longer than its bound goes on by itself and still counts as under way. A
    // start still under way counts too; one that has ended, even past its wait, has brought
    // SDL's audio up.
    if (SdlAudioDevice::allEnded() && m_start && m_start->up) {
        try {
            SdlAudioDevice::callSdl(m_waits.device, [] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
        } catch (...) {
        }
    }
}

bool SdlSoundPlayer::ready()
{
    if (m_tried)
        return m_usable;
    m_tried = true;

    auto started = std::make_shared<Start>();
    m_start = started;
    try {
        if (!SdlAudioDevice::callSdl(m_waits.start, [started] {
                // Qt owns the process: SDL must not take SIGINT/SIGTERM from the default handling.
                SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
                if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
                    return;
                started->listed = SDL_GetNumAudioDevices(0);
                started->up = true;
            }))
            return false;  // the game goes on silent; a start that ends later is ended with the player
    } catch (...) {
        return false;
    }
    if (!started->up)
        return false;
    // One opening shows that a device takes our format; it then rests until a sound plays.
    if (!openDevice(m_waits.start))
        return false;
    m_devices = std::max(started->listed, 1);
    closeDevice(m_waits.device);
    m_usable = true;
    return true;
}

bool SdlSoundPlayer::openDevice(Ms wait)
{
    const SdlAudioDevice::Format format{kRate, kFormat, kChannels, kBufferFrames};
    m_device = SdlAudioDevice::open(
        format, [this](std::uint8_t* stream, std::size_t len) { return fill(stream, len); }, wait);
    if (!m_device)
        return false;
    ++m_openings;
    std::lock_guard lock(m_mutex);
    m_latency = m_device->bufferTime();
    return true;
}

void SdlSoundPlayer::closeDevice(Ms wait)
{
    if (!m_device)
        return;
    m_device->close(wait);  // one that takes longer closes by itself
    m_device.reset();
}

bool SdlSoundPlayer::stalled() const
{
    return m_device && m_device->sinceLastAsked() > kStalled;
}

bool SdlSoundPlayer::wake()
{
    if (!m_device && !openDevice(m_waits.open))
        return false;
    if (!m_linger) {
        m_linger = new Timer(QCoreApplication::instance());
        m_linger->setInterval(kLingerMs);
        QObject::connect(m_linger, &Timer::Tick, m_linger, [this] { rest(); });
    }
    m_linger->setEnabled(true);  // counts from this sound
    return true;
}

void SdlSoundPlayer::rest()
{
    if (stalled()) {
        m_linger->setEnabled(false);
        abandonDevice();
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        // The last samples of a sound are still in the device: they must be heard first.
        if (m_playing || SteadyClock::now() < m_finishedAt)
            return;
    }
    m_linger->setEnabled(false);
    closeDevice(m_waits.device);
}

void SdlSoundPlayer::abandonDevice()
{
    closeDevice(Ms(0));
    start(nullptr);
}

int SdlSoundPlayer::deviceCount()
{
    return ready() ? m_devices : 0;
}

std::shared_ptr<const SdlSoundPlayer::Samples> SdlSoundPlayer::convert(const QByteArray& image)
{
    const auto wave = parseWave(image);
    if (!wave)
        return nullptr;
    // SDL_AudioCVT rather than SDL_AudioStream: the stream's flush drops the resampler's
    // tail (tens of milliseconds at 8 kHz), which would end every synchronous play early.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wave->bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB,
                          Uint8(wave->channels), wave->rate, kFormat, kChannels, kRate)
        < 0)
        return nullptr;
    const qint64 room = qint64(wave->dataBytes) * std::max(cvt.len_mult, 1);
    if (room > INT_MAX)
        return nullptr;
    auto out = std::make_shared<Samples>(std::size_t(room));
    std::memcpy(out->data(), image.constData() + wave->dataOffset, std::size_t(wave->dataBytes));
    cvt.len = int(wave->dataBytes);
    cvt.buf = out->data();
    if (cvt.needed) {
        if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt <= 0)
            return nullptr;
        out->resize(std::size_t(cvt.len_cvt));
    } else {
        out->resize(std::size_t(wave->dataBytes));
    }
    out->shrink_to_fit();
    return out;
}

std::shared_ptr<const SdlSoundPlayer::Samples> SdlSoundPlayer::samplesOf(const QByteArray& image)
{
    if (image.isEmpty() || image.size() > kMaxWaveImageSize)
        return nullptr;
    const auto same = [&](const Prepared& p) {
        return p.image.constData() == image.constData() && p.image.size() == image.size();
    };
    auto it = std::find_if(m_prepared.begin(), m_prepared.end(), same);
    if (it == m_prepared.end()) {
        if (m_prepared.size() == kPreparedImages)
            m_prepared.erase(m_prepared.begin());
        m_prepared.push_back({image, convert(image)});
        return m_prepared.back().samples;
    }
    std::rotate(it, it + 1, m_prepared.end());
    return m_prepared.back().samples;
}

void SdlSoundPlayer::prepare(const QByteArray& image)
{
    // The game window asked for the device count before loading its sounds: without a
    // device there is nothing to convert for.
    if (m_usable)
        samplesOf(image);
}

std::uint64_t SdlSoundPlayer::start(std::shared_ptr<const Samples> samples)
{
    std::shared_ptr<const Samples> old;
    std::uint64_t number;
    {
        std::lock_guard lock(m_mutex);
        old = std::move(m_playing);
        m_playing = std::move(samples);
        m_pos = 0;
        number = ++m_number;
    }
    m_ended.notify_all();  // a synchronous play elsewhere has been cut off
    return number;
}

std::uint64_t SdlSoundPlayer::play(std::shared_ptr<const Samples> samples)
{
    if (!samples)
        return start(nullptr);  // silent: wakes nothing
    // A device that stopped taking samples is left to itself; the sound goes to a fresh one.
    if (stalled())
        closeDevice(Ms(0));
    // The sound is in place before the device wakes, so its first buffer already holds it.
    const std::uint64_t number = start(std::move(samples));
    if (wake())
        return number;
    // No device opened in time: the game goes on without sound.
    start(nullptr);
    return 0;
}

void SdlSoundPlayer::playAsync(const QByteArray& image)
{
    if (!ready())
        return;
    // A new sound always ends the one in progress, even when the new one is silent.
    play(samplesOf(image));
}

void SdlSoundPlayer::playSync(const QByteArray& image)
{
    if (!ready())
        return;
    auto samples = samplesOf(image);
    if (!samples) {
        start(nullptr);
        return;
    }
    const auto length = std::chrono::milliseconds(qint64(samples->size()) * 1000 / kBytesPerSecond);
    const std::uint64_t number = play(std::move(samples));
    if (number == 0)
        return;
    std::unique_lock lock(m_mutex);
    // The game waits for the sound, and past its end at most the bound.
    const auto deadline = SteadyClock::now() + length + m_latency + m_waits.device;
    const bool done = m_ended.wait_until(lock, deadline, [&] {
        return m_finished >= number || m_number != number;
    });
    if (!done) {
        lock.unlock();
        // A slow device plays the rest by itself; a stalled one is given up with the sound.
        if (stalled())
            abandonDevice();
        return;
    }
    if (m_number != number && m_finished < number)
        return;  // stopped or replaced before its end
    const auto end = m_finishedAt;
    lock.unlock();
    // The last samples are in the device's buffer now; they still have to be heard.
    std::this_thread::sleep_until(end);
}

void SdlSoundPlayer::stop()
{
    if (!ready())
        return;
    start(nullptr);
}

bool SdlSoundPlayer::isPlaying()
{
    std::lock_guard lock(m_mutex);
    return m_playing != nullptr;
}

std::size_t SdlSoundPlayer::fill(std::uint8_t* stream, std::size_t len)
{
    std::shared_ptr<const Samples> done;
    std::size_t copied = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_playing) {
            copied = std::min(len, m_playing->size() - m_pos);
            std::memcpy(stream, m_playing->data() + m_pos, copied);
            m_pos += copied;
            if (m_pos >= m_playing->size()) {
                m_finishedAt = SteadyClock::now()
                    + Ms(qint64(copied) * 1000 / kBytesPerSecond)
                    + m_latency;
                m_finished = m_number;
                done = std::move(m_playing);
            }
        }
    }
    if (done)
        m_ended.notify_all();
    return copied;
}

} // namespace platform
