// Reelwick: the reels' odds, the spin with its payouts, flashes, sounds and pauses, the bet,
// the keys and the sound setting.
#include "Fixture.h"

#include "slotmachine/Rules.h"
#include "slotmachine/frmMain.h"

#include "shell/AppFocusHook.h"
#include "shell/Globals.h"
#include "shell/iniFileModule.h"
#include "shell/modMutex.h"

#include "platform/Help.h"

#include <array>
#include <cmath>

namespace {

using reelwick::Cherries;
using reelwick::Lemon;
using reelwick::Plum;
using reelwick::Seven;

// ---- the rules alone

TEST(ReelwickRules, StripAndDrawGiveEachEntryATenth)
{
    // FillReelStrip fills an 11-entry strip in which symbol s appears s times at entries 1 to 10;
    // entry 0 is never drawn. DrawReel maps a draw r in [0, 1) to entry floor(r * 10) + 1. For
    // example, r = 0.35 gives k = 3, which gives entry 4, which holds symbol 3.
    reelwick::Strip strip{};
    reelwick::FillReelStrip(strip);
    const reelwick::Strip expected{0, 1, 2, 3, 4, 2, 3, 4, 3, 4, 4};
    EXPECT_EQ(strip, expected);
    // Both ends of each tenth land on the same entry, so each of the ten entries 1 to 10 takes
    // exactly a tenth of the range. Symbol s therefore comes up s times in ten.
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(reelwick::DrawReel(strip, k / 10.0), expected[size_t(k + 1)]) << k;
        EXPECT_EQ(reelwick::DrawReel(strip, (k + 0.999999) / 10.0), expected[size_t(k + 1)]) << k;
    }
    // The largest double below 1 still lands on entry 10 and never runs past the strip. That entry
    // holds Cherries, which is symbol 4.
    EXPECT_EQ(reelwick::DrawReel(strip, std::nextafter(1.0, 0.0)), Cherries);
}

// A win pays the bet times 100, 50, 25 or 10 for Seven, Plum, Lemon or Cherries, with 10, 5, 3 or
// 1 flashes. Any other line, including two of a kind in any position, loses the bet and flashes
// nothing.
TEST(ReelwickRules, OnlyThreeOfAKindPays)
{
    struct Case {
        int16_t a, b, c, bet;
        bool win;
        int32_t change;
        int16_t flashes;
    };
    const Case cases[] = {
        {Seven, Seven, Seven, 1, true, 100, 10},   {Seven, Seven, Seven, 5, true, 500, 10},
        {Plum, Plum, Plum, 1, true, 50, 5},        {Plum, Plum, Plum, 5, true, 250, 5},
        {Lemon, Lemon, Lemon, 1, true, 25, 3},     {Lemon, Lemon, Lemon, 5, true, 125, 3},
        {Cherries, Cherries, Cherries, 1, true, 10, 1}, {Cherries, Cherries, Cherries, 5, true, 50, 1},
        {Seven, Seven, Plum, 3, false, -3, 0},     {Cherries, Cherries, Lemon, 1, false, -1, 0},
        {Cherries, Plum, Cherries, 5, false, -5, 0}, {Plum, Cherries, Cherries, 2, false, -2, 0},
        {Seven, Plum, Lemon, 4, false, -4, 0},
    };
    for (const Case& c : cases) {
        const reelwick::Payout p = reelwick::Settle(c.a, c.b, c.c, c.bet);
        EXPECT_EQ(p.win, c.win) << c.a << c.b << c.c;
        EXPECT_EQ(p.change, c.change) << c.a << c.b << c.c;
        EXPECT_EQ(p.flashes, c.flashes) << c.a << c.b << c.c;
    }
}

