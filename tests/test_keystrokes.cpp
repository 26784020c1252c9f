// One keystroke, one action, in the window where its key went down: a key up whose key down
// went to another window or came while the window was busy clicks nothing; a held key
// clicks once, at its release, however the window system sends its repeats, and two quick
// presses click twice; and a window opened from a key up closes by its own keys and by the
// mouse.
#include "Fixture.h"

#include "blackjack/frmMain.h"
#include "cardgames/NewPlayer.h"
#include "cardgames/frmDisp.h"
#include "cardgames/frmOption.h"
#include "platform/HeldKeys.h"
#include "slotmachine/Rules.h"
#include "slotmachine/frmMain.h"

#include <QMenu>
#include <QTimer>

namespace {

QString charOf(Qt::Key k)
{
    switch (k) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Space: return QStringLiteral(" ");
    default: return {};
    }
}

class Keystrokes;

struct StrayCase {
    const char* name;
    Qt::Key key;
    // Leaves the game window active after a key down that something else took; the key up
    // still to come then reaches the game window's focused button.
    std::function<QWidget*(Keystrokes&)> downElsewhere;
};

void PrintTo(const StrayCase& c, std::ostream* os) { *os << c.name; }

class Keystrokes : public GameFixture {
public:
    static std::vector<StrayCase> strayCases();

protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        kestrin::Score = 0;
        kestrin::Bet = 0;
        kestrin::HandsPlayed = 0;
        kestrin::StatsOnExit = false;
        shell::PlayerNumber = 0;
        shell::PlayerName.clear();
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        kestrinWindow.reset();
        reelwickWindow.reset();
        shell::PlayerName.clear();
        kestrin::StatsOnExit = false;
        kestrin::HandsPlayed = 0;
    }

    kestrin::frmMain* kestrin()
    {
        shell::IniPath = iniFile("Kestrin.ini");
        kestrinWindow = std::make_unique<kestrin::frmMain>();
        kestrinWindow->Load();
        activate(kestrinWindow.get());
        watch(kestrinWindow.get());
        return kestrinWindow.get();
    }
    reelwick::frmMain* reelwick()
    {
        shell::IniPath = iniFile("Reelwick.ini");
        reelwickWindow = std::make_unique<reelwick::frmMain>();
        reelwickWindow->Load();
        activate(reelwickWindow.get());
        watch(reelwickWindow.get());
        return reelwickWindow.get();
    }
    static void activate(QWidget* window)
    {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
    // Notes every Click of the window's picture buttons in `clicks`.
    void watch(QWidget* window)
    {
        for (auto* b : window->findChildren<shell::PictureButton*>())
            QObject::connect(b, &shell::PictureButton::Click, window, [this, b] { clicks << b->objectName(); });
    }

    // A key going down or up at the focused control, as a person presses it: each event on
    // its own, with its character and a time of its own.
    static void down(Qt::Key k, bool repeat = false) { send(QEvent::KeyPress, k, repeat); }
    static void up(Qt::Key k) { send(QEvent::KeyRelease, k, false); }
    static void send(QEvent::Type type, Qt::Key k, bool repeat)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent e(type, k, Qt::NoModifier, charOf(k), repeat);
        e.setTimestamp(nextStamp());
        QApplication::sendEvent(target, &e);
    }
    // A key event as the window system hands it to a window, with the window system's time
    // and its repeat mark.
    static void fromSystem(QWidget* window, QEvent::Type type, Qt::Key k, quint64 time, bool marked = false)
    {
        QKeyEvent e(type, k, Qt::NoModifier, charOf(k), marked);
        e.setTimestamp(time);
        QApplication::sendEvent(window->windowHandle(), &e);
    }
    // A keystroke from the window system, the key up given its moment to pair with a repeat.
    void keystrokeFromSystem(QWidget* window, Qt::Key k)
    {
        systemTime += 1000;
        fromSystem(window, QEvent::KeyPress, k, systemTime);
        systemTime += 120;
        fromSystem(window, QEvent::KeyRelease, k, systemTime);
        clock.advance(platform::HeldKeys::kWaitMs);
    }

    // Opens the window's system menu with Alt+Space and chooses the item with Enter: the
    // menu acts on the key down, the key up stays with the caller. `chosen` runs as the
    // menu closes, before the item acts.
    static void chooseFromSystemMenu(const QString& item, const std::function<void()>& chosen = {})
    {
        QTimer::singleShot(0, [item, chosen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions())
                if (a->text().startsWith(item))
                    menu->setActiveAction(a);
            QTest::keyPress(menu, Qt::Key_Return);
            if (chosen)
                chosen();
        });
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::AltModifier, QStringLiteral(" "));
        e.setTimestamp(nextStamp());
        QApplication::sendEvent(focus, &e);
    }

    std::unique_ptr<kestrin::frmMain> kestrinWindow;
    std::unique_ptr<reelwick::frmMain> reelwickWindow;
    QStringList clicks;
    quint64 systemTime = 500000;
};

