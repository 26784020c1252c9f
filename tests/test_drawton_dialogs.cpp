// Drawton's options, statistics/payoff and card-back windows, opened from its game window as
// a player opens them: its own switches and titles, the payoff view, counts without suffixes,
// a chooser that leaves the table alone, and the flashing result behind them.
#include "DrawtonFixture.h"

#include "cardgames/frmCardBack.h"
#include "cardgames/frmDisp.h"
#include "cardgames/frmOption.h"
#include "drawpoker/Dialogs.h"
#include "platform/Help.h"
#include "shell/AppFocusHook.h"

namespace {

using namespace drawton_test;
using cardgames::frmCardBack;
using cardgames::frmDisp;
using cardgames::frmOption;

// Expected caption colours: each switch caption is compared against kNavy when idle and kOrange
// while its control has the focus, and kMaroon is the statistics colour for a negative score.
constexpr uint32_t kNavy = 0x800000;
constexpr uint32_t kOrange = 0x7DC9;
constexpr uint32_t kMaroon = 0x80;

// Fixture for Drawton's option, statistics and card-back windows, on top of the Drawton game
// fixture with its virtual clock and main window `w`.
class DrawtonWindows : public Drawton {
protected:
    void SetUp() override
    {
        Drawton::SetUp();
        // The real windows, whatever another suite left in the hooks.
        frmMain::newOptionWindow = [](frmMain& owner) -> std::unique_ptr<platform::Form> {
            return std::make_unique<frmOption>(owner, drawton::Dialogs());
        };
        frmMain::newStatsWindow = [](frmMain& owner) -> std::unique_ptr<platform::Form> {
            return std::make_unique<frmDisp>(owner, drawton::Dialogs());
        };
    }