// The real random source over many spins: the strip's weights on every reel, and three of
// a kind as often as the weights say (1, 8, 27 and 64 in 1000).
TEST(ReelwickRules, RealReelsFollowTheStripsWeights)
{
    reelwick::Strip strip{};
    reelwick::FillReelStrip(strip);
    platform::SystemRandom rnd;
    rnd.Randomize();
    // With 100000 spins, Cherries (p = 0.4) has sd = sqrt(24000) ≈ 155, so its count must fall
    // within 40000 ± 775. A Seven triple (p = 0.001) has sd ≈ 10, so it must fall within 100 ± 50.
    constexpr int N = 100000;
    std::array<std::array<int, 5>, 3> shown{};
    std::array<int, 5> triples{};
    // All three reels draw from the same strip and the same source, one draw per reel in reel
    // order.
    for (int i = 0; i < N; ++i) {
        int16_t s[3];
        for (int reel = 0; reel < 3; ++reel) {
            s[reel] = reelwick::DrawReel(strip, rnd.Rnd());
            ++shown[size_t(reel)][size_t(s[reel])];
        }
        // Three of a kind of symbol s comes up with probability (s/10)^3, which gives the 1, 8, 27
        // and 64 per thousand checked below.
        if (s[0] == s[1] && s[1] == s[2])
            ++triples[size_t(s[0])];
    }
    // The tolerance is five binomial standard deviations, so a correct strip fails only by very
    // rare chance.
    auto within = [](int count, double p, int n) {
        const double sd = std::sqrt(n * p * (1 - p));
        return std::abs(count - n * p) < 5 * sd;
    };
    for (int reel = 0; reel < 3; ++reel)
        for (int sym = 1; sym <= 4; ++sym)
            EXPECT_TRUE(within(shown[size_t(reel)][size_t(sym)], sym / 10.0, N))
                << "reel " << reel + 1 << " symbol " << sym << ": " << shown[size_t(reel)][size_t(sym)];
    const double perThousand[5] = {0, 1, 8, 27, 64};
    for (int sym = 1; sym <= 4; ++sym)
        EXPECT_TRUE(within(triples[size_t(sym)], perThousand[sym] / 1000, N))
            << "symbol " << sym << ": " << triples[size_t(sym)] << " in " << N;
}

// ---- the window

class ReelwickTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Each test reads and writes its own settings file rather than a shared one.
        shell::IniPath = iniFile("Reelwick.ini");
    }
    void TearDown() override
    {
        // Tests such as the unload and audio ones unload and delete the window themselves and
        // leave w null or unloaded, so this cleanup must not unload it twice.
        if (w && w->isLoaded())
            w->Unload();
        delete w;
        GameFixture::TearDown();
    }

    // The window is created and loaded per test, not in SetUp, so a test can first prepare the
    // settings file, the sound device count or the program folder.
    void load()
    {
        w = new reelwick::frmMain;
        w->Load();
        QApplication::setActiveWindow(w);
        // Tagging gives each loaded sound a name in the sound log, so expectations can say "sync
        // sndCoin" instead of comparing raw images.
        sound->tag(w->sndReelStop, "sndReelStop");
        sound->tag(w->sndCoin, "sndCoin");
        sound->tag(w->sndCoins, "sndCoins");
        sound->tag(w->sndFlash, "sndFlash");
        sound->tag(w->sndSpin, "sndSpin");
        // Clearing after the tags means each test counts only the sounds and pauses that follow
        // the load.
        sound->clear();
        clock.sleeps.clear();
    }

    // The next spin stops on these symbols (strip entries 1 to 4 hold symbols 1 to 4).
    void script(int16_t a, int16_t b, int16_t c)
    {
        // Each reel consumes one queued integer draw out of 10. Value s - 1 picks strip entry s,
        // which holds symbol s; for example, Lemon (3) queues 2.
        for (int16_t s : {a, b, c})
            rnd.pushInt(s - 1, 10);
    }

    void setBet(int16_t bet)
    {
        // The bet moves one step per click. Both loops stop at the target because the bet is
        // clamped to 1 to 5.
        while (w->Bet < bet)
            w->cmdBetUp_Click();
        while (w->Bet > bet)
            w->cmdBetDown_Click();
    }

    // What the six digit places show, e.g. "500", "-12"; hidden places are left out.
    QString shownScore() const
    {
        QString s;
        // Digit pictures are named like "iNum(7)", whose character at index 5 is the digit. The
        // minus picture is the one exception.
        for (auto* d : w->iDigit) {
            if (d->isHidden())
                continue;
            const QString n = d->picture().name();
            s += n == "iMinus" ? QStringLiteral("-") : n.mid(5, 1);
        }
        return s;
    }

    QStringList times(const QString& line, int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << line;
        return l;
    }

    int sleptMs() const
    {
        int t = 0;
        // The total is the summed pause time requested through the test clock, independent of any
        // time that synchronous sounds add.
        for (int s : clock.sleeps)
            t += s;
        return t;
    }

    bool hooked() const
    {
        // The hook counts as installed only if the window procedure is exactly AppFocusWndProc;
        // any other target, or none, counts as unhooked.
        const platform::WndProc proc = w->windowProc();
        auto* fn = proc.target<intptr_t (*)(platform::Form*, unsigned, uintptr_t, intptr_t)>();
        return fn && *fn == &shell::AppFocusWndProc;
    }

    reelwick::frmMain* w = nullptr;
};