// ---- a key up whose key down something else took

std::vector<StrayCase> Keystrokes::strayCases()
{
    // The profile window saves and closes on Enter's key down in its name box.
    auto enterInTheNameBox = [](Keystrokes& t, const QString& name) {
        t.whenShown<cardgames::NewPlayer>([name](cardgames::NewPlayer& p) {
            EXPECT_EQ(QApplication::focusWidget(), p.Text1);
            QTest::keyClicks(p.Text1, name);
            down(Qt::Key_Return);
            EXPECT_FALSE(p.isLoaded());
        });
    };
    // Space goes down in the name box and stays down while Enter saves and closes the window.
    auto spaceHeldThroughTheProfileWindow = [](Keystrokes& t) {
        auto* w = t.kestrin();
        t.whenShown<cardgames::NewPlayer>([](cardgames::NewPlayer& p) {
            QTest::keyClicks(p.Text1, "Ann");
            down(Qt::Key_Space);
            down(Qt::Key_Return);
            EXPECT_FALSE(p.isLoaded());
        });
        w->PlayerProfile_Click();
        activate(w);
        return w;
    };
    return {
        {"EnterInTheProfileNameBox", Qt::Key_Return,
         [enterInTheNameBox](Keystrokes& t) -> QWidget* {
             auto* w = t.kestrin();
             enterInTheNameBox(t, "Ann");
             w->PlayerProfile_Click();
             EXPECT_EQ(shell::PlayerName, "Ann");
             activate(w);
             return w;
         }},
        {"EnterHeldInTheProfileNameBoxRepeatsOnTheGameWindow", Qt::Key_Return,
         [enterInTheNameBox](Keystrokes& t) -> QWidget* {
             auto* w = t.kestrin();
             enterInTheNameBox(t, "Ann");
             w->PlayerProfile_Click();
             activate(w);
             for (int i = 0; i < 3; ++i)
                 down(Qt::Key_Return, true);
             return w;
         }},
        {"SpaceHeldInTheProfileNameBoxRepeatsOnTheGameWindow", Qt::Key_Space,
         [spaceHeldThroughTheProfileWindow](Keystrokes& t) -> QWidget* {
             auto* w = spaceHeldThroughTheProfileWindow(t);
             for (int i = 0; i < 3; ++i)
                 down(Qt::Key_Space, true);
             return w;
         }},
        {"SpaceHeldInTheProfileNameBoxRepeatsFromTheWindowSystem", Qt::Key_Space,
         [spaceHeldThroughTheProfileWindow](Keystrokes& t) -> QWidget* {
             auto* w = spaceHeldThroughTheProfileWindow(t);
             // Each repeat a key up and a key down of one time, unmarked.
             for (int i = 0; i < 3; ++i) {
                 t.systemTime += 40;
                 fromSystem(w, QEvent::KeyRelease, Qt::Key_Space, t.systemTime);
                 fromSystem(w, QEvent::KeyPress, Qt::Key_Space, t.systemTime);
                 t.clock.advance(40);
             }
             return w;
         }},
        {"TheReplaceQuestionAnsweredYesWithEnter", Qt::Key_Return,
         [enterInTheNameBox](Keystrokes& t) -> QWidget* {
             auto* w = t.kestrin();
             t.whenShown<cardgames::NewPlayer>([](cardgames::NewPlayer& p) {
                 QTest::keyClicks(p.Text1, "Ann");
                 click(p.cmdOK1);
             });
             w->PlayerProfile_Click();
             activate(w);
             // Enter in the name box brings up the question; it is answered Yes with the
             // message box's own keys, the profile is saved and the window closes.
             t.msgBoxAnswer = platform::vbYes;
             enterInTheNameBox(t, "Ann");
             w->PlayerProfile_Click();
             EXPECT_EQ(t.msgBoxes.size(), 1u);
             activate(w);
             return w;
         }},
        {"OptionsClosedByTheirSystemMenuWithEnter", Qt::Key_Return,
         [](Keystrokes& t) -> QWidget* {
             auto* w = t.kestrin();
             w->iButton1->setFocus();
             t.whenShown<cardgames::frmOption>([](cardgames::frmOption& o) {
                 chooseFromSystemMenu("&Close");
                 EXPECT_FALSE(o.isLoaded());
             });
             down(Qt::Key_Return);
             up(Qt::Key_Return);
             EXPECT_EQ(t.shownCount, 1);
             activate(w);
             return w;
         }},
        {"MaximumExceededClosedWithEnter", Qt::Key_Return,
         [](Keystrokes& t) -> QWidget* {
             auto* w = t.reelwick();
             w->Score = 999990;
             for (int i = 0; i < 3; ++i)
                 t.rnd.pushInt(reelwick::Seven - 1, 10);
             click(w->cmdPlay);
             EXPECT_EQ(t.msgBoxes.size(), 1u);
             return w;
         }},
        {"EnterPressedWhileASpinRuns", Qt::Key_Return,
         [](Keystrokes& t) -> QWidget* {
             auto* w = t.reelwick();
             for (int i = 0; i < 3; ++i)
                 t.rnd.pushInt(reelwick::Lemon - 1, 10);
             t.clock.onSleep = [&t](int) {
                 t.clock.onSleep = nullptr;
                 down(Qt::Key_Return);
             };
             click(w->cmdPlay);
             EXPECT_EQ(t.rnd.drawn, 3);
             return w;
         }},
        {"SpacePressedWhileADealRunsReleasedOnHit", Qt::Key_Space,
         [](Keystrokes& t) -> QWidget* {
             auto* w = t.kestrin();
             for (int n : {10, 35, 20, 47})  // player 10 and 7, dealer 9 down and 8 up: the player acts
                 t.rnd.pushInt(n - 1, 52);
             t.clock.onSleep = [&t](int) {
                 t.clock.onSleep = nullptr;
                 down(Qt::Key_Space);
             };
             click(w->cmdDeal);
             EXPECT_EQ(QApplication::focusWidget(), w->cmdHit);
             return w;
         }},
        {"SpaceDownOnDealAnArrowToExit", Qt::Key_Space,
         [](Keystrokes& t) -> QWidget* {
             auto* w = t.kestrin();
             w->cmdDeal->setFocus();
             down(Qt::Key_Space);
             EXPECT_EQ(w->cmdDeal->shownPicture().name(), w->cmdDeal->PictureDown().name());
             down(Qt::Key_Right);
             up(Qt::Key_Right);
             EXPECT_EQ(QApplication::focusWidget(), w->cmdExit);
             return w;
         }},
        {"SpaceDownOnDealAwayAndBackWithArrows", Qt::Key_Space,
         [](Keystrokes& t) -> QWidget* {
             auto* w = t.kestrin();
             w->cmdDeal->setFocus();
             down(Qt::Key_Space);
             for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left}) {
                 down(k);
                 up(k);
             }
             EXPECT_EQ(QApplication::focusWidget(), w->cmdDeal);
             // The press ended with the focus: Deal shows its focus picture again.
             EXPECT_EQ(w->cmdDeal->shownPicture().name(), w->cmdDeal->PictureFocus().name());
             return w;
         }},
    };
}

