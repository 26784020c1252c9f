// Tumbra's craps table played through its window with scripted dice and the virtual clock.
#include "Fixture.h"

#include "craps/frmMain.h"
#include "shell/iniFileModule.h"

#include <QApplication>
#include <QKeyEvent>

#include <memory>
#include <ostream>

// Readable failures for texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// PrintTo is placed inside Qt's namespace, next to QString, so googletest's argument-dependent
// lookup finds it.
QT_END_NAMESPACE

namespace {

using tumbra::frmMain;
using Kind = platform::RecordingSoundPlayer::Kind;

// Each test builds a fresh window through load(). load() clears the sound log, draw counters and
// events after Load, so a test sees only what follows. By default every sleep is logged into
// events; recordTimeline switches to interleaving sleeps with sounds.
class Tumbra : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        shell::IniPath = iniFile("Tumbra.ini");
        // The default hook records each pause as "sleep N" and then runs duringSleep, which lets a
        // test act in the middle of a roll.
        clock.onSleep = [this](int ms) {
            events << QStringLiteral("sleep %1").arg(ms);
            if (duringSleep)
                duringSleep();
        };
    }
    void TearDown() override
    {
        // Cleared first, so no sleep made while the fixture tears down reaches this test's hook.
        clock.onSleep = nullptr;
        GameFixture::TearDown();
        w.reset();
    }

    frmMain* load()
    {
        w = std::make_unique<frmMain>();
        w->Load();
        // Each non-empty sound image is tagged with its member name, so the recorder logs "sync
        // sndDice" and not raw data; empty images stay untagged, and the no-device row expects
        // "(empty)" for them.
        const std::pair<const QByteArray*, const char*> sounds[] = {
            {&w->sndWin, "sndWin"}, {&w->sndLose, "sndLose"}, {&w->sndDice, "sndDice"}, {&w->sndTick, "sndTick"}};
        for (const auto& s : sounds)
            if (!s.first->isEmpty())
                sound->tag(*s.first, s.second);
        // These resets come after Load, so loading's own sounds, draws and randomize calls are not
        // counted; EveryComeOutTotal expects exactly one randomize call after a single roll.
        sound->clear();
        rnd.drawn = 0;
        rnd.randomizeCalls = 0;
        events.clear();
        return w.get();
    }

    // The dice of the next roll.
    void dice(int d1, int d2)
    {
        // Faces are queued as face minus one in a range of 6, so a 1 is queued as 0 and a 6 as 5;
        // the first die is pushed first.
        rnd.pushInt(d1 - 1, 6);
        rnd.pushInt(d2 - 1, 6);
    }
    // Roll as the player does: a click on Roll.
    void roll(int d1, int d2)
    {
        dice(d1, d2);
        // The Roll button is cmdPlay.
        click(w->cmdPlay);
    }
    // Sounds and pauses in the order they happened.
    QStringList timeline() const
    {
        // marks hold the number of sound calls made when each sleep happened; sounds are written
        // up to that count, then the sleep. For example, marks {(1, "sleep 222")} with sounds
        // [sync sndDice, sync sndTick] give sndDice, sleep 222, sndTick.
        QStringList out;
        const QStringList sounds = sound->log();
        int s = 0;
        for (const auto& e : marks) {
            while (s < e.first)
                out << sounds[s++];
            out << e.second;
        }
        while (s < sounds.size())
            out << sounds[s++];
        return out;
    }
    void recordTimeline()
    {
        clock.onSleep = [this](int ms) {
            // Stores how many sounds had played at this pause, for timeline() to merge.
            marks.push_back({int(sound->calls.size()), QStringLiteral("sleep %1").arg(ms)});
            if (duringSleep)
                duringSleep();
        };
    }

    void keyDown(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, bool repeat = false)
    {
        sendKey(QEvent::KeyPress, k, m, repeat);
    }
    void keyUp(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { sendKey(QEvent::KeyRelease, k, m, false); }
    void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        keyDown(k, m);
        keyUp(k, m);
    }
    void sendKey(QEvent::Type type, Qt::Key k, Qt::KeyboardModifiers m, bool repeat)
    {
        QWidget* f = QApplication::focusWidget();
        // Keys go to the focused control when it lies in this window, and to cmdPlay otherwise, so
        // they still reach the game when focus is elsewhere or nowhere.
        QWidget* target = f && f->window() == w.get() ? f : w->cmdPlay;
        QKeyEvent e(type, k, m, QString(), repeat);
        // Timestamps rise by one per event.
        e.setTimestamp(++keyTime);
        QApplication::sendEvent(target, &e);
    }

    // Visibility relative to the window, so a control counts as shown even while the window itself
    // is not.
    static bool shown(const QWidget* c) { return c->isVisibleTo(c->window()); }
    QString pic(const platform::Image* i) const { return i->picture().name(); }
    QString pic(const shell::MaskedSurface* s) const { return s->shownPicture().name(); }
    // The score as the six digit places show it ("-" for the minus picture, blank when hidden).
    QString scoreShown() const
    {
        QString s;
        // A hidden place adds a blank. iMinus adds "-". Any other picture adds the character at
        // index 5 of its name, the digit of "iNum(7)". trimmed() drops only the outer blanks, so
        // -20 reads "-   20": the sign in the first place and the digits in the last two.
        for (auto* d : w->iDigit) {
            if (!shown(d)) {
                s += ' ';
                continue;
            }
            const QString n = d->picture().name();
            s += n == "iMinus" ? QStringLiteral("-") : n.mid(5, 1);
        }
        return s.trimmed();
    }

    // The window under test, rebuilt by each load().
    std::unique_ptr<frmMain> w;
    QStringList events;
    // Filled only after recordTimeline; each pair is a sound count and a pause.
    std::vector<std::pair<int, QString>> marks;
    // Run at every pause, after it is logged.
    std::function<void()> duringSleep;
    quint64 keyTime = 0;
};

