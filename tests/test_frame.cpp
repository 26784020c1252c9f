// The game window's frame: size and region, drag, caption colours, modal children, score
// digits, sound switch, help; ImgTrans shapes.
#include "Fixture.h"

#include "drawpoker/frmMain.h"
#include "platform/Colors.h"
#include "platform/Help.h"
#include "shell/AppFocusHook.h"
#include "shell/Chrome.h"
#include "shell/DialogWindow.h"
#include "shell/GameInfo.h"

#include <QTimer>

namespace {

using platform::Form;

// A small child window on the shared dialog frame, with a strip in the mask colour.
class TestDialog : public shell::DialogWindow {
public:
    // Builds the dialog from a spec: caption, a 200 x 100 background, the close button at 2700,
    // 120 twips (180, 8 pixels at 15 twips a pixel), a help button at 2300, 120 only when help is
    // asked for, the help file, and help context 2, which the help test later finds as the anchor
    // context-2.
    explicit TestDialog(shell::GameWindow& game, bool help = true)
        : DialogWindow(game, {"Dialog", {}, {200, 100}, {2700, 120}, help ? std::optional<QPoint>(QPoint(2300, 120)) : std::nullopt,
                              "Drawton.hlp", 2})
    {
        // A grey background whose top-left 120 x 19 pixels are blue; the strip test presses at
        // (60, 10) of the client area, inside it.
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(QColor(200, 200, 200));
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 120; ++x)
                img.setPixel(x, y, qRgb(0, 0, 255));
        FormBack->setPicture(platform::Picture(img, "dialog"));
    }
    // Run by Form_Load through a zero-delay timer, so it fires inside ShowFormModal's wait; the
    // dialog then unloads itself, which ends that wait. When it is left empty, the dialog stays
    // open.
    std::function<void()> whileOpen;
    // Whether the focus hook already pointed at this dialog between LoadFrame and HookFocus; the
    // icon test expects false.
    bool hookedBeforeFigures = false;

protected:
    // Frame first, hook second; the snapshot taken between the two is what hookedBeforeFigures
    // holds.
    void Form_Load() override
    {
        LoadFrame();
        hookedBeforeFigures = shell::HookHwnd == this;
        HookFocus();
        if (whileOpen)
            QTimer::singleShot(0, this, [this] {
                whileOpen();
                Unload();
            });
    }
};

// Each test gets a freshly loaded Drawton game window in win; TearDown deletes it, so a test that
// replaces win must leave a live window there.
class FrameTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Game info and the ini path are set before the window is built, so its Load runs against
        // Drawton's info and the fixture's ini file.
        shell::setCurrentGame(shell::drawtonInfo());
        shell::IniPath = iniFile("Drawton.ini");
        win = new drawton::frmMain;
        win->Load();
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        delete win;
    }
    // Records the window messages that reach the window after the hook.
    void recordMessages()
    {
        // Wraps the current window procedure: each message is recorded, then passed on unchanged;
        // calling this twice would record every message twice.
        auto inner = win->windowProc();
        win->setWindowProc([this, inner](Form* f, unsigned msg, uintptr_t w, intptr_t l) {
            messages.push_back(msg);
            return inner(f, msg, w, l);
        });
    }
    int count(unsigned msg) const { return int(std::count(messages.begin(), messages.end(), msg)); }

    drawton::frmMain* win = nullptr;
    std::vector<unsigned> messages;
};