class StrayKeyUp : public Keystrokes, public ::testing::WithParamInterface<StrayCase> {};

TEST_P(StrayKeyUp, ClicksNothing)
{
    QWidget* game = GetParam().downElsewhere(*this);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(QApplication::focusWidget()->window(), game);
    // Nothing went down on the focused button: it never looks pressed.
    auto* button = qobject_cast<shell::iButton*>(QApplication::focusWidget());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->shownPicture().name().toStdString(), button->PictureFocus().name().toStdString());
    clicks.clear();
    // A window that a wrong click opens is closed again, so the test can report it.
    QTimer closeWrongWindow;
    closeWrongWindow.setSingleShot(true);
    QObject::connect(&closeWrongWindow, &QTimer::timeout, [] {
        if (auto* f = qobject_cast<platform::Form*>(QApplication::activeModalWidget()))
            f->Unload();
    });
    closeWrongWindow.start(0);
    up(GetParam().key);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, QStringList());
    EXPECT_EQ(button->shownPicture().name().toStdString(), button->PictureFocus().name().toStdString());
    EXPECT_TRUE(static_cast<platform::Form*>(game)->isLoaded());
}

INSTANTIATE_TEST_SUITE_P(TheKeyDownWentElsewhere, StrayKeyUp, ::testing::ValuesIn(Keystrokes::strayCases()),
                         [](const ::testing::TestParamInfo<StrayCase>& i) { return std::string(i.param.name); });

