#pragma once
// The real sound player: SDL2's audio subsystem, started on first use, one device fed from
// SDL's own audio thread. Only a synchronous play waits. The device is open only while
// sounds play: a paused SDL device still wakes its thread at every buffer, a closed one
// wakes nothing, so a game at rest costs no processor time. The game's thread never waits
// on the device itself beyond a short bound: a device that will not open, close or take
// samples in time is left to itself, the game goes on silently and a fresh device is
// tried at the next sound.
#include "platform/Clock.h"
#include "platform/SdlAudioDevice.h"
#include "platform/SoundPlayer.h"

#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class SdlSoundPlayer : public SoundPlayer {
public:
    // How long the game's thread waits on SDL's audio and on the device: kGamesWaits in the
    // game; a test may wait longer for what it needs but does not test.
    struct Waits {
        std::chrono::milliseconds start;   // SDL's start and the first check of the device
        std::chrono::milliseconds open;    // a later opening of the device
        std::chrono::milliseconds device;  // a close, and past the end of a synchronous sound
    };
    SdlSoundPlayer();  // with the game's own waits, kGamesWaits
    explicit SdlSoundPlayer(Waits waits);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    int deviceCount() override;
    void playAsync(const QByteArray& image) override;
    void playSync(const QByteArray& image) override;
    void stop() override;
    void prepare(const QByteArray& image) override;

    // True while samples of a sound are still being handed to the device.
    bool isPlaying();
    // True while the device is open and its thread runs: from a play until nothing has
    // sounded for kLingerMs on the program's clock, or until it stalls.
    bool isDeviceOpen() const { return m_device != nullptr; }
    // How often the device was opened, the first check of it included.
    int deviceOpenings() const { return m_openings; }
    // The device stays open this long after a sound, so the sounds of one deal or spin
    // share one opening.
    static constexpr int kLingerMs = 1000;
    // The longest the game's thread waits for the device to open or close, and past the end
    // of a synchronous sound.
    static constexpr std::chrono::milliseconds kDeviceWait{100};
    // Starting SDL's audio loads the sound server's library and reaches the server: it may
    // take longer than an open, and happens once, while the game loads behind its start window.
    static constexpr std::chrono::milliseconds kStartWait{500};
    static constexpr Waits kGamesWaits{kStartWait, kDeviceWait, kDeviceWait};
    // A device that has asked for no samples this long has stalled (it asks every few ms).
    static constexpr std::chrono::milliseconds kStalled{200};

private:
    using Samples = std::vector<std::uint8_t>;
    bool ready();                    // starts SDL audio and checks the device on first use
    bool openDevice(std::chrono::milliseconds wait);
    void closeDevice(std::chrono::milliseconds wait);
    bool stalled() const;
    bool wake();                     // opens the resting device and starts the linger anew
    void rest();                     // closes the device once its last sound was heard
    void abandonDevice();            // leaves a stalled device to itself, with what it had to play
    std::shared_ptr<const Samples> convert(const QByteArray& image);
    std::shared_ptr<const Samples> samplesOf(const QByteArray& image);  // converted once
    std::uint64_t start(std::shared_ptr<const Samples> samples);  // returns the sound's number
    std::uint64_t play(std::shared_ptr<const Samples> samples);   // 0: no device, silent
    std::size_t fill(std::uint8_t* stream, std::size_t len);  // on SDL's audio thread

    // SDL's start, which may end after the game has stopped waiting for it: SDL's audio is
    // then up all the same, and this player's end ends it.
    struct Start {
        std::atomic<bool> up{false};
        int listed = -1;  // -1: the driver cannot list its devices
    };

    const Waits m_waits;
    bool m_tried = false;
    std::shared_ptr<const Start> m_start;  // null until tried
    bool m_usable = false;           // a device opened once: sounds are converted and played
    std::unique_ptr<SdlAudioDevice> m_device;  // null while the device rests
    int m_openings = 0;
    int m_devices = 0;
    // Closes the device after the linger. A child of the application, so it never outlives
    // it; a player that goes first deletes it.
    QPointer<Timer> m_linger;

    // Images already read and converted, most recently played last. Each entry holds a
    // reference to the image's bytes, so while it lives their address names those bytes:
    // a change to the image copies them elsewhere first.
    struct Prepared {
        QByteArray image;
        std::shared_ptr<const Samples> samples;  // null for a broken image
    };
    std::vector<Prepared> m_prepared;

    // Shared with the audio thread.
    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::shared_ptr<const Samples> m_playing;
    std::size_t m_pos = 0;
    std::uint64_t m_number = 0;      // sound now in the device, counted from 1
    std::uint64_t m_finished = 0;    // last sound whose samples were all handed over
    std::chrono::steady_clock::time_point m_finishedAt;
    std::chrono::milliseconds m_latency{0};  // the device's buffer
};

} // namespace platform
