/*
 * Builds the frame a game window wears from one FrameLayout row, and handles that frame's events.
 * The four row functions give each program its art prefix, caption and control places. The
 * constructor loads the pictures, creates the background, the title strip controls, the buttons,
 * the sound picture and six hidden digit places, then wires their events to the handlers below.
 * Scores reach the digits through ShowScore, which gives the magnitude to Numberize and adds the
 * minus picture. Dragging, the icon menu, painting and the modal child are passed to DragWindow,
 * TitleIconMenu, ChromePaint and ShowModalChild; setActiveColors recolours the strip when
 * activation changes.
 */
#include "GameWindow.h"

#include "AppFocusHook.h"
#include "Chrome.h"
#include "RoundFormMod.h"

#include "platform/Colors.h"
#include "platform/Help.h"
#include "platform/Runtime.h"

#include <QDir>

namespace shell {

using platform::Picture;

// The braces fill FrameLayout's fields in declaration order: art, caption, background pixels, the
// six button places, digit0, digitStep, digitPlace, digitArt, tbPlayer, helpFile, tBarIcon and
// captionPoints.
FrameLayout kestrinFrame()
{
    return {"kestrin", "Kestrin", {580, 420}, {8300, 120}, {7800, 120}, {6705, 120}, {7200, 5640}, {360, 3480}, {750, 3510},
            {420, 600}, 270, {240, 330}, "digit", {5955, 105}, "Kestrin.hlp", {90, 60}, 9.75};
}

FrameLayout drawtonFrame()
{
    return {"drawton", "Drawton", {511, 410}, {7235, 120}, {6735, 120}, {5640, 120}, {6000, 5400}, {450, 5610}, {810, 5640},
            {5670, 735}, 270, {240, 330}, "digit", {4920, 105}, "Drawton.hlp", {105, 60}, 8.25};
}

FrameLayout tumbraFrame()
{
    // Tumbra alone uses the digit19 pictures, with a wider step of 300 twips and a 285 by 315 twip
    // place.
    return {"tumbra", "Tumbra", {511, 380}, {7235, 120}, {6735, 120}, {5640, 120}, {5820, 4920}, {660, 4110}, {1050, 4140},
            {5625, 1080}, 300, {285, 315}, "digit19", {4920, 105}, "Tumbra.hlp", {105, 60}, 8.25};
}

FrameLayout reelwickFrame()
{
    return {"reelwick", "Reelwick", {440, 350}, {6200, 120}, {5700, 120}, {4605, 120}, {5040, 4485}, {2640, 4350}, {3000, 4380},
            {1005, 660}, 270, {240, 330}, "digit", {3945, 105}, "Reelwick.hlp", {105, 60}, 8.25};
}

// Design values assume 15 twips per pixel, so {480, 60} becomes 32, 4 on the window.
void GameWindow::placeOnWindow(QWidget* w, QPoint twips) { platform::vbMove(w, twips.x() / 15.0, twips.y() / 15.0); }

// The tag lives in a Qt dynamic property named "Tag"; a control that was never tagged gives an
// empty string.
QString GameWindow::Tag(const QWidget* w) { return w->property("Tag").toString(); }
void GameWindow::setTag(QWidget* w, const QString& tag) { w->setProperty("Tag", tag); }

GameWindow::GameWindow(const FrameLayout& layout) : platform::Form(platform::vbPixels), m_layout(layout)
{
    setCaption(layout.caption);
    setBackColor(platform::vbActiveTitle);
    KeyPreview = true;
    AutoRedraw = true;
    setWindowIcon(QIcon(QPixmap::fromImage(Picture::load("shell/icon_" + layout.art).image())));

    QWidget* c = client();
    // Hidden picture stores on the window.
    SoundY = Picture::load("shell/speaker_on", "SoundY");
    SoundN = Picture::load("shell/speaker_off", "SoundN");
    // iNum is filled in digit order, so iNum[d] is the picture of digit d, which Numberize indexes
    // directly.
    for (int i = 0; i <= 9; ++i)
        iNum.push_back(Picture::load(QStringLiteral("shell/%1_%2").arg(layout.digitArt).arg(i), QStringLiteral("iNum(%1)").arg(i)));
    iMinus = Picture::load(QStringLiteral("shell/%1_minus").arg(layout.digitArt), "iMinus");

    FormBack = new ImgTrans(c, "FormBack");
    FormBack->setMaskColor(0x00FF0000);
    platform::vbMove(FormBack, 5, 5);
    FormBack->setPicture(Picture::load(layout.art + "/back"));
    // Without a background picture the control still takes the layout's pixel size, so the buttons
    // and digits placed inside it have the designed area.
    if (FormBack->Picture().isEmpty())
        platform::vbResize(FormBack, layout.back.width(), layout.back.height());

    tBarIcon = new platform::Image(c, "tBarIcon");
    placeOnWindow(tBarIcon, layout.tBarIcon);
    tBarIcon->setPicture(Picture::load("shell/icon16_" + layout.art, "tBarIcon"));

    FormCaption = new platform::Label(c, "FormCaption");
    FormCaption->setFontVb("DejaVu Sans", layout.captionPoints, true);
    FormCaption->setForeColor(platform::vbTitleBarText);
    placeOnWindow(FormCaption, {480, 60});
    FormCaption->setAutoSize(true);
    FormCaption->setCaption(layout.caption);

    tbPlayer = new platform::Label(c, "tbPlayer");
    tbPlayer->setFontVb("DejaVu Sans", 8.25, true);
    tbPlayer->setForeColor(platform::vbTitleBarText);
    tbPlayer->setAlignmentVb(1);
    // Empty at design, so its right edge stands at its designed place: a name grows leftwards
    // from there, inside the strip.
    platform::vbResize(tbPlayer, 0, platform::vbHeight(tbPlayer));
    placeOnWindow(tbPlayer, layout.tbPlayer);
    tbPlayer->setAutoSize(true);

    tbClose = TitleButton(FormBack, "tbClose", "tbclose", 0x000402FC, layout.tbClose, "Close");
    tbMin = TitleButton(FormBack, "tbMin", "tbmin", 0x000402FC, layout.tbMin, "Minimize");
    tbHelp = TitleButton(FormBack, "tbHelp", "tbhelp", 0x00FFFF00, layout.tbHelp, "Help");

    cmdExit = new iButton(FormBack, "cmdExit");
    cmdExit->setMaskColor(0x00FFFF00);
    cmdExit->setPictureDown(Picture::load("shell/exit_down"));
    cmdExit->setPictureFocus(Picture::load("shell/exit_focus"));
    cmdExit->setPicture(Picture::load("shell/exit"));
    platform::vbMove(cmdExit, layout.cmdExit.x(), layout.cmdExit.y());

    cmdSound = new iButton(FormBack, "cmdSound");
    cmdSound->setMaskColor(0x00FFFF00);
    cmdSound->setPictureDown(Picture::load("shell/sound_down"));
    cmdSound->setPictureFocus(Picture::load("shell/sound_focus"));
    cmdSound->setPicture(Picture::load("shell/sound"));
    cmdSound->setToolTip("Toggle Sound");
    platform::vbMove(cmdSound, layout.cmdSound.x(), layout.cmdSound.y());

    imgAudio = new platform::Image(FormBack, "imgAudio");
    platform::vbMove(imgAudio, layout.imgAudio.x(), layout.imgAudio.y());
    // The switch starts by showing SoundN, which matches SoundOn starting false.
    imgAudio->setPicture(SoundN.named("SoundN"));

    // Place i sits i digit steps right of digit0: with Kestrin's 360 and 270 twips, place 5 starts
    // at 1710. Every place stays hidden until a score is shown.
    for (int i = 0; i < 6; ++i) {
        auto* d = new platform::Image(FormBack, QStringLiteral("iDigit(%1)").arg(i));
        platform::vbPlace(d, layout.digit0.x() + i * layout.digitStep, layout.digit0.y(), layout.digitPlace.width(),
                          layout.digitPlace.height());
        d->hide();
        iDigit[size_t(i)] = d;
    }

    connect(tbClose, &iButtonNF::Click, this, &GameWindow::tbClose_Click);
    connect(tbMin, &iButtonNF::Click, this, &GameWindow::tbMin_Click);
    connect(tbHelp, &iButtonNF::Click, this, &GameWindow::tbHelp_Click);
    connect(cmdExit, &iButton::Click, this, &GameWindow::cmdExit_Click);
    connect(cmdSound, &iButton::Click, this, &GameWindow::cmdSound_Click);
    connect(imgAudio, &platform::Image::Click, this, &GameWindow::imgAudio_Click);
    connect(FormCaption, &platform::Label::MouseDown, this, &GameWindow::FormCaption_MouseDown);
    connect(tbPlayer, &platform::Label::MouseDown, this, &GameWindow::tbPlayer_MouseDown);
    connect(tBarIcon, &platform::Image::MouseUp, this, &GameWindow::tBarIcon_MouseUp);

    // AppPath ends in "/", so helpPath and other file names are appended to it directly.
    AppPath = platform::App().Path() + "/";
}

GameWindow::~GameWindow() = default;

// ---- score display

void GameWindow::Numberize(const QString& NumbIn)
{
    // A text longer than six characters after trimming leaves the display as it was, and so does
    // one that is not a non-negative integer.
    const QString digits = NumbIn.trimmed();
    if (digits.size() > 6)
        return;
    bool ok = false;
    const long long n = digits.toLongLong(&ok);
    if (!ok || n < 0)
        return;  // not a magnitude: the display keeps what it showed
    // The value is padded with zeros to six places: "120" gives "000120".
    const QString padded = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
    bool seen = false;
    for (int i = 0; i < 6; ++i) {
        const int d = padded.at(i).digitValue();
        iDigit[size_t(i)]->setPicture(iNum[size_t(d)]);
        // Leading zeros are hidden and every digit after the first non-zero one is shown, so
        // "000120" shows only the last three places, its final 0 included.
        if (d != 0 || seen) {
            iDigit[size_t(i)]->show();
            seen = true;
        } else {
            iDigit[size_t(i)]->hide();
        }
    }
    // A score of 0 hides all six places in the loop, so the last place is shown again to display a
    // single 0.
    if (iDigit[5]->isHidden())
        iDigit[5]->show();
}

void GameWindow::ShowScore(long long score)
{
    const long long magnitude = score < 0 ? -score : score;
    if (score < 0 && magnitude >= 100000) {
        // Six places cannot hold the sign and six digits: show a row of minus signs rather
        // than a wrong number.
        for (auto* d : iDigit) {
            d->setPicture(iMinus);
            d->show();
        }
        return;
    }
    // Numberize trims the leading blank. For -42 the padded text is "000042", and place 0 is
    // hidden as a leading zero, then takes the minus, which leaves blanks between the sign and 42.
    Numberize(QStringLiteral(" %1").arg(magnitude));
    if (score < 0) {
        iDigit[0]->setPicture(iMinus);
        iDigit[0]->show();
    }
}

// ---- sound switch

void GameWindow::cmdSound_Click()
{
    // Each click flips SoundOn and shows the stored picture that matches it; a click on the
    // picture itself does the same through imgAudio_Click.
    if (SoundOn) {
        SoundOn = false;
        imgAudio->setPicture(SoundN);
    } else {
        SoundOn = true;
        imgAudio->setPicture(SoundY);
    }
}

void GameWindow::imgAudio_Click() { cmdSound_Click(); }

// Every key release clears KeyLatch, whatever the key.
void GameWindow::Form_KeyUp(int&, int) { KeyLatch = false; }
// The key up that would have re-armed the latch may have gone to the other window or the menu.
void GameWindow::Form_FocusBack() { KeyLatch = false; }

// ---- title strip

void GameWindow::Form_MouseDown(int button, int, double, double) { DragWindow(*this, button); }
void GameWindow::FormCaption_MouseDown(int button, int, double, double) { DragWindow(*this, button); }
void GameWindow::tbPlayer_MouseDown(int button, int, double, double) { DragWindow(*this, button); }
void GameWindow::tBarIcon_MouseUp(int button, int, double, double) { TitleIconMenu(button); }
void GameWindow::tbClose_Click() { Unload(platform::vbFormCode); }
void GameWindow::cmdExit_Click() { Unload(platform::vbFormCode); }
void GameWindow::tbMin_Click() { Minimize(); }
// Help opens AppPath plus the layout's help file at its contents tab.
void GameWindow::tbHelp_Click() { platform::WinHelp(this, helpPath(), platform::HELP_TAB, 0); }
void GameWindow::Form_Paint() { ChromePaint(*this); }

void GameWindow::ChromeLoad() { shell::ChromeLoad(*this, *FormBack); }
void GameWindow::ChromeUnload() { shell::ChromeUnload(*this); }

// ShowFormModal passes this to ShowModalChild as the activation callback, so the strip's colours
// follow the active flag it reports.
void GameWindow::setActiveColors(bool active)
{
    setBackColor(active ? platform::vbActiveTitle : platform::vbInactiveTitle);
    const uint32_t text = active ? platform::vbTitleBarText : platform::vbInactiveTitleBarText;
    FormCaption->setForeColor(text);
    tbPlayer->setForeColor(text);
}

// ---- modal child

void GameWindow::ShowFormModal(std::unique_ptr<platform::Form>& frm)
{
    ShowModalChild(*this, frm, [this](bool active) { setActiveColors(active); });
}

} // namespace shell