TEST_F(FrameTest, WindowIsItsBackgroundWithMarginAndBorderRoundedAndCentred)
{
    ASSERT_TRUE(win->isVisible());
    EXPECT_EQ(win->FormBack->size(), QSize(511, 410));
    // The 511 x 410 background plus 10 of margin and 2 of border on each axis makes 523 x 422,
    // centred on the 1024 x 768 screen at (250, 173).
    EXPECT_EQ(win->size(), QSize(511 + 10 + 2, 410 + 10 + 2));
    EXPECT_EQ(win->pos(), QPoint((1024 - 523) / 2, (768 - 422) / 2));
    const QRegion r = win->region();
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 523, 422));
    EXPECT_TRUE(r.contains(QPoint(261, 211)));
    EXPECT_TRUE(r.contains(QPoint(261, 0)));
    EXPECT_FALSE(r.contains(QPoint(0, 0)));     // corners cut by the 25 x 25 ellipses
    EXPECT_FALSE(r.contains(QPoint(522, 421)));
    EXPECT_TRUE(r.contains(QPoint(12, 12)));
    // Loading gives the focus hook to the game window and paints the strip in the active title
    // colour.
    EXPECT_EQ(shell::HookHwnd, win);
    EXPECT_EQ(win->BackColor(), platform::vbActiveTitle);
}

TEST_F(FrameTest, ControlsStandAtTheirPlaces)
{
    // Design places in twips are divided by 15: 7235 / 15 is 482 for close, 6735 / 15 is 449, 5640
    // / 15 is 376; the six score digits step 18 pixels from x 378.
    EXPECT_EQ(win->tbClose->pos(), QPoint(7235 / 15, 120 / 15));
    EXPECT_EQ(win->tbMin->pos(), QPoint(6735 / 15, 8));
    EXPECT_EQ(win->tbHelp->pos(), QPoint(5640 / 15, 8));
    EXPECT_EQ(win->cmdExit->pos(), QPoint(400, 360));
    EXPECT_EQ(win->iDigit[0]->pos(), QPoint(378, 49));
    EXPECT_EQ(win->iDigit[5]->pos(), QPoint(378 + 5 * 18, 49));
    EXPECT_EQ(win->tbClose->size(), QSize(18, 16));
    EXPECT_EQ(win->tbHelp->size(), QSize(20, 20));
    EXPECT_EQ(win->cmdExit->size(), QSize(80, 25));
    EXPECT_EQ(win->tBarIcon->pos(), QPoint(7, 4));
}

TEST_F(FrameTest, AtTwelveTwipsPerPixelEverythingIsScaledBeforeTheRegionIsCut)
{
    // Rebuilt after the twips change, so the new scale is in force when the window is built and
    // loaded.
    delete win;
    platform::Screen().TwipsPerPixelX = 12;
    platform::Screen().TwipsPerPixelY = 12;
    win = new drawton::frmMain;
    win->Load();
    // Places keep their design pixels; picture controls and the window shrink by 0.8.
    EXPECT_EQ(win->tbClose->pos(), QPoint(7235 / 15, 8));
    // 511 x 410 times 0.8 rounds to 409 x 328; the window, 523 x 422 times 0.8, rounds to 418 x
    // 338 rather than 409 + 12, so the whole frame is scaled.
    EXPECT_EQ(win->FormBack->size(), QSize(409, 328));
    EXPECT_EQ(win->size(), QSize(418, 338));
    EXPECT_EQ(win->region().boundingRect().size(), QSize(418, 338));
}