// ---- load

TEST_F(Tumbra, LoadSetsTheTableForTheFirstComeOutRoll)
{
    load();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Bet, 1);
    EXPECT_EQ(w->Score, 0);
    EXPECT_EQ(w->RollCount, 0);
    EXPECT_EQ(pic(w->iBet), "iNum(1)");
    EXPECT_EQ(pic(w->iBet0), "iNum(0)");
    EXPECT_EQ(pic(w->DieTotal21), "gNum(1)");
    EXPECT_EQ(scoreShown(), "0");
    EXPECT_EQ(w->Msg->Caption(), "");
    EXPECT_EQ(w->lblRoll->Caption(), "Come Out");
    EXPECT_EQ(pic(w->bPass), "iPass(1)");
    EXPECT_EQ(pic(w->bDontPass), "iDontPass(0)");
    EXPECT_TRUE(w->PassBet);
    EXPECT_EQ(platform::vbLeft(w->cAuto), -2000);
    for (QWidget* c : std::initializer_list<QWidget*>{w->PointFrame, w->PointLabel1, w->PointLabel2, w->PointDie[1],
                                                      w->PointDie[2], w->cAuto, w->ckAuto, w->lblAuto, w->bPass,
                                                      w->bDontPass, w->PLAYER[1], w->PLAYER[2], w->iWinner, w->iLoser,
                                                      w->DieTotal1, w->DieTotal21, w->DieTotal22})
        EXPECT_FALSE(shown(c)) << c->objectName().toStdString();
    EXPECT_TRUE(shown(w->cmdBetUp));
    EXPECT_TRUE(shown(w->cmdBetDown));
    EXPECT_TRUE(shown(w->cmdSound));
    EXPECT_TRUE(w->SoundOn);
    EXPECT_FALSE(w->sndDice.isEmpty());
    EXPECT_FALSE(w->RollBusy);
    EXPECT_EQ(w->client()->size(), QSize(521, 390));
}

// ---- the come-out roll

