// Tumbra's game window: the design of the table, then the game in the order a player meets
// it (load, the bet, the roll, the boxes, the auto-roll switch, keys, unload).
#include "frmMain.h"

#include "shell/MaximumTotal.h"

#include "Rules.h"

#include "shell/AppFocusHook.h"
#include "shell/GameLife.h"
#include "shell/Globals.h"
#include "shell/OptionText.h"
#include "shell/SoundImages.h"
#include "shell/iniFileModule.h"
#include "shell/modMutex.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SoundPlayer.h"

#include <QEvent>

namespace tumbra {

using platform::Picture;

namespace {

constexpr uint32_t kNavy = 0x800000;
// ImgTrans pictures of the table are transparent where they are magenta.
constexpr uint32_t kTableMask = 0x00FF00FF;
// The dice and the Roll button share one vertical axis (twips in FormBack).
constexpr double kTableAxis = 3817.5;

// The control's own Visible flag, whether or not the window is on the screen yet.
bool visible(const QWidget* w) { return w->isVisibleTo(w->window()); }

// A centred label sized to its text keeps its centre on the table's axis as its text changes.
class KeepOnAxis : public QObject {
public:
    using QObject::QObject;
    // On every resize, including the auto-size after a caption change, the left edge is set to the
    // axis minus half the width: a 1000-twip label moves to 3317.5. Returning false lets the
    // resize carry on as usual.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) {
            auto* w = static_cast<QWidget*>(o);
            platform::vbSetLeft(w, kTableAxis - platform::vbWidth(w) / 2);
        }
        return false;
    }
};

platform::Label* makeLabel(QWidget* in, const QString& name, double points, bool bold)
{
    auto* l = new platform::Label(in, name);
    l->setFontVb(QStringLiteral("Arial"), points, bold);
    l->setForeColor(kNavy);
    return l;
}

shell::ImgTrans* makeImgTrans(QWidget* in, const QString& name, double x, double y, double w, double h)
{
    auto* t = new shell::ImgTrans(in, name);
    t->setMaskColor(kTableMask);
    platform::vbPlace(t, x, y, w, h);
    return t;
}

enum : int { kD = 68, kP = 80, kPad4 = 100, kPad6 = 102 };

} // namespace

// ---- design

