// The card games' options, statistics and card-back windows, opened from Kestrin's game
// window as a player opens them; the statistics figures as text.
#include "Fixture.h"

#include "blackjack/Dialogs.h"
#include "blackjack/frmMain.h"
#include "cardgames/Figures.h"
#include "cardgames/frmCardBack.h"
#include "cardgames/frmDisp.h"
#include "cardgames/frmOption.h"
#include "platform/Colors.h"
#include "platform/Help.h"
#include "shell/AppFocusHook.h"

#include <QLocale>
#include <QTimer>

namespace {

using cardgames::frmCardBack;
using cardgames::frmDisp;
using cardgames::frmOption;
using kestrin::frmMain;

// The caption colours the labels report: kNavy for a caption at rest, kOrange while its control is
// focused, and kMaroon for a loss in the statistics.
constexpr uint32_t kNavy = 0x800000;
constexpr uint32_t kOrange = 0x7DC9;
constexpr uint32_t kMaroon = 0x80;

// The name of the picture a control shows. For a masked surface this is the picture on screen at
// the moment, which can be its focus picture.
QString pic(const platform::Image* c) { return c->picture().name(); }
QString pic(const shell::MaskedSurface* c) { return c->shownPicture().name(); }

class CardDialogs : public GameFixture {
protected:
    // The statistics and display mode are globals that outlive a window, so they are zeroed once
    // per test here rather than in load().
    void SetUp() override
    {
        GameFixture::SetUp();
        shell::IniPath = iniFile("Kestrin.ini");
        kestrin::HandsPlayed = kestrin::HandsWon = kestrin::HandsTied = kestrin::SplitCount = 0;
        kestrin::Score = kestrin::StartScore = 0;
        kestrin::DispMode = 0;
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        w.reset();
    }

    // The game window with the options as the settings file gives them.
    void load(const QString& settings = {})
    {
        // An empty string writes nothing, so the window reads whatever the settings file already
        // holds.
        if (!settings.isEmpty())
            writeFile(shell::IniPath, "[SETTINGS]\n" + settings);
        w = std::make_unique<frmMain>();
        w->Load();
        w->activateWindow();
        // Lets the activation and other queued events be handled before the test checks focus or
        // colours.
        QCoreApplication::processEvents();
    }

    // Each opens its window through the button a player would use, and runs act on that window
    // while it is shown.
    void withOptions(std::function<void(frmOption&)> act) { openWith<frmOption>(w->iButton1, std::move(act)); }
    void withChooser(frmOption& o, std::function<void(frmCardBack&)> act) { openWith<frmCardBack>(o.cmdChange, std::move(act), &o); }

    // A key pressed and released on the window's focused control, with the key preview.
    static void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The topmost modal window receives the key: the options window, or the chooser when it is
        // open over it.
        QWidget* top = QApplication::activeModalWidget();
        keyDown(top, k, m);
        keyUp(top, k, m);
    }
    static QWidget* focused() { return QApplication::focusWidget(); }

    // Deals a hand that waits for the player: 10 and 7 against a hidden 9 and an 8 showing.
    void dealWaitingHand()
    {
        // The four draws are queued before the click, in the order the deal takes them.
        for (int n : {10, 35, 20, 47})  // player, hole, player, dealer's up card
            rnd.pushInt(n - 1, 52);
        click(w->cmdDeal);
        // An ASSERT here returns only from this helper; the calling test carries on after a failed
        // deal.
        ASSERT_TRUE(w->cmdDeal->isHidden());
        ASSERT_TRUE(w->cmdHit->isVisibleTo(w.get()));
    }

    // Null until load(). Tests that load more than once reset it in between, so each case starts
    // with a fresh window.
    std::unique_ptr<frmMain> w;
};

// ---- the options window