TEST_F(Keystrokes, TheExitStatisticsWaitForTheirOwnKeystroke)
{
    auto* w = kestrin();
    kestrin::StatsOnExit = true;
    kestrin::HandsPlayed = 1;
    bool openAfterTheMenusKeyUp = false;
    chooseFromSystemMenu("&Close", [&] {
        whenShown<cardgames::frmDisp>([&](cardgames::frmDisp& d) {
            EXPECT_EQ(QApplication::focusWidget(), d.cmdOK);
            up(Qt::Key_Return);  // the key up of the Enter that chose Close
            openAfterTheMenusKeyUp = d.isLoaded();
            down(Qt::Key_Return);
            up(Qt::Key_Return);
            EXPECT_FALSE(d.isLoaded());
        });
    });
    EXPECT_EQ(shownCount, 1);
    EXPECT_TRUE(openAfterTheMenusKeyUp);
    EXPECT_FALSE(w->isLoaded());
}

// ---- held keys

TEST_F(Keystrokes, AHeldKeyClicksOnceAtItsRelease)
{
    // The window system repeats a held key as key up and key down pairs with the same time
    // (after a first delay, then every 40 ms); it marks a pair as a repeat only when it
    // has both at hand, and a pair's key down may come late.
    struct Case {
        const char* what;
        Qt::Key key;
        int repeats;
        bool marked;
        bool lateKeyDown;  // the first pair's key down arrives after the key up's wait
    };
    const Case cases[] = {
        {"Enter pressed and released", Qt::Key_Return, 0, false, false},
        {"Space pressed and released", Qt::Key_Space, 0, false, false},
        {"Enter held, repeats marked", Qt::Key_Return, 20, true, false},
        {"Enter held, repeats unmarked", Qt::Key_Return, 20, false, false},
        {"Space held, repeats unmarked", Qt::Key_Space, 20, false, false},
        {"Space held, repeats marked", Qt::Key_Space, 20, true, false},
        {"Enter held, a repeat's key down late", Qt::Key_Return, 20, false, true},
    };
    auto* w = kestrin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->cmdBetUp->setFocus();
        clicks.clear();
        systemTime += 10000;
        fromSystem(w, QEvent::KeyPress, c.key, systemTime);
        clock.advance(500);
        for (int i = 0; i < c.repeats; ++i) {
            systemTime += 40;
            fromSystem(w, QEvent::KeyRelease, c.key, systemTime, c.marked);
            if (c.lateKeyDown && i == 0)
                clock.advance(platform::HeldKeys::kWaitMs);
            fromSystem(w, QEvent::KeyPress, c.key, systemTime, c.marked);
            clock.advance(40);
            if (!c.lateKeyDown) {
                ASSERT_EQ(clicks, QStringList()) << "a click before the release, repeat " << i;
                if (c.key == Qt::Key_Space) {
                    EXPECT_EQ(w->cmdBetUp->shownPicture().name(), w->cmdBetUp->PictureDown().name());
                }
            }
        }
        systemTime += 30;
        fromSystem(w, QEvent::KeyRelease, c.key, systemTime);
        clock.advance(platform::HeldKeys::kWaitMs);
        EXPECT_EQ(clicks, QStringList{"cmdBetUp"});
        EXPECT_EQ(w->cmdBetUp->shownPicture().name(), w->cmdBetUp->PictureFocus().name());
    }
}

