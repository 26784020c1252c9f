// Kestrin's game window from Play to exit: the load, the hot keys, the statistics at exit,
// the unload with its settings write-back, and the options and statistics buttons.
#include "frmMain.h"

#include "Dialogs.h"
#include "cardgames/NewPlayer.h"
#include "cardgames/frmDisp.h"
#include "cardgames/frmOption.h"

#include "shell/AppFocusHook.h"
#include "shell/GameLife.h"
#include "shell/Globals.h"
#include "shell/ProfileKeys.h"
#include "shell/modMutex.h"

#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/SoundPlayer.h"

namespace kestrin {

using platform::vbCtrlMask;

std::function<std::unique_ptr<platform::Form>(frmMain&)> frmMain::newOptionWindow =
    [](frmMain& w) -> std::unique_ptr<platform::Form> { return std::make_unique<cardgames::frmOption>(w, Dialogs()); };
std::function<std::unique_ptr<platform::Form>(frmMain&)> frmMain::newStatsWindow =
    [](frmMain& w) -> std::unique_ptr<platform::Form> { return std::make_unique<cardgames::frmDisp>(w, Dialogs()); };

namespace {

// The control's own Visible flag, whether or not the window is on the screen yet.
bool visible(const QWidget* w) { return w->isVisibleTo(w->window()); }

// VB key codes of the hot keys.
enum : int {
    kH = 72, kS = 83,
    kPad1 = 97, kPad2 = 98, kPad3 = 99, kPad4 = 100, kPad6 = 102, kPad8 = 104,
};

} // namespace

void frmMain::Form_Load()
{
    const QDateTime loadStart = shell::OpenGameLoad(*this);
    kestrin::AppPath = shell::GameWindow::AppPath;

    // Sounds; the switch is shown from the design on in any case.
    if (platform::waveOutGetNumDevs() >= 1) {
        if (LoadSounds(kestrin::AppPath)) {
            cmdSound->show();
            imgAudio->show();
        }
    }

    // The player label's bottom edge 20 pixels below the window's top.
    platform::vbSetTop(tbPlayer, 20 - platform::vbHeight(tbPlayer));

    // iNum(10): the second digit of a bet of 10.
    if (iNum.size() < 11)
        iNum.resize(11);
    iNum[10] = iNum[0];

    Bet = 2;
    Score = 0;
    shell::PlayerSection = QStringLiteral("SETTINGS");
    shell::PlayerNumber = 0;

    Timer1->setEnabled(false);
    iDisplay->setPicture(platform::Picture());

    // The score: a single 0.
    ShowScore(Score);

    // The bet.
    iBet->setPicture(iNum[size_t(Bet)]);
    bOne->setPicture(iNum[1]);
    bOne->setVisible(Bet == 10);

    // Frame (caption removed, size from FormBack, rounded, centred) and focus hook.
    ChromeLoad();
    lblPayout->setCaption(QString());

    // Kestrin's picture set: faces, the two backs and the blank that clears a place.
    MyCards.Load({.hiLite = false, .blank = true});

    // The split hands' further cards stand level with the first card of their hand.
    for (int i = 0; i < 5; ++i) {
        platform::vbSetTop(Split1[size_t(i)], platform::vbTop(pCard[0]));
        platform::vbSetTop(Split2[size_t(i)], platform::vbTop(pCard[0]));
    }

    lblStot1->setCaption(QString());
    lblStot2->setCaption(QString());
    pBJtag->setPicture(dBJtag->Picture());
    FillCardTable();
    ClearTable();
    DealLeft = int32_t(platform::vbLeft(cmdDeal));

    platform::DoEvents();

    // Options, their load copies, and the back design.
    Settings.Read();
    Settings.TakeLoadCopies();
    if (CardBack != 1)
        CardBack = 0;

    imgAudio->setPicture(SoundOn ? SoundY : SoundN);

    // Totals as wide as their card places.
    platform::vbSetWidth(lblPtot, platform::vbWidth(pCard[0]));
    platform::vbSetWidth(lblDtot, platform::vbWidth(dCard[0]));
    platform::vbSetWidth(lblStot1, platform::vbWidth(Split1[0]));
    platform::vbSetWidth(lblStot2, platform::vbWidth(Split2[0]));

    connect(iButton1, &shell::iButton::Click, this, &frmMain::iButton1_Click, Qt::UniqueConnection);
    connect(iButton2, &shell::iButton::Click, this, &frmMain::iButton2_Click, Qt::UniqueConnection);
    AddSystemMenuItem(QStringLiteral("&Player Profile..."), [this] { PlayerProfile_Click(); });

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
        {"PlayerFirst", "True", &PlayerFirst},
        {"ShowCardSums", "True", &ShowCardSums},
        {"StatsOnExit", "False", &StatsOnExit},
        {"Flip", "True", &Flip},
        {"CoinPayoff", "True", &CoinPayoff},
    };
}