TEST_F(CardDialogs, OptionsOpenOverTheGameWindowWithTheFrameAndTheStoredChoices)
{
    load("CardSpeed=2\nPlayerFirst=False\nShowCardSums=True\nStatsOnExit=True\nFlip=False\nCoinPayoff=True\nCardBack=1\n");
    withOptions([&](frmOption& o) {
        EXPECT_EQ(o.Caption(), "Kestrin Options");
        EXPECT_EQ(o.FormCaption->Caption(), "Kestrin Options");
        EXPECT_EQ(o.size(), QSize(452, 302));
        EXPECT_EQ(o.region().boundingRect(), QRect(0, 0, 452, 302));
        // The options window takes its title icon from the game window.
        EXPECT_EQ(o.tBarIcon->picture().name(), w->tBarIcon->picture().name());
        EXPECT_EQ(o.tbClose->pos(), QPoint(413, 8));
        EXPECT_EQ(o.tbHelp->pos(), QPoint(307, 8));
        EXPECT_EQ(o.cmdOK->size(), QSize(80, 25));
        EXPECT_EQ(o.cmdChange->size(), QSize(71, 22));
        EXPECT_EQ(o.optSpeed[0]->size(), QSize(10, 10));
        EXPECT_EQ(o.switchRow("Sound1")->picture->size(), QSize(11, 11));
        // The hidden controls lie outside the window's region.
        for (QWidget* c : {static_cast<QWidget*>(o.oSpeed[0]), static_cast<QWidget*>(o.switchRow("Stats")->box)})
            EXPECT_FALSE(o.region().contains(c->mapTo(&o, QPoint(0, 0)))) << c->objectName().toStdString();

        // While the options window is open, it holds the hook and the game window shows inactive
        // title colours. Both return to the game window once it closes, as checked after the call.
        EXPECT_EQ(shell::HookHwnd, &o);
        EXPECT_EQ(w->BackColor(), platform::vbInactiveTitle);
        EXPECT_EQ(w->FormCaption->ForeColor(), platform::vbInactiveTitleBarText);
        EXPECT_EQ(focused(), o.cmdOK);

        // The sample shows the stored CardBack=1, and only the third speed picture is on, for
        // CardSpeed=2.
        EXPECT_EQ(pic(o.CardSample), "CardBack(1)");
        EXPECT_EQ(pic(o.optSpeed[0]), "OptO(0)");
        EXPECT_EQ(pic(o.optSpeed[1]), "OptO(0)");
        EXPECT_EQ(pic(o.optSpeed[2]), "OptO(1)");
        // Each row follows one setting, as the loaded values show: DealTo from PlayerFirst,
        // CardSums from ShowCardSums, Stats from StatsOnExit, Sound1 from Flip and Sound2 from
        // CoinPayoff.
        const std::pair<const char*, bool> rows[] = {{"DealTo", false}, {"CardSums", true}, {"Stats", true},
                                                     {"Sound1", false}, {"Sound2", true}};
        for (auto [name, on] : rows) {
            auto* row = o.switchRow(name);
            ASSERT_NE(row, nullptr) << name;
            EXPECT_EQ(row->box->Value(), on ? 1 : 0) << name;
            EXPECT_EQ(pic(row->picture), on ? "chkO(1)" : "chkO(0)") << name;
            EXPECT_EQ(row->label->ForeColor(), kNavy) << name;
        }
        EXPECT_EQ(o.switchRow("Sound1")->label->Caption(), "  Shuffle & Card Flips");
        EXPECT_EQ(o.switchRow("DealTo")->label->Caption(), "  Deal To Player First");
        EXPECT_EQ(o.lblSpeed[1]->Caption(), " Medium");
    });
    // shownCount counts the windows shown during the test, and the options window is the only one
    // here.
    EXPECT_EQ(shownCount, 1);
    EXPECT_EQ(shell::HookHwnd, w.get());
    EXPECT_EQ(w->BackColor(), platform::vbActiveTitle);
}

// Each row's picture and caption on the panel, and its hidden control below the window's
// region, where the design puts them: places in twips on the client area, the panel 75
// twips in from its corner.
TEST_F(CardDialogs, EveryOptionRowStandsInItsPlace)
{
    load();
    withOptions([&](frmOption& o) {
        struct Row {
            const char* name;
            QWidget *picture, *label, *control;
            QPoint pictureAt, labelAt;  // twips inside the panel
            QPoint controlAt;           // twips on the client area
        };
        // Checked first, because row() below dereferences switchRow() without a null check.
        for (const char* name : {"Sound1", "Sound2", "DealTo", "CardSums", "Stats"})
            ASSERT_NE(o.switchRow(name), nullptr) << name;
        // The hidden speed buttons are placed relative to this frame, and the switch controls
        // straight on the client area.
        const QPoint frame(210, 4770);  // the speed buttons' frame on the client area
        auto row = [&](const char* name, QPoint pictureAt, QPoint labelAt, QPoint controlAt) {
            const shell::SkinnedOption* r = o.switchRow(name);
            return Row{name, r->picture, r->label, r->box, pictureAt, labelAt, controlAt};
        };
        const Row rows[] = {
            {"Slow", o.optSpeed[0], o.lblSpeed[0], o.oSpeed[0], {1080, 1020}, {1230, 990}, frame + QPoint(60, 150)},
            {"Medium", o.optSpeed[1], o.lblSpeed[1], o.oSpeed[1], {1080, 1260}, {1230, 1230}, frame + QPoint(300, 150)},
            {"Fast", o.optSpeed[2], o.lblSpeed[2], o.oSpeed[2], {1080, 1500}, {1230, 1470}, frame + QPoint(510, 150)},
            row("Sound1", {3480, 1185}, {3630, 1170}, {1650, 4800}),
            row("Sound2", {3480, 1455}, {3630, 1440}, {2010, 4800}),
            row("DealTo", {3000, 2175}, {3150, 2160}, {2400, 4950}),
            row("CardSums", {3000, 2490}, {3150, 2475}, {2880, 4950}),
            row("Stats", {3000, 2805}, {3150, 2790}, {3360, 4950}),
        };
        const QPoint panel(75, 75);
        auto at = [&](QWidget* c) { return c->mapTo(o.client(), QPoint(0, 0)); };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            // Dividing by 15 turns twips into pixels. For example, Slow's picture at (75+1080,
            // 75+1020) = (1155, 1095) twips lies at (77, 73) px.
            EXPECT_EQ(at(r.picture), (panel + r.pictureAt) / 15);
            EXPECT_EQ(at(r.label), (panel + r.labelAt) / 15);
            // No panel offset applies here: Slow's button at (210+60, 4770+150) = (270, 4920)
            // twips is at (18, 328) px.
            EXPECT_EQ(at(r.control), r.controlAt / 15);
        }
    });
}