    // Each line of `settings` needs its own trailing newline, because the text is appended after
    // the section header before the window loads it.
    frmMain* loadWith(const QString& settings)
    {
        writeFile(shell::IniPath, "[SETTINGS]\n" + settings);
        return load();
    }
    // Pairs each window type with the control that opens it: the main window's iButton1 for
    // options, and the options window's cmdChange for the chooser, which is also given the options
    // window.
    void withOptions(std::function<void(frmOption&)> act) { openWith<frmOption>(w->iButton1, std::move(act)); }
    void withChooser(frmOption& o, std::function<void(frmCardBack&)> act) { openWith<frmCardBack>(o.cmdChange, std::move(act), &o); }
    // A hand of jacks that wins and flashes (sound off, so the flash starts as the draw ends).
    void winFlashing()
    {
        loadPlaying();
        w->cmdSound_Click();
        deal({card(J), card(J, 1), card(2, 2), card(5, 3), card(9)});
        // All five cards are held, so no replacement cards are needed and the pair of jacks stands
        // as the winning hand.
        draw({1, 2, 3, 4, 5}, {});
        ASSERT_TRUE(w->Timer1->enabled());
    }
    // The result caption goes off and on again over one flash period on the virtual clock.
    void expectFlashing()
    {
        QList<bool> seen;
        // Ten steps of 100 ms cover one second, so a caption that only stays on or only stays off
        // fails one of the two checks below.
        for (int step = 0; step < 10; ++step) {
            clock.advance(100);
            seen << shown(w->iDisplay);
        }
        EXPECT_TRUE(seen.contains(true));
        EXPECT_TRUE(seen.contains(false));
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
};

TEST_F(DrawtonWindows, OptionsOfferTheKeyLabelsAndTheFlashInPlaceOfKestrinsSwitches)
{
    loadWith("CardSpeed=2\nCardBack=1\nCardLabels=False\nFlashLED=True\nStatsOnExit=True\nFlip=False\nCoinPayoff=True\n");
    withOptions([&](frmOption& o) {
        EXPECT_EQ(o.Caption(), "Drawton Options");
        EXPECT_EQ(o.FormCaption->Caption(), "Drawton Options");
        EXPECT_EQ(o.tBarIcon->picture().name(), w->tBarIcon->picture().name());
        EXPECT_EQ(o.switchRow("DealTo"), nullptr);
        EXPECT_EQ(o.switchRow("CardSums"), nullptr);
        struct Row {
            const char* name;
            const char* caption;
            QPoint picture, label;  // pixels inside the panel
            bool on;
        };
        // Only these five switch rows exist here; the two Kestrin rows checked above return null.
        // Each label sits 10 pixels right of and 1 pixel above its picture.
        const Row rows[] = {{"Labels", "  Show Card Key Labels", {200, 145}, {210, 144}, false},
                            {"Flash", "  Flash Winner Display", {200, 166}, {210, 165}, true},
                            {"Stats", "  Stats On Exit", {200, 187}, {210, 186}, true},
                            {"Sound1", "  Shuffle & Card Flips", {232, 79}, {242, 78}, false},
                            {"Sound2", "  Coin Payoff", {232, 97}, {242, 96}, true}};
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            auto* row = o.switchRow(r.name);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->label->Caption(), r.caption);
            EXPECT_EQ(row->picture->pos(), r.picture);
            EXPECT_EQ(row->label->pos(), r.label);
            EXPECT_EQ(row->box->Value(), r.on ? 1 : 0);
            EXPECT_EQ(pic(row->picture), r.on ? "chkO(1)" : "chkO(0)");
            // The real check box lies outside the window's region, so the player sees and clicks
            // only the picture and the label.
            EXPECT_FALSE(o.region().contains(row->box->mapTo(&o, QPoint(0, 0))));
        }
        EXPECT_EQ(pic(o.optSpeed[2]), "OptO(1)");
        EXPECT_EQ(pic(o.CardSample), "CardBack(1)");
        // Focus starts on OK, so the first Tab wraps to cmdExit, and nine Tabs bring it back to
        // OK.
        EXPECT_EQ(focused(), o.cmdOK);

        // The design's focus order, each caption orange while its control has the focus.
        const std::vector<std::pair<QWidget*, platform::Label*>> order = {
            {o.cmdExit, nullptr},
            {o.oSpeed[2], o.lblSpeed[2]},
            {o.switchRow("Sound1")->box, o.switchRow("Sound1")->label},
            {o.switchRow("Sound2")->box, o.switchRow("Sound2")->label},
            {o.cmdChange, nullptr},
            {o.switchRow("Labels")->box, o.switchRow("Labels")->label},
            {o.switchRow("Flash")->box, o.switchRow("Flash")->label},
            {o.switchRow("Stats")->box, o.switchRow("Stats")->label},
            {o.cmdOK, nullptr},
        };
        // After each Tab, only the caption paired with the focused control is orange. For the
        // buttons, whose pair holds nullptr, every caption must be navy.
        for (const auto& [control, caption] : order) {
            press(Qt::Key_Tab);
            EXPECT_EQ(focused(), control) << (focused() ? focused()->objectName().toStdString() : "none");
            for (const auto& s : o.switches)
                EXPECT_EQ(s.row->label->ForeColor(), s.row->label == caption ? kOrange : kNavy)
                    << s.row->label->objectName().toStdString();
        }
    });
    // Only the options window was shown; the switches and Tabs open nothing else.
    EXPECT_EQ(shownCount, 1);
}

TEST_F(DrawtonWindows, FlashOptionToggledByCaptionLikeByPictureIsStoredByOKOnly)
{
    enum Close { OK, Cancel, CloseButton };
    struct Case {
        bool byCaption;
        Close close;
        bool stored;  // FlashLED afterwards, from True
    };
    // The six cases cover both ways of toggling times all three closers; only OK stores the
    // change, so FlashLED goes from True to False in just two of them.
    const Case cases[] = {{true, OK, false},      {false, OK, false},          {true, Cancel, true},
                          {false, Cancel, true},  {true, CloseButton, true},   {false, CloseButton, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.byCaption ? "caption" : "picture") << " closed by " << c.close);
        // The whole table runs in one test, so the globals and the ini file are reset before each
        // case.
        resetDrawtonGlobals();
        loadWith("FlashLED=True\n");
        withOptions([&](frmOption& o) {
            auto* flash = o.switchRow("Flash");
            // Clicking the caption has to behave exactly like clicking the picture: focus moves to
            // the box, the box clears and the caption turns orange.
            click(c.byCaption ? static_cast<QWidget*>(flash->label) : static_cast<QWidget*>(flash->picture));
            EXPECT_EQ(focused(), flash->box);
            EXPECT_EQ(flash->box->Value(), 0);
            EXPECT_EQ(pic(flash->picture), "chkO(0)");
            EXPECT_EQ(flash->label->ForeColor(), kOrange);
            QWidget* closer = c.close == OK ? static_cast<QWidget*>(o.cmdOK)
                              : c.close == Cancel ? static_cast<QWidget*>(o.cmdExit)
                                                  : static_cast<QWidget*>(o.tbClose);
            click(closer);
        });
        EXPECT_EQ(drawton::FlashLED, c.stored);
        // Unload writes the settings back, and the file then holds only the FlashLED line with its
        // current value.
        w->Unload();
        EXPECT_EQ(readFile(shell::IniPath), c.stored ? "[SETTINGS]\nFlashLED=True\n" : "[SETTINGS]\nFlashLED=False\n");
        // Drops the window so the next case loads a fresh one.
        w.reset();
    }
}