TEST_F(Tumbra, EveryComeOutTotal)
{
    struct Row {
        int d1, d2;
        const char* msg;
        const char* odds;
        int result;  // -1 lose, 1 win, 0 point set
        int scoreAtBet2;
    };
    // At bet 2 a loss costs 20 and a natural pays 3:1 on 20, which is 60; setting a point leaves
    // the score at 0.
    const Row rows[] = {
        {1, 1, "CRAPS!", "", -1, -20},
        {1, 2, "CRAPS!", "", -1, -20},
        {6, 6, "CRAPS!", "", -1, -20},
        {3, 4, "NATURAL!  You win 60", "Payoff:  3:1", 1, 60},
        {5, 6, "NATURAL!  You win 60", "Payoff:  3:1", 1, 60},
        {1, 3, "The point is 4.  Roll again.", "", 0, 0},
        {2, 3, "The point is 5.  Roll again.", "", 0, 0},
        {5, 1, "The point is 6.  Roll again.", "", 0, 0},
        {4, 4, "The point is 8.  Roll again.", "", 0, 0},
        {6, 3, "The point is 9.  Roll again.", "", 0, 0},
        {5, 5, "The point is 10.  Roll again.", "", 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 + %2").arg(r.d1).arg(r.d2).toStdString());
        // A fresh window per row, so each come-out roll starts from the same table.
        load();
        click(w->cmdBetUp);
        ASSERT_EQ(w->Bet, 2);
        roll(r.d1, r.d2);
        const int total = r.d1 + r.d2;
        EXPECT_EQ(w->Msg->Caption(), r.msg);
        // The message stays centred over the dice whatever its length.
        EXPECT_NEAR(platform::vbLeft(w->Msg) + platform::vbWidth(w->Msg) / 2, 3817.5, 15);
        EXPECT_EQ(w->lblOdds->Caption(), r.odds);
        EXPECT_EQ(w->Score, r.scoreAtBet2);
        EXPECT_EQ(pic(w->PLAYER[1]), QStringLiteral("DIE(%1)").arg(r.d1));
        EXPECT_EQ(pic(w->PLAYER[2]), QStringLiteral("DIE(%1)").arg(r.d2));
        EXPECT_TRUE(shown(w->PLAYER[1]) && shown(w->PLAYER[2]));
        // The total: one digit, or the fixed 1 and the units digit.
        EXPECT_EQ(shown(w->DieTotal1), total < 10);
        EXPECT_EQ(shown(w->DieTotal21), total >= 10);
        EXPECT_EQ(shown(w->DieTotal22), total >= 10);
        // Traced: 11 shows gNum(1) in DieTotal22 beside the fixed 1, and 12 shows gNum(2); a total
        // below 10 shows total % 10, which is the total, in DieTotal1.
        EXPECT_EQ(pic(total < 10 ? w->DieTotal1 : w->DieTotal22), QStringLiteral("gNum(%1)").arg(total % 10));
        EXPECT_EQ(shown(w->iWinner), r.result == 1);
        EXPECT_EQ(shown(w->iLoser), r.result == -1);
        EXPECT_EQ(scoreShown(), r.scoreAtBet2 < 0 ? QStringLiteral("-   20") : QString::number(r.scoreAtBet2));
        const bool point = r.result == 0;
        EXPECT_EQ(w->RollCount, point ? 1 : 0);
        EXPECT_EQ(shown(w->cmdBetUp), !point);
        EXPECT_EQ(shown(w->cmdBetDown), !point);
        for (QWidget* c : std::initializer_list<QWidget*>{w->PointFrame, w->PointLabel1, w->PointLabel2, w->PointDie[1],
                                                          w->PointDie[2], w->cAuto, w->ckAuto, w->lblAuto, w->bPass,
                                                          w->bDontPass})
            EXPECT_EQ(shown(c), point) << c->objectName().toStdString();
        EXPECT_EQ(w->lblRoll->Caption(), point ? "Shooting for point" : "Come Out");
        if (point) {
            EXPECT_EQ(w->Point, total);
            EXPECT_EQ(w->PointLabel2->Caption(), QString::number(total));
            EXPECT_EQ(pic(w->PointDie[1]), QStringLiteral("sDie(%1)").arg(r.d1));
            EXPECT_EQ(pic(w->PointDie[2]), QStringLiteral("sDie(%1)").arg(r.d2));
            EXPECT_EQ(pic(w->bPass), "iPass(1)");
            EXPECT_EQ(pic(w->bDontPass), "iDontPass(0)");
            EXPECT_TRUE(w->PassBet);
        }
        // A point roll has no outcome sound; a decided roll adds the outcome sound, played async,
        // after the two sync sounds.
        const QStringList sounds = point ? QStringList{"sync sndDice", "sync sndTick"}
                                   : QStringList{"sync sndDice", "sync sndTick",
                                                 r.result == 1 ? "async sndWin" : "async sndLose"};
        EXPECT_EQ(sound->log(), sounds);
        // One 222 ms pause per roll with sound on.
        EXPECT_EQ(events, QStringList{"sleep 222"});
        EXPECT_EQ(rnd.randomizeCalls, 1);
        EXPECT_TRUE(w->inputEnabled());
        EXPECT_FALSE(w->RollBusy);
        w->Unload();
    }
}

// ---- the point rolls

TEST_F(Tumbra, EveryPointMadeHardAndEasyForPassAndDontPass)
{
    struct Odds {
        int point;
        const char* hardText;
        int hardWin;
        const char* easyText;
        int easyWin;
    };
    // At bet 1 a unit is 10: hard 4 at 8:1 pays 80 and easy 4 at 2:1 pays 20; 6:5 pays 12; 3:2
    // pays 15. Points 5 and 9 are odd and cannot be rolled as a pair, so they have no hard entry.
    const Odds table[] = {
        {4, "Payoff:  8:1", 80, "Payoff:  2:1", 20},   {5, nullptr, 0, "Payoff:  3:2", 15},
        {6, "Payoff:  10:1", 100, "Payoff:  6:5", 12}, {8, "Payoff:  10:1", 100, "Payoff:  6:5", 12},
        {9, nullptr, 0, "Payoff:  3:2", 15},           {10, "Payoff:  8:1", 80, "Payoff:  2:1", 20},
    };
    for (const Odds& o : table)
        for (int d1 = 1; d1 <= 6; ++d1) {
            // Skips faces the die cannot show: point 4 with d1 = 4 would need d2 = 0.
            const int d2 = o.point - d1;
            if (d2 < 1 || d2 > 6)
                continue;
            for (bool pass : {true, false}) {
                SCOPED_TRACE(QStringLiteral("point %1 made as %2 + %3, %4")
                                 .arg(o.point).arg(d1).arg(d2).arg(pass ? "Pass" : "Don't Pass").toStdString());
                load();
                // The point set by other dice where the point allows it, so the point dice can be
                // told apart from the latest roll.
                int c1 = d1;
                // Takes the smallest face other than d1 that still makes the point. For point 4
                // made as 2 + 2, this sets the point with 1 + 3; if no such face exists, c1 stays
                // d1.
                for (int a = 1; a <= 6; ++a)
                    if (a != d1 && o.point - a >= 1 && o.point - a <= 6) {
                        c1 = a;
                        break;
                    }
                roll(c1, o.point - c1);
                EXPECT_EQ(pic(w->PointDie[1]), QStringLiteral("sDie(%1)").arg(c1));
                ASSERT_EQ(w->RollCount, 1);
                // Don't Pass has to be chosen before the first point roll, while the choice is
                // still open.
                if (!pass)
                    click(w->bDontPass);
                EXPECT_EQ(w->PassBet, pass);
                // Cleared so that last() is the sound of the deciding roll.
                sound->clear();
                roll(d1, d2);
                const bool hard = d1 == d2;
                // A Don't Pass loss shows no odds.
                const QString odds = pass ? (hard ? o.hardText : o.easyText) : "";
                const int win = hard ? o.hardWin : o.easyWin;
                EXPECT_EQ(w->lblOdds->Caption(), odds);
                if (pass) {
                    EXPECT_EQ(w->Msg->Caption(), (hard ? QStringLiteral("Point made THE HARD WAY!  Pass bet wins ")
                                                       : QStringLiteral("Point made.  Pass bet wins ")) +
                                                     QString::number(win));
                    EXPECT_EQ(w->Score, win);
                    EXPECT_TRUE(shown(w->iWinner));
                    EXPECT_EQ(pic(w->bPass), "iPass(2)");
                    EXPECT_TRUE(shown(w->bPass));
                    EXPECT_FALSE(shown(w->bDontPass));
                    EXPECT_EQ(sound->log().last(), "async sndWin");
                } else {
                    EXPECT_EQ(w->Msg->Caption(), "Point made.  Don't Pass bet loses.");
                    // The Don't Pass bet loses 10 at bet 1.
                    EXPECT_EQ(w->Score, -10);
                    EXPECT_TRUE(shown(w->iLoser));
                    EXPECT_EQ(pic(w->bDontPass), "iDontPass(2)");
                    EXPECT_TRUE(shown(w->bDontPass));
                    EXPECT_FALSE(shown(w->bPass));
                    EXPECT_EQ(sound->log().last(), "async sndLose");
                }
                EXPECT_EQ(w->RollCount, 0);
                EXPECT_EQ(w->lblRoll->Caption(), "Come Out");
                // The point display stays until the next come-out roll; the switch goes.
                EXPECT_TRUE(shown(w->PointFrame));
                EXPECT_TRUE(shown(w->PointLabel2));
                EXPECT_FALSE(shown(w->lblAuto) || shown(w->ckAuto) || shown(w->cAuto));
                EXPECT_TRUE(shown(w->cmdBetUp));
                w->Unload();
            }
        }
}

TEST_F(Tumbra, SevenOutBothWaysAndOpenRollsBetween)
{
    struct Row {
        bool pass;
        const char* msg;
        const char* odds;
        int score;
        bool won;
    };
    const Row rows[] = {
        {true, "Craps.  Pass bet loses.", "", -10, false},
        {false, "Craps.  Don't Pass bet wins 10", "Payoff:  1:1", 10, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.msg);
        load();
        roll(3, 2);  // point 5
        // D chooses Don't Pass before the first point roll.
        if (!r.pass)
            press(Qt::Key_D);
        // 2, 3, 11 and 12 leave the game open; the first of them locks the choice.
        const int open[4][2] = {{1, 1}, {2, 1}, {5, 6}, {6, 6}};
        for (const auto& o : open) {
            sound->clear();
            roll(o[0], o[1]);
            EXPECT_EQ(w->Msg->Caption(), "Roll again");
            EXPECT_EQ(w->lblOdds->Caption(), "");
            EXPECT_EQ(w->Score, 0);
            EXPECT_FALSE(shown(w->iWinner) || shown(w->iLoser));
            EXPECT_EQ(shown(w->bPass), r.pass);
            EXPECT_EQ(shown(w->bDontPass), !r.pass);
            // Picture 2 marks the chosen box once it is locked; the other box is hidden.
            EXPECT_EQ(pic(r.pass ? w->bPass : w->bDontPass), r.pass ? "iPass(2)" : "iDontPass(2)");
            EXPECT_EQ(sound->log(), (QStringList{"sync sndDice", "sync sndTick"}));
            // The small dice still show the come-out roll that set the point.
            EXPECT_EQ(pic(w->PointDie[1]), "sDie(3)");
            EXPECT_EQ(pic(w->PointDie[2]), "sDie(2)");
            EXPECT_FALSE(shown(w->cmdBetUp));
        }
        // The come-out roll plus four open rolls.
        EXPECT_EQ(w->RollCount, 5);
        roll(4, 3);
        EXPECT_EQ(w->Msg->Caption(), r.msg);
        EXPECT_EQ(w->lblOdds->Caption(), r.odds);
        EXPECT_EQ(w->Score, r.score);
        EXPECT_EQ(shown(w->iWinner), r.won);
        EXPECT_EQ(shown(w->iLoser), !r.won);
        EXPECT_EQ(w->RollCount, 0);
        EXPECT_EQ(scoreShown(), r.won ? "10" : "-   10");
        // The next come-out roll clears the last game away.
        roll(2, 2);
        EXPECT_FALSE(shown(w->iWinner) || shown(w->iLoser));
        EXPECT_EQ(w->lblOdds->Caption(), "");
        EXPECT_TRUE(shown(w->bPass) && shown(w->bDontPass));
        EXPECT_EQ(pic(w->bPass), "iPass(1)");
        EXPECT_EQ(pic(w->bDontPass), "iDontPass(0)");
        EXPECT_TRUE(w->PassBet);
        w->Unload();
    }
}

// ---- pauses and sounds

TEST_F(Tumbra, PausesAndSoundsWithAndWithoutSound)
{
    struct Row {
        const char* name;
        bool soundOn;
        int devices;
        QStringList pointSet, open, lost;
    };
    // With sound on, each roll plays two sync sounds with a 222 ms pause between them; with sound
    // off, a single 1000 ms pause replaces both; a decided roll adds its async outcome sound at
    // the end.
    const Row rows[] = {
        {"sound on", true, 1,
         {"sync sndDice", "sleep 222", "sync sndTick"},
         {"sync sndDice", "sleep 222", "sync sndTick"},
         {"sync sndDice", "sleep 222", "sync sndTick", "async sndLose"}},
        {"sound off", false, 1, {"sleep 1000"}, {"sleep 1000"}, {"sleep 1000"}},
        // No device: nothing loaded, the plays go to empty images and the short pause stays.
        {"no device", true, 0,
         {"sync (empty)", "sleep 222", "sync (empty)"},
         {"sync (empty)", "sleep 222", "sync (empty)"},
         {"sync (empty)", "sleep 222", "sync (empty)", "async (empty)"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Removed so the sound setting that the previous row's Unload wrote does not carry into
        // this row.
        QFile::remove(shell::IniPath);
        // Set before load, which reads the device count when it loads the sounds.
        sound->devices = r.devices;
        load();
        if (!r.soundOn)
            click(w->cmdSound);
        // Switched on after load and after the sound click, so only the three steps are recorded.
        recordTimeline();
        auto step = [&](int d1, int d2, const QStringList& want) {
            sound->clear();
            marks.clear();
            roll(d1, d2);
            EXPECT_EQ(timeline(), want);
        };
        step(4, 2, r.pointSet);  // point 6
        step(1, 2, r.open);
        step(3, 4, r.lost);      // seven-out
        w->Unload();
        // Drops the hook set by recordTimeline, so the next row's load records nothing into marks.
        clock.onSleep = nullptr;
    }
}

// ---- auto-roll

TEST_F(Tumbra, AutoRollRollsUntilTheGameIsDecidedWithTheWindowDisabledThroughout)
{
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        QFile::remove(shell::IniPath);
        load();
        if (!soundOn)
            click(w->cmdSound);
        // The point is 8. The switch can only be set once a point exists, so the come-out roll
        // runs without it.
        roll(6, 2);  // point 8: the come-out roll never starts the auto-roll
        EXPECT_EQ(w->RollCount, 1);
        EXPECT_EQ(w->Msg->Caption(), "The point is 8.  Roll again.");
        // A click on the label toggles the hidden check box.
        click(w->lblAuto);
        ASSERT_EQ(w->cAuto->Value(), 1);
        ASSERT_TRUE(w->AutoRollOn);

        // Four open rolls, then the point the hard way.
        const int script[5][2] = {{1, 2}, {5, 6}, {6, 6}, {3, 1}, {4, 4}};
        for (const auto& d : script)
            dice(d[0], d[1]);
        recordTimeline();
        sound->clear();
        int pausesWhileEnabled = 0, secondPressesRolled = 0, switchChanged = 0;
        QStringList messages;
        // At every pause, this checks that the window is disabled and busy, records the message,
        // and tries a second Roll (calling the handler directly, past the disabled window) and a
        // switch click.
        duringSleep = [&] {
            if (w->inputEnabled() || !w->RollBusy)
                ++pausesWhileEnabled;
            messages << w->Msg->Caption();
            // A second press meanwhile does nothing, nor does a click on the switch.
            const int drawn = rnd.drawn;
            w->cmdPlay_Click();
            // An unchanged draw count means the extra press rolled no dice.
            if (rnd.drawn != drawn)
                ++secondPressesRolled;
            click(w->lblAuto);
            if (w->cAuto->Value() != 1 || !w->AutoRollOn)
                ++switchChanged;
        };
        click(w->cmdPlay);
        duringSleep = nullptr;

        EXPECT_EQ(pausesWhileEnabled, 0);
        EXPECT_EQ(secondPressesRolled, 0);
        EXPECT_EQ(switchChanged, 0);
        // Two draws per roll over six rolls give 12.
        EXPECT_EQ(rnd.drawn, 12);  // the come-out roll and five point rolls
        EXPECT_TRUE(rnd.values.empty());
        EXPECT_EQ(w->RollCount, 0);
        EXPECT_EQ(w->Msg->Caption(), "Point made THE HARD WAY!  Pass bet wins 100");
        // Hard 8 pays 10:1 on bet 1.
        EXPECT_EQ(w->Score, 100);
        EXPECT_TRUE(w->inputEnabled());
        EXPECT_FALSE(w->RollBusy);
        EXPECT_FALSE(shown(w->lblAuto));
        QStringList want;
        // Each open roll has its roll pauses followed by a 1000 ms pause before the next roll; the
        // deciding roll has no pause after it.
        for (int i = 0; i < 4; ++i) {
            want << (soundOn ? QStringList{"sync sndDice", "sleep 222", "sync sndTick"} : QStringList{"sleep 1000"});
            want << "sleep 1000";
        }
        want << (soundOn ? QStringList{"sync sndDice", "sleep 222", "sync sndTick", "async sndWin"}
                         : QStringList{"sleep 1000"});
        EXPECT_EQ(timeline(), want);
        for (const QString& m : messages)
            EXPECT_EQ(m, "Auto-rolling...");
        // Nine pauses both ways: with sound on, 4 × (222 + 1000) + 222; with sound off, 4 × 2 + 1.
        EXPECT_EQ(messages.size(), 9);
        w->Unload();
        clock.onSleep = nullptr;
        marks.clear();
    }
}

TEST_F(Tumbra, WithAutoRollOffEachPressMakesOneRoll)
{
    load();
    // 2 + 2 sets point 4 and 1 + 2 is one open roll; nothing rolls on its own.
    roll(2, 2);
    roll(1, 2);
    EXPECT_EQ(w->Msg->Caption(), "Roll again");
    EXPECT_EQ(w->RollCount, 2);
    // Two rolls draw two dice each.
    EXPECT_EQ(rnd.drawn, 4);
}

// ---- the auto-roll switch

TEST_F(Tumbra, AutoRollSwitchShowsOnlyInThePointPhaseAndTogglesThroughItsHiddenBox)
{
    load();
    EXPECT_FALSE(shown(w->lblAuto));
    roll(2, 3);
    ASSERT_TRUE(shown(w->lblAuto) && shown(w->ckAuto) && shown(w->cAuto));
    EXPECT_EQ(w->lblAuto->Caption(), "  Auto-Roll");
    EXPECT_EQ(w->lblAuto->ForeColor(), 0x800000u);
    EXPECT_EQ(pic(w->ckAuto), "chkO(0)");

    // The click moves focus to the hidden box, toggles it, and recolours the caption.
    click(w->lblAuto);
    EXPECT_EQ(QApplication::focusWidget(), w->cAuto);
    EXPECT_EQ(w->lblAuto->ForeColor(), 0x7DC9u);
    EXPECT_EQ(w->cAuto->Value(), 1);
    EXPECT_EQ(pic(w->ckAuto), "chkO(1)");
    EXPECT_TRUE(w->AutoRollOn);

    // The caption colour stays, because focus is still on cAuto.
    click(w->ckAuto);
    EXPECT_EQ(w->cAuto->Value(), 0);
    EXPECT_EQ(pic(w->ckAuto), "chkO(0)");
    EXPECT_FALSE(w->AutoRollOn);
    EXPECT_EQ(w->lblAuto->ForeColor(), 0x7DC9u);

    // Space toggles the box like any check box.
    press(Qt::Key_Space);
    EXPECT_EQ(w->cAuto->Value(), 1);
    EXPECT_EQ(pic(w->ckAuto), "chkO(1)");

    // Tab away: navy again.
    press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), w->cAuto);
    EXPECT_EQ(w->lblAuto->ForeColor(), 0x800000u);

    // The game's end hides the switch and keeps its value.
    roll(3, 4);
    EXPECT_FALSE(shown(w->lblAuto) || shown(w->ckAuto) || shown(w->cAuto));
    EXPECT_EQ(w->cAuto->Value(), 1);
}

