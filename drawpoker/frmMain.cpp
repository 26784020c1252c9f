/*
 * Builds Drawton's game window. The constructor makes every control on FormBack, places each one
 * in twips and hides the cards, hold markers, key labels and Draw button. It then sets the tab
 * order, loads the pictures and connects the clicks and the timer to the frmMain handlers. Cards,
 * markers and labels live in five-slot arrays, and slot i is wired to DCard_Click(i + 1).
 * LoadSounds hands the six sound buffers to LoadSoundList.
 */
#include "frmMain.h"

#include "shell/SoundImages.h"

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Geometry.h"

namespace drawton {

using platform::Picture;
using shell::ImgTrans;
using shell::iButton;

namespace {
constexpr uint32_t kHoldMask = 0x00FFFF00;
constexpr uint32_t kCardMask = 0x00008000;
constexpr uint32_t kNavy = 0x00800000;
// Sizes below are given in pixels and multiplied by this, so a card's 71 pixels become a width of
// 1065.
constexpr int kTwipsPerPixel = 15;
} // namespace

// The window as laid out, top-down: the cards with their hold markers and key labels, the
// buttons in tab order, the labels, the result display and the bet digit; then the hidden
// picture stores on the window.
frmMain::frmMain() : shell::GameWindow(shell::drawtonFrame()), Settings(OptionKeys())
{
    for (int i = 0; i < 5; ++i) {
        auto* c = new ImgTrans(FormBack, QStringLiteral("dCard(%1)").arg(i + 1));
        c->setMaskColor(kCardMask);
        // Cards start at 900 and sit 1200 apart: card 3 (i = 2) gets Left 3300, Top 1680, Width
        // 1065 and Height 1440.
        platform::vbPlace(c, 900 + 1200 * i, 1680, 71 * kTwipsPerPixel, 96 * kTwipsPerPixel);
        c->hide();
        dCard[size_t(i)] = c;

        auto* h = new ImgTrans(FormBack, QStringLiteral("iHold(%1)").arg(i + 1));
        h->setMaskColor(kHoldMask);
        // Each marker is centred over its card and ends just above it. For i = 0 its middle is
        // 1185 + 495 / 2 = 1432.5, the same as the card's 900 + 1065 / 2, and its bottom at 1635
        // is above the card's top at 1680.
        platform::vbPlace(h, 1185 + 1200 * i, 1440, 33 * kTwipsPerPixel, 13 * kTwipsPerPixel);
        h->hide();
        iHold[size_t(i)] = h;

        auto* k = new platform::Image(FormBack, QStringLiteral("kLabel(%1)").arg(i + 1));
        // Key labels are centred under the cards as well: Left 1357 with Width 150 gives a middle
        // of 1432, just below the card's bottom at 3120.
        platform::vbPlace(k, 1357 + 1200 * i, 3195, 10 * kTwipsPerPixel, 12 * kTwipsPerPixel);
        k->setPicture(Picture::load(QStringLiteral("drawton/key_%1").arg(i + 1), QStringLiteral("kLabel(%1)").arg(i + 1)));
        k->hide();
        kLabel[size_t(i)] = k;
    }
    // Only the first marker has its picture at design; the load gives it to the others.
    iHold[0]->setPicture(Picture::load("drawton/hold", "iHold"));

    // Each button's art name is looked up under drawton/, so "deal" loads drawton/deal.
    auto button = [&](const QString& name, const QString& art, int left, int top) {
        return shell::NewButton(FormBack, name, "drawton/" + art, {left, top});
    };
    cmdDeal = button("cmdDeal", "deal", 2910, 3660);
    cmdDraw = button("cmdDraw", "draw", 2910, 3780);
    cmdDraw->hide();
    iBet = new platform::Image(FormBack, "iBet");
    platform::vbPlace(iBet, 6690, 3900, 16 * kTwipsPerPixel, 22 * kTwipsPerPixel);
    bet = new shell::BetButtons(*this, Bet, iBet, QPoint(6060, 3720), QPoint(6060, 4080), QStringLiteral("drawton"));
    bet->ProcessMessagesAfterStep = true;
    // These point at the buttons BetButtons made, so the window can reach them like its own.
    cmdBetUp = bet->cmdBetUp;
    cmdBetDown = bet->cmdBetDown;
    iButton3 = button("iButton3", "payoffs", 315, 4710);
    iButton2 = button("iButton2", "stats", 315, 4290);
    iButton1 = button("iButton1", "options", 240, 3690);
    const QList<QWidget*> tabOrder{cmdDeal, cmdDraw, cmdBetUp, cmdBetDown, cmdExit, cmdSound, iButton3, iButton2, iButton1};
    // Links each widget to the next one, so the nine widgets take eight calls.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    lblInfo = new platform::Label(FormBack, "lblInfo");
    lblInfo->setFontVb("DejaVu Sans Condensed", 8.25, false);
    lblInfo->setForeColor(kNavy);
    lblInfo->setAlignmentVb(2);
    platform::vbPlace(lblInfo, 1770, 4740, 279 * kTwipsPerPixel, 75 * kTwipsPerPixel);

    lblWL = new platform::Label(FormBack, "lblWL");
    lblWL->setFontVb("DejaVu Sans", 8.25, true);
    lblWL->setForeColor(kNavy);
    lblWL->setAlignmentVb(2);
    platform::vbMove(lblWL, 3705, 4380);
    lblWL->setAutoSize(true);

    iDisplay = new platform::Image(FormBack, "iDisplay");
    platform::vbPlace(iDisplay, 720, 690, 280 * kTwipsPerPixel, 28 * kTwipsPerPixel);

    Timer1 = new platform::Timer(this);
    Timer1->setInterval(2000);
    // It starts off, so Timer1_Timer runs every 2000 ms only after the timer is enabled.
    Timer1->setEnabled(false);

    // Result pictures keep 0-based names, result_0 to result_9, unlike the 1-based design names of
    // the controls.
    for (int k = 0; k < 10; ++k)
        iResult[size_t(k)] = Picture::load(QStringLiteral("drawton/result_%1").arg(k), QStringLiteral("iResult(%1)").arg(k));

    connect(cmdDeal, &iButton::Click, this, &frmMain::cmdDeal_Click);
    connect(cmdDraw, &iButton::Click, this, &frmMain::cmdDraw_Click);
    for (int i = 0; i < 5; ++i)
        connect(dCard[size_t(i)], &ImgTrans::Click, this, [this, i] { DCard_Click(i + 1); });
    connect(iButton1, &iButton::Click, this, &frmMain::iButton1_Click);
    connect(iButton2, &iButton::Click, this, &frmMain::iButton2_Click);
    connect(iButton3, &iButton::Click, this, &frmMain::iButton3_Click);
    connect(Timer1, &platform::Timer::Tick, this, &frmMain::Timer1_Timer);
}

bool frmMain::LoadSounds(QString& SoundPath)
{
    // Pairs each of the six buffers with its file name for LoadSoundList and returns that call's
    // result.
    return shell::LoadSoundList(SoundPath, {
                                               {"S000006.WVZ", &sndWin},
                                               {"S000007.WVZ", &sndCard},
                                               {"S000008.WVZ", &sndShuffle},
                                               {"S000009.WVZ", &sndLose},
                                               {"S000002.WVZ", &sndCoin},
                                               {"S000003.WVZ", &sndCoins},
                                           });
}

} // namespace drawton