TEST_F(DrawtonWindows, KeyLabelsFollowTheOptionAsTheWindowClosesInTheHoldPhase)
{
    loadPlaying();
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    ASSERT_TRUE(labelsShown());
    auto toggleLabels = [&](bool keep) {
        withOptions([&](frmOption& o) {
            click(o.switchRow("Labels")->label);
            click(keep ? o.cmdOK : o.cmdExit);
        });
    };
    // Labels start on, as asserted above, so a toggle kept with OK hides every key label at once
    // while the hand is held.
    toggleLabels(true);
    EXPECT_FALSE(drawton::CardLabels);
    for (auto* k : w->kLabel)
        EXPECT_FALSE(shown(k));
    // With Cancel the toggle is discarded, so CardLabels stays False and the labels stay hidden.
    toggleLabels(false);  // cancelled: still hidden
    EXPECT_FALSE(shown(w->kLabel[0]));
    toggleLabels(true);
    EXPECT_TRUE(drawton::CardLabels);
    EXPECT_TRUE(labelsShown());
    // After the draw the option waits for the next deal.
    draw({}, {card(3), card(5, 1), card(7, 2), card(9, 3), card(12)});
    // Once the hand is drawn the labels are hidden, whatever the option says.
    ASSERT_FALSE(shown(w->kLabel[0]));
    // Off then on again leaves CardLabels True, but the labels still wait for the next deal.
    toggleLabels(true);
    toggleLabels(true);
    EXPECT_FALSE(shown(w->kLabel[0]));
}

TEST_F(DrawtonWindows, HelpOpensDrawtonsHelpFileAndTheChooserHasItsTitle)
{
    load();
    withOptions([&](frmOption& o) {
        click(o.tbHelp);
        // Each window sends its own anchor into the same help file: context-2 for the options
        // window and context-3 for the chooser.
        EXPECT_TRUE(platform::helpState().file.endsWith("/Drawton.hlp"));
        EXPECT_EQ(platform::helpState().anchor, "context-2");
        withChooser(o, [&](frmCardBack& c) {
            EXPECT_EQ(c.Caption(), "Drawton - Select Card Back");
            EXPECT_EQ(c.FormCaption->Caption(), "Drawton - Select Card Back");
            click(c.tbHelp);
            EXPECT_TRUE(platform::helpState().file.endsWith("/Drawton.hlp"));
            EXPECT_EQ(platform::helpState().anchor, "context-3");
        });
    });
    // Two windows were counted: the options window and the chooser nested inside it.
    EXPECT_EQ(shownCount, 2);
}

