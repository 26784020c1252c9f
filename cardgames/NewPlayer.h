#pragma once
// The player profile window "Kestrin - Game Profile": lists the saved profiles, newest first,
// and saves the game's score and bet as a new profile or over an existing one, making it the
// active profile. The game hands in its Score and Bet globals.
#include "shell/DialogWindow.h"

#include "platform/Clock.h"
#include "platform/Containers.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <cstdint>

namespace cardgames {

class NewPlayer : public shell::DialogWindow {
    Q_OBJECT
public:
    NewPlayer(shell::GameWindow& game, int32_t& score, int32_t& bet);
    ~NewPlayer() override;

    // ---- controls (inside FormBack, in twips)
    platform::PictureBox* Picture1;
    platform::ListBox* List1;
    platform::Frame* Frame1;
    platform::Line* Line1;
    platform::Line* Line2;
    shell::iButtonNF* bScrollUp;
    shell::iButtonNF* bScrollDn;
    platform::Timer* TimerScroll;
    platform::TextBox* Text1;
    platform::Label* Label1;
    platform::Label* lblMSG;
    shell::iButton* cmdOK1;
    shell::iButton* cmdOK2;
    shell::iButton* cmdCancel;

    // ---- the window's variables
    int16_t ProfileCount = 0;
    int16_t ReplaceSlot = 0;
    int32_t ProfileScore = 0;
    int32_t ProfileBet = 0;
    QString ProfileSection;

    void GetPlayers();

    // ---- handlers, in the order a player meets them
    void Text1_Change();
    void Text1_KeyPress(int& KeyAscii);
    void cmdOK1_Click();
    void List1_DblClick();
    void List1_KeyPress(int& KeyAscii);
    void cmdOK2_Click();
    void cmdCancel_Click();
    void bScrollUp_MouseDown(int Button, int Shift, double X, double Y);
    void bScrollUp_MouseMove(int Button, int Shift, double X, double Y);
    void bScrollUp_MouseUp(int Button, int Shift, double X, double Y);
    void bScrollDn_MouseDown(int Button, int Shift, double X, double Y);
    void bScrollDn_MouseMove(int Button, int Shift, double X, double Y);
    void bScrollDn_MouseUp(int Button, int Shift, double X, double Y);
    void TimerScroll_Timer();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    // False when the profile could not be written; then nothing is, and nothing changes.
    bool SaveProfile(int16_t Slot);
    void EntryMode(const QString& message);
    void ScrollPress(const QString& tag, int Button);
    void ScrollMove(const shell::iButtonNF* button, int Button, double X, double Y);
    void ScrollRelease();

    int32_t& m_score;
    int32_t& m_bet;
    bool m_okBusy = false;  // an OK is being settled; input let through by its message box waits
};

} // namespace cardgames