TEST_F(Tumbra, AnotherProgramActivatedAndLeftAgainKeepsTheSwitchCaptionAsItWas)
{
    load();
    roll(2, 3);
    click(w->lblAuto);
    ASSERT_EQ(QApplication::focusWidget(), w->cAuto);
    ASSERT_EQ(w->lblAuto->ForeColor(), 0x7DC9u);

    // Activating another top-level window takes activation away from the game window without any
    // Tab inside it.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->lblAuto->ForeColor(), 0x7DC9u);
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    QCoreApplication::processEvents();
    // Focus returns to cAuto, and its caption colour with it.
    EXPECT_EQ(QApplication::focusWidget(), w->cAuto);
    EXPECT_EQ(w->lblAuto->ForeColor(), 0x7DC9u);

    // The focus moving on inside the window still turns it navy.
    press(Qt::Key_Tab);
    EXPECT_EQ(w->lblAuto->ForeColor(), 0x800000u);
}

TEST_F(Tumbra, FocusOrderRunsRollBetButtonsExitSwitchSound)
{
    load();
    w->activateWindow();
    // Waits for real activation, so focusWidget reflects the game window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(QApplication::focusWidget(), w->cmdPlay);  // the window opens on Roll
    auto order = [&](int steps) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            press(Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            names << (f ? f->objectName() : QStringLiteral("(none)"));
        }
        return names;
    };
    // Between games the switch is hidden; in the point phase the bet buttons are.
    EXPECT_EQ(order(4), (QStringList{"cmdBetUp", "cmdBetDown", "cmdExit", "cmdSound"}));
    roll(2, 2);
    w->cmdPlay->setFocus();
    // After a point is set, the bet buttons are skipped and the order wraps back to cmdPlay.
    EXPECT_EQ(order(4), (QStringList{"cmdExit", "cAuto", "cmdSound", "cmdPlay"}));
}