TEST_F(CardDialogs, SpeedAtLoadAndAfterAClickOnAPictureOrCaption)
{
    struct Case {
        int loaded;   // CardSpeed in the settings file
        int clicked;  // speed row clicked, -1 none
        bool onCaption;
        int stored;   // CardSpeed after OK
    };
    // A CardSpeed outside 0 to 2 (here -1, 3 or 7) selects no button, and OK then keeps the loaded
    // value. A click selects and stores its row, whatever was loaded.
    const Case cases[] = {
        {-1, -1, false, -1}, {3, -1, false, 3}, {7, -1, false, 7},  // nothing selected: OK leaves it
        {7, 0, false, 0},    {3, 2, true, 2},   {0, 1, false, 1},   {1, 1, true, 1}, {2, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loaded " << c.loaded << " clicked " << c.clicked);
        load(QStringLiteral("CardSpeed=%1\n").arg(c.loaded));
        withOptions([&](frmOption& o) {
            for (int i = 0; i < 3; ++i) {
                // Value() is compared with a bool, so only the loaded index may be set.
                EXPECT_EQ(o.oSpeed[size_t(i)]->Value(), i == c.loaded);
                EXPECT_EQ(pic(o.optSpeed[size_t(i)]), i == c.loaded ? "OptO(1)" : "OptO(0)");
            }
            if (c.clicked >= 0) {
                click(c.onCaption ? static_cast<QWidget*>(o.lblSpeed[size_t(c.clicked)])
                                  : static_cast<QWidget*>(o.optSpeed[size_t(c.clicked)]));
                // A click on a picture or on a caption moves the focus to that row's hidden option
                // button.
                EXPECT_EQ(focused(), o.oSpeed[size_t(c.clicked)]);
                for (int i = 0; i < 3; ++i) {
                    EXPECT_EQ(o.oSpeed[size_t(i)]->Value(), i == c.clicked);
                    EXPECT_EQ(pic(o.optSpeed[size_t(i)]), i == c.clicked ? "OptO(1)" : "OptO(0)");
                    // Only the clicked row's caption turns orange, because only its button now has
                    // the focus.
                    EXPECT_EQ(o.lblSpeed[size_t(i)]->ForeColor(), i == c.clicked ? kOrange : kNavy);
                }
            }
            click(o.cmdOK);
        });
        EXPECT_EQ(kestrin::CardSpeed, c.stored);
        // Each case unloads and drops the window, so the next load() starts over from its own
        // settings.
        w->Unload();
        w.reset();
    }
}

TEST_F(CardDialogs, ArrowKeysMoveTheSpeedWithinItsGroup)
{
    load("CardSpeed=0\n");
    withOptions([&](frmOption& o) {
        // The focus starts on OK. The first Tab goes to Cancel, and the second enters the speed
        // group at its selected button.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        ASSERT_EQ(focused(), o.oSpeed[0]);
        EXPECT_EQ(o.lblSpeed[0]->ForeColor(), kOrange);
        // Down moves the focus and the selection in one step, and the old caption goes back to
        // navy.
        press(Qt::Key_Down);
        EXPECT_EQ(focused(), o.oSpeed[1]);
        EXPECT_TRUE(o.oSpeed[1]->Value());
        EXPECT_FALSE(o.oSpeed[0]->Value());
        EXPECT_EQ(pic(o.optSpeed[1]), "OptO(1)");
        EXPECT_EQ(pic(o.optSpeed[0]), "OptO(0)");
        EXPECT_EQ(o.lblSpeed[0]->ForeColor(), kNavy);
        EXPECT_EQ(o.lblSpeed[1]->ForeColor(), kOrange);
        // From Medium, Right goes to Fast, and the second Right wraps to Slow.
        press(Qt::Key_Right);
        press(Qt::Key_Right);  // round to the first
        EXPECT_EQ(focused(), o.oSpeed[0]);
        EXPECT_EQ(pic(o.optSpeed[0]), "OptO(1)");
        // Up from Slow wraps to Fast, which OK stores as 2.
        press(Qt::Key_Up);
        EXPECT_TRUE(o.oSpeed[2]->Value());
        click(o.cmdOK);
    });
    EXPECT_EQ(kestrin::CardSpeed, 2);
}

TEST_F(CardDialogs, AClickOnTheSelectedSpeedOnlyMovesTheFocus)
{
    load("CardSpeed=1\n");
    withOptions([&](frmOption& o) {
        int clicks = 0;
        // Counting Click on the already selected button shows that a click on its picture raises
        // no new Click.
        QObject::connect(o.oSpeed[1], &shell::OptionButton::Click, [&] { ++clicks; });
        click(o.optSpeed[1]);
        EXPECT_EQ(focused(), o.oSpeed[1]);
        EXPECT_EQ(clicks, 0);
        EXPECT_TRUE(o.oSpeed[1]->Value());
        EXPECT_EQ(pic(o.optSpeed[1]), "OptO(1)");
        EXPECT_EQ(o.lblSpeed[1]->ForeColor(), kOrange);
    });
}

TEST_F(CardDialogs, TabWalksTheDesignsFocusOrderAndColoursEachCaptionWhileItsControlHasTheFocus)
{
    load("CardSpeed=1\n");
    withOptions([&](frmOption& o) {
        // The speed group is entered on its selected button and left after it.
        const std::vector<std::pair<QWidget*, platform::Label*>> order = {
            {o.cmdExit, nullptr},
            {o.oSpeed[1], o.lblSpeed[1]},
            {o.cmdChange, nullptr},
            {o.switchRow("Sound1")->box, o.switchRow("Sound1")->label},
            {o.switchRow("Sound2")->box, o.switchRow("Sound2")->label},
            {o.switchRow("DealTo")->box, o.switchRow("DealTo")->label},
            {o.switchRow("CardSums")->box, o.switchRow("CardSums")->label},
            {o.switchRow("Stats")->box, o.switchRow("Stats")->label},
            {o.cmdOK, nullptr},
        };
        // These are all the captions of the dialog, speed and switch alike, so each step can check
        // that only the focused control's caption is orange.
        std::vector<platform::Label*> captions(o.lblSpeed.begin(), o.lblSpeed.end());
        for (const auto& s : o.switches)
            captions.push_back(s.row->label);
        for (const auto& [control, caption] : order) {
            press(Qt::Key_Tab);
            EXPECT_EQ(focused(), control) << (focused() ? focused()->objectName().toStdString() : "none");
            for (platform::Label* l : captions)
                EXPECT_EQ(l->ForeColor(), l == caption ? kOrange : kNavy) << l->objectName().toStdString();
        }
        // When OK has the focus it shows its focus picture.
        EXPECT_EQ(o.cmdOK->shownPicture().name(), o.cmdOK->PictureFocus().name());
        // Shift+Tab from OK goes back to the last switch.
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), o.switchRow("Stats")->box);
        // The selection never moved.
        EXPECT_TRUE(o.oSpeed[1]->Value());
    });
}

