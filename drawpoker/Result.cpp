// The end of every hand: the ranked hand's caption, the payoff with its sounds, the score,
// and the flashing of a winning caption.
#include "frmMain.h"

#include "shell/MaximumTotal.h"
#include "shell/QueuedInput.h"

#include "platform/Runtime.h"
#include "platform/SoundPlayer.h"

namespace drawton {

using platform::DoEvents;
using platform::PlaySound;

namespace {
constexpr unsigned kAsync = platform::SND_ASYNC | platform::SND_NODEFAULT | platform::SND_MEMORY;
} // namespace

// The second half of the draw: the caption, the payoff, the score, and the table ready for
// the next hand.
void frmMain::SettleHand(const HandValue& hand)
{
    if (hand.payoff > 0)
        DispCaption(int16_t(hand.row));
    DoEvents();  // the caption is painted before the sounds

    if (hand.payoff == 0) {
        if (SoundOn)
            PlaySound(&sndLose, kAsync);
        DispCaption(0);
        Score -= Bet;
        lblWL->setCaption(QStringLiteral("You lose"));
    } else {
        Score += hand.payoff * Bet;
        HandsWon += 1;
        PlayPayoffSounds(hand.payoff);
        lblWL->setCaption(QStringLiteral("YOU WIN!  Payoff is %1").arg(hand.payoff * Bet));
    }
    shell::KeepWithinMaximum(Score);
    ShowScore(Score);

    lblInfo->setCaption(QStringLiteral("Ready for next hand.\r\nClick DEAL to deal next hand."));
    cmdBetUp->show();
    cmdBetDown->show();
    platform::vbSetLeft(cmdDeal, DealLeft);
    HandsPlayed += 1;
    if (CardLabels)
        ShowCardLabels(false);
    // A key or click left queued during the payoff sounds is dropped: a Deal let through would
    // wipe the result before it could be read.
    DealBusy = false;
    shell::DropQueuedInputThenEnable(*this);
}

void frmMain::PlayPayoffSounds(int32_t Payoff)
{
    if (!SoundOn)
        return;
    PlaySound(&sndWin, platform::SND_MEMORY);
    if (!CoinPayoff)
        return;
    for (int c = CoinCount(Payoff); c > 1; --c)
        PlaySound(&sndCoin, platform::SND_MEMORY);
    PlaySound(&sndCoins, platform::SND_MEMORY);
}

void frmMain::DispCaption(int16_t Index)
{
    iDisplay->setPicture(iResult[size_t(Index)]);
    // Centred in the display band from 210 to 5502 twips.
    platform::vbSetLeft(iDisplay, (5292 - int(platform::vbWidth(iDisplay))) / 2 + 210);
    iDisplay->show();
    if (Index != 0 && FlashLED) {
        Timer1->setInterval(1000);
        Timer1->setEnabled(true);
    }
}

void frmMain::Timer1_Timer()
{
    iDisplay->setVisible(iDisplay->isHidden());
    Timer1->setInterval(iDisplay->isHidden() ? 200 : 800);
    DoEvents();
}

} // namespace drawton