TEST_F(ReelwickTest, LoadPlacesTheControlsAndStartsAtBetOneScoreZero)
{
    load();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Bet, 1);
    EXPECT_EQ(w->Score, 0);
    EXPECT_EQ(w->iBet->picture().name(), "iNum(1)");
    EXPECT_EQ(shownScore(), "0");
    EXPECT_TRUE(w->SoundOn);
    EXPECT_EQ(w->imgAudio->picture().name(), "SoundY");
    EXPECT_FALSE(w->sndSpin.isEmpty());
    EXPECT_FALSE(w->sndCoins.isEmpty());
    // The window builds the same weighted strip as FillReelStrip when it loads.
    const reelwick::Strip strip{0, 1, 2, 3, 4, 2, 3, 4, 3, 4, 4};
    EXPECT_EQ(w->ReelStrip, strip);
    // Before the first spin the reels are empty and no result shows.
    EXPECT_TRUE(w->Slot1->picture().isEmpty());
    EXPECT_TRUE(w->iDisplay->isHidden());
    EXPECT_EQ(w->FormBack->size(), QSize(440, 350));
    // The player box sits with its bottom edge at y = 20.
    EXPECT_EQ(platform::vbTop(w->tbPlayer), 20 - platform::vbHeight(w->tbPlayer));
    EXPECT_TRUE(w->tbPlayer->Caption().isEmpty());

    struct Place {
        QWidget* control;
        QRect px;
    };
    const Place places[] = {
        {w->cmdPlay, {56, 208, 129, 40}},  {w->cmdBetUp, {294, 61, 24, 22}}, {w->cmdBetDown, {294, 84, 24, 22}},
        {w->iBet, {336, 73, 16, 22}},      {w->Slot1, {56, 144, 33, 33}},    {w->Slot2, {104, 144, 33, 33}},
        {w->Slot3, {152, 144, 33, 33}},    {w->iDisplay, {48, 83, 144, 22}},
    };
    for (const Place& p : places)
        EXPECT_EQ(p.control->geometry(), p.px) << p.control->objectName().toStdString();
    EXPECT_EQ(w->cmdBetUp->toolTip(), "Increase");
    EXPECT_EQ(w->cmdBetDown->toolTip(), "Decrease");

    // Play has the focus; Tab walks Play, bet up, bet down, Exit, sound.
    EXPECT_TRUE(w->cmdPlay->hasFocus());
    // Five Tabs cycle through the five focusable controls and come back to Play.
    for (QWidget* next : std::initializer_list<QWidget*>{w->cmdBetUp, w->cmdBetDown, w->cmdExit, w->cmdSound, w->cmdPlay}) {
        platform::SendKeys("{TAB}");
        EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
    }
}

// One spin step by step: what shows, what sounds and how long each pause is.
TEST_F(ReelwickTest, SpinBlanksTheReelsAndStopsThemOneAfterAnother)
{
    load();
    script(Cherries, Plum, Cherries);
    struct Snap {
        int ms;
        QString s1, s2, s3;
        bool display;
        bool enabled;
        QStringList log;
    };
    std::vector<Snap> snaps;
    // Each pause records the reels, the result display, the input state and the sounds so far,
    // showing the window's state just before each wait.
    clock.onSleep = [&](int ms) {
        snaps.push_back({ms, w->Slot1->picture().name(), w->Slot2->picture().name(), w->Slot3->picture().name(),
                         w->iDisplay->isVisible(), w->inputEnabled(), sound->log()});
    };
    click(w->cmdPlay);
    clock.onSleep = nullptr;

    // The spin itself makes exactly three 750 ms pauses: one after blanking and one after each of
    // the first two reel stops. The third stop is followed by no pause.
    ASSERT_EQ(snaps.size(), 3u);
    EXPECT_EQ(snaps[0].ms, 750);
    EXPECT_EQ(snaps[0].s1, "Blanker");
    EXPECT_EQ(snaps[0].s2, "Blanker");
    EXPECT_EQ(snaps[0].s3, "Blanker");
    EXPECT_FALSE(snaps[0].display);
    // Input stays disabled for the whole spin and is enabled again only once the result is
    // settled.
    EXPECT_FALSE(snaps[0].enabled);
    EXPECT_EQ(snaps[0].log, QStringList{"async sndSpin"});
    EXPECT_EQ(snaps[1].ms, 750);
    EXPECT_EQ(snaps[1].s1, "Grafix(4)");
    EXPECT_EQ(snaps[1].s2, "Blanker");
    EXPECT_EQ(snaps[1].log, (QStringList{"async sndSpin", "async sndReelStop"}));
    EXPECT_EQ(snaps[2].ms, 750);
    EXPECT_EQ(snaps[2].s2, "Grafix(2)");
    EXPECT_EQ(snaps[2].s3, "Blanker");

    EXPECT_EQ(w->Slot3->picture().name(), "Grafix(4)");
    // The first two reel stops play without waiting. The last stop plays synchronously, so the
    // result is shown only after it ends.
    EXPECT_EQ(sound->log(), (QStringList{"async sndSpin", "async sndReelStop", "async sndReelStop", "sync sndReelStop"}));
    // Randomize runs once per spin before the three draws, one draw per reel.
    EXPECT_EQ(rnd.randomizeCalls, 1);
    EXPECT_EQ(rnd.drawn, 3);
    EXPECT_TRUE(w->inputEnabled());
    EXPECT_FALSE(w->SpinBusy);
}