TEST_F(CardDialogs, SwitchesToggleByPictureCaptionAndSpaceAndOKStoresThemAll)
{
    load("PlayerFirst=True\nShowCardSums=True\nStatsOnExit=False\nFlip=True\nCoinPayoff=True\n");
    withOptions([&](frmOption& o) {
        auto* deal = o.switchRow("DealTo");
        // A click on the caption and a click on the picture toggle the same box; three clicks
        // leave DealTo off.
        click(deal->label);
        EXPECT_EQ(deal->box->Value(), 0);
        EXPECT_EQ(pic(deal->picture), "chkO(0)");
        EXPECT_EQ(deal->label->ForeColor(), kOrange);
        click(deal->label);  // twice: back to the first state
        EXPECT_EQ(deal->box->Value(), 1);
        EXPECT_EQ(pic(deal->picture), "chkO(1)");
        click(deal->picture);
        EXPECT_EQ(deal->box->Value(), 0);

        click(o.switchRow("Stats")->picture);
        EXPECT_EQ(deal->label->ForeColor(), kNavy);
        EXPECT_EQ(o.switchRow("Stats")->label->ForeColor(), kOrange);
        click(o.switchRow("Sound2")->label);
        // The click on Sound2's caption left the focus on its box, so one Shift+Tab reaches Sound1
        // and Space turns it from 1 to 0.
        press(Qt::Key_Tab, Qt::ShiftModifier);  // to Shuffle & Card Flips
        press(Qt::Key_Space);
        EXPECT_EQ(o.switchRow("Sound1")->box->Value(), 0);
        EXPECT_EQ(pic(o.switchRow("Sound1")->picture), "chkO(0)");
        click(o.cmdOK);
    });
    EXPECT_FALSE(kestrin::PlayerFirst);
    EXPECT_TRUE(kestrin::ShowCardSums);
    EXPECT_TRUE(kestrin::StatsOnExit);
    EXPECT_FALSE(kestrin::Flip);
    EXPECT_FALSE(kestrin::CoinPayoff);
    // The game window writes back what changed at its unload.
    w->Unload();
    // The file keeps its five keys in their order, each with the value it had when the window
    // unloaded.
    EXPECT_EQ(readFile(shell::IniPath), "[SETTINGS]\nPlayerFirst=False\nShowCardSums=True\nStatsOnExit=True\n"
                                        "Flip=False\nCoinPayoff=False\n");
}

