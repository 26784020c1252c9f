// Drawton's game window from Play to exit: the load, the hot keys, the options, statistics and
// payoff buttons, the statistics at exit and the unload with its settings write-back.
#include "frmMain.h"

#include "Dialogs.h"
#include "cardgames/frmDisp.h"
#include "cardgames/frmOption.h"

#include "shell/GameLife.h"
#include "shell/Globals.h"
#include "shell/ProfileKeys.h"
#include "shell/modMutex.h"

#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/SoundPlayer.h"

namespace drawton {

std::function<std::unique_ptr<platform::Form>(frmMain&)> frmMain::newOptionWindow =
    [](frmMain& w) -> std::unique_ptr<platform::Form> { return std::make_unique<cardgames::frmOption>(w, Dialogs()); };
std::function<std::unique_ptr<platform::Form>(frmMain&)> frmMain::newStatsWindow =
    [](frmMain& w) -> std::unique_ptr<platform::Form> { return std::make_unique<cardgames::frmDisp>(w, Dialogs()); };

namespace {
bool visible(const QWidget* w) { return w->isVisibleTo(w->window()); }
} // namespace

void frmMain::Form_Load()
{
    const QDateTime loadStart = shell::OpenGameLoad(*this);
    drawton::AppPath = shell::GameWindow::AppPath;

    // Sounds; the switch is shown from the design on in any case.
    if (platform::waveOutGetNumDevs() >= 1) {
        if (LoadSounds(drawton::AppPath)) {
            cmdSound->show();
            imgAudio->show();
        }
    }

    // The player label's bottom edge 20 pixels below the window's top.
    platform::vbSetTop(tbPlayer, 20 - platform::vbHeight(tbPlayer));

    Bet = 1;
    Score = 0;
    shell::PlayerSection = QStringLiteral("SETTINGS");
    shell::PlayerNumber = 0;

    for (int i = 1; i < 5; ++i)
        iHold[size_t(i)]->setPicture(iHold[0]->Picture());
    ShowScore(Score);
    bet->ShowBet();

    // Frame (caption removed, size from FormBack, rounded, centred); Draw on Deal's place.
    ChromeLoad();
    platform::vbMove(cmdDraw, platform::vbLeft(cmdDeal), platform::vbTop(cmdDeal));
    lblInfo->setCaption(QStringLiteral("Jacks or better to win.\r\nClick DEAL to deal hand."));
    lblWL->setCaption(QString());

    // Drawton's picture set: faces, the cyan faces of held cards and the two backs.
    MyCards.Load({.hiLite = true, .blank = false});
    FillCardTable(CardTable);
    DealLeft = int32_t(platform::vbLeft(cmdDeal));

    platform::DoEvents();

    // Options, their load copies, and the back design.
    Settings.Read();
    Settings.TakeLoadCopies();
    imgAudio->setPicture(SoundOn ? SoundY : SoundN);
    if (CardBack != 1)
        CardBack = 0;
    for (auto* c : dCard)
        c->setPicture(MyCards.CardBack(CardBack));

    // The wait, the start window away, the table on the screen.
    shell::FinishGameLoad(*this, loadStart);
}

// The settings keys in the order they are read and written back.
std::vector<cardgames::OptionKey> frmMain::OptionKeys()
{
    return {
        {"Audio", "True", &SoundOn},
        {"CardSpeed", "1", &CardSpeed},
        {"CardBack", "0", &CardBack},
        {"CardLabels", "True", &CardLabels},
        {"FlashLED", "True", &FlashLED},
        {"StatsOnExit", "False", &StatsOnExit},
        {"Flip", "True", &Flip},
        {"CoinPayoff", "True", &CoinPayoff},
    };
}

// Ctrl alone with an arrow or numeric-pad key works the bet buttons while they show (and
// repeats while held); F12 switches the sound once per press.
void frmMain::Form_KeyDown(int& KeyCode, int Shift)
{
    if (bet->BetKeyDown(KeyCode, Shift))
        return;
    if (Shift == 0 && KeyCode == platform::kKeyF12 && !KeyLatch) {
        KeyLatch = true;
        cmdSound_Click();
    }
}

// ---- the service buttons

void frmMain::iButton1_Click()
{
    std::unique_ptr<platform::Form> frmOption = newOptionWindow ? newOptionWindow(*this) : nullptr;
    if (frmOption)
        ShowFormModal(frmOption);
    // A hand waiting for its draw shows or hides its key labels as the option now says.
    if (visible(cmdDraw))
        ShowCardLabels(CardLabels);
}

void frmMain::ShowDispWindow(int16_t mode)
{
    DispMode = mode;
    std::unique_ptr<platform::Form> frmDisp = newStatsWindow ? newStatsWindow(*this) : nullptr;
    if (frmDisp)
        ShowFormModal(frmDisp);
}

void frmMain::iButton2_Click() { ShowDispWindow(2); }
void frmMain::iButton3_Click() { ShowDispWindow(1); }

// ---- closing

void frmMain::Form_QueryUnload(int&, int UnloadMode)
{
    const bool closedByPlayer = UnloadMode == platform::vbFormControlMenu || UnloadMode == platform::vbFormCode;
    if (StatsOnExit && closedByPlayer && HandsPlayed >= 1) {
        Timer1->setEnabled(false);  // the caption stops flashing behind the statistics
        ShowDispWindow(2);
    }
}

void frmMain::Form_Unload(int&)
{
    Timer1->setEnabled(false);
    shell::ReleaseAppMutex(shell::AppMutex);
    SavePlayerScore();
    Settings.WriteChanged();
    MyCards.Unload();
    shell::CloseGameWindow(*this);
}

void frmMain::SavePlayerScore() { shell::SavePlayerScore(Score, Bet); }

} // namespace drawton