TEST_F(ReelwickTest, ThreeOfAKindPaysFlashesAndRingsTheCoins)
{
    struct Case {
        int16_t symbol;
        int16_t bet;
        int32_t won;
        int flashes;
    };
    const Case cases[] = {
        {Seven, 1, 100, 10}, {Plum, 1, 50, 5}, {Lemon, 1, 25, 3}, {Cherries, 1, 10, 1},
        {Seven, 5, 500, 10}, {Plum, 5, 250, 5}, {Lemon, 5, 125, 3}, {Cherries, 5, 50, 1},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "symbol " << c.symbol << " bet " << c.bet);
        // The score is reset so that each case's win is also its whole total.
        w->Score = 0;
        setBet(c.bet);
        script(c.symbol, c.symbol, c.symbol);
        // The picture's state and the score shown at every pause of the flashes.
        std::vector<bool> shown;
        std::vector<QString> scoreShown;
        std::vector<int32_t> scoreHeld;
        clock.onSleep = [&](int ms) {
            // Only the 125 ms pauses come from the flashes. The 750 ms reel pauses are ignored
            // here.
            if (ms == 125) {
                shown.push_back(w->iDisplay->isVisible());
                scoreShown.push_back(shownScore());
                scoreHeld.push_back(w->Score);
            }
        };
        sound->clear();
        clock.sleeps.clear();
        const QString before = shownScore();
        const qint64 start = clock.elapsedMs();
        click(w->cmdPlay);
        clock.onSleep = nullptr;

        EXPECT_EQ(w->Score, c.won);
        EXPECT_EQ(shownScore(), QString::number(c.won));
        EXPECT_TRUE(w->iDisplay->isVisible());
        EXPECT_EQ(w->iDisplay->picture().name(), "iResult(1)");

        // Each flash adds a show pause and a hide pause. The display is visible during every show
        // pause, and is visible during the hide pause only on the last flash, so it stays lit. For
        // Seven the spin takes 2250 + 10 * 250 = 4750 ms.
        std::vector<int> pauses{750, 750, 750};
        std::vector<bool> flashes;
        for (int i = 1; i <= c.flashes; ++i) {
            pauses.insert(pauses.end(), {125, 125});
            flashes.insert(flashes.end(), {true, i == c.flashes});
        }
        EXPECT_EQ(clock.sleeps, pauses);
        EXPECT_EQ(clock.elapsedMs() - start, 2250 + 250 * c.flashes);
        EXPECT_EQ(shown, flashes);
        // The win is credited before the flashes, but the display changes only after them.
        EXPECT_EQ(scoreHeld, std::vector<int32_t>(size_t(2 * c.flashes), c.won));
        EXPECT_EQ(scoreShown, std::vector<QString>(size_t(2 * c.flashes), before));

        // Each flash sounds once. Every flash but the last rings one coin synchronously, and the
        // closing coins sound replaces the last coin. For Seven that is 10 flashes, 9 coins and 1
        // closing coins sound.
        const QStringList expected = QStringList{"async sndSpin", "async sndReelStop", "async sndReelStop",
                                                 "sync sndReelStop"} +
                                     times("async sndFlash", c.flashes) + times("sync sndCoin", c.flashes - 1) +
                                     QStringList{"sync sndCoins"};
        EXPECT_EQ(sound->log(), expected);
    }
}