TEST_F(CardDialogs, OKWithoutAChangeLeavesNothingToWriteBack)
{
    const QString settings = "CardSpeed=0\nPlayerFirst=False\nShowCardSums=True\nStatsOnExit=False\nFlip=True\n";
    load(settings);
    withOptions([&](frmOption& o) { click(o.cmdOK); });
    EXPECT_EQ(shownCount, 1);
    w->Unload();
    // The file is the same byte for byte, CardSpeed line included.
    EXPECT_EQ(readFile(shell::IniPath), "[SETTINGS]\n" + settings);
}

TEST_F(CardDialogs, CancelAndTheCloseButtonKeepEveryGlobal)
{
    for (bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "close button" : "Cancel");
        load("CardSpeed=1\nPlayerFirst=True\nShowCardSums=False\nStatsOnExit=True\nFlip=False\nCoinPayoff=True\n");
        withOptions([&](frmOption& o) {
            // Every setting is changed first, so any that leaked into the globals would show
            // below.
            click(o.optSpeed[2]);
            for (const auto& s : o.switches)
                click(s.row->picture);
            click(byClose ? static_cast<QWidget*>(o.tbClose) : static_cast<QWidget*>(o.cmdExit));
            // The options window is no longer loaded after either way out.
            EXPECT_FALSE(o.isLoaded() && !o.isUnloaded());
        });
        EXPECT_EQ(kestrin::CardSpeed, 1);
        EXPECT_TRUE(kestrin::PlayerFirst);
        EXPECT_FALSE(kestrin::ShowCardSums);
        EXPECT_TRUE(kestrin::StatsOnExit);
        EXPECT_FALSE(kestrin::Flip);
        EXPECT_TRUE(kestrin::CoinPayoff);
        EXPECT_EQ(shell::HookHwnd, w.get());
        w->Unload();
        w.reset();
    }
}

TEST_F(CardDialogs, HelpOpensTheGamesHelpFileAtTheWindowsContext)
{
    load();
    withOptions([&](frmOption& o) {
        click(o.tbHelp);
        EXPECT_TRUE(platform::helpState().file.endsWith("/Kestrin.hlp"));
        // The options window opens help at context 2 and the chooser at context 3. F1 and the help
        // button agree, and F1 gives context 2 again once the chooser is gone.
        EXPECT_EQ(platform::helpState().anchor, "context-2");
        withChooser(o, [&](frmCardBack& c) {
            press(Qt::Key_F1);
            EXPECT_EQ(platform::helpState().anchor, "context-3");
            click(c.tbHelp);
            EXPECT_EQ(platform::helpState().anchor, "context-3");
        });
        press(Qt::Key_F1);
        EXPECT_EQ(platform::helpState().anchor, "context-2");
    });
}

// ---- the card-back chooser

TEST_F(CardDialogs, ChooserOpensOverTheOptionsWindowWhoseOwnStripTurnsInactive)
{
    load("CardBack=1\n");
    withOptions([&](frmOption& o) {
        withChooser(o, [&](frmCardBack& c) {
            EXPECT_EQ(c.Caption(), "Kestrin - Select Card Back");
            EXPECT_EQ(c.size(), QSize(512, 282));
            EXPECT_EQ(c.CardBack[0]->pos(), QPoint(14, 52));
            EXPECT_EQ(c.CardSample->pos(), QPoint(402, 60));
            EXPECT_EQ(shell::HookHwnd, &c);
            // Both windows beneath the chooser show inactive titles while it is open.
            EXPECT_EQ(o.BackColor(), platform::vbInactiveTitle);
            EXPECT_EQ(o.FormCaption->ForeColor(), platform::vbInactiveTitleBarText);
            EXPECT_EQ(w->BackColor(), platform::vbInactiveTitle);
            EXPECT_EQ(focused(), c.cmdOK);
            EXPECT_EQ(pic(c.CardBack[0]), "CardBack(0)");
            EXPECT_EQ(pic(c.CardBack[1]), "CardBack(1)");
            EXPECT_EQ(pic(c.CardSample), "CardBack(1)");
            EXPECT_EQ(c.sampleTag(), "1");
            click(c.cmdOK);  // no click on a design: keeps 1, still repaints the sample
        });
        EXPECT_EQ(shell::HookHwnd, &o);
        EXPECT_EQ(o.BackColor(), platform::vbActiveTitle);
        EXPECT_EQ(o.FormCaption->ForeColor(), platform::vbTitleBarText);
        EXPECT_EQ(pic(o.CardSample), "CardBack(1)");
        click(o.cmdOK);
    });
    EXPECT_EQ(kestrin::CardBack, 1);
    // Two shown windows: the options window and then the chooser.
    EXPECT_EQ(shownCount, 2);
}

