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

// A sound whose device stalls must not hold a synchronous play for ever.
constexpr auto kStallMargin = std::chrono::seconds(2);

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
constexpr Uint16 kBufferFrames = 256;
} // namespace

SdlSoundPlayer::SdlSoundPlayer() = default;

SdlSoundPlayer::~SdlSoundPlayer()
{
    delete m_linger.data();
    if (m_device)
        closeDevice();  // before our state goes
    if (m_audioUp)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::ready()
{
    if (m_tried)
        return m_usable;
    m_tried = true;

    // Qt owns the process: SDL must not take SIGINT/SIGTERM away from the default handling.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    m_audioUp = true;
    // One opening shows that a device takes our format; it then rests until a sound plays.
    if (!openDevice())
        return false;
    const int listed = SDL_GetNumAudioDevices(0);  // -1: the driver cannot list them
    m_devices = std::max(listed, 1);
    closeDevice();
    m_usable = true;
    return true;
}

bool SdlSoundPlayer::openDevice()
{
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = kRate;
    want.format = kFormat;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlSoundPlayer::callback;
    want.userdata = this;
    SDL_AudioSpec have;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0)
        return false;
    ++m_openings;
    // Read by the callback, which SDL calls only once the device is unpaused below.
    m_silence = have.silence;
    m_latency = std::chrono::milliseconds(1000 * have.samples / have.freq + 1);
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlSoundPlayer::closeDevice()
{
    SDL_CloseAudioDevice(m_device);  // joins the audio thread: at most one buffer's time
    m_device = 0;
}

bool SdlSoundPlayer::wake()
{
    if (!m_device && !openDevice())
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
    {
        std::lock_guard lock(m_mutex);
        // The last samples of a sound are still in the device: they must be heard first.
        if (m_playing || SteadyClock::now() < m_finishedAt)
            return;
    }
    m_linger->setEnabled(false);
    closeDevice();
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
    // The sound is in place before the device wakes, so its first buffer already holds it.
    const bool silent = !samples;
    const std::uint64_t number = start(std::move(samples));
    if (silent || wake())
        return number;
    // The device could not be opened again: the game goes on without sound.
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
    const auto deadline = SteadyClock::now() + length + m_latency + kStallMargin;

    std::unique_lock lock(m_mutex);
    const bool done = m_ended.wait_until(lock, deadline, [&] {
        return m_finished >= number || m_number != number;
    });
    if (!done) {
        // The device stopped taking samples: give up on this sound.
        m_playing.reset();
        ++m_number;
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

void SdlSoundPlayer::callback(void* self, std::uint8_t* stream, int len)
{
    static_cast<SdlSoundPlayer*>(self)->fill(stream, len);
}

void SdlSoundPlayer::fill(std::uint8_t* stream, int len)
{
    std::shared_ptr<const Samples> done;
    std::size_t copied = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_playing) {
            copied = std::min(std::size_t(len), m_playing->size() - m_pos);
            std::memcpy(stream, m_playing->data() + m_pos, copied);
            m_pos += copied;
            if (m_pos >= m_playing->size()) {
                m_finishedAt = SteadyClock::now()
                    + std::chrono::milliseconds(qint64(copied) * 1000 / kBytesPerSecond)
                    + m_latency;
                m_finished = m_number;
                done = std::move(m_playing);
            }
        }
    }
    if (copied < std::size_t(len))
        std::memset(stream + copied, m_silence, std::size_t(len) - copied);
    if (done)
        m_ended.notify_all();
}

} // namespace platform
