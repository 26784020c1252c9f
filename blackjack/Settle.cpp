// The end of every round: paying, taking or pushing the stake, the result captions and
// their animation, and the bet between rounds.
#include "frmMain.h"

#include "shell/MaximumTotal.h"
#include "shell/QueuedInput.h"

#include "platform/Runtime.h"
#include "platform/SoundPlayer.h"

namespace kestrin {

using platform::DoEvents;
using platform::PlaySound;

namespace {
constexpr unsigned kAsync = platform::SND_ASYNC | platform::SND_NODEFAULT | platform::SND_MEMORY;
constexpr uint32_t kGreen = 0x00008000;
constexpr uint32_t kMaroon = 0x00000080;
constexpr uint32_t kNavy = 0x00800000;
} // namespace

// Steps shared by the three settle routines; `routine` picks the sound, the label and
// which way the score moves.
static void SettleRound(frmMain& w, Settlement routine)
{
    HandsPlayed += w.HandsInPlay;
    w.HandsInPlay = 0;
    DoEvents();
    if (w.SoundOn) {
        platform::clock().sleep(50);
        PlaySound(nullptr, platform::SND_PURGE);
        switch (routine) {
        case Settlement::Won: PlaySound(&w.sndWin, platform::SND_MEMORY); break;  // plays to its end
        case Settlement::Lost: PlaySound(&w.sndLose, kAsync); break;
        case Settlement::Push: PlaySound(&w.sndPush, kAsync); break;
        }
    }
    if (routine == Settlement::Push) {
        w.lblPayout->setForeColor(kNavy);
        w.lblPayout->setCaption(PayoutText(routine, 0));
    } else {
        const double amount = PayAmount(Bet, w.PayFactor);
        const bool won = routine == Settlement::Won;
        w.lblPayout->setForeColor(won ? kGreen : kMaroon);
        w.lblPayout->setCaption(PayoutText(routine, amount));
        Score = SettledScore(Score, amount, won);
        shell::KeepWithinMaximum(Score);
        w.ShowScore(Score);
        if (won && w.SoundOn && CoinPayoff && amount > 0)
            PlaySound(&w.sndCoins, platform::SND_MEMORY);
    }
    // Back to the state between rounds.
    for (auto* b : {w.cmdHit, w.cmdStand, w.cmdHit1, w.cmdStand1, w.cmdHit2, w.cmdStand2, w.cmdSplit, w.cmdDouble,
                    w.cmdSurrender})
        b->hide();
    w.x2->hide();
    w.cmdBetDown->show();
    w.cmdBetUp->show();
    w.cmdDeal->show();
    platform::vbSetLeft(w.cmdDeal, w.DealLeft);
    // A Deal clicked or pressed during the sounds would wipe the result before it could be
    // read; it is dropped, as is anything else left queued behind them.
    shell::DropQueuedInputThenEnable(w);
    w.cmdDeal->setFocus();
}

void frmMain::HandWon() { SettleRound(*this, Settlement::Won); }
void frmMain::HandLost() { SettleRound(*this, Settlement::Lost); }
void frmMain::HandPush() { SettleRound(*this, Settlement::Push); }

void frmMain::Settle(const Ending& e)
{
    PayFactor = e.payFactor;
    switch (e.routine) {
    case Settlement::Won: HandWon(); break;
    case Settlement::Lost: HandLost(); break;
    case Settlement::Push: HandPush(); break;
    }
}

// ---- result captions

void frmMain::StartCaptions(const std::vector<CaptionStep>& steps)
{
    Timer1->setInterval(1);
    ResultStep = 0;
    ResultSeq[0] = int16_t(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        ResultSeq[i + 1] = steps[i].caption;
        ResultDelay[i + 1] = steps[i].ms;
    }
    Timer1->setEnabled(true);
}

void frmMain::DispCaption(int16_t Index) { iDisplay->setPicture(iResult[size_t(Index)]); }

void frmMain::Timer1_Timer()
{
    ResultStep += 1;
    if (ResultStep > ResultSeq[0])
        ResultStep = 1;
    const int16_t step = ResultStep;
    DispCaption(ResultSeq[size_t(step)]);
    DoEvents();
    // A Deal let in by the message pass may have started the next round's captions; their
    // first step keeps its own interval.
    if (ResultStep == step)
        Timer1->setInterval(ResultDelay[size_t(step)]);
}

// ---- the bet

void frmMain::ShowBet()
{
    iBet->setPicture(iNum[size_t(Bet)]);
    bOne->setVisible(Bet == 10);
}

void frmMain::cmdBetDown_Click()
{
    if (Bet > 2) {
        Bet -= 2;
        ShowBet();
    }
    DoEvents();
}

void frmMain::cmdBetUp_Click()
{
    if (Bet < 10) {
        Bet += 2;
        ShowBet();
    }
    DoEvents();
}

} // namespace kestrin