TEST_F(Keystrokes, AHeldF12SwitchesTheSoundOnceWhateverTheRepeatsLookLike)
{
    auto* w = kestrin();
    for (bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "repeats marked" : "repeats unmarked");
        const bool before = w->SoundOn;
        systemTime += 10000;
        fromSystem(w, QEvent::KeyPress, Qt::Key_F12, systemTime);
        const bool switched = w->SoundOn;
        EXPECT_NE(switched, before);
        for (int i = 0; i < 10; ++i) {
            systemTime += 40;
            fromSystem(w, QEvent::KeyRelease, Qt::Key_F12, systemTime, marked);
            fromSystem(w, QEvent::KeyPress, Qt::Key_F12, systemTime, marked);
            clock.advance(40);
            ASSERT_EQ(w->SoundOn, switched) << "repeat " << i;
        }
        fromSystem(w, QEvent::KeyRelease, Qt::Key_F12, systemTime + 20);
        clock.advance(platform::HeldKeys::kWaitMs);
        EXPECT_EQ(w->SoundOn, switched);
    }
}

TEST_F(Keystrokes, AKeyUpHeldBackForItsRepeatKeepsItsPlaceAmongOtherInput)
{
    // Enter released on the bet button, then at once a click on Deal: the bet goes up before
    // the round is dealt.
    auto* w = kestrin();
    for (int n : {10, 35, 20, 47})
        rnd.pushInt(n - 1, 52);
    w->cmdBetUp->setFocus();
    fromSystem(w, QEvent::KeyPress, Qt::Key_Return, ++systemTime);
    fromSystem(w, QEvent::KeyRelease, Qt::Key_Return, systemTime += 100);
    EXPECT_EQ(clicks, QStringList());
    // The click as the window system hands it to the window.
    const QPoint deal = w->cmdDeal->mapTo(w, QPoint(w->cmdDeal->width() / 2, w->cmdDeal->height() / 2));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, deal);
    EXPECT_EQ(clicks, (QStringList{"cmdBetUp", "cmdDeal"}));
}

TEST_F(Keystrokes, TwoQuickPressesOfEnterAreTwoClicks)
{
    // A key down with a time of its own is a fresh press, however soon after the last key up
    // it comes: within that key up's wait for a repeat, or after it.
    auto* w = kestrin();
    for (int gap : {10, 100}) {
        SCOPED_TRACE(std::to_string(gap) + " ms between the presses");
        w->cmdBetUp->setFocus();
        clicks.clear();
        systemTime += 10000;
        fromSystem(w, QEvent::KeyPress, Qt::Key_Return, systemTime);
        clock.advance(100);
        fromSystem(w, QEvent::KeyRelease, Qt::Key_Return, systemTime += 100);
        clock.advance(gap);
        fromSystem(w, QEvent::KeyPress, Qt::Key_Return, systemTime += gap);
        clock.advance(100);
        fromSystem(w, QEvent::KeyRelease, Qt::Key_Return, systemTime += 100);
        clock.advance(platform::HeldKeys::kWaitMs);
        EXPECT_EQ(clicks, (QStringList{"cmdBetUp", "cmdBetUp"}));
    }
}

TEST_F(Keystrokes, F12HeldThroughASpinAndPressedAgainSwitchesTheSoundBack)
{
    // F12 goes down, a click spins while it is held and its repeats come while the spin keeps
    // the window from input; released after the spin and pressed again, it switches the sound
    // back: a repeat is no key down of its own, so the key up still counts.
    auto* w = reelwick();
    for (bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "repeats marked" : "repeats unmarked");
        for (int i = 0; i < 3; ++i)
            rnd.pushInt(reelwick::Lemon - 1, 10);
        const bool before = w->SoundOn;
        systemTime += 10000;
        fromSystem(w, QEvent::KeyPress, Qt::Key_F12, systemTime);
        ASSERT_NE(w->SoundOn, before);
        int repeats = 0;
        clock.onSleep = [&](int) {
            ASSERT_FALSE(w->inputEnabled());
            systemTime += 40;
            fromSystem(w, QEvent::KeyRelease, Qt::Key_F12, systemTime, marked);
            fromSystem(w, QEvent::KeyPress, Qt::Key_F12, systemTime, marked);
            ++repeats;
        };
        click(w->cmdPlay);
        clock.onSleep = nullptr;
        ASSERT_GT(repeats, 0);
        ASSERT_TRUE(w->inputEnabled());
        fromSystem(w, QEvent::KeyRelease, Qt::Key_F12, systemTime += 40);
        clock.advance(platform::HeldKeys::kWaitMs);
        systemTime += 500;
        fromSystem(w, QEvent::KeyPress, Qt::Key_F12, systemTime);
        EXPECT_EQ(w->SoundOn, before);
        fromSystem(w, QEvent::KeyRelease, Qt::Key_F12, systemTime += 100);
        clock.advance(platform::HeldKeys::kWaitMs);
    }
}

