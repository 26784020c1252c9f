/*
 * Builds Kestrin's game window. The constructor creates every table control on FormBack at fixed
 * twip positions and hides the ones that only appear during a round. It then chains the tab order,
 * loads the caption pictures and wires each button and the timer to its handler. Sizes are given
 * in pixels and multiplied by kTwipsPerPixel, so a 71 by 96 pixel card place is 1065 by 1440
 * twips. Form_Load later puts pictures, sounds and settings into these controls, and LoadSounds
 * fills the buffers that the settlement and dealer code play from memory.
 */
#include "frmMain.h"

#include "shell/GameLife.h"
#include "shell/SoundImages.h"

#include "platform/Controls.h"
#include "platform/Geometry.h"

namespace kestrin {

using platform::Picture;
using shell::ImgTrans;
using shell::iButton;

namespace {
constexpr uint32_t kCardMask = 0x00008000;
constexpr uint32_t kTagMask = 0x00048204;
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kNavy = 0x00800000;
constexpr int kTwipsPerPixel = 15;
} // namespace

// The window as laid out, top-down: card places, tags, the buttons in tab order, the bet,
// the labels and the caption; then the hidden picture stores on the window.
frmMain::frmMain() : shell::GameWindow(shell::kestrinFrame()), Settings(OptionKeys())
{
    // Makes one card place with the shared 71 by 96 pixel size and the card mask colour; only the
    // VB-style indexed name, such as dCard(3), and the position differ.
    auto cardPlace = [&](const QString& name, int left, int top) {
        auto* c = new ImgTrans(FormBack, name);
        c->setMaskColor(kCardMask);
        platform::vbPlace(c, left, top, 71 * kTwipsPerPixel, 96 * kTwipsPerPixel);
        return c;
    };
    // Places in the dealer and player rows are 1110 twips apart and 1065 wide, which leaves a 45
    // twip gap between neighbours; dCard(5) starts at 1590 + 5 * 1110 = 7140.
    for (int k = 0; k < 6; ++k)
        dCard[size_t(k)] = cardPlace(QStringLiteral("dCard(%1)").arg(k), 1590 + 1110 * k, 1500);
    for (int k = 0; k < 6; ++k)
        pCard[size_t(k)] = cardPlace(QStringLiteral("pCard(%1)").arg(k), 1590 + 1110 * k, 3060);
    // Split cards step only 240 twips, so each one overlaps the card before it as a fan. Their top
    // of 3150 does not last, because Form_Load sets it to pCard(0)'s top.
    for (int i = 0; i < 5; ++i) {
        Split1[size_t(i)] = cardPlace(QStringLiteral("Split1(%1)").arg(i), 1830 + 240 * i, 3150);
        Split1[size_t(i)]->hide();
    }
    for (int i = 0; i < 5; ++i) {
        Split2[size_t(i)] = cardPlace(QStringLiteral("Split2(%1)").arg(i), 5160 + 240 * i, 3150);
        Split2[size_t(i)]->hide();
    }

    dBJtag = new ImgTrans(FormBack, "dBJtag");
    dBJtag->setMaskColor(kTagMask);
    dBJtag->setPicture(Picture::load("kestrin/bjtag", "dBJtag"));
    platform::vbMove(dBJtag, 4140, 2055);
    dBJtag->hide();
    // pBJtag gets no picture here; Form_Load copies dBJtag's picture into it, so both tags show
    // the same art.
    pBJtag = new ImgTrans(FormBack, "pBJtag");
    pBJtag->setMaskColor(kTagMask);
    platform::vbPlace(pBJtag, 4140, 3615, 126 * kTwipsPerPixel, 25 * kTwipsPerPixel);
    pBJtag->hide();

    auto button = [&](const QString& name, const QString& art, int left, int top) {
        return shell::NewButton(FormBack, name, "kestrin/" + art, {left, top});
    };
    // Deal's left of 2265 matches DealLeft's default. Form_Load then reads this position into
    // DealLeft, and the settlement moves Deal back there.
    cmdDeal = button("cmdDeal", "deal", 2265, 4980);
    cmdHit = button("cmdHit", "hit", 1740, 4980);
    cmdStand = button("cmdStand", "stand", 3405, 4980);
    cmdDouble = button("cmdDouble", "double", 780, 5730);
    cmdSplit = button("cmdSplit", "split", 2640, 5730);
    cmdSurrender = button("cmdSurrender", "surrender", 4380, 5730);
    cmdHit1 = button("cmdHit1", "hit_small", 1560, 4980);
    cmdStand1 = button("cmdStand1", "stand_small", 2580, 4980);
    cmdHit2 = button("cmdHit2", "hit_small", 4950, 4980);
    cmdStand2 = button("cmdStand2", "stand_small", 5970, 4980);
    // All action buttons start hidden, so between rounds only Deal, the bet buttons and the side
    // buttons show.
    for (auto* b : {cmdHit, cmdStand, cmdDouble, cmdSplit, cmdSurrender, cmdHit1, cmdStand1, cmdHit2, cmdStand2})
        b->hide();
    iButton2 = button("iButton2", "stats", 135, 1800);
    iButton1 = button("iButton1", "options", 60, 2580);
    cmdBetDown = button("cmdBetDown", "betdown", 360, 4950);
    cmdBetDown->setToolTip("Decrease");
    cmdBetUp = button("cmdBetUp", "betup", 750, 4950);
    cmdBetUp->setToolTip("Increase");
    // Tab order: Deal first, then the actions, Exit, statistics, options, sound and the bet.
    const QList<QWidget*> tabOrder{cmdDeal, cmdHit, cmdStand, cmdDouble, cmdSplit, cmdSurrender, cmdHit1, cmdStand1,
                                   cmdHit2, cmdStand2, cmdExit, iButton2, iButton1, cmdSound, cmdBetDown, cmdBetUp};
    // Starting at 1 links each control to its predecessor, so the 16 entries give 15 links, and
    // Tab follows the list from Deal to the bet-up button.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    auto image = [&](const QString& name, int left, int top, int w, int h) {
        auto* im = new platform::Image(FormBack, name);
        platform::vbPlace(im, left, top, w * kTwipsPerPixel, h * kTwipsPerPixel);
        return im;
    };
    // bOne stands left of iBet and holds the leading digit, which shows only at a bet of 10;
    // ShowBet toggles it.
    iBet = image("iBet", 720, 4470, 16, 22);
    bOne = image("bOne", 450, 4470, 16, 22);
    bOne->hide();
    x2 = image("x2", 510, 4980, 28, 14);
    x2->setPicture(Picture::load("kestrin/x2", "x2"));
    x2->hide();