TEST_F(ReelwickTest, MixedReelsTakeTheBetAndSayTryAgain)
{
    // The mixed lines cover two of a kind in each position and three different symbols. None of
    // them pays.
    const std::array<std::array<int16_t, 3>, 5> mixed{{
        {Seven, Seven, Plum}, {Cherries, Cherries, Lemon}, {Cherries, Plum, Cherries}, {Plum, Lemon, Lemon},
        {Seven, Plum, Lemon},
    }};
    load();
    setBet(3);
    int32_t expected = 0;
    for (const auto& r : mixed) {
        SCOPED_TRACE(testing::Message() << r[0] << r[1] << r[2]);
        script(r[0], r[1], r[2]);
        sound->clear();
        clock.sleeps.clear();
        click(w->cmdPlay);
        // Each losing spin at bet 3 subtracts exactly 3, so five losses end at -15.
        expected -= 3;
        EXPECT_EQ(w->Score, expected);
        EXPECT_TRUE(w->iDisplay->isVisible());
        EXPECT_EQ(w->iDisplay->picture().name(), "iResult(0)");
        // A loss adds no flash pauses and no sounds after the third reel stop.
        EXPECT_EQ(clock.sleeps, (std::vector<int>{750, 750, 750}));
        EXPECT_EQ(sound->log(), (QStringList{"async sndSpin", "async sndReelStop", "async sndReelStop", "sync sndReelStop"}));
    }
    EXPECT_EQ(shownScore(), "-15");
    EXPECT_EQ(w->iDigit[0]->picture().name(), "iMinus");
}

TEST_F(ReelwickTest, ScoreGoesBelowZeroWithTheMinusInTheLeftmostPlace)
{
    load();
    setBet(5);
    // Three Seven-Plum-Seven losses at bet 5 give 3 * -5 = -15.
    for (int i = 0; i < 3; ++i) {
        script(Seven, Plum, Seven);
        click(w->cmdPlay);
    }
    EXPECT_EQ(w->Score, -15);
    EXPECT_EQ(shownScore(), "-15");
    // The minus takes the leftmost digit place whatever the score's length, and the places between
    // it and the digits stay hidden.
    EXPECT_TRUE(w->iDigit[0]->isVisible());
    EXPECT_EQ(w->iDigit[0]->picture().name(), "iMinus");
    EXPECT_TRUE(w->iDigit[1]->isHidden());
    // A win back above zero clears the minus.
    script(Cherries, Cherries, Cherries);
    // Cherries at bet 5 wins 50, and -15 + 50 = 35 is shown without a minus.
    click(w->cmdPlay);
    EXPECT_EQ(w->Score, 35);
    EXPECT_EQ(shownScore(), "35");
}

// Each synchronous sound takes 400 ms here, so the coins show in the spin's length.
TEST_F(ReelwickTest, SoundOffStillFlashesButTakesNoCoinTime)
{
    load();
    // The test clock advances 400 ms per synchronous sound, while asynchronous sounds add no time.
    sound->onSync = [this](const QByteArray&) { clock.advance(400); };

    script(Seven, Seven, Seven);
    qint64 start = clock.elapsedMs();
    click(w->cmdPlay);
    // Reel 3's stop, nine coins and the closing coins play to their ends.
    EXPECT_EQ(clock.elapsedMs() - start, 2250 + 2500 + 11 * 400);

    // F12 turns the sound off, so the next spin plays nothing, including no coin rings.
    key(w, Qt::Key_F12);
    ASSERT_FALSE(w->SoundOn);
    sound->clear();
    clock.sleeps.clear();
    std::vector<bool> shown;
    clock.onSleep = [&](int ms) {
        if (ms == 125)
            shown.push_back(w->iDisplay->isVisible());
    };
    script(Seven, Seven, Seven);
    start = clock.elapsedMs();
    click(w->cmdPlay);
    clock.onSleep = nullptr;
    // Without sound the same win takes only the pauses: 2250 + 10 * 250 = 4750 ms.
    EXPECT_EQ(clock.elapsedMs() - start, 2250 + 2500);
    EXPECT_TRUE(sound->calls.empty());
    EXPECT_EQ(shown.size(), 20u);
    // There are 20 flash pauses, 10 flashes times 2. Eleven are visible: every show pause, plus
    // the hide pause of the last flash.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 11);
    // Two Seven wins at bet 1 give 100 + 100 = 200.
    EXPECT_EQ(w->Score, 200);
}

