#pragma once
// Reelwick's game window: three reels from one strip, three of a kind pays, the win flashes.
#include "Rules.h"

#include "shell/GameWindow.h"

#include <QByteArray>
#include <array>
#include <cstdint>

namespace shell { class BetButtons; }

namespace reelwick {

class frmMain : public shell::GameWindow {
    Q_OBJECT
public:
    frmMain();

    // ---- the window's variables
    int16_t Bet = 1;
    int32_t Score = 0;
    bool SpinBusy = false;
    Strip ReelStrip{};
    bool SoundOnAtLoad = false;
    QByteArray sndReelStop, sndCoin, sndCoins, sndFlash, sndSpin;

    // ---- controls (design in the constructor)
    shell::iButton* cmdPlay;
    shell::iButton* cmdBetUp;
    shell::iButton* cmdBetDown;
    platform::Image* iBet;
    platform::Image* Slot1;
    platform::Image* Slot2;
    platform::Image* Slot3;
    platform::Image* iDisplay;
    // Hidden picture stores: the symbols 1 to 4 (entry 0 unused), the spinning reel and the
    // two result captions (0 TRY AGAIN, 1 WINNER!!!).
    std::array<platform::Picture, 5> Grafix;
    platform::Picture Blanker;
    std::array<platform::Picture, 2> iResult;

    // ---- handlers, in the order a player meets them
    bool LoadSounds(QString& SoundPath);
    void cmdPlay_Click();
    void WinDisp(int16_t iTimes);
    void cmdBetUp_Click();
    void cmdBetDown_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Unload(int& cancel) override;

private:
    void StopReel(platform::Image* slot);
    void Play(const QByteArray& image, bool toItsEnd);

    shell::BetButtons* bet;
};

} // namespace reelwick