// ---- bet

TEST_F(Tumbra, BetButtonsStepBetweenOneAndFiveAndShowTheStake)
{
    load();
    // Six clicks stop at 5; six more stop at 1.
    for (int i = 0; i < 6; ++i)
        click(w->cmdBetUp);
    EXPECT_EQ(w->Bet, 5);
    EXPECT_EQ(pic(w->iBet), "iNum(5)");
    EXPECT_EQ(pic(w->iBet0), "iNum(0)");
    for (int i = 0; i < 6; ++i)
        click(w->cmdBetDown);
    EXPECT_EQ(w->Bet, 1);
    EXPECT_EQ(pic(w->iBet), "iNum(1)");
    EXPECT_EQ(w->cmdBetUp->toolTip(), "Increase");
    EXPECT_EQ(w->cmdBetDown->toolTip(), "Decrease");
    // A lost game at bet 3 costs 30.
    click(w->cmdBetUp);
    click(w->cmdBetUp);
    // 6 + 6 is craps: 3 × 10 lost.
    roll(6, 6);
    EXPECT_EQ(w->Score, -30);
}

// ---- keys

TEST_F(Tumbra, KeysByState)
{
    load();
    const auto ctrl = Qt::ControlModifier;
    const auto pad = Qt::KeypadModifier;

    // Between games: Ctrl with arrows and the numeric pad works the bet; P and D do nothing.
    struct BetKey {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int bet;
    };
    // Ctrl with Up or Right, or pad 8 or 6, raises the bet; Ctrl with Down or Left, or pad 2 or 4,
    // lowers it; the bet stops at 5 and at 1; plain Up and Ctrl+Shift+Up leave it alone.
    const BetKey betKeys[] = {
        {Qt::Key_Up, ctrl, 2},        {Qt::Key_Right, ctrl, 3}, {Qt::Key_8, ctrl | pad, 4}, {Qt::Key_6, ctrl | pad, 5},
        {Qt::Key_Up, ctrl, 5},        {Qt::Key_Down, ctrl, 4},  {Qt::Key_Left, ctrl, 3},    {Qt::Key_2, ctrl | pad, 2},
        {Qt::Key_4, ctrl | pad, 1},   {Qt::Key_Down, ctrl, 1},  {Qt::Key_Up, Qt::NoModifier, 1},
        {Qt::Key_Up, ctrl | Qt::ShiftModifier, 1},
    };
    for (const BetKey& k : betKeys) {
        keyDown(k.key, k.mods);
        keyUp(k.key, k.mods);
        EXPECT_EQ(w->Bet, k.bet) << k.key << " " << k.mods;
    }
    EXPECT_EQ(pic(w->iBet), "iNum(1)");
    // Held Ctrl+Up repeats.
    keyDown(Qt::Key_Up, ctrl);
    // A repeat counts as a step: 1 becomes 2, then 3.
    keyDown(Qt::Key_Up, ctrl, true);
    keyUp(Qt::Key_Up, ctrl);
    EXPECT_EQ(w->Bet, 3);
    press(Qt::Key_D);
    press(Qt::Key_P);
    EXPECT_FALSE(shown(w->bPass));

    // Point set, before the first point roll: the box keys choose; the bet keys do nothing.
    roll(4, 5);  // point 9
    // Ctrl+Right chooses Don't Pass while focus stays on Roll.
    press(Qt::Key_Right, ctrl);
    EXPECT_FALSE(w->PassBet);
    EXPECT_EQ(pic(w->bPass), "iPass(0)");
    EXPECT_EQ(pic(w->bDontPass), "iDontPass(1)");
    EXPECT_EQ(QApplication::focusWidget(), w->cmdPlay);
    press(Qt::Key_Left, ctrl);
    EXPECT_TRUE(w->PassBet);
    press(Qt::Key_6, ctrl | pad);
    EXPECT_FALSE(w->PassBet);
    press(Qt::Key_4, ctrl | pad);
    EXPECT_TRUE(w->PassBet);
    // Shift+D and Ctrl+P still choose, so modifiers do not stop the letter keys.
    press(Qt::Key_D, Qt::ShiftModifier);
    EXPECT_FALSE(w->PassBet);
    press(Qt::Key_P, ctrl);
    EXPECT_TRUE(w->PassBet);
    // In the point phase Ctrl+Up leaves the bet at 3.
    press(Qt::Key_Up, ctrl);
    EXPECT_EQ(w->Bet, 3);
    press(Qt::Key_D);
    EXPECT_FALSE(w->PassBet);

    // After the first point roll the choice is closed: keys and the remaining box do nothing.
    roll(1, 1);
    press(Qt::Key_P);
    press(Qt::Key_Left, ctrl);
    click(w->bDontPass);
    EXPECT_FALSE(w->PassBet);
    EXPECT_EQ(pic(w->bDontPass), "iDontPass(2)");
    press(Qt::Key_Up, ctrl);
    EXPECT_EQ(w->Bet, 3);

    // F12 toggles the sound once per press, however long it is held.
    keyDown(Qt::Key_F12);
    // Repeats while F12 is held do not toggle again.
    keyDown(Qt::Key_F12, Qt::NoModifier, true);
    keyDown(Qt::Key_F12, Qt::NoModifier, true);
    EXPECT_FALSE(w->SoundOn);
    EXPECT_EQ(pic(w->imgAudio), "SoundN");
    keyUp(Qt::Key_F12);
    press(Qt::Key_F12);
    EXPECT_TRUE(w->SoundOn);
    // Ctrl+F12 leaves the sound as it is.
    press(Qt::Key_F12, ctrl);
    EXPECT_TRUE(w->SoundOn);
}

