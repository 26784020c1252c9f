#pragma once
// Tumbra's game window: the craps table.
#include "shell/BetButtons.h"
#include "shell/ProfileKeys.h"

#include "shell/GameWindow.h"
#include "shell/SkinnedOption.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <vector>

namespace tumbra {

class frmMain : public shell::GameWindow {
    Q_OBJECT
public:
    frmMain();

    // ---- the game's state
    int16_t Bet = 1;       // 1 to 5; a game stakes Bet x 10 points
    int32_t Score = 0;
    bool RollBusy = false;
    bool PassBet = true;   // True Pass, False Don't Pass
    int16_t Point = 0;
    int16_t RollCount = 0; // 0 between games: the next roll is the come-out roll
    std::array<int16_t, 3> Dice{};  // entries 1 and 2
    bool SoundOnAtLoad = false;
    bool AutoRollOn = false;
    bool AutoRollAtLoad = false;
    QByteArray sndWin, sndLose, sndDice, sndTick;

    // ---- the table's controls
    shell::iButton* cmdPlay;
    shell::BetButtons* bet;
    shell::iButton* cmdBetUp;
    shell::iButton* cmdBetDown;
    shell::CheckBox* cAuto;
    platform::Image* ckAuto;
    platform::Label* lblAuto;
    shell::SkinnedOption* autoRoll;
    platform::Image* iBet;
    platform::Image* iBet0;
    platform::Label* Msg;
    platform::Label* lblOdds;
    platform::Label* lblRoll;
    shell::ImgTrans* PointFrame;
    platform::Label* PointLabel1;
    platform::Label* PointLabel2;
    std::array<platform::Image*, 3> PointDie{};  // entries 1 and 2
    std::array<platform::Image*, 3> PLAYER{};    // entries 1 and 2
    shell::ImgTrans* DieTotal1;
    shell::ImgTrans* DieTotal21;
    shell::ImgTrans* DieTotal22;
    shell::ImgTrans* iWinner;
    shell::ImgTrans* iLoser;
    platform::Image* bPass;
    platform::Image* bDontPass;

    // ---- hidden picture stores
    std::array<platform::Picture, 7> DIE;   // entries 1 to 6, 32 x 32
    std::array<platform::Picture, 7> sDie;  // entries 1 to 6, 16 x 16
    std::array<platform::Picture, 10> gNum; // small total digits
    std::array<platform::Picture, 3> iPass, iDontPass;  // 0 open, 1 chosen, 2 locked
    std::array<platform::Picture, 2> chkO;  // check box off, on

    // ---- the roll
    void cmdPlay_Click();
    void Winner();
    void Loser();
    void NewGame();
    void DisplayDieTotal(int16_t DieTot);
    void PointDisplay(bool ShowIt);

    // ---- bet, boxes and the auto-roll switch
    void cmdBetUp_Click() { bet->cmdBetUp_Click(); }
    void cmdBetDown_Click() { bet->cmdBetDown_Click(); }
    void bPass_Click();
    void bDontPass_Click();
    void cAuto_Click();
    // The switch's other handlers by name; the skinned option runs the same steps on its own.
    void ckAuto_Click() { autoRoll->Toggle(); }
    void lblAuto_Click() { autoRoll->Toggle(); }
    void cAuto_GotFocus() { ToggleFocus(lblAuto); }
    void cAuto_LostFocus() { ToggleFocus(lblAuto); }
    void ToggleFocus(platform::Label* fCtl) { shell::ToggleFocus(fCtl); }

    bool LoadSounds(QString& SoundPath);

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    // One pass of the roll sequence; true when auto-roll asks for another roll.
    bool RollOnce();
    void ComeOutRoll(int16_t total);
    // True when the game stays open and auto-roll wants the next roll.
    bool PointRoll(int16_t total);
    void SavePlayerScore() { shell::SavePlayerScore(Score, Bet); }
    bool AutoRollSwitchOn() const { return cAuto->Value() == 1; }
};

} // namespace tumbra