TEST_F(DrawtonWindows, ChooserOKLeavesTheCardsOnTheTable)
{
    loadPlaying();
    auto chooseSecondBack = [&] {
        // Resetting to the first back before each round makes every choice of back 1 a real
        // change.
        drawton::CardBack = 0;
        withOptions([&](frmOption& o) {
            withChooser(o, [&](frmCardBack& c) {
                click(c.CardBack[1]);
                click(c.cmdOK);
            });
            // The chooser's OK stores the back and refreshes the sample at once, before the
            // options window itself is confirmed.
            EXPECT_EQ(drawton::CardBack, 1);
            EXPECT_EQ(pic(o.CardSample), "CardBack(1)");
            click(o.cmdOK);
        });
        EXPECT_EQ(drawton::CardBack, 1);
    };
    // Before the first deal, in the hold phase and between hands.
    QStringList before = cardPics();
    ASSERT_EQ(before, QStringList(5, "CardBack(0)"));
    chooseSecondBack();
    EXPECT_EQ(cardPics(), before);

    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    // Holds the second card, shown as its highlighted face at index 1.
    w->DCard_Click(2);
    before = cardPics();
    ASSERT_EQ(before[1], hilite(card(4, 1)));
    chooseSecondBack();
    EXPECT_EQ(cardPics(), before);

    // The draw turns the cards it replaces face down with the new back.
    std::vector<QStringList> seen;
    // Records the table at each pause of the draw animation. Its first snapshot shows the four
    // replaced cards face down with the new back, and the held card's plain face.
    clock.onSleep = [&](int) { seen.push_back(cardPics()); };
    draw({}, {card(3), card(5, 1), card(7, 2), card(9, 3)});
    clock.onSleep = nullptr;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], (QStringList{"CardBack(1)", face(card(4, 1)), "CardBack(1)", "CardBack(1)", "CardBack(1)"}));
    before = cardPics();
    chooseSecondBack();
    EXPECT_EQ(cardPics(), before);
}

TEST_F(DrawtonWindows, PayoffButtonShowsOnlyTheTableAndStatisticsButtonOnlyTheFigures)
{
    load();
    drawton::HandsPlayed = 3;
    // The handler is registered first; the click on iButton3 below opens the payoff view, with
    // DispMode 1.
    whenShown<frmDisp>([&](frmDisp& d) {
        EXPECT_EQ(drawton::DispMode, 1);
        EXPECT_EQ(d.Caption(), "Drawton - Payoffs");
        EXPECT_EQ(d.FormCaption->Caption(), "Drawton - Payoffs");
        ASSERT_NE(d.Payoffs, nullptr);
        EXPECT_TRUE(shown(d.Payoffs));
        EXPECT_EQ(pic(d.Payoffs), "Payoffs");
        // The payoff picture has a fixed size and position, and its mask colour is compared with
        // 0xFFFFFF.
        EXPECT_EQ(d.Payoffs->size(), QSize(148, 138));
        EXPECT_EQ(d.Payoffs->pos(), QPoint(76, 40));
        EXPECT_EQ(d.Payoffs->MaskColor(), 0xFFFFFFu);
        for (QWidget* l : d.statisticsLabels())
            EXPECT_FALSE(shown(l)) << l->objectName().toStdString();
        EXPECT_EQ(focused(), d.cmdOK);
        click(d.cmdOK);
    });
    click(w->iButton3);
    whenShown<frmDisp>([&](frmDisp& d) {
        EXPECT_EQ(drawton::DispMode, 2);
        EXPECT_EQ(d.Caption(), "Drawton - Statistics");
        EXPECT_EQ(d.FormCaption->Caption(), "Drawton - Statistics");
        EXPECT_FALSE(shown(d.Payoffs));
        for (QWidget* l : d.statisticsLabels())
            EXPECT_TRUE(shown(l)) << l->objectName().toStdString();
        EXPECT_EQ(d.lblPlayed->Caption(), "3");
        click(d.tbClose);
    });
    click(w->iButton2);
    EXPECT_EQ(shownCount, 2);
    // After both windows close, the focus hook points back at the main window.
    EXPECT_EQ(shell::HookHwnd, w.get());
}

TEST_F(DrawtonWindows, OnlyDispModeOneIsThePayoffView)
{
    load();
    // Only mode 1 gives the payoff view; 0, 2 and values out of range all fall to the statistics
    // view.
    for (int16_t mode : {int16_t(1), int16_t(0), int16_t(2), int16_t(7), int16_t(-1)}) {
        SCOPED_TRACE(mode);
        drawton::DispMode = mode;
        whenShown<frmDisp>([&](frmDisp& d) {
            EXPECT_EQ(d.Caption(), mode == 1 ? "Drawton - Payoffs" : "Drawton - Statistics");
            EXPECT_EQ(shown(d.Payoffs), mode == 1);
            EXPECT_EQ(shown(d.lblPlayed), mode != 1);
        });
        // Opened straight through the factory rather than a button, so the window sees the
        // DispMode set just above.
        std::unique_ptr<platform::Form> disp = frmMain::newStatsWindow(*w);
        w->ShowFormModal(disp);
    }
    EXPECT_EQ(shownCount, 5);
}