TEST_F(Tumbra, KeysAreIgnoredWhileARollRuns)
{
    load();
    // 3 + 3 sets point 6, and both boxes are still open.
    roll(3, 3);  // point 6, both boxes open
    int seen = 0;
    duringSleep = [&] {
        ++seen;
        // These codes are fed straight to previewKeyDown at the pause, first with no modifier and
        // then, for left and up, with Ctrl; the Don't Pass handler is also called directly.
        for (int code : {80, 68, 123}) {
            int k = code;
            w->previewKeyDown(k, 0);
        }
        int left = 37, up = 38;
        w->previewKeyDown(left, platform::vbCtrlMask);
        w->previewKeyDown(up, platform::vbCtrlMask);
        w->bDontPass_Click();
    };
    roll(2, 3);
    duringSleep = nullptr;
    // With sound on, a point roll pauses once.
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(w->PassBet);
    EXPECT_TRUE(w->SoundOn);
    EXPECT_EQ(w->Bet, 1);
    // 2 + 3 is an open roll, so Pass was locked despite the calls made during the pause.
    EXPECT_EQ(pic(w->bPass), "iPass(2)");
}

// ---- score

TEST_F(Tumbra, AWinAboveTheMaximumIsCutBackOnceAndANegativeScoreShowsItsSign)
{
    load();
    // 999990 plus the 30 that a natural pays at bet 1 goes over the maximum, so the box appears
    // and the score ends at 21.
    w->Score = 999990;
    roll(3, 4);  // natural: 30
    ASSERT_EQ(msgBoxes.size(), 1u);
    EXPECT_EQ(msgBoxes[0].title, "MAXIMUM EXCEEDED");
    EXPECT_EQ(msgBoxes[0].prompt, "MAXIMUM TOTAL EXCEEDED!\n\nTotal will be reset.");
    EXPECT_EQ(msgBoxes[0].buttons, platform::vbOKOnly);
    EXPECT_EQ(w->Score, 21);
    EXPECT_EQ(scoreShown(), "21");

    // A loss of 10 from 1000005 gives 999995 and shows no box.
    w->Score = 1000005;  // a loss never triggers it
    roll(1, 1);
    EXPECT_EQ(msgBoxes.size(), 1u);
    EXPECT_EQ(w->Score, 999995);

    // 5 − 10 = −5, shown with the sign in the first place and the digit in the last.
    w->Score = 5;
    roll(1, 2);
    EXPECT_EQ(w->Score, -5);
    EXPECT_EQ(scoreShown(), "-    5");
}