frmMain::frmMain() : shell::GameWindow(shell::tumbraFrame())
{
    QWidget* back = FormBack;

    // Hidden picture stores.
    for (int i = 1; i <= 6; ++i) {
        // Index 0 of DIE and sDie stays empty, so a die value from 1 to 6 indexes its picture
        // directly.
        DIE[size_t(i)] = Picture::load(QStringLiteral("tumbra/die%1").arg(i), QStringLiteral("DIE(%1)").arg(i));
        sDie[size_t(i)] = Picture::load(QStringLiteral("tumbra/sdie%1").arg(i), QStringLiteral("sDie(%1)").arg(i));
    }
    // gNum holds the digits 0 to 9 for the total display; totals of 10 to 12 use DieTotal21 as the
    // tens digit.
    for (int i = 0; i <= 9; ++i)
        gNum[size_t(i)] = Picture::load(QStringLiteral("tumbra/total_%1").arg(i), QStringLiteral("gNum(%1)").arg(i));
    for (int i = 0; i <= 2; ++i) {
        // Index 0 is the unchosen box, 1 the chosen box, and 2 the chosen box locked by the first
        // point roll.
        iPass[size_t(i)] = Picture::load(QStringLiteral("tumbra/pass_%1").arg(i), QStringLiteral("iPass(%1)").arg(i));
        iDontPass[size_t(i)] =
            Picture::load(QStringLiteral("tumbra/dontpass_%1").arg(i), QStringLiteral("iDontPass(%1)").arg(i));
    }
    chkO[0] = Picture::load("shell/check_0", "chkO(0)");
    chkO[1] = Picture::load("shell/check_1", "chkO(1)");

    // The point display.
    PointFrame = makeImgTrans(back, "PointFrame", 270, 1080, 1680, 1575);
    PointFrame->setPicture(Picture::load("tumbra/pointframe"));
    PointLabel1 = makeLabel(back, "PointLabel1", 9.75, true);
    PointLabel1->setAlignmentVb(2);
    platform::vbPlace(PointLabel1, 300, 1320, 1605, 345);
    PointLabel1->setCaption(QStringLiteral("Point"));
    PointLabel2 = makeLabel(back, "PointLabel2", 14.25, true);
    PointLabel2->setAlignmentVb(2);
    platform::vbPlace(PointLabel2, 300, 1980, 1605, 405);
    for (int i = 1; i <= 2; ++i) {
        PointDie[size_t(i)] = new platform::Image(back, QStringLiteral("PointDie(%1)").arg(i));
        platform::vbPlace(PointDie[size_t(i)], i == 1 ? 840 : 1140, 1650, 240, 240);
    }

    // Messages.
    auto* onAxis = new KeepOnAxis(this);
    Msg = makeLabel(back, "Msg", 12, true);
    Msg->setAlignmentVb(2);
    platform::vbMove(Msg, 3630, 510);
    // The filter is installed before auto-size is switched on, so the very first resize is already
    // centred on the axis.
    Msg->installEventFilter(onAxis);
    Msg->setAutoSize(true);
    lblOdds = makeLabel(back, "lblOdds", 8.25, true);
    lblOdds->setAlignmentVb(2);
    platform::vbPlace(lblOdds, 5520, 1740, 2040, 195);
    lblRoll = makeLabel(back, "lblRoll", 8.25, true);
    lblRoll->setAlignmentVb(2);
    platform::vbMove(lblRoll, 3690, 4740);
    lblRoll->installEventFilter(onAxis);
    lblRoll->setAutoSize(true);

    // The dice and their total.
    for (int i = 1; i <= 2; ++i) {
        PLAYER[size_t(i)] = new platform::Image(back, QStringLiteral("PLAYER(%1)").arg(i));
        platform::vbPlace(PLAYER[size_t(i)], i == 1 ? 3150 : 3990, 1560, 495, 495);
        PLAYER[size_t(i)]->hide();
    }
    // One digit shows at 3720; two digits show at 3615 and 3810.
    DieTotal21 = makeImgTrans(back, "DieTotal21", 3615, 1200, 210, 225);
    DieTotal1 = makeImgTrans(back, "DieTotal1", 3720, 1200, 210, 225);
    DieTotal22 = makeImgTrans(back, "DieTotal22", 3810, 1200, 210, 225);
    for (auto* t : {DieTotal21, DieTotal1, DieTotal22})
        t->hide();

    // Result pictures.
    iWinner = makeImgTrans(back, "iWinner", 3075, 2280, 1500, 255);
    iWinner->setPicture(Picture::load("tumbra/winner", "iWinner"));
    iWinner->hide();
    iLoser = makeImgTrans(back, "iLoser", 3075, 2280, 1500, 255);
    iLoser->setPicture(Picture::load("tumbra/loser", "iLoser"));
    iLoser->hide();

    // Pass and Don't Pass.
    bPass = new platform::Image(back, "bPass");
    platform::vbPlace(bPass, 2550, 2730, 990, 645);
    bDontPass = new platform::Image(back, "bDontPass");
    platform::vbPlace(bDontPass, 4080, 2730, 990, 645);

    // The auto-roll switch.
    cAuto = new shell::CheckBox(back, "cAuto");
    cAuto->setText(QStringLiteral("Check1"));
    // This box only carries the state of the skinned auto-roll row; the load moves it off the
    // table to left -2000 while it stays in the tab order.
    platform::vbPlace(cAuto, 1170, 3390, 165, 195);
    ckAuto = new platform::Image(back, "ckAuto");
    platform::vbPlace(ckAuto, 570, 3000, 165, 165);
    ckAuto->setPicture(chkO[0]);
    lblAuto = makeLabel(back, "lblAuto", 8.25, true);
    platform::vbMove(lblAuto, 720, 3000);
    lblAuto->setAutoSize(true);
    lblAuto->setCaption(QStringLiteral("  Auto-Roll"));
    autoRoll = new shell::SkinnedOption(cAuto, ckAuto, lblAuto, chkO);

    // The bet.
    iBet = new platform::Image(back, "iBet");
    platform::vbPlace(iBet, 6300, 2790, 285, 315);
    iBet0 = new platform::Image(back, "iBet0");
    platform::vbPlace(iBet0, 6615, 2790, 285, 315);
    // BetButtons keeps a reference to Bet, so each step writes straight into this field.
    bet = new shell::BetButtons(*this, Bet, iBet, QPoint(5820, 2595), QPoint(5820, 2940), QStringLiteral("tumbra"));
    cmdBetUp = bet->cmdBetUp;
    cmdBetDown = bet->cmdBetDown;

    // Roll.
    cmdPlay = shell::NewButton(back, "cmdPlay", "tumbra/roll", {2850, 3870});

    // Tab order: Roll, the bet buttons, Exit, the hidden switch, the sound button.
    QWidget::setTabOrder(cmdPlay, cmdBetUp);
    QWidget::setTabOrder(cmdBetUp, cmdBetDown);
    QWidget::setTabOrder(cmdBetDown, cmdExit);
    QWidget::setTabOrder(cmdExit, cAuto);
    QWidget::setTabOrder(cAuto, cmdSound);
    cmdPlay->setFocus();

    connect(cmdPlay, &shell::iButton::Click, this, &frmMain::cmdPlay_Click);
    connect(bPass, &platform::Image::Click, this, &frmMain::bPass_Click);
    connect(bDontPass, &platform::Image::Click, this, &frmMain::bDontPass_Click);
    connect(cAuto, &shell::CheckBox::Click, this, &frmMain::cAuto_Click);
}

