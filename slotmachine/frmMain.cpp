#include "frmMain.h"

#include "shell/MaximumTotal.h"
#include "shell/BetButtons.h"
#include "shell/ProfileKeys.h"
#include "shell/GameLife.h"
#include "shell/Globals.h"
#include "shell/OptionText.h"
#include "shell/SoundImages.h"
#include "shell/modMutex.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SoundPlayer.h"


namespace reelwick {

using platform::Picture;

namespace {
constexpr unsigned kAsync = platform::SND_ASYNC | platform::SND_NODEFAULT | platform::SND_MEMORY;
constexpr int kReelPause = 750;
constexpr int kFlashPause = 125;
} // namespace

frmMain::frmMain() : shell::GameWindow(shell::reelwickFrame())
{
    // Hidden picture stores.
    const char* symbols[5] = {nullptr, "seven", "plum", "lemon", "cherries"};
    for (int n = 1; n <= 4; ++n)
        Grafix[size_t(n)] = Picture::load(QStringLiteral("reelwick/%1").arg(symbols[n]), QStringLiteral("Grafix(%1)").arg(n));
    Blanker = Picture::load("reelwick/blank", "Blanker");
    iResult[0] = Picture::load("reelwick/tryagain", "iResult(0)");
    iResult[1] = Picture::load("reelwick/winner", "iResult(1)");

    // Controls inside FormBack, in twips.
    cmdPlay = shell::NewButton(FormBack, "cmdPlay", "reelwick/play", {840, 3120});

    iBet = new platform::Image(FormBack, "iBet");
    platform::vbPlace(iBet, 5040, 1095, 240, 330);

    bet = new shell::BetButtons(*this, Bet, iBet, QPoint(4410, 915), QPoint(4410, 1260), QStringLiteral("reelwick"));
    cmdBetUp = bet->cmdBetUp;
    cmdBetDown = bet->cmdBetDown;

    auto reel = [&](const char* name, int left) {
        auto* slot = new platform::Image(FormBack, name);
        platform::vbPlace(slot, left, 2160, 495, 495);
        return slot;
    };
    Slot1 = reel("Slot1", 840);
    Slot2 = reel("Slot2", 1560);
    Slot3 = reel("Slot3", 2280);

    iDisplay = new platform::Image(FormBack, "iDisplay");
    platform::vbPlace(iDisplay, 720, 1245, 2160, 330);
    iDisplay->hide();

    // Tab order: Play, the bet buttons, Exit, the sound switch.
    setTabOrder(cmdPlay, cmdBetUp);
    setTabOrder(cmdBetUp, cmdBetDown);
    setTabOrder(cmdBetDown, cmdExit);
    setTabOrder(cmdExit, cmdSound);

    connect(cmdPlay, &shell::iButton::Click, this, &frmMain::cmdPlay_Click);
}

// ---- load

bool frmMain::LoadSounds(QString& SoundPath)
{
    return shell::LoadSoundList(SoundPath, {
                                               {"S000001.WVZ", &sndReelStop},
                                               {"S000002.WVZ", &sndCoin},
                                               {"S000003.WVZ", &sndCoins},
                                               {"S000004.WVZ", &sndFlash},
                                               {"S000005.WVZ", &sndSpin},
                                           });
}

void frmMain::Form_Load()
{
    const QDateTime loadStart = shell::OpenGameLoadWithoutProfile(*this, [this](QString& path) { return LoadSounds(path); });
    Bet = 1;
    Score = 0;
    FillReelStrip(ReelStrip);
    ShowScore(Score);
    bet->ShowBet();

    shell::ChromeLoadWithSoundSetting(*this, SoundOnAtLoad);
    SpinBusy = false;

    shell::FinishGameLoad(*this, loadStart);
    cmdPlay->setFocus();
}

// ---- the spin

void frmMain::Play(const QByteArray& image, bool toItsEnd)
{
    if (SoundOn)
        platform::PlaySound(&image, toItsEnd ? platform::SND_MEMORY : kAsync);
}

void frmMain::cmdPlay_Click()
{
    if (SpinBusy)
        return;
    SpinBusy = true;
    Play(sndSpin, false);
    setInputEnabled(false);

    Slot1->setPicture(Blanker);
    Slot2->setPicture(Blanker);
    Slot3->setPicture(Blanker);
    iDisplay->hide();
    platform::DoEvents();
    platform::clock().sleep(kReelPause);

    platform::random().Randomize();
    auto stop = [&](platform::Image* slot) {
        const int16_t symbol = DrawReel(ReelStrip, platform::random().Rnd());
        slot->setPicture(Grafix[size_t(symbol)]);
        return symbol;
    };
    const int16_t reel1 = stop(Slot1);
    Play(sndReelStop, false);
    Slot1->repaint();
    platform::clock().sleep(kReelPause);

    const int16_t reel2 = stop(Slot2);
    Play(sndReelStop, false);
    Slot2->repaint();
    platform::clock().sleep(kReelPause);

    const int16_t reel3 = stop(Slot3);
    Slot3->repaint();
    Play(sndReelStop, true);

    const Payout payout = Settle(reel1, reel2, reel3, Bet);
    if (payout.win) {
        iDisplay->setPicture(iResult[1]);
        iDisplay->repaint();
        Score += payout.change;
        WinDisp(payout.flashes);
    } else {
        iDisplay->setPicture(iResult[0]);
        Score += payout.change;
    }

    iDisplay->show();
    platform::DoEvents();
    shell::KeepWithinMaximum(Score);
    ShowScore(Score);

    setInputEnabled(true);
    SpinBusy = false;
}

void frmMain::WinDisp(int16_t iTimes)
{
    for (int i = 1; i <= iTimes; ++i) {
        iDisplay->show();
        iDisplay->repaint();
        Play(sndFlash, false);
        platform::clock().sleep(kFlashPause);
        if (i < iTimes)
            iDisplay->hide();
        iDisplay->repaint();
        platform::clock().sleep(kFlashPause);
    }
    iDisplay->show();
    iDisplay->repaint();
    for (int i = 1; i <= iTimes - 1; ++i)
        Play(sndCoin, true);
    Play(sndCoins, true);
}

// ---- bet and keys

void frmMain::cmdBetUp_Click() { bet->cmdBetUp_Click(); }
void frmMain::cmdBetDown_Click() { bet->cmdBetDown_Click(); }

void frmMain::Form_KeyDown(int& keyCode, int shift)
{
    // No busy test here: a spin disables the window, which then takes no keys.
    if (bet->BetKeyDown(keyCode, shift))
        return;
    if (keyCode == platform::kKeyF12 && shift == 0 && !KeyLatch) {
        KeyLatch = true;
        cmdSound_Click();
    }
}

// ---- unload

void frmMain::Form_Unload(int&)
{
    shell::ReleaseAppMutex(shell::AppMutex);
    shell::SavePlayerScore(Score, Bet);
    if (SoundOn != SoundOnAtLoad)
        shell::SaveOption(QStringLiteral("Audio"), shell::BoolText(SoundOn));
    shell::CloseGameWindow(*this);
}

} // namespace reelwick
