#pragma once
// Kestrin's game window.
#include "BjMod.h"
#include "Rules.h"

#include "cardgames/CardSettings.h"
#include "cardgames/MyCards.h"

#include "platform/Clock.h"
#include "shell/GameWindow.h"

#include <QByteArray>
#include <array>

namespace kestrin {

using cardgames::MyCards;

class frmMain : public shell::GameWindow {
    Q_OBJECT
public:
    frmMain();

    // ---- the table's controls (inside FormBack, in twips)
    std::array<shell::ImgTrans*, 6> dCard{};   // dCard(0) takes the hole card
    std::array<shell::ImgTrans*, 6> pCard{};
    std::array<shell::ImgTrans*, 5> Split1{};  // further cards of split hand 1
    std::array<shell::ImgTrans*, 5> Split2{};
    shell::ImgTrans* dBJtag = nullptr;
    shell::ImgTrans* pBJtag = nullptr;
    shell::iButton* cmdDeal = nullptr;
    shell::iButton* cmdHit = nullptr;
    shell::iButton* cmdStand = nullptr;
    shell::iButton* cmdDouble = nullptr;
    shell::iButton* cmdSplit = nullptr;
    shell::iButton* cmdSurrender = nullptr;
    shell::iButton* cmdHit1 = nullptr;
    shell::iButton* cmdStand1 = nullptr;
    shell::iButton* cmdHit2 = nullptr;
    shell::iButton* cmdStand2 = nullptr;
    shell::iButton* iButton2 = nullptr;  // statistics
    shell::iButton* iButton1 = nullptr;  // options
    shell::iButton* cmdBetDown = nullptr;
    shell::iButton* cmdBetUp = nullptr;
    platform::Image* iBet = nullptr;
    platform::Image* bOne = nullptr;
    platform::Image* x2 = nullptr;
    platform::Label* lblDtot = nullptr;
    platform::Label* lblPtot = nullptr;
    platform::Label* lblStot1 = nullptr;
    platform::Label* lblStot2 = nullptr;
    platform::Label* lblPayout = nullptr;
    platform::Image* iDisplay = nullptr;
    platform::Label* lblMSG = nullptr;
    platform::Timer* Timer1 = nullptr;
    std::array<platform::Picture, 11> iResult;  // the result captions

    // ---- sounds
    QByteArray sndWin, sndCard, sndShuffle, sndLose, sndCoins, sndFlip, sndPush;
    bool LoadSounds(QString& SoundPath);

    // ---- the round's state
    CardTableArray CardTable{};
    DeckArray CardUsed{};
    std::array<int16_t, 7> PlayerValues{};
    std::array<int16_t, 7> DealerValues{};
    int16_t PlayerCount = 0;
    int16_t DealerCount = 0;
    int16_t PlayerTotal = 0;
    int16_t DealerTotal = 0;
    bool DealBusy = false;
    // The one guard of the action buttons (Hit, Stand, Double, Surrender, Split and the split
    // hands' Hit and Stand). Set while the player holds a choice: the deal sets it as it offers
    // the actions, and an action that hands the player the next choice sets it again. Every
    // action clears it as it begins, and a settled round leaves it clear until the next deal.
    // A click or key that reaches an action button meanwhile (queued behind a card, the
    // dealer's turn or the settlement) does nothing and is not kept: a second click during a
    // Hit card deals no second card.
    bool ActionsOpen = false;
    int32_t DealLeft = 2265;  // the Deal button's Left as laid out
    double PayFactor = 1;
    int32_t HandsInPlay = 0;
    std::array<int16_t, 7> ResultSeq{};    // element 0: number of steps
    std::array<int16_t, 7> ResultDelay{};
    int16_t ResultStep = 0;
    // split hands
    std::array<int16_t, 7> Hand1Values{};
    std::array<int16_t, 7> Hand2Values{};
    int16_t Hand1Count = 0, Hand2Count = 0;
    int16_t Hand1Total = 0, Hand2Total = 0;

    // ---- cards
    int DrawCard();
    void DealDealerCard(bool FaceUp);
    void DealPlayerCard();
    void TurnHoleCard();
    void FillCardTable() { kestrin::FillCardTable(CardTable); }

    // ---- the round, in the order a player meets it
    void ClearTable();
    void cmdDeal_Click();
    void cmdHit_Click();
    void cmdStand_Click();
    void cmdDouble_Click();
    void cmdSurrender_Click();
    void DealerPlay();
    void cmdSplit_Click();
    void cmdHit1_Click();
    void cmdStand1_Click();
    void cmdHit2_Click();
    void cmdStand2_Click();

    // ---- settlement, captions, bet
    void HandWon();
    void HandLost();
    void HandPush();
    void DispCaption(int16_t Index);
    void Timer1_Timer();
    void cmdBetUp_Click();
    void cmdBetDown_Click();
    void ShowBet();

private:
    bool BeginAction();
    void EndRoundOnHit(RoundEnd end);
    void Stand();
    void StartCaptions(const std::vector<CaptionStep>& steps);
    void Settle(const Ending& e);
    void EndHand1();
    void Stand2();
    void DealerPlaySplit();
    void SettleSplitHands();

    // ---- window life
public:
    // The options section: each option with its load copy; the unload writes back only what differs.
    cardgames::CardSettings Settings;
    std::vector<cardgames::OptionKey> OptionKeys();
    void iButton1_Click();  // options
    void iButton2_Click();  // statistics
    // The window menu's "Player Profile..." item: the profile window; the title strip then
    // names the active profile.
    void PlayerProfile_Click();
    // Make the options and statistics windows afresh for each opening (tests put stand-ins
    // here); a window returned empty opens nothing.
    static std::function<std::unique_ptr<platform::Form>(frmMain&)> newOptionWindow;
    static std::function<std::unique_ptr<platform::Form>(frmMain&)> newStatsWindow;
protected:
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
private:
    void SavePlayerScore();
    // ---- end of window life

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};

} // namespace kestrin