bool frmMain::LoadSounds(QString& SoundPath)
{
    return shell::LoadSoundList(SoundPath, {
        {QStringLiteral("S000006.WVZ"), &sndWin},
        {QStringLiteral("S000009.WVZ"), &sndLose},
        {QStringLiteral("S000010.WVZ"), &sndDice},
        {QStringLiteral("S000013.WVZ"), &sndTick},
    });
}

// ---- load

void frmMain::Form_Load()
{
    // The load returns its start time, which FinishGameLoad receives at the end of the load.
    const QDateTime loadStart = shell::OpenGameLoadWithoutProfile(*this, [this](QString& path) { return LoadSounds(path); });
    // Each load starts a fresh run with a bet of 1 and a score of 0, with Pass preselected.
    Bet = 1;
    Score = 0;

    iBet0->setPicture(iNum[0]);
    // DieTotal21 only ever shows the digit 1; DisplayDieTotal changes just its visibility.
    DieTotal21->setPicture(gNum[1]);
    ShowScore(Score);
    bet->ShowBet();

    bDontPass->setPicture(iDontPass[0]);
    bPass->setPicture(iPass[1]);
    PassBet = true;

    Msg->setCaption(QString());
    lblRoll->setCaption(QStringLiteral("Come Out"));

    platform::vbSetLeft(cAuto, -2000);
    PointDisplay(false);

    shell::ChromeLoadWithSoundSetting(*this, SoundOnAtLoad);

    AutoRollOn = false;
    // The AutoRoll key defaults to "False". The value read here is also kept in AutoRollAtLoad, so
    // the unload writes the key only when it has changed.
    shell::ConvertBool(
        shell::ReadIni(shell::IniPath, shell::PlayerSection, QStringLiteral("AutoRoll"), QStringLiteral("False")), AutoRollOn);
    AutoRollAtLoad = AutoRollOn;
    cAuto->setValue(AutoRollOn ? 1 : 0);
    ckAuto->setPicture(chkO[AutoRollOn ? 1 : 0]);

    RollBusy = false;

    shell::FinishGameLoad(*this, loadStart);
}

// ---- the roll