void frmMain::Form_KeyDown(int& KeyCode, int Shift)
{
    if (KeyLatch)
        return;

    // Ctrl alone between rounds: the bet keys, which repeat while held.
    if (Shift == vbCtrlMask && visible(cmdDeal)) {
        switch (KeyCode) {
        case platform::kKeyLeft:
        case platform::kKeyDown:
        case kPad2:
        case kPad4:
            if (visible(cmdBetDown))
                cmdBetDown_Click();
            break;
        case platform::kKeyUp:
        case platform::kKeyRight:
        case kPad6:
        case kPad8:
            if (visible(cmdBetUp))
                cmdBetUp_Click();
            break;
        default:
            break;
        }
        return;
    }

    // Every other key acts once per press and only moves the focus (or switches sound).
    KeyLatch = true;
    switch (KeyCode) {
    case kH:
    case kPad4:
        if (visible(cmdHit))
            cmdHit->setFocus();
        else if (visible(cmdHit1))
            cmdHit1->setFocus();
        else if (visible(cmdHit2))
            cmdHit2->setFocus();
        break;
    case kS:
    case kPad6:
        if (visible(cmdStand))
            cmdStand->setFocus();
        else if (visible(cmdStand1))
            cmdStand1->setFocus();
        else if (visible(cmdStand2))
            cmdStand2->setFocus();
        break;
    case kPad1:
        if (visible(cmdDouble))
            cmdDouble->setFocus();
        break;
    case kPad2:
        if (visible(cmdSplit))
            cmdSplit->setFocus();
        break;
    case kPad3:
        if (visible(cmdSurrender))
            cmdSurrender->setFocus();
        break;
    case platform::kKeyF12:
        if (Shift == 0)
            cmdSound_Click();
        break;
    default:
        break;
    }
}

void frmMain::Form_QueryUnload(int&, int UnloadMode)
{
    const bool closedByPlayer = UnloadMode == platform::vbFormControlMenu || UnloadMode == platform::vbFormCode;
    if (StatsOnExit && closedByPlayer && HandsPlayed >= 1) {
        DispMode = 2;
        std::unique_ptr<platform::Form> frmDisp = newStatsWindow ? newStatsWindow(*this) : nullptr;
        if (frmDisp)
            ShowFormModal(frmDisp);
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

void frmMain::iButton1_Click()
{
    std::unique_ptr<platform::Form> frmOption = newOptionWindow ? newOptionWindow(*this) : nullptr;
    if (frmOption)
        ShowFormModal(frmOption);
}

void frmMain::iButton2_Click()
{
    DispMode = 2;
    std::unique_ptr<platform::Form> frmDisp = newStatsWindow ? newStatsWindow(*this) : nullptr;
    if (frmDisp)
        ShowFormModal(frmDisp);
}

void frmMain::PlayerProfile_Click()
{
    std::unique_ptr<platform::Form> profile = std::make_unique<cardgames::NewPlayer>(*this, Score, Bet);
    ShowFormModal(profile);
    if (shell::PlayerNumber != 0) {
        tbPlayer->setCaption(shell::PlayerName);
        platform::vbSetTop(tbPlayer, 20 - platform::vbHeight(tbPlayer));
    }
}

} // namespace kestrin