TEST_F(DrawtonWindows, StatisticsShowPlainCountsAndThePercentage)
{
    struct Case {
        int32_t played, won, score;
        const char *playedText, *wonText, *percent, *caption, *value;
        uint32_t colour;
    };
    // The percentage is won out of played, so 4 of 10 gives "40 %", and 0 played gives "0 %". A
    // negative score switches the caption to "Losses:", shows its size without a sign and colours
    // it maroon.
    const Case cases[] = {{10, 4, 12, "10", "4", "40 %", "Winnings:", "12", kNavy},
                          {10, 4, -6, "10", "4", "40 %", "Losses:", "6", kMaroon},
                          {0, 0, 0, "0", "0", "0 %", "Winnings:", "0", kNavy}};
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        drawton::HandsPlayed = c.played;
        drawton::HandsWon = c.won;
        drawton::Score = c.score;
        whenShown<frmDisp>([&](frmDisp& d) {
            EXPECT_EQ(d.lblPlayed->Caption(), c.playedText);
            EXPECT_EQ(d.lblWon->Caption(), c.wonText);
            EXPECT_EQ(d.lblPercent->Caption(), c.percent);
            EXPECT_EQ(d.lblStart->Caption(), "0");
            EXPECT_EQ(d.lbl4->Caption(), c.caption);
            EXPECT_EQ(d.lblWinnings->Caption(), c.value);
            EXPECT_EQ(d.lblWinnings->ForeColor(), c.colour);
            // The value column starts 135 units past the right edge of lbl1, in the form's own
            // units.
            const double column = platform::vbLeft(d.lbl1) + platform::vbWidth(d.lbl1) + 135;
            EXPECT_DOUBLE_EQ(platform::vbLeft(d.lblWon), column);
        });
        click(w->iButton2);
    }
    EXPECT_EQ(shownCount, 3);
}

TEST_F(DrawtonWindows, AWinKeepsFlashingBehindEachWindow)
{
    // Every window here opens while the result flashes, and the flash must keep running behind
    // each of them.
    winFlashing();
    whenShown<frmOption>([&](frmOption&) { expectFlashing(); });
    click(w->iButton1);
    whenShown<frmDisp>([&](frmDisp&) { expectFlashing(); });
    click(w->iButton2);
    whenShown<frmDisp>([&](frmDisp&) { expectFlashing(); });
    click(w->iButton3);
    EXPECT_EQ(shownCount, 3);
    // Closing the three windows leaves the flash timer running.
    EXPECT_TRUE(w->Timer1->enabled());
}

TEST_F(DrawtonWindows, TheStatisticsAtExitStopTheFlashFirst)
{
    // With StatsOnExit set, closing the main window shows the statistics before it unloads.
    winFlashing();
    drawton::StatsOnExit = true;
    whenShown<frmDisp>([&](frmDisp& d) {
        EXPECT_EQ(d.Caption(), "Drawton - Statistics");
        // The single hand was a win, so played is 1 and the percentage is 100 %.
        EXPECT_EQ(d.lblPlayed->Caption(), "1");
        EXPECT_EQ(d.lblPercent->Caption(), "100 %");
        // The flash is already stopped when the statistics appear, so the caption keeps one state
        // through three seconds of virtual time.
        EXPECT_FALSE(w->Timer1->enabled());
        const bool caption = shown(w->iDisplay);
        clock.advance(3000);
        EXPECT_EQ(shown(w->iDisplay), caption);
        click(d.cmdOK);
    });
    click(w->tbClose);
    EXPECT_EQ(shownCount, 1);
    // Confirming the statistics completes the close, and the main window unloads.
    EXPECT_FALSE(w->isLoaded());
}

} // namespace