void frmMain::cmdPlay_Click()
{
    // DoEvents inside a roll can deliver another Roll click; RollBusy turns such a click away, and
    // the pass clicks and keys check the same flag.
    if (RollBusy)
        return;
    RollBusy = true;
    setInputEnabled(false);
    // Auto-roll repeats the whole roll until one decides the game.
    while (RollOnce()) {
    }
    RollBusy = false;
    setInputEnabled(true);
}

bool frmMain::RollOnce()
{
    PLAYER[1]->hide();
    PLAYER[2]->hide();
    DieTotal1->hide();
    DieTotal21->hide();
    DieTotal22->hide();

    // RollCount counts the rolls of the current game, so 0 here means this is the come-out roll.
    if (RollCount > 0) {
        // The first point roll locks the chosen box.
        if (PassBet) {
            bPass->setPicture(iPass[2]);
            bDontPass->hide();
        } else {
            bDontPass->setPicture(iDontPass[2]);
            bPass->hide();
        }
        // A point roll clears the previous message, or announces the auto-roll run.
        Msg->setCaption(AutoRollSwitchOn() ? QStringLiteral("Auto-rolling...") : QString());
    } else {
        // The come-out roll clears the last game's result, odds and point, and hides the bet
        // buttons until the game is decided.
        Msg->setCaption(QString());
        lblOdds->setCaption(QString());
        iWinner->hide();
        iLoser->hide();
        PointDisplay(false);
        cmdBetUp->hide();
        cmdBetDown->hide();
    }

    // DoEvents lets the hidden dice and cleared captions paint before the pause.
    platform::DoEvents();
    if (SoundOn) {
        platform::PlaySound(&sndDice, platform::SND_MEMORY);
        // With sound on, the pause after starting the dice sound is 222 ms; with sound off it is
        // 1000 ms.
        platform::clock().sleep(222);
    } else {
        platform::clock().sleep(1000);
    }

    platform::random().Randomize();
    int16_t total = 0;
    for (int i = 1; i <= 2; ++i) {
        // DieFromRnd maps r in [0, 1) onto 1 to 6: for example, r = 0.5 gives the whole part of
        // 4.0, which is 4.
        Dice[size_t(i)] = DieFromRnd(platform::random().Rnd());
        total = int16_t(total + Dice[size_t(i)]);
        PLAYER[size_t(i)]->setPicture(DIE[size_t(Dice[size_t(i)])]);
        PLAYER[size_t(i)]->show();
        PLAYER[size_t(i)]->repaint();
        // Only the come-out dice go to the small point dice, so the point display shows the throw
        // that set the point.
        if (RollCount == 0)
            PointDie[size_t(i)]->setPicture(sDie[size_t(Dice[size_t(i)])]);
    }
    DisplayDieTotal(total);

    // RollCount is raised after the dice are drawn, so the value 1 means this was the come-out
    // roll.
    ++RollCount;
    if (RollCount == 1) {
        ComeOutRoll(total);
        // A come-out roll never continues an auto-roll run, which leaves the player free to switch
        // between Pass and Don't Pass.
        return false;
    }
    return PointRoll(total);
}

void frmMain::ComeOutRoll(int16_t total)
{
    switch (ComeOutOutcome(total)) {
    case ComeOut::Craps:
        Msg->setCaption(QStringLiteral("CRAPS!"));
        lblOdds->setCaption(QString());
        Loser();
        // Craps on the come-out loses the stake whichever box is chosen: a bet of 3 loses 30. A
        // natural wins 3 x 30 = 90.
        Score -= Stake(Bet);
        NewGame();
        break;
    case ComeOut::Natural:
        Msg->setCaption(QStringLiteral("NATURAL!  You win ") + QString::number(NaturalWin(Bet)));
        lblOdds->setCaption(QStringLiteral("Payoff:  3:1"));
        Winner();
        Score += NaturalWin(Bet);
        NewGame();
        break;
    case ComeOut::PointSet:
        // Pass is preselected at every new point; the choice stays open until the next roll.
        bDontPass->setPicture(iDontPass[0]);
        bPass->setPicture(iPass[1]);
        PassBet = true;
        // The point is kept for PointRollOutcome on the rolls that follow.
        Point = total;
        PointLabel2->setCaption(QString::number(total));
        PointDisplay(true);
        Msg->setCaption(QStringLiteral("The point is ") + QString::number(total) + QStringLiteral(".  Roll again."));
        lblRoll->setCaption(QStringLiteral("Shooting for point"));
        lblOdds->setCaption(QString());
        platform::DoEvents();
        if (SoundOn)
            platform::PlaySound(&sndTick, platform::SND_MEMORY);
        break;
    }
}