TEST_F(ReelwickTest, TotalAboveTheMaximumIsCutBackAfterTheFlashesAndCoins)
{
    load();
    // 999990 + 100 = 1000090 exceeds the 999999 maximum, so the total wraps.
    w->Score = 999990;
    script(Seven, Seven, Seven);
    const QString before = shownScore();
    QString scoreAtMessage;
    qsizetype soundsAtMessage = 0;
    // The handler records the shown score and the sound count at the moment the message appears,
    // so the test can check the message's place in the sequence.
    platform::setMsgBoxHandler([&](const QString& prompt, int buttons, const QString& title) {
        msgBoxes.push_back({prompt, buttons, title});
        scoreAtMessage = shownScore();
        soundsAtMessage = sound->log().size();
        return platform::vbOK;
    });
    click(w->cmdPlay);
    ASSERT_EQ(msgBoxes.size(), 1u);
    EXPECT_EQ(msgBoxes[0].prompt, "MAXIMUM TOTAL EXCEEDED!\n\nTotal will be reset.");
    EXPECT_EQ(msgBoxes[0].title, "MAXIMUM EXCEEDED");
    EXPECT_EQ(msgBoxes[0].buttons, platform::vbOKOnly);
    // The message comes only after all 24 sounds: 4 spin sounds, 10 flashes, 9 coins and the
    // closing coins sound.
    EXPECT_EQ(soundsAtMessage, 4 + 10 + 9 + 1);
    EXPECT_EQ(scoreAtMessage, before);
    // The total is cut back by 999999 and not set to zero, so 1000090 becomes 91.
    EXPECT_EQ(w->Score, 1000090 - 999999);
    EXPECT_EQ(shownScore(), "91");

    // Exactly 999999 stays.
    msgBoxes.clear();
    // 999989 + 10 lands exactly on 999999. Only a total above the maximum triggers the message.
    w->Score = 999989;
    script(Cherries, Cherries, Cherries);
    click(w->cmdPlay);
    EXPECT_TRUE(msgBoxes.empty());
    EXPECT_EQ(w->Score, 999999);
    EXPECT_EQ(shownScore(), "999999");
}

TEST_F(ReelwickTest, PlayIgnoresItselfAndTheWindowTakesNoInputWhileASpinRuns)
{
    load();
    script(Lemon, Lemon, Lemon);
    bool tried = false;
    // Only the first pause tries a second spin, a Ctrl+Up and a bet-up click, all while the spin
    // runs.
    clock.onSleep = [&](int) {
        if (tried)
            return;
        tried = true;
        w->cmdPlay_Click();
        keyDown(w, Qt::Key_Up, Qt::ControlModifier);
        keyUp(w, Qt::Key_Up, Qt::ControlModifier);
        click(w->cmdBetUp);
    };
    click(w->cmdPlay);
    clock.onSleep = nullptr;
    EXPECT_TRUE(tried);
    // The nested spin was ignored: there is still a single Randomize and three draws, the bet
    // stays 1, and the only change is the Lemon win of 25.
    EXPECT_EQ(rnd.randomizeCalls, 1);
    EXPECT_EQ(rnd.drawn, 3);
    EXPECT_EQ(w->Bet, 1);
    EXPECT_EQ(w->Score, 25);
}

TEST_F(ReelwickTest, EnterAndSpaceOnPlaySpin)
{
    load();
    ASSERT_TRUE(w->cmdPlay->hasFocus());
    script(Plum, Lemon, Seven);
    // Return and Space on the focused Play button each start a spin.
    key(w, Qt::Key_Return);
    // Plum, Lemon, Seven loses the bet of 1.
    EXPECT_EQ(w->Score, -1);
    script(Plum, Plum, Plum);
    key(w, Qt::Key_Space);
    // -1 + 50 for a Plum triple gives 49.
    EXPECT_EQ(w->Score, 49);
    EXPECT_EQ(rnd.randomizeCalls, 2);
}