TEST_F(CardDialogs, ChooserKeysActOnlyWithExactlyTheirShiftState)
{
    struct Case {
        int shown;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int after;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier, pad = Qt::KeypadModifier;
    // Plain 1 and 2 pick a design. Ctrl with an arrow, or with the numeric pad's 4, 6, 8 or 2,
    // moves left or down to 0 and right or up to 1, without wrapping. An extra Shift or Alt, a
    // bare arrow, or a pad digit without Ctrl changes nothing.
    const Case cases[] = {
        {0, Qt::Key_2, none, 1},
        {1, Qt::Key_1, none, 0},
        {0, Qt::Key_1, none, 0},
        {0, Qt::Key_2, pad, 0},  // numeric-pad digits do nothing
        {0, Qt::Key_2, Qt::AltModifier, 0},
        {1, Qt::Key_1, ctrl, 1},
        {0, Qt::Key_Right, ctrl, 1},
        {0, Qt::Key_Up, ctrl, 1},
        {1, Qt::Key_Left, ctrl, 0},
        {1, Qt::Key_Down, ctrl, 0},
        {1, Qt::Key_Right, ctrl, 1},  // already there
        {0, Qt::Key_Left, ctrl, 0},
        {0, Qt::Key_6, ctrl | pad, 1},
        {0, Qt::Key_8, ctrl | pad, 1},
        {1, Qt::Key_4, ctrl | pad, 0},
        {1, Qt::Key_2, ctrl | pad, 0},
        {0, Qt::Key_Right, ctrl | Qt::ShiftModifier, 0},
        {0, Qt::Key_Right, none, 0},
    };
    load();
    withOptions([&](frmOption& o) {
        withChooser(o, [&](frmCardBack& c) {
            for (const Case& k : cases) {
                SCOPED_TRACE(testing::Message() << "from " << k.shown << " key " << QKeySequence(k.key).toString().toStdString()
                                                << " mods " << int(k.mods));
                // Each case starts from its own design, set through the click handler, rather than
                // from the previous case's result.
                c.CardBack_Click(int16_t(k.shown));
                press(k.key, k.mods);
                EXPECT_EQ(c.sampleTag(), QString::number(k.after));
                EXPECT_EQ(pic(c.CardSample), QStringLiteral("CardBack(%1)").arg(k.after));
            }
            // Cancel leaves CardBack at 0, whatever the sample last showed.
            click(c.cmdExit);
        });
    });
    EXPECT_EQ(kestrin::CardBack, 0);
}

TEST_F(CardDialogs, ChooserCancelAndCloseChangeNothing)
{
    for (bool byClose : {false, true}) {
        load("CardBack=0\n");
        withOptions([&](frmOption& o) {
            withChooser(o, [&](frmCardBack& c) {
                click(c.CardBack[1]);
                EXPECT_EQ(pic(c.CardSample), "CardBack(1)");
                click(byClose ? static_cast<QWidget*>(c.tbClose) : static_cast<QWidget*>(c.cmdExit));
            });
            // After the chooser is left without OK, the options sample keeps the old design.
            EXPECT_EQ(pic(o.CardSample), "CardBack(0)");
            click(o.cmdOK);
        });
        EXPECT_EQ(kestrin::CardBack, 0);
        w->Unload();
        w.reset();
    }
}

TEST_F(CardDialogs, ChooserOKStaysWhenTheOptionsWindowIsThenCancelled)
{
    load("CardBack=0\n");
    withOptions([&](frmOption& o) {
        withChooser(o, [&](frmCardBack& c) {
            click(c.CardBack[1]);
            click(c.cmdOK);
        });
        // The chooser's OK sets CardBack at once, so the options window's Cancel does not undo it,
        // and the unload then writes it to the file.
        EXPECT_EQ(kestrin::CardBack, 1);
        EXPECT_EQ(pic(o.CardSample), "CardBack(1)");
        click(o.cmdExit);
    });
    EXPECT_EQ(kestrin::CardBack, 1);
    w->Unload();
    EXPECT_EQ(readFile(shell::IniPath), "[SETTINGS]\nCardBack=1\n");
}

TEST_F(CardDialogs, ChooserOKTurnsTheWaitingHoleCardButLeavesTheTableBetweenHands)
{
    load("CardBack=0\n");
    dealWaitingHand();
    auto table = [&] {
        QStringList t;
        for (auto* c : w->dCard)
            t << pic(c);
        for (auto* c : w->pCard)
            t << pic(c);
        return t;
    };
    QStringList before = table();
    // The dealer's first card is the hidden hole card, so it shows the back.
    ASSERT_EQ(before[0], "CardBack(0)");
    auto chooseRed = [&] {
        withOptions([&](frmOption& o) {
            withChooser(o, [&](frmCardBack& c) {
                // In the chooser, key 2 picks design 1.
                press(Qt::Key_2);
                click(c.cmdOK);
            });
            click(o.cmdOK);
        });
    };
    chooseRed();
    QStringList expected = before;
    expected[0] = "CardBack(1)";
    // Only the hole card's picture changes; the face-up cards keep theirs.
    EXPECT_EQ(table(), expected);

    // Between hands the table is left alone, and the next deal uses the new back.
    click(w->cmdStand);
    ASSERT_TRUE(w->cmdDeal->isVisibleTo(w.get()));
    kestrin::CardBack = 0;
    before = table();
    chooseRed();
    EXPECT_EQ(table(), before);
    dealWaitingHand();
    // The next deal draws the hole card with the new back.
    EXPECT_EQ(pic(w->dCard[0]), "CardBack(1)");
}

// ---- the statistics window

TEST_F(CardDialogs, StatisticsShowTheWorkedExample)
{
    struct Case {
        int32_t played, splits, won, tied, score;
        QString playedText, wonText, percent, caption, winnings;
        uint32_t colour;
    };
    const QString sep = cardgames::ThousandsSeparator();
    // 18 won of 37 played is 48.6 %, shown as 49 %. A negative Score turns the caption to
    // "Losses:" and the value to its unsigned amount, both in maroon.
    const Case cases[] = {
        {0, 0, 0, 0, 0, "0", "0", "0 %", "Winnings:", "0", kNavy},
        {37, 2, 18, 3, 120, "37     (2 split)", "18     (3 tied)", "49 %", "Winnings:", "120", kNavy},
        {37, 2, 18, 3, -4560, "37     (2 split)", "18     (3 tied)", "49 %", "Losses:", "4" + sep + "560", kMaroon},
        {1234, 1001, 0, 0, 0, "1" + sep + "234     (1" + sep + "001 split)", "0", "0 %", "Winnings:", "0", kNavy},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playedText.toStdString());
        kestrin::HandsPlayed = c.played;
        kestrin::SplitCount = c.splits;
        kestrin::HandsWon = c.won;
        kestrin::HandsTied = c.tied;
        kestrin::Score = c.score;
        // The handler for the statistics window is registered before the click on iButton2 that
        // shows it.
        whenShown<frmDisp>([&](frmDisp& d) {
            EXPECT_EQ(d.Caption(), "Kestrin - Statistics");
            EXPECT_EQ(d.FormCaption->Caption(), "Kestrin - Statistics");
            EXPECT_EQ(d.size(), QSize(312, 252));
            EXPECT_EQ(d.tbHelp, nullptr);
            EXPECT_EQ(d.Payoffs, nullptr);  // Kestrin has no payoff view
            EXPECT_EQ(focused(), d.cmdOK);
            EXPECT_EQ(shell::HookHwnd, &d);
            EXPECT_EQ(d.lblStats->Caption(), "Game Statistics");
            EXPECT_EQ(d.lblStats->ForeColor(), 0x8000u);
            EXPECT_EQ(d.lblPlayed->Caption(), c.playedText);
            EXPECT_EQ(d.lblWon->Caption(), c.wonText);
            EXPECT_EQ(d.lblPercent->Caption(), c.percent);
            EXPECT_EQ(d.lblStart->Caption(), "0");
            EXPECT_EQ(d.lbl4->Caption(), c.caption);
            EXPECT_EQ(d.lblWinnings->Caption(), c.winnings);
            EXPECT_EQ(d.lbl4->ForeColor(), c.colour);
            EXPECT_EQ(d.lblWinnings->ForeColor(), c.colour);
            // The value column 135 twips right of "Hands Played:", the captions' right edges in line.
            const double column = platform::vbLeft(d.lbl1) + platform::vbWidth(d.lbl1) + 135;
            for (platform::Label* v : {d.lblPlayed, d.lblWon, d.lblPercent, d.lblStart, d.lblWinnings})
                EXPECT_DOUBLE_EQ(platform::vbLeft(v), column) << v->objectName().toStdString();
            for (platform::Label* l : {d.lbl2, d.lbl3, d.lbl4, d.lbl5})
                EXPECT_NEAR(platform::vbLeft(l) + platform::vbWidth(l), 2385, 15) << l->objectName().toStdString();
            click(d.cmdOK);
        });
        click(w->iButton2);
        // Opening the statistics sets DispMode to 2, so it is checked after each case.
        EXPECT_EQ(kestrin::DispMode, 2);
    }
    EXPECT_EQ(shownCount, 4);
    EXPECT_EQ(w->BackColor(), platform::vbActiveTitle);
}