// ---- settings

TEST_F(Tumbra, SettingsAreReadAsBooleans)
{
    struct Row {
        const char* ini;
        bool sound, autoRoll;
    };
    // Section and key names match in any case. True and False in any case, and 1 and 0, are read.
    // Other values, such as yes, off or empty, leave the defaults: sound on, auto-roll off.
    const Row rows[] = {
        {nullptr, true, false},
        {"[SETTINGS]\nAudio=False\nAutoRoll=True\n", false, true},
        {"[settings]\naudio=false\nautoroll=TRUE\n", false, true},
        {"[SETTINGS]\nAutoRoll=1\n", true, true},
        {"[SETTINGS]\nAutoRoll=0\nAudio=0\n", false, false},
        {"[SETTINGS]\nAutoRoll=yes\nAudio=off\n", true, false},
        {"[SETTINGS]\nAutoRoll=\nAudio=\n", true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.ini ? r.ini : "no file");
        QFile::remove(shell::IniPath);
        if (r.ini)
            writeFile(shell::IniPath, r.ini);
        load();
        EXPECT_EQ(w->SoundOn, r.sound);
        EXPECT_EQ(pic(w->imgAudio), r.sound ? "SoundY" : "SoundN");
        EXPECT_EQ(w->AutoRollOn, r.autoRoll);
        EXPECT_EQ(w->cAuto->Value(), r.autoRoll ? 1 : 0);
        EXPECT_EQ(pic(w->ckAuto), r.autoRoll ? "chkO(1)" : "chkO(0)");
        // With nothing changed, Unload leaves the file byte for byte and creates none where none
        // existed.
        const QString before = readFile(shell::IniPath);
        w->Unload();
        EXPECT_EQ(readFile(shell::IniPath), before);
        EXPECT_EQ(QFile::exists(shell::IniPath), r.ini != nullptr);
    }
}