TEST_F(ReelwickTest, BetButtonsAndCtrlKeysStepTheBetBetweenSpins)
{
    load();
    struct Step {
        Qt::Key key;
        int16_t bet;
    };
    // Ctrl with Up, Right, pad 6 and pad 8 raise; Left, Down, pad 2 and pad 4 lower.
    const Step steps[] = {
        {Qt::Key_Left, 1},  {Qt::Key_Up, 2},   {Qt::Key_Right, 3}, {Qt::Key_Up, 4},   {Qt::Key_Right, 5},
        {Qt::Key_Right, 5}, {Qt::Key_Up, 5},   {Qt::Key_Down, 4},  {Qt::Key_Left, 3}, {Qt::Key_Down, 2},
        {Qt::Key_Left, 1},  {Qt::Key_Down, 1},
    };
    // Each Ctrl press moves the bet by one and stops at 1 and at 5; extra presses at either end
    // change nothing. The bet picture follows every change.
    for (const Step& s : steps) {
        keyDown(w, s.key, Qt::ControlModifier);
        keyUp(w, s.key, Qt::ControlModifier);
        EXPECT_EQ(w->Bet, s.bet) << s.key;
        EXPECT_EQ(w->iBet->picture().name(), QStringLiteral("iNum(%1)").arg(s.bet));
    }
    const Step pad[] = {{Qt::Key_8, 2}, {Qt::Key_6, 3}, {Qt::Key_2, 2}, {Qt::Key_4, 1}};
    for (const Step& s : pad) {
        // The keypad digits count only with the keypad modifier and Ctrl held; 8 and 6 raise the
        // bet, 2 and 4 lower it.
        keyDown(w, s.key, Qt::ControlModifier | Qt::KeypadModifier);
        keyUp(w, s.key, Qt::ControlModifier | Qt::KeypadModifier);
        EXPECT_EQ(w->Bet, s.bet) << s.key;
    }
    // Arrows without Ctrl only move the focus.
    keyDown(w, Qt::Key_Up);
    keyUp(w, Qt::Key_Up);
    EXPECT_EQ(w->Bet, 1);

    // The buttons, and the keys right after a win.
    click(w->cmdBetUp);
    click(w->cmdBetUp);
    EXPECT_EQ(w->Bet, 3);
    click(w->cmdBetDown);
    EXPECT_EQ(w->Bet, 2);
    // Cherries at bet 2 wins 20.
    script(Cherries, Cherries, Cherries);
    w->cmdPlay_Click();
    EXPECT_EQ(w->Score, 20);
    // After a spin has finished, the keys change the bet again. The next Cherries win at bet 3
    // adds 30, giving 50.
    keyDown(w, Qt::Key_Right, Qt::ControlModifier);
    keyUp(w, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(w->Bet, 3);
    script(Cherries, Cherries, Cherries);
    w->cmdPlay_Click();
    EXPECT_EQ(w->Score, 50);
}

TEST_F(ReelwickTest, F12TogglesTheSoundOncePerPress)
{
    load();
    ASSERT_TRUE(w->SoundOn);
    keyDown(w, Qt::Key_F12);
    EXPECT_FALSE(w->SoundOn);
    EXPECT_EQ(w->imgAudio->picture().name(), "SoundN");
    // Auto-repeated presses while F12 is held do nothing. The next toggle needs a release and a
    // fresh press.
    keyDown(w, Qt::Key_F12, Qt::NoModifier, true);  // held: key repeat
    keyDown(w, Qt::Key_F12, Qt::NoModifier, true);
    EXPECT_FALSE(w->SoundOn);
    keyUp(w, Qt::Key_F12);
    keyDown(w, Qt::Key_F12);
    keyUp(w, Qt::Key_F12);
    EXPECT_TRUE(w->SoundOn);
    EXPECT_EQ(w->imgAudio->picture().name(), "SoundY");
    // Only F12 alone.
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        keyDown(w, Qt::Key_F12, m);
        keyUp(w, Qt::Key_F12, m);
        EXPECT_TRUE(w->SoundOn) << m;
    }
}