// ---- a key down that disables its window

TEST_F(Keystrokes, AKeyDownThatDisablesTheWindowGoesNoFurtherAndItsKeyUpCountsOnceEnabled)
{
    // The window's key preview starts something on Enter that takes the input away; the
    // focused control passes its keys on to its container.
    struct Window : platform::Form {
        void Form_KeyDown(int& keyCode, int) override
        {
            if (keyCode == platform::kKeyEnter)
                setInputEnabled(false);
        }
        void Form_KeyUp(int& keyCode, int) override { keyUps.push_back(keyCode); }
        std::vector<int> keyUps;
    };
    struct Container : QWidget {
        using QWidget::QWidget;
        void keyPressEvent(QKeyEvent* e) override
        {
            reached.push_back(e->key());
            e->ignore();
        }
        std::vector<int> reached;
    };
    Window w;
    w.KeyPreview = true;
    w.resize(200, 100);
    auto* box = new Container(w.client());
    box->setGeometry(10, 10, 100, 60);
    auto* control = new QWidget(box);
    control->setGeometry(10, 10, 40, 20);
    control->setFocusPolicy(Qt::StrongFocus);
    w.Show();
    activate(&w);
    control->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), control);

    fromSystem(&w, QEvent::KeyPress, Qt::Key_Return, systemTime += 1000);
    ASSERT_FALSE(w.inputEnabled());
    EXPECT_EQ(box->reached, std::vector<int>());
    clock.advance(100);
    w.setInputEnabled(true);
    fromSystem(&w, QEvent::KeyRelease, Qt::Key_Return, systemTime += 100);
    clock.advance(platform::HeldKeys::kWaitMs);
    EXPECT_EQ(w.keyUps, std::vector<int>{platform::kKeyEnter});
}

// ---- a window opened from a key up

TEST_F(Keystrokes, AWindowOpenedFromAKeyUpClosesByItsOwnKeysAndByTheMouse)
{
    auto* w = kestrin();
    struct Way {
        const char* what;
        std::function<void(QWidget* window)> act;
    };
    const Way openers[] = {
        {"Enter", [](QWidget*) { down(Qt::Key_Return); up(Qt::Key_Return); }},
        {"Space", [](QWidget*) { down(Qt::Key_Space); up(Qt::Key_Space); }},
        {"Enter from the window system", [this](QWidget* window) { keystrokeFromSystem(window, Qt::Key_Return); }},
    };
    const Way closers[] = {
        {"Enter", [](QWidget*) { down(Qt::Key_Return); up(Qt::Key_Return); }},
        {"Space", [](QWidget*) { down(Qt::Key_Space); up(Qt::Key_Space); }},
        {"Enter from the window system", [this](QWidget* window) { keystrokeFromSystem(window, Qt::Key_Return); }},
        {"the mouse", [](QWidget* window) { click(static_cast<cardgames::frmOption*>(window)->cmdOK); }},
    };
    for (const Way& open : openers)
        for (const Way& close : closers) {
            SCOPED_TRACE(std::string(open.what) + " opens, " + close.what + " closes");
            activate(w);
            w->iButton1->setFocus();
            shownCount = 0;
            bool closed = false;
            whenShown<cardgames::frmOption>([&](cardgames::frmOption& o) {
                EXPECT_EQ(QApplication::focusWidget(), o.cmdOK);
                close.act(&o);
                closed = !o.isLoaded();
            });
            open.act(w);
            EXPECT_EQ(shownCount, 1);
            EXPECT_TRUE(closed);
        }
}

} // namespace