// The figures group thousands as the desktop's locale does: "," in the "C" locale, "." in
// German.
TEST_F(CardDialogs, StatisticsGroupThousandsWithTheLocalesSeparator)
{
    struct Case {
        QLocale locale;
        const char* played;
    };
    const Case cases[] = {{QLocale::c(), "1,234"}, {QLocale(QLocale::German, QLocale::Germany), "1.234"}};
    // QLocale() holds the default at construction. The destructor restores it even when an
    // expectation fails, so later tests keep the locale they started with.
    struct DefaultLocaleBack {
        QLocale saved;
        ~DefaultLocaleBack() { QLocale::setDefault(saved); }
    } back;
    load();
    kestrin::HandsPlayed = 1234;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        whenShown<frmDisp>([&](frmDisp& d) {
            EXPECT_EQ(d.lblPlayed->Caption(), c.played);
            click(d.cmdOK);
        });
        click(w->iButton2);
    }
    EXPECT_EQ(shownCount, 2);
}

TEST_F(CardDialogs, StatisticsAtExitAfterAHandForThePlayersCloseOnly)
{
    struct Case {
        int mode;
        int hands;
        bool shown;
    };
    // The statistics appear at unload only for a close by code or by the control menu after at
    // least one hand. With no hand played, or for the vbAppWindows mode, they are skipped.
    const Case cases[] = {{platform::vbFormCode, 1, true},
                          {platform::vbFormControlMenu, 2, true},
                          {platform::vbFormCode, 0, false},
                          {platform::vbAppWindows, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " hands " << c.hands);
        // Reset for each case, because every case loads and shows windows anew.
        shownCount = 0;
        load("StatsOnExit=True\n");
        kestrin::HandsPlayed = c.hands;
        kestrin::HandsWon = c.hands;
        if (c.shown)
            whenShown<frmDisp>([&](frmDisp& d) {
                EXPECT_EQ(d.lblPlayed->Caption(), QString::number(c.hands));
                EXPECT_EQ(d.lblPercent->Caption(), "100 %");
                click(d.tbClose);
            });
        w->Unload(c.mode);
        QCoreApplication::processEvents();
        EXPECT_EQ(shownCount, c.shown ? 1 : 0);
        EXPECT_FALSE(w->isLoaded() && !w->isUnloaded());
        w.reset();
    }
}