bool frmMain::PointRoll(int16_t total)
{
    // The stake is the bet times 10: a bet of 2 stakes 20.
    const int32_t stake = Stake(Bet);
    switch (PointRollOutcome(total, Point)) {
    case PointOutcome::SevenOut:
        if (PassBet) {
            Msg->setCaption(QStringLiteral("Craps.  Pass bet loses."));
            bDontPass->hide();
            Score -= stake;
            lblOdds->setCaption(QString());
            Loser();
        } else {
            Msg->setCaption(QStringLiteral("Craps.  Don't Pass bet wins ") + QString::number(stake));
            lblOdds->setCaption(QStringLiteral("Payoff:  1:1"));
            bPass->hide();
            Score += stake;
            Winner();
        }
        NewGame();
        return false;
    case PointOutcome::PointMade: {
        // Hard or soft is judged from this roll's dice. With point 8 and a bet of 2, 4+4 pays
        // 10:1, so Pass wins 200; 5+3 pays 6:5, so Pass wins 24.
        const bool hard = HardWay(Dice[1], Dice[2]);
        lblOdds->setCaption(PointOdds(Point, hard).text);
        if (PassBet) {
            const int32_t win = PassWin(Bet, Point, hard);
            Msg->setCaption((hard ? QStringLiteral("Point made THE HARD WAY!  Pass bet wins ")
                                  : QStringLiteral("Point made.  Pass bet wins ")) +
                            QString::number(win));
            bDontPass->hide();
            Score += win;
            Winner();
        } else {
            Msg->setCaption(QStringLiteral("Point made.  Don't Pass bet loses."));
            // The odds text set just above is cleared again, since Don't Pass loses on a made
            // point.
            lblOdds->setCaption(QString());
            bPass->hide();
            Score -= stake;
            Loser();
        }
        NewGame();
        return false;
    }
    case PointOutcome::Open:
        break;
    }

    platform::DoEvents();
    if (SoundOn)
        platform::PlaySound(&sndTick, platform::SND_MEMORY);
    if (AutoRollSwitchOn()) {
        Msg->setCaption(QStringLiteral("Auto-rolling..."));
        platform::DoEvents();
        platform::clock().sleep(1000);
        // Returning true makes cmdPlay_Click roll again after the one-second pause.
        return true;
    }
    Msg->setCaption(QStringLiteral("Roll again"));
    return false;
}

void frmMain::Winner()
{
    platform::DoEvents();
    lblRoll->setCaption(QStringLiteral("Come Out"));
    iWinner->show();
    cmdBetUp->show();
    cmdBetDown->show();
    // The auto-roll row is offered only while a point is open; PointDisplay(true) brings its parts
    // back.
    autoRoll->setVisible(false);
    if (SoundOn) {
        platform::PlaySound(&sndTick, platform::SND_MEMORY);
        // The tick plays first; the win sound is then started with SND_ASYNC.
        platform::PlaySound(&sndWin, platform::SND_ASYNC | platform::SND_NODEFAULT | platform::SND_MEMORY);
    }
}

void frmMain::Loser()
{
    platform::DoEvents();
    lblRoll->setCaption(QStringLiteral("Come Out"));
    iLoser->show();
    cmdBetUp->show();
    cmdBetDown->show();
    autoRoll->setVisible(false);
    if (SoundOn) {
        platform::PlaySound(&sndTick, platform::SND_MEMORY);
        // The lose sound follows the tick in the same way as the win sound.
        platform::PlaySound(&sndLose, platform::SND_ASYNC | platform::SND_NODEFAULT | platform::SND_MEMORY);
    }
}

