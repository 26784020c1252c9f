// Split hands: the pair becomes two hands played one after the other with their own small
// Hit and Stand buttons; the dealer plays once and one settlement pays the net result.
#include "frmMain.h"

#include "platform/Runtime.h"
#include "platform/SoundPlayer.h"

namespace kestrin {

using platform::DoEvents;
using platform::PlaySound;

void frmMain::cmdSplit_Click()
{
    if (!BeginAction())
        return;
    x2->show();
    HandsInPlay = 2;
    SplitCount += 1;
    if (ShowCardSums) {
        lblStot1->show();
        lblStot2->show();
    }
    pCard[3]->setPicture(pCard[1]->Picture());
    pCard[1]->setPicture({});
    platform::vbSetLeft(lblStot1, platform::vbLeft(pCard[0]));
    platform::vbSetLeft(lblStot2, platform::vbLeft(pCard[3]));
    lblStot1->setCaption(QString::number(PlayerValues[0]));
    lblPtot->setCaption({});
    for (auto* c : Split1) {
        c->setPicture({});
        c->show();
    }
    for (auto* c : Split2) {
        c->setPicture({});
        c->show();
    }
    Hand1Values = {};
    Hand2Values = {};
    Hand1Values[0] = PlayerValues[0];
    Hand2Values[0] = PlayerValues[1];
    Hand1Count = Hand2Count = 1;
    Hand1Total = Hand2Total = 0;
    cmdHit1->show();
    cmdHit1->setFocus();
    for (auto* b : {cmdHit, cmdStand, cmdSplit, cmdDouble, cmdSurrender})
        b->hide();
    ActionsOpen = true;
}

// One more card on a split hand: its place in the fan, its value, its total and label.
static void HitSplitHand(frmMain& w, std::array<shell::ImgTrans*, 5>& places, std::array<int16_t, 7>& values,
                         int16_t& count, int16_t& total, platform::Label* label, shell::iButton* stand)
{
    const int n = w.DrawCard();
    shell::ImgTrans* place = places[size_t(count - 1)];
    place->setPicture(MyCards.Face(n - 1));
    place->Refresh();
    values[size_t(count)] = w.CardTable[size_t(n)][2];
    total = int16_t(HandTotal(std::span(values).first(size_t(count) + 1)));
    label->setCaption(QString::number(total));
    platform::vbSetLeft(label, platform::vbLeft(place));
    count += 1;
    stand->show();
}

void frmMain::cmdHit1_Click()
{
    if (!BeginAction())
        return;
    HitSplitHand(*this, Split1, Hand1Values, Hand1Count, Hand1Total, lblStot1, cmdStand1);
    if (Hand1Total > 21) {
        lblMSG->setCaption("Bust.  Hand 1 loses.");
        EndHand1();
    } else if (Hand1Count >= 6) {
        EndHand1();
    }
    ActionsOpen = true;
}

void frmMain::cmdStand1_Click()
{
    if (!BeginAction())
        return;
    EndHand1();
    ActionsOpen = true;
}

void frmMain::EndHand1()
{
    lblStot1->show();
    cmdHit2->show();
    cmdHit1->hide();
    cmdStand1->hide();
    lblStot2->setCaption(QString::number(PlayerValues[1]));
    cmdHit2->setFocus();
}

void frmMain::cmdHit2_Click()
{
    if (!BeginAction())
        return;
    HitSplitHand(*this, Split2, Hand2Values, Hand2Count, Hand2Total, lblStot2, cmdStand2);
    if (Hand2Total > 21) {
        lblMSG->setCaption("Bust.  Hand 2 loses.");
        Stand2();
        // The settlement's last message pass may already have run a Deal clicked just after
        // its sounds; that new round's buttons stay as its deal left them.
        if (HandsInPlay == 0) {
            cmdDeal->show();
            cmdDeal->setFocus();
            cmdHit2->hide();
            cmdStand2->hide();
        }
    } else if (Hand2Count >= 6) {
        Stand2();
    } else {
        ActionsOpen = true;
    }
}

void frmMain::cmdStand2_Click()
{
    if (BeginAction())
        Stand2();
}

void frmMain::Stand2()
{
    lblStot2->show();
    DoEvents();
    if (Hand1Total > 21 && Hand2Total > 21)
        SettleSplitHands();
    else
        DealerPlaySplit();
}

void frmMain::DealerPlaySplit()
{
    setInputEnabled(false);  // as after an ordinary stand: no key reaches Exit while the dealer draws
    cmdHit2->hide();
    cmdStand2->hide();
    lblDtot->show();
    const int q = DealerPauseMs(CardSpeed);
    platform::clock().sleep(200);
    TurnHoleCard();
    lblDtot->setCaption(QString::number(DealerTotal));
    if (SoundOn) {
        PlaySound(nullptr, platform::SND_PURGE);
        if (Flip)
            PlaySound(&sndFlip, platform::SND_ASYNC | platform::SND_NODEFAULT | platform::SND_MEMORY);
    }
    for (;;) {
        DoEvents();
        if (!DealerDraws(DealerTotal, DealerCount))
            break;
        platform::clock().sleep(q);
        DealDealerCard(true);
        lblDtot->setCaption(QString::number(DealerTotal));
    }
    SettleSplitHands();
}

void frmMain::SettleSplitHands()
{
    const Ending e = SplitEnding(Hand1Total, Hand1Count, Hand2Total, Hand2Count, DealerTotal);
    if (DealerTotal <= 21)
        lblMSG->setCaption({});
    lblMSG->setCaption(e.message);
    HandsWon += e.won;
    HandsLost += e.lost;
    HandsTied += e.tied;
    Settle(e);
    StartCaptions(e.steps);
    cmdDeal->show();
    cmdDeal->setFocus();
    DoEvents();
}

} // namespace kestrin