    auto total = [&](const QString& name, int left, int top) {
        auto* l = new platform::Label(FormBack, name);
        l->setFontVb("DejaVu Sans", 9.75, true);
        l->setForeColor(kWhite);
        l->setAlignmentVb(2);
        platform::vbPlace(l, left, top, 71 * kTwipsPerPixel, 21 * kTwipsPerPixel);
        return l;
    };
    lblDtot = total("lblDtot", 1590, 1260);
    lblPtot = total("lblPtot", 1590, 4560);
    lblStot1 = total("lblStot1", 2280, 4560);
    lblStot2 = total("lblStot2", 4920, 4560);

    lblPayout = new platform::Label(FormBack, "lblPayout");
    lblPayout->setFontVb("DejaVu Sans", 8.25, true);
    lblPayout->setForeColor(kNavy);
    lblPayout->setAlignmentVb(2);
    platform::vbMove(lblPayout, 645, 5520);
    lblPayout->setAutoSize(true);

    iDisplay = image("iDisplay", 3300, 600, 272, 22);

    lblMSG = new platform::Label(FormBack, "lblMSG");
    lblMSG->setFontVb("DejaVu Sans", 8.25, false);
    lblMSG->setForeColor(kNavy);
    lblMSG->setAlignmentVb(2);
    lblMSG->setWordWrap(true);
    platform::vbPlace(lblMSG, 120, 5850, 417 * kTwipsPerPixel, 29 * kTwipsPerPixel);

    // The timer starts disabled. StartCaptions resets its interval and enables it, and
    // Timer1_Timer then takes each step's delay from ResultDelay.
    Timer1 = new platform::Timer(this);
    Timer1->setInterval(1);
    Timer1->setEnabled(false);

    // Eleven caption pictures fill iResult(0) to iResult(10), the indices that ResultSeq entries
    // pass to DispCaption.
    for (int k = 0; k < 11; ++k)
        iResult[size_t(k)] = Picture::load(QStringLiteral("kestrin/caption_%1").arg(k), QStringLiteral("iResult(%1)").arg(k));
    // The second digit of a bet of 10: no picture until the load gives it the 0.
    iNum.push_back(Picture(QImage(), "iNum(10)"));

    // These handlers are wired once here. The options and statistics buttons are connected in
    // Form_Load instead, where Qt::UniqueConnection keeps a second connect from adding a
    // duplicate.
    connect(cmdDeal, &iButton::Click, this, &frmMain::cmdDeal_Click);
    connect(cmdHit, &iButton::Click, this, &frmMain::cmdHit_Click);
    connect(cmdStand, &iButton::Click, this, &frmMain::cmdStand_Click);
    connect(cmdDouble, &iButton::Click, this, &frmMain::cmdDouble_Click);
    connect(cmdSplit, &iButton::Click, this, &frmMain::cmdSplit_Click);
    connect(cmdSurrender, &iButton::Click, this, &frmMain::cmdSurrender_Click);
    connect(cmdHit1, &iButton::Click, this, &frmMain::cmdHit1_Click);
    connect(cmdStand1, &iButton::Click, this, &frmMain::cmdStand1_Click);
    connect(cmdHit2, &iButton::Click, this, &frmMain::cmdHit2_Click);
    connect(cmdStand2, &iButton::Click, this, &frmMain::cmdStand2_Click);
    connect(cmdBetDown, &iButton::Click, this, &frmMain::cmdBetDown_Click);
    connect(cmdBetUp, &iButton::Click, this, &frmMain::cmdBetUp_Click);
    connect(Timer1, &platform::Timer::Tick, this, &frmMain::Timer1_Timer);
}

// Hands LoadSoundList each file name with the buffer it fills and returns that call's result.
// Form_Load shows the sound switch and its picture only when a wave output device exists and this
// returns true.
bool frmMain::LoadSounds(QString& SoundPath)
{
    return shell::LoadSoundList(SoundPath, {
                                               {"S000006.WVZ", &sndWin},
                                               {"S000007.WVZ", &sndCard},
                                               {"S000008.WVZ", &sndShuffle},
                                               {"S000009.WVZ", &sndLose},
                                               {"S000003.WVZ", &sndCoins},
                                               {"S000011.WVZ", &sndFlip},
                                               {"S000012.WVZ", &sndPush},
                                           });
}

} // namespace kestrin
