#pragma once
// In-memory RIFF WAVE playing (the PlaySound role) and the wave output device count.
#include <QByteArray>
#include <memory>

namespace platform {

enum SoundFlags : unsigned {
    SND_SYNC = 0x0000,
    SND_ASYNC = 0x0001,
    SND_NODEFAULT = 0x0002,
    SND_MEMORY = 0x0004,
    SND_PURGE = 0x0040,
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Number of wave output devices (0 = none; the games then load no sounds).
    virtual int deviceCount() = 0;
    // SND_ASYNC|SND_NODEFAULT|SND_MEMORY: starts and returns at once; cuts off what plays.
    virtual void playAsync(const QByteArray& image) = 0;
    // SND_MEMORY: returns when the sound has really ended (at once for a broken image).
    virtual void playSync(const QByteArray& image) = 0;
    // SND_PURGE: stops what plays.
    virtual void stop() = 0;
    // A sound image was loaded: the player may read it now, once, rather than at every play.
    // The image is not changed.
    virtual void prepare(const QByteArray& image) { (void)image; }
};

// The program's player: the real one unless a test put another in place.
SoundPlayer& soundPlayer();
void setSoundPlayer(std::unique_ptr<SoundPlayer> player);
// The program's end: lets the player go, waiting on its device and on SDL's end at most a
// short bound. False when a device has not closed yet or SDL's audio has not ended: their
// threads may hold files of the process whose flush at the normal exit would wait on the
// device for ever (SDL's disk driver writes by stdio), and SDL's state would meet the
// program's own end on two threads.
bool releaseSoundPlayer();

// PlaySound with a memory image, as the game code writes it.
bool PlaySound(const QByteArray* image, unsigned flags);
int waveOutGetNumDevs();

} // namespace platform
