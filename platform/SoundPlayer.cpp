#include "platform/SoundPlayer.h"

#include "platform/SdlAudioDevice.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/WaveImage.h"

#include <SDL.h>

namespace platform {

namespace {
std::unique_ptr<SoundPlayer>& current()
{
    static std::unique_ptr<SoundPlayer> player;
    return player;
}
} // namespace

SoundPlayer& soundPlayer()
{
    auto& p = current();
    if (!p)
        p = std::make_unique<SdlSoundPlayer>();
    return *p;
}

void setSoundPlayer(std::unique_ptr<SoundPlayer> player)
{
    current() = std::move(player);
}

bool releaseSoundPlayer()
{
    current().reset();
    // A start that ended past its wait, or an end left for a device that was still closing,
    // leaves SDL's audio up. SDL is asked only once no call into it is under way.
    return SdlAudioDevice::allEnded() && SDL_WasInit(SDL_INIT_AUDIO) == 0;
}

bool PlaySound(const QByteArray* image, unsigned flags)
{
    if (flags & SND_PURGE) {
        soundPlayer().stop();
        return true;
    }
    // Only memory images are played; the games never name a sound file or event.
    if (!(flags & SND_MEMORY))
        return false;
    static const QByteArray none;
    const QByteArray& sound = image ? *image : none;
    if (flags & SND_ASYNC)
        soundPlayer().playAsync(sound);
    else
        soundPlayer().playSync(sound);
    return parseWave(sound).has_value();
}

int waveOutGetNumDevs()
{
    return soundPlayer().deviceCount();
}

} // namespace platform
