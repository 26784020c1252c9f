#pragma once
// Drawton's game window.
#include "DrawtonMod.h"
#include "Rules.h"

#include "cardgames/CardSettings.h"
#include "cardgames/MyCards.h"
#include "shell/BetButtons.h"
#include "shell/GameWindow.h"

#include "platform/Clock.h"

#include <QByteArray>
#include <array>
#include <functional>
#include <memory>

namespace drawton {

using cardgames::MyCards;

class frmMain : public shell::GameWindow {
    Q_OBJECT
public:
    frmMain();

    // ---- the table's controls (inside FormBack); element i - 1 is the design's element i
    std::array<shell::ImgTrans*, 5> dCard{};
    std::array<shell::ImgTrans*, 5> iHold{};
    std::array<platform::Image*, 5> kLabel{};
    shell::iButton* cmdDeal = nullptr;
    shell::iButton* cmdDraw = nullptr;
    shell::BetButtons* bet = nullptr;
    shell::iButton* cmdBetUp = nullptr;
    shell::iButton* cmdBetDown = nullptr;
    shell::iButton* iButton3 = nullptr;  // payoff table
    shell::iButton* iButton2 = nullptr;  // statistics
    shell::iButton* iButton1 = nullptr;  // options
    platform::Label* lblInfo = nullptr;
    platform::Label* lblWL = nullptr;
    platform::Image* iDisplay = nullptr;
    platform::Image* iBet = nullptr;
    platform::Timer* Timer1 = nullptr;
    std::array<platform::Picture, 10> iResult;  // the result captions by payoff row

    // ---- sounds
    QByteArray sndWin, sndCard, sndShuffle, sndLose, sndCoin, sndCoins;
    bool LoadSounds(QString& SoundPath);

    // ---- the hand's state
    CardTableArray CardTable{};
    DeckArray CardUsed{};
    bool DealBusy = false;
    int32_t DealLeft = 2910;  // the Deal button's Left as laid out

    // ---- deal, hold and draw, in the order a player meets them
    int DealCard();
    void ShowCardLabels(const bool& Boolie);
    void cmdDeal_Click();
    void DCard_Click(int Index);  // 1 to 5
    void cmdDraw_Click();

    // ---- the result
    void PlayPayoffSounds(int32_t Payoff);
    void DispCaption(int16_t Index);
    void Timer1_Timer();

    // ---- the bet
    void cmdBetDown_Click() { bet->cmdBetDown_Click(); }
    void cmdBetUp_Click() { bet->cmdBetUp_Click(); }

    // ---- window life
    // The options section: each option with its load copy; the unload writes back only what differs.
    cardgames::CardSettings Settings;
    std::vector<cardgames::OptionKey> OptionKeys();
    void iButton1_Click();  // options
    void iButton2_Click();  // statistics
    void iButton3_Click();  // payoff table
    // Make the options and statistics windows afresh for each opening (the statistics window
    // shows the view DispMode names); tests put stand-ins here.
    static std::function<std::unique_ptr<platform::Form>(frmMain&)> newOptionWindow;
    static std::function<std::unique_ptr<platform::Form>(frmMain&)> newStatsWindow;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& cancel) override;

private:
    void SettleHand(const HandValue& hand);
    void ShowDispWindow(int16_t mode);
    void SavePlayerScore();
};

} // namespace drawton
