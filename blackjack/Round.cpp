// A round of Kestrin as the player meets it: the cards, the deal, Hit, Stand, Double,
// Surrender and the dealer's turn.
#include "frmMain.h"

#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SoundPlayer.h"

namespace kestrin {

using platform::DoEvents;
using platform::PlaySound;

namespace {
constexpr unsigned kAsync = platform::SND_ASYNC | platform::SND_NODEFAULT | platform::SND_MEMORY;
} // namespace

// ---- cards

int frmMain::DrawCard()
{
    const int n = DrawFromDeck(CardUsed);
    if (SoundOn) {
        PlaySound(nullptr, platform::SND_PURGE);
        if (Flip)
            PlaySound(&sndCard, kAsync);
    }
    return n;
}

void frmMain::DealDealerCard(bool FaceUp)
{
    const int n = DrawCard();
    const int i = n - 1;
    const int k = DealerCount;
    if (FaceUp) {
        dCard[size_t(k)]->setPicture(MyCards.Face(i));
    } else {
        dCard[size_t(k)]->setPicture(MyCards.CardBack(CardBack));
        setTag(dCard[size_t(k)], QString::number(i));
    }
    dCard[size_t(k)]->Refresh();  // the card shows before the pause that follows it
    DealerValues[size_t(k)] = CardTable[size_t(n)][2];
    DealerTotal = int16_t(HandTotal(std::span(DealerValues).first(size_t(k) + 1)));
    lblDtot->setCaption(QString::number(DealerTotal));
    platform::vbSetLeft(lblDtot, platform::vbLeft(dCard[size_t(k)]));
    DealerCount = int16_t(k + 1);
    DoEvents();
}

void frmMain::DealPlayerCard()
{
    const int n = DrawCard();
    const int i = n - 1;
    const int k = PlayerCount;
    setTag(pCard[size_t(k)], QString::number(i));
    pCard[size_t(k)]->setPicture(MyCards.Face(i));
    pCard[size_t(k)]->Refresh();
    PlayerValues[size_t(k)] = CardTable[size_t(n)][2];
    PlayerTotal = int16_t(HandTotal(std::span(PlayerValues).first(size_t(k) + 1)));
    lblPtot->setCaption(QString::number(PlayerTotal));
    platform::vbSetLeft(lblPtot, platform::vbLeft(pCard[size_t(k)]));
    PlayerCount = int16_t(k + 1);
    DoEvents();
}

void frmMain::TurnHoleCard() { dCard[0]->setPicture(MyCards.Face(Tag(dCard[0]).toInt())); }

// ---- the deal

void frmMain::ClearTable()
{
    Timer1->setEnabled(false);
    Timer1->setInterval(1);
    iDisplay->setPicture({});
    // A sub-second seed: two deals started within the same second must not repeat.
    platform::random().Randomize();
    PlayerCount = PlayerTotal = DealerCount = DealerTotal = 0;
    PlayerValues = {};
    CardUsed = {};
    for (auto* c : dCard)
        c->setPicture(MyCards.BlankBack());
    for (auto* c : pCard)
        c->setPicture(MyCards.BlankBack());
    if (!Split1[0]->isHidden()) {
        lblStot1->setCaption({});
        lblStot2->setCaption({});
        for (auto* c : Split1) {
            c->hide();
            c->setPicture({});
        }
        for (auto* c : Split2) {
            c->hide();
            c->setPicture({});
        }
        Hand1Values = {};
        Hand2Values = {};
        Hand1Count = Hand2Count = 0;
        Hand1Total = Hand2Total = 0;
    }
    DoEvents();
    lblMSG->setCaption({});
    lblPtot->setCaption({});
    lblDtot->setCaption({});
    for (auto* l : {lblDtot, lblPtot, lblStot1, lblStot2})
        l->hide();
    dBJtag->hide();
    pBJtag->hide();
}

void frmMain::cmdDeal_Click()
{
    if (DealBusy)
        return;
    DealBusy = true;
    platform::vbSetLeft(cmdDeal, -10000);
    PayFactor = 1;
    setInputEnabled(false);
    ClearTable();
    cmdBetUp->hide();
    cmdBetDown->hide();
    DoEvents();
    const int p = CardPauseMs(CardSpeed);
    iDisplay->setPicture({});
    lblPayout->setCaption({});
    if (SoundOn) {
        PlaySound(nullptr, platform::SND_PURGE);
        PlaySound(nullptr, platform::SND_PURGE);
        if (Flip)
            PlaySound(&sndShuffle, kAsync);
    }
    Refresh();
    platform::clock().sleep(200);
    HandsInPlay = 1;

    const auto order = DealOrder(PlayerFirst);
    for (size_t c = 0; c < order.size(); ++c) {
        if (c > 0)
            platform::clock().sleep(p);
        if (order[c].toDealer)
            DealDealerCard(order[c].faceUp);
        else
            DealPlayerCard();
    }
    if (ShowCardSums)
        lblPtot->show();

    if (PlayerTotal == 21) {
        // The player's blackjack is looked at first; the dealer's cards are not.
        const Ending e = FixedEnding(RoundEnd::PlayerBlackjack);
        lblMSG->setCaption(e.message);
        pBJtag->show();
        lblPtot->show();
        HandsWon += 1;
        PayFactor = e.payFactor;
        HandWon();
        StartCaptions(e.steps);
        platform::vbSetLeft(cmdDeal, DealLeft);
        setInputEnabled(true);
        DealBusy = false;
        return;
    }
    if (DealerTotal == 21) {
        const Ending e = FixedEnding(RoundEnd::DealerBlackjack);
        TurnHoleCard();
        lblMSG->setCaption(e.message);
        lblPtot->show();
        lblDtot->show();
        dBJtag->show();
        HandLost();
        StartCaptions(e.steps);
        platform::vbSetLeft(cmdDeal, DealLeft);
        setInputEnabled(true);
        DealBusy = false;
        HandsLost += 1;
        return;
    }

    setInputEnabled(true);
    ActionsOpen = true;
    cmdHit->show();
    cmdStand->show();
    cmdHit->setFocus();
    cmdDeal->hide();
    platform::vbSetLeft(cmdDeal, DealLeft);
    if (OffersDouble(PlayerTotal))
        cmdDouble->show();
    cmdSurrender->show();
    const int first = Tag(pCard[0]).toInt() + 1, second = Tag(pCard[1]).toInt() + 1;
    if (OffersSplit(CardTable[size_t(first)][1], CardTable[size_t(second)][1]))
        cmdSplit->show();
    DealBusy = false;
}

// ---- the player's actions

// Every action starts here: it acts only while the player holds a choice, and takes the
// choice away before its first message pass, so that nothing queued behind it acts too.
bool frmMain::BeginAction()
{
    if (!ActionsOpen)
        return false;
    ActionsOpen = false;
    return true;
}

void frmMain::cmdHit_Click()
{
    // Six cards of 21 leave Stand offered but no seventh place to deal to.
    if (PlayerCount >= 6 || !BeginAction())
        return;
    cmdSplit->hide();
    cmdDouble->hide();
    cmdSurrender->hide();
    DealPlayerCard();
    if (PlayerTotal > 21) {
        EndRoundOnHit(RoundEnd::Bust);
        return;
    }
    if (PlayerCount >= 6 && PlayerTotal < 21) {
        EndRoundOnHit(RoundEnd::SixCardsUnder);
        return;
    }
    if (PlayerCount >= 6) {
        // Six cards of exactly 21: no seventh place exists, so only Stand stays offered.
        cmdHit->hide();
        cmdStand->setFocus();
    }
    ActionsOpen = true;
}

// A bust or six cards under 21 ends the round on the card Hit dealt: the dealer does not play,
// and the stake in play is settled as it stands, at the round's own pay factor.
void frmMain::EndRoundOnHit(RoundEnd end)
{
    Ending e = FixedEnding(end);
    e.payFactor = PayFactor;
    lblMSG->setCaption(e.message);
    lblPtot->show();
    HandsWon += e.won;
    HandsLost += e.lost;
    Settle(e);
    StartCaptions(e.steps);
    cmdDeal->show();
    cmdHit->hide();
    cmdStand->hide();
    cmdDeal->setFocus();
}

void frmMain::cmdStand_Click()
{
    if (BeginAction())
        Stand();
}

void frmMain::Stand()
{
    lblPtot->show();
    cmdSplit->hide();
    cmdDouble->hide();
    cmdSurrender->hide();
    DealerPlay();
}

void frmMain::cmdDouble_Click()
{
    if (!BeginAction())
        return;
    // Hiding the focused Double hands the focus on to Exit before the card is dealt: as in
    // the dealer's turn, no key may reach it mid-round. The settlement enables the window.
    setInputEnabled(false);
    lblPtot->show();
    for (auto* b : {cmdSplit, cmdDouble, cmdSurrender, cmdHit, cmdStand})
        b->hide();
    x2->show();
    DoEvents();
    PayFactor = 2;
    DealPlayerCard();
    DoEvents();
    platform::clock().sleep(DealerPauseMs(CardSpeed));
    Stand();
}

void frmMain::cmdSurrender_Click()
{
    if (!BeginAction())
        return;
    lblPtot->show();
    const Ending e = FixedEnding(RoundEnd::Surrender);
    PayFactor = e.payFactor;
    HandLost();
    lblMSG->setCaption(e.message);
    iDisplay->setPicture(iResult[size_t(e.still)]);
}

// ---- the dealer's turn

void frmMain::DealerPlay()
{
    // Hiding the focused Stand hands the focus on to Exit: an Enter or Space pressed while
    // the dealer draws would close the window in the middle of the round. The settlement
    // enables the window again.
    setInputEnabled(false);
    cmdHit->hide();
    cmdStand->hide();
    lblDtot->show();
    const int q = DealerPauseMs(CardSpeed);
    TurnHoleCard();
    lblDtot->setCaption(QString::number(DealerTotal));
    if (SoundOn) {
        PlaySound(nullptr, platform::SND_PURGE);
        if (Flip)
            PlaySound(&sndFlip, kAsync);
    }
    DoEvents();
    while (DealerDraws(DealerTotal, DealerCount)) {
        platform::clock().sleep(q);
        DealDealerCard(true);
        lblDtot->setCaption(QString::number(DealerTotal));
        DoEvents();
    }
    const Ending e = DealerTurnEnding(PlayerTotal, DealerTotal, PayFactor);
    lblMSG->setCaption(e.message);
    HandsWon += e.won;
    HandsLost += e.lost;
    HandsTied += e.tied;
    Settle(e);
    if (e.steps.empty())
        iDisplay->setPicture(iResult[size_t(e.still)]);
    else
        StartCaptions(e.steps);
}

} // namespace kestrin