void frmMain::NewGame()
{
    // The score is clamped before it is shown. Resetting RollCount to 0 makes the next roll a
    // come-out.
    shell::KeepWithinMaximum(Score);
    ShowScore(Score);
    RollCount = 0;
}

void frmMain::DisplayDieTotal(int16_t DieTot)
{
    // For 11, DieTotal21 shows 1 and DieTotal22 shows gNum[1]; for 7, DieTotal1 shows gNum[7]. A
    // negative total shows nothing.
    if (DieTot >= 10) {
        DieTotal21->show();
        DieTotal22->setPicture(gNum[size_t(DieTot - 10)]);
        DieTotal22->show();
    } else if (DieTot >= 0) {
        DieTotal1->setPicture(gNum[size_t(DieTot)]);
        DieTotal1->show();
    }
}

void frmMain::PointDisplay(bool ShowIt)
{
    // The auto-roll row and both boxes appear and disappear together with the point display.
    for (QWidget* w : std::initializer_list<QWidget*>{PointFrame, PointLabel1, PointLabel2, PointDie[1], PointDie[2],
                                                      cAuto, ckAuto, lblAuto, bPass, bDontPass})
        w->setVisible(ShowIt);
}

// ---- Pass and Don't Pass

void frmMain::bPass_Click()
{
    // A box can be chosen only while the other box is still visible, that is, before the first
    // point roll hides the unchosen one.
    if (RollBusy || !visible(bDontPass))
        return;
    bDontPass->setPicture(iDontPass[0]);
    bPass->setPicture(iPass[1]);
    PassBet = true;
    cmdPlay->setFocus();
}

void frmMain::bDontPass_Click()
{
    if (RollBusy || !visible(bPass))
        return;
    bPass->setPicture(iPass[0]);
    bDontPass->setPicture(iDontPass[1]);
    PassBet = false;
    cmdPlay->setFocus();
}

// ---- the auto-roll switch (picture, toggling and focus colour come with the skinned option)

void frmMain::cAuto_Click() { AutoRollOn = cAuto->Value() == 1; }

// ---- keys

void frmMain::Form_KeyDown(int& keyCode, int shift)
{
    if (RollBusy)
        return;
    // While the bet buttons are visible they consume every Ctrl key, so the Ctrl box choices below
    // work only when those buttons are hidden.
    if (bet->BetKeyDown(keyCode, shift))
        return;
    // The letter and arrow choices work only while both boxes are visible, between setting the
    // point and the first point roll.
    if (visible(bPass) && visible(bDontPass)) {
        if (keyCode == kP)
            bPass_Click();
        else if (keyCode == kD)
            bDontPass_Click();
        else if (shift == platform::vbCtrlMask && (keyCode == platform::kKeyLeft || keyCode == kPad4))
            bPass_Click();
        else if (shift == platform::vbCtrlMask && (keyCode == platform::kKeyRight || keyCode == kPad6))
            bDontPass_Click();
    }
    // The latch lets F12 toggle the sound only once; until KeyLatch is cleared again, further F12
    // presses do nothing.
    if (keyCode == platform::kKeyF12 && shift == 0 && !KeyLatch) {
        KeyLatch = true;
        cmdSound_Click();
    }
}

// ---- unload

void frmMain::Form_Unload(int&)
{
    // The application mutex is released first, then the score is saved.
    shell::ReleaseAppMutex(shell::AppMutex);
    SavePlayerScore();
    // Each option is written only when it differs from its value at load.
    if (SoundOn != SoundOnAtLoad)
        shell::SaveOption(QStringLiteral("Audio"), shell::BoolText(SoundOn));
    if (AutoRollOn != AutoRollAtLoad)
        shell::SaveOption(QStringLiteral("AutoRoll"), shell::BoolText(cAuto->Value() != 0));
    shell::CloseGameWindow(*this);
}

} // namespace tumbra
