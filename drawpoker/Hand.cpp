// A hand of Drawton as the player meets it: the deal, holding cards, the draw.
#include "frmMain.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SoundPlayer.h"

namespace drawton {

using platform::DoEvents;
using platform::PlaySound;

namespace {
constexpr unsigned kAsync = platform::SND_ASYNC | platform::SND_NODEFAULT | platform::SND_MEMORY;
constexpr int kOutOfSight = -10000;  // twips: where the button that waits its turn stands

// The control's own Visible flag, whether or not the window is on the screen.
bool visible(const QWidget* w) { return w->isVisibleTo(w->window()); }
} // namespace

int frmMain::DealCard() { return DrawFromDeck(CardUsed); }

void frmMain::ShowCardLabels(const bool& Boolie)
{
    for (auto* k : kLabel)
        k->setVisible(Boolie);
}

// ---- the deal

void frmMain::cmdDeal_Click()
{
    if (DealBusy)
        return;
    DealBusy = true;

    // The focus passes to Draw, parked out of sight, before Deal goes.
    lblInfo->setCaption(QString());
    platform::vbSetLeft(cmdDraw, kOutOfSight);
    cmdDraw->show();
    cmdDraw->setFocus();
    cmdDeal->hide();
    setInputEnabled(false);
    DoEvents();

    if (SoundOn && Flip)
        PlaySound(&sndShuffle, kAsync);
    if (!visible(dCard[0])) {
        for (auto* c : dCard)
            c->show();
        DoEvents();
    }
    CardUsed = {};
    cmdBetUp->hide();
    cmdBetDown->hide();
    const int pause = CardPauseMs(CardSpeed);

    // The previous result goes.
    iDisplay->setPicture(platform::Picture());
    lblWL->setCaption(QString());
    Timer1->setEnabled(false);

    for (auto* c : dCard)
        c->setPicture(MyCards.CardBack(CardBack));
    Refresh();
    platform::clock().sleep(222);
    if (SoundOn)
        PlaySound(nullptr, platform::SND_PURGE);

    // A sub-second seed: two hands dealt within the same second must not repeat.
    platform::random().Randomize();
    for (auto* c : dCard)
        setTag(c, QString::number(DealCard() - 1));
    for (auto* c : dCard) {
        platform::clock().sleep(pause);
        if (SoundOn && Flip)
            PlaySound(&sndCard, kAsync);
        c->setPicture(MyCards.Face(Tag(c).toInt()));
        c->Refresh();
    }

    lblInfo->setCaption(QStringLiteral("Click on the cards you wish to keep or hold.\r\n"
                                       "Click on held cards to release hold.\r\n"
                                       "Click DRAW to draw new cards for the ones not held."));
    platform::vbSetLeft(cmdDraw, DealLeft);
    DoEvents();
    if (CardLabels)
        ShowCardLabels(true);
    DealBusy = false;
    setInputEnabled(true);
}

// ---- holding

void frmMain::DCard_Click(int Index)
{
    if (!visible(cmdDraw) || DealBusy)
        return;  // holds only in the hold phase, not while Draw waits out of sight
    shell::ImgTrans* const card = dCard[size_t(Index - 1)];
    const int i = Tag(card).toInt();
    if (iHold[size_t(Index - 1)]->isHidden()) {
        card->setPicture(MyCards.HiLite(i));
        iHold[size_t(Index - 1)]->show();
    } else {
        card->setPicture(MyCards.Face(i));
        iHold[size_t(Index - 1)]->hide();
    }
}

void frmMain::Form_KeyPress(int& KeyAscii)
{
    if (visible(cmdDraw) && KeyAscii >= '1' && KeyAscii <= '5')
        DCard_Click(KeyAscii - '0');
}

// ---- the draw: the cards not held are replaced, then the hand is settled

void frmMain::cmdDraw_Click()
{
    if (DealBusy)
        return;
    DealBusy = true;

    lblInfo->setCaption(QString());
    platform::vbSetLeft(cmdDeal, kOutOfSight);
    cmdDeal->show();
    cmdDeal->setFocus();
    cmdDraw->hide();
    setInputEnabled(false);
    DoEvents();
    const int pause = CardPauseMs(CardSpeed);

    int lastToReplace = 0;
    for (int i = 1; i <= 5; ++i) {
        auto* c = dCard[size_t(i - 1)];
        if (iHold[size_t(i - 1)]->isHidden()) {
            setTag(c, QString());
            c->setPicture(MyCards.CardBack(CardBack));
            lastToReplace = i;
        } else {
            c->setPicture(MyCards.Face(Tag(c).toInt()));
            iHold[size_t(i - 1)]->hide();
        }
        c->Refresh();
    }
    platform::clock().sleep(200);

    for (int j = 1; j <= 5; ++j) {
        auto* c = dCard[size_t(j - 1)];
        if (Tag(c).isEmpty()) {
            platform::clock().sleep(pause);
            if (SoundOn && Flip)
                PlaySound(&sndCard, j == lastToReplace ? platform::SND_MEMORY : kAsync);
            setTag(c, QString::number(DealCard() - 1));
            c->setPicture(MyCards.Face(Tag(c).toInt()));
        }
        iHold[size_t(j - 1)]->hide();
        c->Refresh();
        if (j == lastToReplace)
            platform::clock().sleep(100);
    }

    std::array<int, 5> cards{};
    for (int k = 0; k < 5; ++k)
        cards[size_t(k)] = Tag(dCard[size_t(k)]).toInt() + 1;
    SettleHand(EvaluateHand(cards));
}

} // namespace drawton