TEST_F(FrameTest, OnlyTheLeftButtonDragsByMarginStripCaptionAndPlayerLabel)
{
    recordMessages();
    // Right clicks on the margin and on the caption must send no drag message; each of the three
    // left presses that follow sends exactly one.
    QTest::mouseClick(win->client(), Qt::RightButton, {}, QPoint(2, 200));
    QTest::mouseClick(win->FormCaption, Qt::RightButton);
    EXPECT_EQ(count(platform::WM_NCLBUTTONDOWN), 0);
    QTest::mousePress(win->client(), Qt::LeftButton, {}, QPoint(2, 200));
    QTest::mouseRelease(win->client(), Qt::LeftButton, {}, QPoint(2, 200));
    QTest::mousePress(win->FormCaption, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(win->FormCaption, Qt::LeftButton, {}, QPoint(2, 2));
    win->tbPlayer->setCaption("Player");
    QTest::mousePress(win->tbPlayer, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(win->tbPlayer, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(count(platform::WM_NCLBUTTONDOWN), 3);
}

TEST_F(FrameTest, AClickOnTheTransparentStripReachesTheWindow)
{
    recordMessages();
    // (100, 5) of the background lies in the caption tab, drawn in the mask colour.
    QWidget* hit = win->client()->childAt(QPoint(105, 10));
    // Client (105, 10) is background (100, 5), 5 pixels of margin in; childAt passing over the
    // picture lets the press fall to the window itself.
    EXPECT_EQ(hit, nullptr) << "transparent pixels are not the picture's";
    EXPECT_EQ(win->client()->childAt(QPoint(200, 200)), win->FormBack);
    QTest::mousePress(win->client(), Qt::LeftButton, {}, QPoint(105, 10));
    QTest::mouseRelease(win->client(), Qt::LeftButton, {}, QPoint(105, 10));
    EXPECT_EQ(count(platform::WM_NCLBUTTONDOWN), 1);
}

TEST_F(FrameTest, ActivationRecoloursTheStripAndIsPassedOn)
{
    recordMessages();
    // wParam 0 means the program lost activation and 1 that it got it back; the caption and player
    // label switch to the matching title text colour.
    win->SendMessage(platform::WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(win->BackColor(), platform::vbInactiveTitle);
    EXPECT_EQ(win->FormCaption->ForeColor(), platform::vbInactiveTitleBarText);
    EXPECT_EQ(win->tbPlayer->ForeColor(), platform::vbInactiveTitleBarText);
    win->SendMessage(platform::WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(win->BackColor(), platform::vbActiveTitle);
    EXPECT_EQ(win->FormCaption->ForeColor(), platform::vbTitleBarText);
    // Both messages still reach the recorded procedure after the recolouring.
    EXPECT_EQ(count(platform::WM_ACTIVATEAPP), 2);
}

TEST_F(FrameTest, ModalChildMovesTheHookAndBackAndRestoresActiveColours)
{
    bool checked = false;
    // ShowFormModal takes the unique_ptr and leaves it empty, as checked after it returns; d is
    // only usable while the dialog is open.
    std::unique_ptr<Form> dlg(new TestDialog(*win));
    auto* d = static_cast<TestDialog*>(dlg.get());
    d->whileOpen = [&] {
        checked = true;
        EXPECT_EQ(shell::HookHwnd, d);
        EXPECT_EQ(win->BackColor(), platform::vbInactiveTitle);
        EXPECT_EQ(win->FormCaption->ForeColor(), platform::vbInactiveTitleBarText);
        // The parent is unhooked: activation does not recolour it; the child follows it.
        win->SendMessage(platform::WM_ACTIVATEAPP, 1, 0);
        EXPECT_EQ(win->BackColor(), platform::vbInactiveTitle);
        // The child now holds the hook, so activation recolours the child.
        d->SendMessage(platform::WM_ACTIVATEAPP, 0, 0);
        EXPECT_EQ(d->BackColor(), platform::vbInactiveTitle);
        EXPECT_EQ(d->FormCaption->ForeColor(), platform::vbInactiveTitleBarText);
    };
    // Program inactive when the child closes: the active colours come back all the same.
    win->ShowFormModal(dlg);
    EXPECT_TRUE(checked);
    // The hook returns to the game window and its active colours come back, even though the
    // child's last activation message was a loss.
    EXPECT_EQ(dlg, nullptr);
    EXPECT_EQ(shell::HookHwnd, win);
    EXPECT_EQ(win->BackColor(), platform::vbActiveTitle);
    win->SendMessage(platform::WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(win->BackColor(), platform::vbInactiveTitle);
}

TEST_F(FrameTest, DialogsAreOutlinedInWhiteAlongTheirRegionGameWindowsAreNot)
{
    TestDialog d(*win);
    d.Load();
    d.show();
    const QImage img = d.grab().toImage();
    const int w = d.width(), h = d.height();
    const QRegion r = d.region();
    auto white = [&](int x, int y) { return img.pixel(x, y) == qRgb(255, 255, 255); };
    // Along every edge, over the thin border, and round the corners' curve.
    for (QPoint p : {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
        EXPECT_TRUE(white(p.x(), p.y())) << p.x() << "," << p.y();
    // For rows 0, 3 and 8, walks left from the right edge to the first pixel inside the region: it
    // must be white and left of the edge, so the corner is really cut and the outline follows its
    // curve.
    for (int y : {0, 3, 8}) {
        int x = w - 1;
        while (!r.contains(QPoint(x, y)))
            --x;
        EXPECT_TRUE(white(x, y)) << "the top right corner's curve in row " << y;
        EXPECT_LT(x, w - 1);
    }
    // One pixel in from the top and left edges is not white, so the outline is one pixel wide.
    EXPECT_FALSE(white(w / 2, 1));
    EXPECT_FALSE(white(1, h / 2));
    d.Unload();

    const QImage game = win->grab().toImage();
    EXPECT_NE(game.pixel(win->width() / 2, 0), qRgb(255, 255, 255));
    EXPECT_NE(game.pixel(0, win->height() / 2), qRgb(255, 255, 255));
}

TEST_F(FrameTest, AHundredModalChildrenLeaveNothingBehind)
{
    const int before = QApplication::topLevelWidgets().size();
    for (int i = 0; i < 100; ++i) {
        std::unique_ptr<Form> dlg(new TestDialog(*win));
        static_cast<TestDialog*>(dlg.get())->whileOpen = [] {};
        win->ShowFormModal(dlg);
    }
    // Deletions posted with deleteLater happen here, so the counts that follow see only what is
    // really left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
    EXPECT_EQ(Form::Forms().size(), 1);
    EXPECT_EQ(shell::HookHwnd, win);
}

TEST_F(FrameTest, DialogTakesTheGameIconsAndFramesItselfBeforeTheHook)
{
    TestDialog d(*win);
    d.Load();
    // LoadFrame alone did not take the hook; HookFocus afterwards did.
    EXPECT_FALSE(d.hookedBeforeFigures);
    EXPECT_EQ(shell::HookHwnd, &d);
    EXPECT_EQ(d.tBarIcon->picture().name(), win->tBarIcon->picture().name());
    EXPECT_FALSE(d.tBarIcon->picture().isEmpty());
    EXPECT_EQ(d.windowIcon().cacheKey(), win->windowIcon().cacheKey());
    // The background plus 12 pixels on each axis, as with the game window.
    EXPECT_EQ(d.size(), QSize(200 + 12, 100 + 12));
    EXPECT_EQ(d.region().boundingRect(), QRect(0, 0, 212, 112));
    EXPECT_TRUE(d.KeyPreview);
    EXPECT_EQ(d.tBarIcon->pos(), QPoint(7, 4));
    EXPECT_EQ(d.FormCaption->pos(), QPoint(32, 4));
    EXPECT_EQ(d.FormCaption->Caption(), "Dialog");
    EXPECT_EQ(d.tbClose->pos(), QPoint(180, 8));
    EXPECT_EQ(d.tbClose->toolTip(), "Close");
    ASSERT_NE(d.tbHelp, nullptr);
    EXPECT_EQ(d.tbHelp->toolTip(), "Help");
    // Without help in the spec, no help button is created at all.
    EXPECT_EQ(TestDialog(*win, false).tbHelp, nullptr);
    d.Unload();
    EXPECT_EQ(shell::HookHwnd, &d) << "the unload only unhooks";
}

TEST_F(FrameTest, DialogStripDragsWithTheLeftButtonAndItsIconOpensTheSystemMenu)
{
    TestDialog d(*win);
    d.Load();
    d.show();
    std::vector<unsigned> seen;
    auto inner = d.windowProc();
    // The same wrapping as recordMessages, on the dialog.
    d.setWindowProc([&](Form* f, unsigned msg, uintptr_t w, intptr_t l) {
        seen.push_back(msg);
        return inner(f, msg, w, l);
    });
    // A right click on the caption sends nothing; left presses on the caption and on the blue
    // strip each start a drag, two in all.
    QTest::mouseClick(d.FormCaption, Qt::RightButton, {}, QPoint(2, 2));
    QTest::mousePress(d.FormCaption, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(d.FormCaption, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mousePress(d.client(), Qt::LeftButton, {}, QPoint(60, 10));
    QTest::mouseRelease(d.client(), Qt::LeftButton, {}, QPoint(60, 10));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), platform::WM_NCLBUTTONDOWN), 2);

    // The system menu opens for the right button only; it is closed as soon as it shows.
    int menus = 0;
    // Queues a check that closes any open popup and counts it; after the right click no
    // processEvents is needed, since the check has already run while the menu was up.
    auto closeMenuSoon = [&] {
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                ++menus;
                popup->close();
            }
        });
    };
    closeMenuSoon();
    // A left click on the icon opens nothing; processEvents runs the queued check, which finds no
    // popup.
    QTest::mouseClick(d.tBarIcon, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(menus, 0);
    closeMenuSoon();
    QTest::mouseClick(d.tBarIcon, Qt::RightButton);
    EXPECT_EQ(menus, 1);
}

TEST_F(FrameTest, DialogHelpOpensItsContextAndCloseUnloadsIt)
{
    TestDialog d(*win);
    d.Load();
    d.show();
    click(d.tbHelp);
    const auto h = platform::helpState();
    EXPECT_TRUE(h.file.endsWith("/Drawton.hlp"));
    // The anchor comes from context 2 in TestDialog's spec.
    EXPECT_EQ(h.anchor, "context-2");
    click(d.tbClose);
    EXPECT_FALSE(d.isLoaded());
}

TEST_F(FrameTest, DialogsOwnModalChildRecoloursOnlyItsStripAndNestsTheHook)
{
    bool checked = false;
    std::unique_ptr<Form> outer(new TestDialog(*win));
    auto* o = static_cast<TestDialog*>(outer.get());
    // The inner dialog is shown modally from the outer one, so the hook nests: game window, outer,
    // inner, and back in that order.
    o->whileOpen = [&] {
        std::unique_ptr<Form> inner(new TestDialog(*win));
        auto* i = static_cast<TestDialog*>(inner.get());
        i->whileOpen = [&] {
            checked = true;
            EXPECT_EQ(shell::HookHwnd, i);
            EXPECT_EQ(o->BackColor(), platform::vbInactiveTitle);
            EXPECT_EQ(o->FormCaption->ForeColor(), platform::vbInactiveTitleBarText);
            EXPECT_EQ(win->BackColor(), platform::vbInactiveTitle);
        };
        o->ShowFormModal(inner);
        EXPECT_EQ(inner, nullptr);
        EXPECT_EQ(shell::HookHwnd, o);
        EXPECT_EQ(o->BackColor(), platform::vbActiveTitle);
        EXPECT_EQ(o->FormCaption->ForeColor(), platform::vbTitleBarText);
        EXPECT_EQ(win->BackColor(), platform::vbInactiveTitle) << "the game window waits for its own child";
        EXPECT_EQ(win->tbPlayer->ForeColor(), platform::vbInactiveTitleBarText);
    };
    win->ShowFormModal(outer);
    EXPECT_TRUE(checked);
    EXPECT_EQ(shell::HookHwnd, win);
    EXPECT_EQ(win->BackColor(), platform::vbActiveTitle);
}

TEST_F(FrameTest, NumberizeShowsUpToSixDigitsRightAligned)
{
    struct Case {
        const char* text;
        const char* shown;  // per place: digit, or '.' for hidden
    };
    // Surrounding spaces are ignored and leading zeros hidden: " 120" fills the three right
    // places, "000042" shows only 42, and "0" still shows one digit.
    const Case cases[] = {
        {"0", ".....0"},       {" 120", "...120"}, {"999999", "999999"}, {" 100000", "100000"},
        {"7", ".....7"},       {"  5 ", ".....5"}, {"000042", "....42"},
    };
    for (const auto& c : cases) {
        win->Numberize(c.text);
        for (int i = 0; i < 6; ++i) {
            const char want = c.shown[i];
            EXPECT_EQ(win->iDigit[size_t(i)]->isVisible(), want != '.') << c.text << " place " << i;
            if (want != '.') {
                EXPECT_EQ(win->iDigit[size_t(i)]->picture().name(), QStringLiteral("iNum(%1)").arg(want)) << c.text;
            }
        }
    }
    win->Numberize("123");
    win->Numberize("1234567");  // seven digits: the display keeps what it showed
    // The earlier "123" stays: place 2 is hidden, 1 is in place 3 and 3 is in place 5.
    EXPECT_FALSE(win->iDigit[2]->isVisible());
    EXPECT_EQ(win->iDigit[3]->picture().name(), "iNum(1)");
    EXPECT_EQ(win->iDigit[5]->picture().name(), "iNum(3)");
}

TEST_F(FrameTest, NegativeScoresShowTheMinusPictureAndNeverAWrongNumber)
{
    // The minus takes place 0, the left end, while the digits stay right-aligned, leaving places 1
    // and 2 hidden.
    win->ShowScore(-120);
    EXPECT_EQ(win->iDigit[0]->picture().name(), "iMinus");
    EXPECT_TRUE(win->iDigit[0]->isVisible());
    EXPECT_FALSE(win->iDigit[1]->isVisible());
    EXPECT_EQ(win->iDigit[3]->picture().name(), "iNum(1)");
    // A minus and five digits fill all six places.
    win->ShowScore(-99999);
    EXPECT_EQ(win->iDigit[0]->picture().name(), "iMinus");
    EXPECT_EQ(win->iDigit[1]->picture().name(), "iNum(9)");
    // A minus and six digits would need seven places, so every place shows the minus instead of a
    // cut number.
    win->ShowScore(-123456);
    for (auto* d : win->iDigit) {
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->picture().name(), "iMinus");
    }
}

TEST_F(FrameTest, SoundSwitchTogglesThePictureAndTheFlag)
{
    // The button and the speaker picture flip the same flag, and the picture follows it: SoundY
    // when on, SoundN when off.
    win->SoundOn = false;
    click(win->cmdSound);
    EXPECT_TRUE(win->SoundOn);
    EXPECT_EQ(win->imgAudio->picture().name(), "SoundY");
    click(win->imgAudio);
    EXPECT_FALSE(win->SoundOn);
    EXPECT_EQ(win->imgAudio->picture().name(), "SoundN");
}

TEST_F(FrameTest, ADoubleClickOnTheSpeakerTogglesOnce)
{
    // What the window system sends for a double click: the second press comes as a double click.
    win->SoundOn = false;
    const QPoint p(8, 8);
    // Press, release, double click, release, with the left button held only during presses; the
    // double click must not act as a second click, so the flag flips once.
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                      QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, p, win->imgAudio->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(win->imgAudio, &e);
    }
    EXPECT_TRUE(win->SoundOn);
    EXPECT_EQ(win->imgAudio->picture().name(), "SoundY");
    click(win->imgAudio);  // a later single click acts again
    EXPECT_FALSE(win->SoundOn);
}

TEST_F(FrameTest, ReleasingAnyKeyReArmsTheLatch)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    // Plain, punctuation, shifted and lock keys: a key up of any of them clears the latch set just
    // before.
    const Case cases[] = {
        {Qt::Key_F12, Qt::NoModifier},   {Qt::Key_A, Qt::NoModifier},     {Qt::Key_Comma, Qt::NoModifier},
        {Qt::Key_Minus, Qt::NoModifier}, {Qt::Key_Exclam, Qt::ShiftModifier}, {Qt::Key_Question, Qt::ShiftModifier},
        {Qt::Key_Apostrophe, Qt::NoModifier}, {Qt::Key_CapsLock, Qt::NoModifier},
    };
    for (const auto& c : cases) {
        win->KeyLatch = true;
        keyDown(win, c.key, c.mods);
        keyUp(win, c.key, c.mods);
        EXPECT_FALSE(win->KeyLatch) << QKeySequence(c.key).toString().toStdString();
    }
    // Shifted keys report the key itself; the keypad keeps its own codes.
    EXPECT_EQ(platform::vbKeyCode(Qt::Key_Exclam, Qt::ShiftModifier), 49);
    EXPECT_EQ(platform::vbKeyCode(Qt::Key_Minus, Qt::NoModifier), 189);
    EXPECT_EQ(platform::vbKeyCode(Qt::Key_Minus, Qt::KeypadModifier), 109);
}

TEST_F(FrameTest, TheLatchIsClearedWhenTheWindowGetsTheKeysBack)
{
    // F12 goes down in the game window and comes up where something else has the keys; the
    // first F12 afterwards switches the sound all the same.
    struct Case {
        const char* what;
        std::function<void()> takeTheKeys;
    };
    // Two ways for the key up to land elsewhere: a system menu closed by a zero-delay timer once
    // it shows, and a child dialog that takes activation and then unloads.
    const Case cases[] = {
        {"the window's system menu",
         [this] {
             QTimer::singleShot(0, [] {
                 if (QWidget* menu = QApplication::activePopupWidget())
                     menu->close();
             });
             win->ShowSystemMenu();
         }},
        {"a child window",
         [this] {
             std::unique_ptr<Form> dlg(new TestDialog(*win));
             auto* d = static_cast<TestDialog*>(dlg.get());
             d->whileOpen = [d] {
                 d->activateWindow();
                 QCoreApplication::processEvents();
             };
             win->ShowFormModal(dlg);
             win->activateWindow();
             QCoreApplication::processEvents();
         }},
    };
    win->activateWindow();
    QCoreApplication::processEvents();
    // Each round: F12 down flips the sound and sets the latch, the keys are taken so its key up is
    // lost, and a second F12 down must flip the sound back, which needs the latch cleared when the
    // window got the keys back. The closing key up leaves the latch clear for the next case.
    for (const Case& c : cases) {
        const bool before = win->SoundOn;
        keyDown(win, Qt::Key_F12);
        ASSERT_NE(win->SoundOn, before);
        c.takeTheKeys();
        keyDown(win, Qt::Key_F12);
        EXPECT_EQ(win->SoundOn, before) << c.what;
        keyUp(win, Qt::Key_F12);
    }
}

TEST_F(FrameTest, HelpButtonOpensTheContentsAndTheUnloadClosesTheViewer)
{
    click(win->tbHelp);
    auto h = platform::helpState();
    EXPECT_TRUE(h.open);
    EXPECT_TRUE(h.file.endsWith("/Drawton.hlp"));
    EXPECT_EQ(h.anchor, QString());
    // Opening help also sets the application's help file to the window's help path.
    EXPECT_EQ(platform::App().HelpFile, win->helpPath());
    win->Unload();
    EXPECT_FALSE(platform::helpState().open);
}

TEST_F(FrameTest, ADisabledWindowTakesNoCloseFromTheWindowManager)
{
    // With input off, a close from the window manager is refused and the window stays loaded; with
    // input on, the same close unloads it.
    win->setInputEnabled(false);
    win->close();
    EXPECT_TRUE(win->isLoaded());
    win->setInputEnabled(true);
    win->close();
    EXPECT_FALSE(win->isLoaded());
}

TEST_F(FrameTest, MinimiseAndClose)
{
    click(win->tbMin);
    EXPECT_TRUE(win->isMinimized());
    // Closing the game window unloads it and empties the forms list.
    click(win->tbClose);
    EXPECT_FALSE(win->isLoaded());
    EXPECT_TRUE(Form::Forms().isEmpty());
}

} // namespace