TEST_F(Tumbra, SettingsAreWrittenBackOnlyWhenChanged)
{
    auto value = [this](const char* key) {
        // "(none)" comes back when the key is absent.
        return shell::ReadIni(shell::IniPath, "SETTINGS", QString::fromLatin1(key), "(none)");
    };
    struct Row {
        const char* name;
        int soundClicks, autoClicks;
        const char* audio;
        const char* autoRoll;
    };
    // Toggling twice returns to the starting value, so nothing is written.
    const Row rows[] = {
        {"nothing changed", 0, 0, "(none)", "(none)"},
        {"sound twice", 2, 0, "(none)", "(none)"},
        {"sound off", 1, 0, "False", "(none)"},
        {"auto-roll on", 0, 1, "(none)", "True"},
        {"auto-roll twice", 0, 2, "(none)", "(none)"},
        {"both", 1, 1, "False", "True"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QFile::remove(shell::IniPath);
        load();
        for (int i = 0; i < r.soundClicks; ++i)
            click(w->cmdSound);
        if (r.autoClicks) {
            // 2 + 2 sets a point, so the switch is shown and can be clicked.
            roll(2, 2);
            for (int i = 0; i < r.autoClicks; ++i)
                click(w->ckAuto);
        }
        w->Unload();
        EXPECT_EQ(value("Audio"), r.audio);
        EXPECT_EQ(value("AutoRoll"), r.autoRoll);
    }
    // Read as "1", switched off: written as a word.
    writeFile(shell::IniPath, "[SETTINGS]\nAutoRoll=1\n");
    load();
    roll(2, 2);
    click(w->lblAuto);
    w->Unload();
    // A value read as "1" and switched off is written back as "False".
    EXPECT_EQ(value("AutoRoll"), "False");
}

TEST_F(Tumbra, UnloadWritesNoProfileAndReleasesTheGuard)
{
    load();
    // A decided roll changes no setting, so Unload writes no file, and it still releases the
    // guard.
    roll(3, 4);
    w->Unload();
    EXPECT_FALSE(QFile::exists(shell::IniPath));
    EXPECT_EQ(shell::AppMutex, 0);
}

} // namespace