// ---- the figures as text

struct GroupingCase {
    int64_t n;
    const char* sep;
    const char* text;
};

class Grouping : public testing::TestWithParam<GroupingCase> {};

TEST_P(Grouping, ThousandsAreGroupedWithTheGivenSeparator)
{
    EXPECT_EQ(cardgames::GroupedNumber(GetParam().n, QString::fromUtf8(GetParam().sep)), QString::fromUtf8(GetParam().text));
}

// Test names may hold only letters, digits and underscores, so separators and the minus sign are
// spelled out: "-4,560" becomes "minus4_comma_560". An empty separator adds "_none".
INSTANTIATE_TEST_SUITE_P(Figures, Grouping,
                         testing::Values(GroupingCase{0, ",", "0"}, GroupingCase{999, ",", "999"},
                                         GroupingCase{1000, ",", "1,000"}, GroupingCase{1234, ",", "1,234"},
                                         GroupingCase{1234567, ",", "1,234,567"}, GroupingCase{-4560, ",", "-4,560"},
                                         GroupingCase{1234, ".", "1.234"}, GroupingCase{1234567, "\u202f", "1\u202f234\u202f567"},
                                         GroupingCase{1234, "", "1234"}),
                         [](const testing::TestParamInfo<GroupingCase>& i) {
                             QString name = QString::fromUtf8(i.param.text);
                             name.replace(',', "_comma_").replace('.', "_dot_").replace('-', "minus");
                             name.replace(QString::fromUtf8("\u202f"), "_space_");
                             return (name + (i.param.sep[0] ? "" : "_none")).toStdString();
                         });

TEST(Figures, PercentageRoundsHalfUpAndIsZeroWithNoneWon)
{
    struct Case {
        int32_t won, played;
        const char* text;
    };
    // Half rounds up: 1 of 8 is 12.5 %, shown as 13 %, and 2 of 3 is 66.7 %, shown as 67 %. 0 of 0
    // gives 0 % rather than a division by zero.
    const Case cases[] = {{1, 3, "33 %"}, {1, 2, "50 %"}, {2, 3, "67 %"}, {1, 8, "13 %"},
                          {0, 0, "0 %"},  {0, 5, "0 %"},  {18, 37, "49 %"}, {5, 5, "100 %"}};
    for (const Case& c : cases)
        EXPECT_EQ(cardgames::WinningPercentage(c.won, c.played), c.text) << c.won << "/" << c.played;
}

TEST(Figures, SuffixOnlyForACountAboveZeroWithFiveBlanks)
{
    // A suffix count of zero or below adds nothing. Above zero it follows after five blanks, with
    // both numbers grouped.
    EXPECT_EQ(cardgames::CountWithSuffix(37, 0, "split", ","), "37");
    EXPECT_EQ(cardgames::CountWithSuffix(37, -1, "split", ","), "37");
    EXPECT_EQ(cardgames::CountWithSuffix(18, 3, "tied", ","), "18     (3 tied)");
    EXPECT_EQ(cardgames::CountWithSuffix(1234, 1001, "split", ","), "1,234     (1,001 split)");
}

TEST(Figures, WinningsOrLossesByTheSignOfTheDifference)
{
    // A difference of zero is reported as winnings, not losses.
    const auto zero = cardgames::Winnings(0, 0, ",");
    EXPECT_EQ(zero.caption, "Winnings:");
    EXPECT_EQ(zero.value, "0");
    EXPECT_FALSE(zero.loss);
    const auto loss = cardgames::Winnings(-4560, 0, ",");
    EXPECT_EQ(loss.caption, "Losses:");
    EXPECT_EQ(loss.value, "4,560");
    EXPECT_TRUE(loss.loss);
    EXPECT_EQ(cardgames::Winnings(120, 0, ",").value, "120");
}

} // namespace