TEST_F(ReelwickTest, AudioIsReadAtLoadAndWrittenOnlyWhenChanged)
{
    struct Case {
        const char* ini;       // file content, nullptr for no file
        bool soundAtLoad;
        int toggles;
        const char* written;   // the Audio value in the file after the unload, nullptr for none
    };
    // Values false, in any case, and 0 mean off at load; anything else, including an empty or
    // unknown value, means on. The file is written only when the final setting differs from the
    // one at load, so two toggles or none leave the file untouched.
    const Case cases[] = {
        {nullptr, true, 0, nullptr},
        {nullptr, true, 2, nullptr},
        {nullptr, true, 1, "False"},
        {"[SETTINGS]\nAudio=False\n", false, 1, "True"},
        {"[SETTINGS]\nAudio=false\n", false, 0, "false"},
        {"[SETTINGS]\nAudio=0\n", false, 0, "0"},
        {"[SETTINGS]\nAudio=loud\n", true, 0, "loud"},
        {"[SETTINGS]\nAudio=\n", true, 1, "False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini ? c.ini : "(no file)");
        // Each case starts from its own file, or from no file at all.
        QFile::remove(shell::IniPath);
        if (c.ini)
            writeFile(shell::IniPath, c.ini);
        load();
        EXPECT_EQ(w->SoundOn, c.soundAtLoad);
        EXPECT_EQ(w->imgAudio->picture().name(), c.soundAtLoad ? "SoundY" : "SoundN");
        for (int i = 0; i < c.toggles; ++i)
            click(w->cmdSound);
        // Unloading is what writes the setting. The window is then deleted and cleared so TearDown
        // does nothing more.
        w->Unload();
        delete w;
        w = nullptr;
        if (c.written)
            EXPECT_EQ(shell::ReadIni(shell::IniPath, "SETTINGS", "Audio", "(none)"), c.written);
        else
            EXPECT_FALSE(QFile::exists(shell::IniPath));
    }
}

TEST_F(ReelwickTest, NoSoundDeviceLoadsNoSoundsAndSpinsSilently)
{
    // With no sound device, the sounds stay empty, but the sound button and its picture remain
    // visible.
    sound->devices = 0;
    load();
    EXPECT_TRUE(w->sndSpin.isEmpty());
    EXPECT_TRUE(w->cmdSound->isVisible());
    EXPECT_TRUE(w->imgAudio->isVisible());
    script(Lemon, Lemon, Lemon);
    click(w->cmdPlay);
    EXPECT_EQ(w->Score, 25);
    // The spin keeps all its pauses: 3 for the reels and 6 for Lemon's three flashes.
    EXPECT_EQ(clock.sleeps.size(), 3u + 6u);
    // Sound calls may still happen, but each one carries an empty image.
    for (const auto& call : sound->calls)
        EXPECT_TRUE(call.image.isEmpty());
}

// The program folder may come with or without its separator: either way the sounds load
// from it and the help file sits right beside the program.
TEST_F(ReelwickTest, LoadTakesTheProgramFolderWithOneSeparator)
{
    const QString bin = QString::fromUtf8(TIVONA_BIN);
    // The same folder is tried with and without its trailing separator.
    for (const QString& folder : {bin, bin + "/"}) {
        SCOPED_TRACE(folder.toStdString());
        platform::App().overridePath = folder;
        load();
        // Either form yields a path ending in exactly one separator, which prefixes the help file
        // and the sound files.
        EXPECT_EQ(w->AppPath, bin + "/");
        EXPECT_EQ(platform::App().HelpFile, bin + "/Reelwick.hlp");
        EXPECT_FALSE(w->sndReelStop.isEmpty());
        EXPECT_FALSE(w->sndSpin.isEmpty());
        w->Unload();
        delete w;
        w = nullptr;
    }
}

TEST_F(ReelwickTest, UnloadReleasesTheGuardUnhooksClosesHelpAndTheOtherWindows)
{
    // The guard's name includes the process id, so test runs do not share it.
    shell::AppMutex = shell::CreateAppMutex(QStringLiteral("TivonaTest-reelwick-%1").arg(QCoreApplication::applicationPid()));
    load();
    EXPECT_TRUE(hooked());
    // A second loaded form and the open help window check that exit closes both.
    platform::Form other;
    other.Load();
    click(w->tbHelp);
    ASSERT_TRUE(platform::helpState().open);
    // A score and bet of the run go nowhere: no profile is active in Reelwick.
    w->cmdBetUp_Click();
    script(Plum, Plum, Plum);
    click(w->cmdPlay);
    ASSERT_EQ(w->Score, 100);

    // Exit unloads the window, releases the guard (set back to 0), removes the focus hook, closes
    // help and every other form, and leaves no forms loaded.
    click(w->cmdExit);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(shell::AppMutex, 0);
    EXPECT_FALSE(hooked());
    EXPECT_FALSE(platform::helpState().open);
    EXPECT_FALSE(other.isLoaded());
    EXPECT_TRUE(platform::Form::Forms().isEmpty());
    EXPECT_FALSE(QFile::exists(shell::IniPath));
}

} // namespace
