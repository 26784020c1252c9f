// Kestrin's game window from Play to exit: the table at load, the options read from and
// written back to the settings file, the hot keys, the statistics at exit and the score
// save into an active profile.
#include "Fixture.h"

#include "blackjack/frmMain.h"
#include "cardgames/NewPlayer.h"
#include "platform/Colors.h"
#include "platform/Help.h"
#include "shell/AppFocusHook.h"
#include "shell/GameInfo.h"
#include "shell/ProfileKeys.h"
#include "shell/frmSplash.h"
#include "shell/iniFileModule.h"
#include "shell/modMutex.h"

#include <QTimer>

namespace {

using kestrin::frmMain;

// Kestrin's state as a fresh program run has it.
void resetKestrinGlobals()
{
    // Each global below is cleared so that every load in a test starts like a fresh run, and what
    // the load shows comes from its own reading of the settings file, not from an earlier case.
    kestrin::AppPath.clear();
    kestrin::CardSpeed = 0;
    kestrin::CardBack = 0;
    kestrin::PlayerFirst = false;
    kestrin::Flip = false;
    kestrin::CoinPayoff = false;
    kestrin::ShowCardSums = false;
    kestrin::StatsOnExit = false;
    kestrin::DispMode = 0;
    kestrin::HandsPlayed = 0;
    kestrin::HandsWon = 0;
    kestrin::SplitCount = 0;
    kestrin::Score = 0;
    kestrin::Bet = 0;
    kestrin::StartScore = 0;
    kestrin::HandsLost = 0;
    kestrin::HandsTied = 0;
}

// True while the focus hook has replaced the window's procedure.
bool hooked(const platform::Form* f)
{
    // target yields the stored callable only when it is a plain function pointer of exactly this
    // signature; any other callable gives null, and the window then counts as unhooked.
    const platform::WndProc proc = f->windowProc();
    auto* fn = proc.target<intptr_t (*)(platform::Form*, unsigned, uintptr_t, intptr_t)>();
    return fn && *fn == &shell::AppFocusWndProc;
}

// A child window that records its opening and closes itself as soon as it is shown.
class FakeChild : public platform::Form {
public:
    // The owner is kept so that Form_Load can sample its state while this child is open.
    explicit FakeChild(frmMain* owner) : m_owner(owner) {}
    // Static so the values outlive the child and can be read after it closes; SetUp resets all
    // four because statics persist from test to test.
    static inline int opened = 0;
    static inline uint32_t ownerColourWhileOpen = 0;
    static inline bool mutexHeldWhileOpen = false;
    // Starts true so that an expectation of false can only pass if a child really loaded and saw
    // the owner unhooked.
    static inline bool ownerHookedWhileOpen = true;

protected:
    // Samples the owner's colour, the mutex and the hook at the moment the child loads, i.e. while
    // the owner has it open.
    void Form_Load() override
    {
        ++opened;
        ownerColourWhileOpen = m_owner->BackColor();
        mutexHeldWhileOpen = shell::AppMutex != 0;
        ownerHookedWhileOpen = hooked(m_owner);
        // The unload is queued with a zero-delay timer rather than called here, so it runs from
        // the event loop after loading ends; an owner that shows the child and waits therefore
        // gets control back with no input from the test.
        QTimer::singleShot(0, this, [this] { Unload(); });
    }

private:
    frmMain* m_owner;
};

class KestrinLife : public GameFixture {
protected:
    void SetUp() override
    {
        // Base setup runs first; only then are the globals cleared and IniPath pointed at the
        // fixture's own Kestrin.ini, which every settings expectation reads.
        GameFixture::SetUp();
        resetKestrinGlobals();
        shell::IniPath = iniFile("Kestrin.ini");
        FakeChild::opened = 0;
        FakeChild::ownerColourWhileOpen = 0;
        FakeChild::mutexHeldWhileOpen = false;
        FakeChild::ownerHookedWhileOpen = true;
    }
    frmMain* load()
    {
        // Load is called explicitly and the window activated, then pending events are processed so
        // activation and focus changes have settled before any expectation runs.
        w = std::make_unique<frmMain>();
        w->Load();
        w->activateWindow();
        QCoreApplication::processEvents();
        return w.get();
    }
    void fakeChildren()
    {
        // Both buttons then open a FakeChild, so FakeChild::opened counts the options and
        // statistics windows together.
        frmMain::newOptionWindow = [](frmMain& owner) -> std::unique_ptr<platform::Form> { return std::make_unique<FakeChild>(&owner); };
        frmMain::newStatsWindow = frmMain::newOptionWindow;
    }
    // Key events as the platform delivers them: each with a time of its own, so that a
    // held key's repeats are distinct events.
    void keyDown(QWidget* on, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, bool repeat = false)
    {
        // Held keys are sent with repeat set; the bet keys act on such repeats while the latched
        // keys ignore them.
        sendKey(on, QEvent::KeyPress, k, m, repeat);
    }
    void keyUp(QWidget* on, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        sendKey(on, QEvent::KeyRelease, k, m, false);
    }
    // Events go to the focused widget, as real key delivery does, and to `on` only when nothing
    // has focus.
    void sendKey(QWidget* on, QEvent::Type type, Qt::Key k, Qt::KeyboardModifiers m, bool repeat)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : on;
        QKeyEvent e(type, k, m, QString(), repeat);
        // keyTime starts at 1000 and is incremented first, so the first event carries 1001 and no
        // two events share a time.
        e.setTimestamp(++keyTime);
        QApplication::sendEvent(target, &e);
    }
    // A key pressed and released.
    void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Down then up on the window: the release clears the key latch, so each press acts exactly
        // once.
        keyDown(w.get(), k, m);
        keyUp(w.get(), k, m);
    }
    // The player's turn of an unsplit hand with every action offered (as a pair of fives
    // deals it), or one of the split hands' turns.
    enum class Turn { BetweenRounds, Unsplit, Hand1, Hand2 };
    // Shows exactly the buttons of the chosen state and hides the rest, so a key handler that
    // checks visibility sees that state.
    void setTurn(Turn t)
    {
        const bool between = t == Turn::BetweenRounds;
        w->cmdDeal->setVisible(between);
        w->cmdBetDown->setVisible(between);
        w->cmdBetUp->setVisible(between);
        const bool unsplit = t == Turn::Unsplit;
        w->cmdHit->setVisible(unsplit);
        w->cmdStand->setVisible(unsplit);
        w->cmdDouble->setVisible(unsplit);
        w->cmdSplit->setVisible(unsplit);
        w->cmdSurrender->setVisible(unsplit);
        w->cmdHit1->setVisible(t == Turn::Hand1);
        w->cmdStand1->setVisible(t == Turn::Hand1);
        w->cmdHit2->setVisible(t == Turn::Hand2);
        w->cmdStand2->setVisible(t == Turn::Hand2);
        // cmdExit is never hidden here, so it serves as the neutral focus; a key that moves focus
        // elsewhere shows up as cmdExit losing it.
        w->cmdExit->setFocus();
    }
    // Cards in the order they are drawn (card numbers 1 to 52).
    void script(std::initializer_list<int> cards)
    {
        // Each card is queued as a draw of n - 1 in a range of 52; for example, script({10, 7})
        // queues 9 and then 6.
        for (int n : cards)
            rnd.pushInt(n - 1, 52);
    }

    std::unique_ptr<frmMain> w;
    quint64 keyTime = 1000;
    // Members are destroyed in reverse order of declaration, so these two hook holders go before w
    // does.
    Restorer<decltype(frmMain::newOptionWindow)> optionHook{frmMain::newOptionWindow};
    Restorer<decltype(frmMain::newStatsWindow)> statsHook{frmMain::newStatsWindow};
};

// ---- load

TEST_F(KestrinLife, FirstRunShowsTheEmptyTableWithDefaultsAndWritesNothingAtExit)
{
    clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0, 900)));
    load();
    // No settings file exists here, so everything checked below is the load's default.
    EXPECT_TRUE(w->isVisible());
    // Shown when the clock's seconds have advanced by 2: 1.1 s after a start at .900.
    EXPECT_GE(clock.sleptMs(), 1100);
    EXPECT_LT(clock.sleptMs(), 1200);

    EXPECT_TRUE(w->SoundOn);
    EXPECT_EQ(kestrin::CardSpeed, 1);
    EXPECT_EQ(kestrin::CardBack, 0);
    EXPECT_TRUE(kestrin::PlayerFirst);
    EXPECT_TRUE(kestrin::ShowCardSums);
    EXPECT_FALSE(kestrin::StatsOnExit);
    EXPECT_TRUE(kestrin::Flip);
    EXPECT_TRUE(kestrin::CoinPayoff);
    // The sound switch shows SoundY while sound is on and SoundN while it is off, as the settings
    // cases check.
    EXPECT_EQ(w->imgAudio->picture().name(), "SoundY");

    EXPECT_EQ(kestrin::Score, 0);
    // The bet starts at 2, the lowest value the bet keys reach.
    EXPECT_EQ(kestrin::Bet, 2);
    EXPECT_EQ(shell::PlayerNumber, 0);
    EXPECT_EQ(shell::PlayerSection, "SETTINGS");
    // Leading zeros are not drawn: a score of 0 shows only in the rightmost digit, iDigit(5).
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(w->iDigit[size_t(i)]->isVisible()) << i;
    EXPECT_TRUE(w->iDigit[5]->isVisible());
    EXPECT_EQ(w->iDigit[5]->picture().name(), "iNum(0)");
    EXPECT_EQ(w->iBet->picture().name(), "iNum(2)");
    // bOne is the bet's tens digit; it shows only at a bet of 10, as the hot-key steps check.
    EXPECT_FALSE(w->bOne->isVisible());
    // Eleven digit pictures, the last named like the first.
    EXPECT_EQ(w->iNum.size(), 11u);
    EXPECT_EQ(w->iNum[10].name(), "iNum(0)");
    EXPECT_TRUE(w->lblPayout->Caption().isEmpty());
    EXPECT_TRUE(w->iDisplay->picture().isEmpty());
    // Timer1 is off at load; a split round later turns it on and Exit turns it off.
    EXPECT_FALSE(w->Timer1->enabled());

    // Offered between rounds, Deal first in tab order; nothing of a round shows.
    for (QWidget* c : std::initializer_list<QWidget*>{w->cmdDeal, w->cmdBetDown, w->cmdBetUp, w->cmdExit, w->iButton1,
                                                     w->iButton2, w->cmdSound, w->imgAudio})
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    // No control of a round shows before the first deal.
    for (QWidget* c : std::initializer_list<QWidget*>{w->cmdHit, w->cmdStand, w->cmdDouble, w->cmdSplit, w->cmdSurrender,
                                                     w->cmdHit1, w->cmdStand1, w->cmdHit2, w->cmdStand2, w->x2, w->dBJtag,
                                                     w->pBJtag, w->lblDtot, w->lblPtot, w->lblStot1, w->lblStot2})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    // Six card slots per side, all empty until a deal.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(w->dCard[size_t(i)]->Picture().isEmpty()) << i;
        EXPECT_TRUE(w->pCard[size_t(i)]->Picture().isEmpty()) << i;
    }
    // Both blackjack tags carry the same picture, which is not empty.
    EXPECT_EQ(w->pBJtag->Picture().name(), w->dBJtag->Picture().name());
    EXPECT_FALSE(w->dBJtag->Picture().isEmpty());

    // The frame: captionless, sized from its background, hooked, help file set.
    EXPECT_EQ(w->size(), QSize(5 + 580 + 5 + 2, 5 + 420 + 5 + 2));
    EXPECT_FALSE(w->region().isEmpty());
    EXPECT_EQ(shell::HookHwnd, w.get());
    EXPECT_TRUE(hooked(w.get()));
    // AppPath ends in a slash, so the help file path is formed by plain concatenation.
    EXPECT_EQ(kestrin::AppPath, platform::App().Path() + "/");
    EXPECT_EQ(platform::App().HelpFile, kestrin::AppPath + "Kestrin.hlp");
    // tbPlayer's bottom edge sits at 20.
    EXPECT_EQ(platform::vbTop(w->tbPlayer) + platform::vbHeight(w->tbPlayer), 20);

    // Nothing was changed in this run, so the unload writes no settings file at all, and no form
    // is left open.
    w->Unload();
    EXPECT_FALSE(QFile::exists(shell::IniPath));
    EXPECT_TRUE(platform::Form::Forms().isEmpty());
}

TEST_F(KestrinLife, EveryControlOfTheTableStandsAtItsPlace)
{
    load();
    struct Place {
        QWidget* c;
        int left, top;  // twips inside FormBack
        int width, height;  // pixels
    };
    // Left and top are in twips relative to FormBack, width and height in pixels; every control
    // checked shares FormBack as parent.
    std::vector<Place> places = {
        {w->dBJtag, 4140, 2055, 120, 25},
        {w->pBJtag, 4140, 3615, 120, 25},  // takes the size of dBJtag's picture
        {w->cmdDeal, 2265, 4980, 129, 40},
        {w->cmdHit, 1740, 4980, 90, 34},
        {w->cmdStand, 3405, 4980, 90, 34},
        {w->cmdDouble, 780, 5730, 90, 26},
        {w->cmdSplit, 2640, 5730, 80, 26},
        {w->cmdSurrender, 4380, 5730, 90, 26},
        {w->cmdHit1, 1560, 4980, 60, 22},
        {w->cmdStand1, 2580, 4980, 60, 22},
        {w->cmdHit2, 4950, 4980, 60, 22},
        {w->cmdStand2, 5970, 4980, 60, 22},
        {w->cmdExit, 7200, 5640, 80, 25},
        {w->iButton2, 135, 1800, 70, 21},
        {w->iButton1, 60, 2580, 80, 25},
        {w->cmdSound, 360, 3480, 20, 20},
        {w->cmdBetDown, 360, 4950, 22, 24},
        {w->cmdBetUp, 750, 4950, 22, 24},
        {w->tbClose, 8300, 120, 18, 16},
        {w->tbMin, 7800, 120, 18, 16},
        {w->tbHelp, 6705, 120, 20, 20},
        {w->iBet, 720, 4470, 16, 22},
        {w->bOne, 450, 4470, 16, 22},
        {w->x2, 510, 4980, 28, 14},
        {w->lblDtot, 1590, 1260, 71, 21},
        {w->lblPtot, 1590, 4560, 71, 21},
        {w->lblStot1, 2280, 4560, 71, 21},
        {w->lblStot2, 4920, 4560, 71, 21},
        {w->iDisplay, 3300, 600, 272, 22},
        {w->imgAudio, 750, 3510, 16, 16},
        {w->lblMSG, 120, 5850, 417, 29},
    };
    for (int i = 0; i < 6; ++i) {
        // Cards step 1110 twips across; card 2, for instance, sits at 1590 + 2 * 1110 = 3810.
        places.push_back({w->dCard[size_t(i)], 1590 + 1110 * i, 1500, 71, 96});
        places.push_back({w->pCard[size_t(i)], 1590 + 1110 * i, 3060, 71, 96});
        // Score digits step 270 twips: iDigit(5) sits at 420 + 5 * 270 = 1770.
        places.push_back({w->iDigit[size_t(i)], 420 + 270 * i, 600, 16, 22});
    }
    // The load lifts the split hands' further cards level with pCard(0).
    for (int i = 0; i < 5; ++i) {
        // The split hands' further cards fan out 240 twips apart, from 1830 and from 5160, at
        // pCard(0)'s top.
        places.push_back({w->Split1[size_t(i)], 1830 + 240 * i, 3060, 71, 96});
        places.push_back({w->Split2[size_t(i)], 5160 + 240 * i, 3060, 71, 96});
    }
    for (const Place& p : places) {
        const std::string name = p.c->objectName().toStdString();
        EXPECT_EQ(p.c->parentWidget(), w->FormBack) << name;
        EXPECT_EQ(platform::vbLeft(p.c), p.left) << name;
        EXPECT_EQ(platform::vbTop(p.c), p.top) << name;
        EXPECT_EQ(p.c->width(), p.width) << name;
        EXPECT_EQ(p.c->height(), p.height) << name;
    }
    EXPECT_EQ(w->FormBack->pos(), QPoint(5, 5));
    EXPECT_EQ(w->FormBack->size(), QSize(580, 420));
    // DealLeft holds cmdDeal's left edge, 2265.
    EXPECT_EQ(w->DealLeft, 2265);
}

TEST_F(KestrinLife, SoundsLoadOnlyWithAnOutputDeviceAndTheSwitchShowsEitherWay)
{
    // With no output device no sound is loaded, yet the sound switch still shows and sound stays
    // on.
    sound->devices = 0;
    load();
    EXPECT_TRUE(w->sndWin.isEmpty());
    EXPECT_TRUE(w->sndPush.isEmpty());
    EXPECT_TRUE(w->cmdSound->isVisible());
    EXPECT_TRUE(w->imgAudio->isVisible());
    EXPECT_TRUE(w->SoundOn);
    w->Unload();
    // The window is destroyed so the next load builds a fresh one.
    w.reset();

    sound->devices = 1;
    load();
    // With a device, each sound buffer holds a RIFF file image.
    for (const QByteArray* img : {&w->sndWin, &w->sndCard, &w->sndShuffle, &w->sndLose, &w->sndCoins, &w->sndFlip, &w->sndPush})
        EXPECT_TRUE(img->startsWith("RIFF"));
    EXPECT_TRUE(w->cmdSound->isVisible());
}

// ---- settings

struct SettingsCase {
    const char* name;
    // Written verbatim before the load when not null.
    const char* file;   // the settings file before the run; nullptr: none
    bool sound;
    int16_t speed, back;
    bool first, sums, stats, flip, coin;
    // Compared with the whole file after the unload.
    const char* after;  // the file after the exit; nullptr: as before
};

TEST_F(KestrinLife, SettingsAreConvertedOnReadAndOnlyChangedOnesWrittenBack)
{
    // Worked conversions: "tRUE" is true, 2.5 rounds to 2 and 3.5 to 4 (half to even), -1 and 1e3
    // are true, 0.0 is false; a back outside 0 and 1 plays as 0 and is written back; a speed of 7
    // is kept; keys absent from the file take the defaults while keys present but unconvertible
    // give 0 or False.
    const SettingsCase cases[] = {
        {"first run", nullptr, true, 1, 0, true, true, false, true, true, nullptr},
        {"odd letter cases and numbers",
         "[SETTINGS]\nAudio=tRUE\nCardSpeed=2.5\nCardBack=1\nPlayerFirst=fAlSe\nShowCardSums=0\nStatsOnExit=-1\nFlip=0.0\nCoinPayoff=1e3\n",
         true, 2, 1, false, false, true, false, true, nullptr},
        {"half to even", "[SETTINGS]\nCardSpeed=3.5\nCardBack=0.5\n", true, 4, 0, true, true, false, true, true, nullptr},
        {"a speed of 7 stays 7", "[SETTINGS]\nCardSpeed=7\n", true, 7, 0, true, true, false, true, true, nullptr},
        {"a back of 5 plays as 0 and is rewritten", "[SETTINGS]\nCardBack=5\nFlip=False\n", true, 1, 0, true, true, false,
         false, true, "[SETTINGS]\nCardBack=0\nFlip=False\n"},
        {"a back of 1.5 rounds to 2, so 0", "[SETTINGS]\nCardBack=1.5\n", true, 1, 0, true, true, false, true, true,
         "[SETTINGS]\nCardBack=0\n"},
        {"a negative back", "[SETTINGS]\nCardBack=-1\n", true, 1, 0, true, true, false, true, true,
         "[SETTINGS]\nCardBack=0\n"},
        // Text that does not convert, and numbers beyond 16 bits, leave 0 or False.
        {"empty, unconvertible and out of range",
         "[SETTINGS]\nAudio=\nCardSpeed=40000\nCardBack=-32769\nPlayerFirst=yes\nShowCardSums=\nStatsOnExit=on\nFlip=T\nCoinPayoff=abc\n",
         false, 0, 0, false, false, false, false, false, nullptr},
        {"junk speed", "[SETTINGS]\nAudio=maybe\nCardSpeed=fast\n", false, 0, 0, true, true, false, true, true, nullptr},
        {"keys and section in any case", "[settings]\naudio=FALSE\ncardspeed=0\ncardback=9\nSTATSONEXIT=true\n", false, 0, 0,
         true, true, true, true, true, "[settings]\naudio=FALSE\ncardspeed=0\ncardback=0\nSTATSONEXIT=true\n"},
        {"other sections are not read", "[PLAYER1]\nAudio=False\nCardSpeed=2\n", true, 1, 0, true, true, false, true, true,
         nullptr},
    };
    // Globals and file are reset per case because the load reads both.
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetKestrinGlobals();
        QFile::remove(shell::IniPath);
        if (c.file)
            writeFile(shell::IniPath, QString::fromUtf8(c.file));
        load();
        EXPECT_EQ(w->SoundOn, c.sound);
        EXPECT_EQ(w->imgAudio->picture().name(), c.sound ? "SoundY" : "SoundN");
        EXPECT_EQ(kestrin::CardSpeed, c.speed);
        EXPECT_EQ(kestrin::CardBack, c.back);
        EXPECT_EQ(kestrin::PlayerFirst, c.first);
        EXPECT_EQ(kestrin::ShowCardSums, c.sums);
        EXPECT_EQ(kestrin::StatsOnExit, c.stats);
        EXPECT_EQ(kestrin::Flip, c.flip);
        EXPECT_EQ(kestrin::CoinPayoff, c.coin);
        w->Unload();
        // With no file before and every value at its default, nothing was changed, so no file is
        // created.
        if (!c.file) {
            EXPECT_FALSE(QFile::exists(shell::IniPath));
        } else {
            // When after is null the file must be unchanged byte for byte, odd spellings included;
            // a rewritten key keeps its own letter case and section name.
            EXPECT_EQ(readFile(shell::IniPath), QString::fromUtf8(c.after ? c.after : c.file));
        }
        w.reset();
    }
}

TEST_F(KestrinLife, OptionsChangedDuringTheRunAreWrittenBackInTheirOrder)
{
    // The file already holds CardSpeed and Flip, so those are updated in place while newly changed
    // keys are appended after them.
    writeFile(shell::IniPath, "[SETTINGS]\nCardSpeed=7\nFlip=False\n");
    load();
    press(Qt::Key_F12);              // sound off
    kestrin::CardSpeed = 2;          // as the options window's OK sets them
    kestrin::PlayerFirst = false;
    // A change is judged by the final value against the value read at load, so this one is not
    // written.
    kestrin::PlayerFirst = true;     // changed and changed back: not written
    kestrin::Flip = true;
    kestrin::CardBack = 1;           // as the card-back chooser sets it
    kestrin::StatsOnExit = true;
    // An unload during the application windows' shutdown still writes the changed options.
    w->Unload(platform::vbAppWindows);
    EXPECT_EQ(readFile(shell::IniPath),
              "[SETTINGS]\nCardSpeed=2\nFlip=True\nAudio=False\nCardBack=1\nStatsOnExit=True\n");
}

TEST_F(KestrinLife, SoundSwitchedOffAndOnAgainWritesNothing)
{
    load();
    press(Qt::Key_F12);
    // Clicking the sound picture switches sound as F12 does; off and back on matches the loaded
    // value, so nothing is written.
    click(w->imgAudio);
    EXPECT_TRUE(w->SoundOn);
    w->Unload();
    EXPECT_FALSE(QFile::exists(shell::IniPath));
}

TEST_F(KestrinLife, WithoutTheSettingsFolderDefaultsApplyAndChangesAreLost)
{
    // The folder is never created, so the settings cannot be written and the F12 change is lost.
    shell::IniPath = tmp.path() + "/Missing/Kestrin.ini";
    load();
    EXPECT_TRUE(w->SoundOn);
    EXPECT_EQ(kestrin::CardSpeed, 1);
    press(Qt::Key_F12);
    w->Unload();
    // The unload does not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/Missing"));
}

// ---- hot keys

TEST_F(KestrinLife, CtrlBetKeysRepeatWhileHeldBetweenRoundsOnly)
{
    load();
    struct Step {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool repeat;
        int bet;
    };
    // The bet moves in steps of 2 between 2 and 10: Ctrl with Up, Right, pad 8 or pad 6 raises it,
    // Ctrl with Down, Left, pad 2 or pad 4 lowers it; other modifier mixes and the main digit keys
    // leave it.
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlPad = Qt::ControlModifier | Qt::KeypadModifier;
    const Step steps[] = {
        {"Ctrl+Up", Qt::Key_Up, ctrl, false, 4},
        {"held: repeats", Qt::Key_Up, ctrl, true, 6},
        {"held: repeats", Qt::Key_Up, ctrl, true, 8},
        {"held: repeats", Qt::Key_Up, ctrl, true, 10},
        {"held at the top", Qt::Key_Up, ctrl, true, 10},
        {"Ctrl+Down", Qt::Key_Down, ctrl, false, 8},
        {"Ctrl+Left", Qt::Key_Left, ctrl, false, 6},
        {"Ctrl+Right", Qt::Key_Right, ctrl, false, 8},
        {"Ctrl+pad 2", Qt::Key_2, ctrlPad, false, 6},
        {"Ctrl+pad 4", Qt::Key_4, ctrlPad, true, 4},
        {"Ctrl+pad 6", Qt::Key_6, ctrlPad, false, 6},
        {"Ctrl+pad 8", Qt::Key_8, ctrlPad, true, 8},
        {"Ctrl+pad 4 (arrow form)", Qt::Key_Left, ctrlPad, false, 6},
        {"Up alone", Qt::Key_Up, Qt::NoModifier, false, 6},
        {"Ctrl+Shift+Up", Qt::Key_Up, ctrl | Qt::ShiftModifier, false, 6},
        {"Ctrl+Alt+Down", Qt::Key_Down, ctrl | Qt::AltModifier, false, 6},
        {"Ctrl+digit 8 of the main keys", Qt::Key_8, ctrl, false, 6},
        {"Ctrl+Down", Qt::Key_Down, ctrl, false, 4},
        {"held: repeats", Qt::Key_Down, ctrl, true, 2},
        {"held at the bottom", Qt::Key_Down, ctrl, true, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        keyDown(w.get(), s.key, s.mods, s.repeat);
        EXPECT_EQ(kestrin::Bet, s.bet);
        // iBet shows the ones digit only: a bet of 10 shows iNum(0) with bOne supplying the 1.
        EXPECT_EQ(w->iBet->picture().name(), QStringLiteral("iNum(%1)").arg(s.bet % 10));
        EXPECT_EQ(w->bOne->isVisible(), s.bet == 10);
        EXPECT_EQ(w->bOne->picture().name(), "iNum(1)");
        // The Ctrl bet keys do not latch and act on repeats, so they need no release; the other
        // keys latch and must be released before the next step.
        if (s.mods != ctrl && s.mods != ctrlPad)
            keyUp(w.get(), s.key, s.mods);  // the keys that latch are released again
    }
    // During a round the bet keys do nothing, and they latch like any other key.
    setTurn(Turn::Unsplit);
    // The steps left the bet at 2; during a round Ctrl+Up leaves it there and sets the latch.
    keyDown(w.get(), Qt::Key_Up, ctrl);
    EXPECT_EQ(kestrin::Bet, 2);
    EXPECT_TRUE(w->KeyLatch);
}

TEST_F(KestrinLife, ActionKeysMoveTheFocusToTheOfferedButton)
{
    load();
    struct Case {
        const char* what;
        Turn turn;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        // A pointer to the member, so one table can name buttons of a window that exists only
        // after load.
        shell::iButton* frmMain::*focus;  // nullptr: the focus stays where it was
    };
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    const Case cases[] = {
        {"H", Turn::Unsplit, Qt::Key_H, Qt::NoModifier, &frmMain::cmdHit},
        {"Shift+H (capital)", Turn::Unsplit, Qt::Key_H, Qt::ShiftModifier, &frmMain::cmdHit},
        {"pad 4", Turn::Unsplit, Qt::Key_4, pad, &frmMain::cmdHit},
        {"S", Turn::Unsplit, Qt::Key_S, Qt::NoModifier, &frmMain::cmdStand},
        {"pad 6", Turn::Unsplit, Qt::Key_6, pad, &frmMain::cmdStand},
        {"pad 1", Turn::Unsplit, Qt::Key_1, pad, &frmMain::cmdDouble},
        {"pad 2", Turn::Unsplit, Qt::Key_2, pad, &frmMain::cmdSplit},
        {"pad 3", Turn::Unsplit, Qt::Key_3, pad, &frmMain::cmdSurrender},
        {"main 4 is no pad key", Turn::Unsplit, Qt::Key_4, Qt::NoModifier, nullptr},
        {"Ctrl+H during a round", Turn::Unsplit, Qt::Key_H, Qt::ControlModifier, &frmMain::cmdHit},
        {"H, split hand 1", Turn::Hand1, Qt::Key_H, Qt::NoModifier, &frmMain::cmdHit1},
        {"S, split hand 1", Turn::Hand1, Qt::Key_S, Qt::NoModifier, &frmMain::cmdStand1},
        {"pad 4, split hand 2", Turn::Hand2, Qt::Key_4, pad, &frmMain::cmdHit2},
        {"pad 6, split hand 2", Turn::Hand2, Qt::Key_6, pad, &frmMain::cmdStand2},
        {"pad 1, no Double offered", Turn::Hand2, Qt::Key_1, pad, nullptr},
        {"pad 2, no Split offered", Turn::Hand1, Qt::Key_2, pad, nullptr},
        {"pad 3, no Surrender offered", Turn::Hand1, Qt::Key_3, pad, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setTurn(c.turn);
        // setTurn put focus on cmdExit; a failure here would make the focus check below
        // meaningless.
        ASSERT_TRUE(w->cmdExit->hasFocus());
        keyDown(w.get(), c.key, c.mods);
        QWidget* expected = c.focus ? static_cast<QWidget*>(w.get()->*c.focus) : w->cmdExit;
        EXPECT_TRUE(expected->hasFocus()) << "focus on "
                                          << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        // Every key latches on its press, whether or not it acted, and its release clears the
        // latch.
        EXPECT_TRUE(w->KeyLatch);
        keyUp(w.get(), c.key, c.mods);
        EXPECT_FALSE(w->KeyLatch);
    }
    // Between rounds the action keys do nothing.
    setTurn(Turn::BetweenRounds);
    // Each key is tried both as a pad key and as a main key; neither moves focus, and pad 4 and 6
    // without Ctrl leave the bet at 2.
    for (Qt::Key k : {Qt::Key_H, Qt::Key_S, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_6}) {
        press(k, Qt::KeypadModifier);
        press(k);
        EXPECT_TRUE(w->cmdExit->hasFocus()) << k;
        EXPECT_EQ(kestrin::Bet, 2);
    }
}

TEST_F(KestrinLife, TheLatchLetsAKeyActOncePerPress)
{
    load();
    setTurn(Turn::Unsplit);
    keyDown(w.get(), Qt::Key_H);
    EXPECT_TRUE(w->cmdHit->hasFocus());
    // Focus goes back to cmdExit so a second action by the held H would be visible.
    w->cmdExit->setFocus();
    keyDown(w.get(), Qt::Key_H, Qt::NoModifier, true);  // held: nothing more
    EXPECT_TRUE(w->cmdExit->hasFocus());
    keyDown(w.get(), Qt::Key_S);                        // S while H is still down: nothing
    EXPECT_TRUE(w->cmdExit->hasFocus());
    keyUp(w.get(), Qt::Key_S);                          // any release re-arms
    keyDown(w.get(), Qt::Key_S);
    EXPECT_TRUE(w->cmdStand->hasFocus());
    keyUp(w.get(), Qt::Key_S);

    // A latched key between rounds also holds back the Ctrl bet keys until a release.
    setTurn(Turn::BetweenRounds);
    // X is no game key, yet it latches and so blocks the Ctrl bet key until released.
    keyDown(w.get(), Qt::Key_X);
    keyDown(w.get(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(kestrin::Bet, 2);
    keyUp(w.get(), Qt::Key_X);
    keyDown(w.get(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(kestrin::Bet, 4);
    // The Ctrl bet key does not latch, so the latch is clear after it.
    EXPECT_FALSE(w->KeyLatch);
}

TEST_F(KestrinLife, F12SwitchesSoundOncePerPressAndOnlyWithoutModifiers)
{
    load();
    ASSERT_TRUE(w->SoundOn);
    keyDown(w.get(), Qt::Key_F12);
    EXPECT_FALSE(w->SoundOn);
    EXPECT_EQ(w->imgAudio->picture().name(), "SoundN");
    // Repeats of the held F12 switch nothing.
    for (int i = 0; i < 3; ++i)
        keyDown(w.get(), Qt::Key_F12, Qt::NoModifier, true);
    EXPECT_FALSE(w->SoundOn);
    keyUp(w.get(), Qt::Key_F12);
    press(Qt::Key_F12);
    EXPECT_TRUE(w->SoundOn);
    // F12 with Shift, Ctrl or Alt leaves sound as it was.
    for (Qt::KeyboardModifiers m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        press(Qt::Key_F12, m);
        EXPECT_TRUE(w->SoundOn) << int(m);
    }
    // During a round as well.
    setTurn(Turn::Unsplit);
    press(Qt::Key_F12);
    EXPECT_FALSE(w->SoundOn);
}

// ---- options and statistics buttons, statistics at exit

TEST_F(KestrinLife, OptionAndStatisticsButtonsOpenNothingWhenNoWindowIsMade)
{
    load();
    // Factories that return no window: both buttons open nothing, yet the statistics button still
    // sets DispMode to 2, and the owner keeps its colour and hook.
    frmMain::newOptionWindow = [](frmMain&) { return std::unique_ptr<platform::Form>(); };
    frmMain::newStatsWindow = frmMain::newOptionWindow;
    click(w->iButton1);
    click(w->iButton2);
    EXPECT_EQ(kestrin::DispMode, 2);
    EXPECT_EQ(platform::Form::Forms(), QList<platform::Form*>{w.get()});
    EXPECT_EQ(shell::HookHwnd, w.get());
    EXPECT_EQ(w->BackColor(), platform::vbActiveTitle);
}

TEST_F(KestrinLife, OptionAndStatisticsButtonsShowTheirWindowModally)
{
    load();
    fakeChildren();
    click(w->iButton1);
    EXPECT_EQ(FakeChild::opened, 1);
    // While a child is open the owner is drawn in the inactive title colour and is unhooked; both
    // are restored once it closes.
    EXPECT_EQ(FakeChild::ownerColourWhileOpen, platform::vbInactiveTitle);
    EXPECT_FALSE(FakeChild::ownerHookedWhileOpen);
    // DispMode is 0 after the options window and 2 after the statistics window.
    EXPECT_EQ(kestrin::DispMode, 0);
    click(w->iButton2);
    EXPECT_EQ(FakeChild::opened, 2);
    EXPECT_EQ(kestrin::DispMode, 2);
    EXPECT_EQ(w->BackColor(), platform::vbActiveTitle);
    EXPECT_EQ(shell::HookHwnd, w.get());
    EXPECT_TRUE(hooked(w.get()));
    EXPECT_TRUE(w->isLoaded());
}

TEST_F(KestrinLife, StatisticsAtExitOnlyWhenOnClosedByThePlayerAndAHandWasPlayed)
{
    struct Case {
        bool statsOnExit;
        int mode;
        int hands;
        bool shown;
    };
    // Statistics show only with StatsOnExit on, at least one hand played, and a close by the
    // control menu or by code; a close by the application windows or the task manager skips them.
    const Case cases[] = {
        {true, platform::vbFormControlMenu, 1, true},
        {true, platform::vbFormCode, 3, true},
        {true, platform::vbAppWindows, 1, false},
        {true, platform::vbAppTaskManager, 1, false},
        {true, platform::vbFormCode, 0, false},
        {false, platform::vbFormCode, 5, false},
        {false, platform::vbFormControlMenu, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stats " << c.statsOnExit << " mode " << c.mode << " hands " << c.hands);
        resetKestrinGlobals();
        FakeChild::opened = 0;
        // A mutex is created so the case can check it is still held while the statistics show and
        // released after the unload.
        shell::AppMutex = shell::CreateAppMutex(QStringLiteral("TivonaTest-life-%1").arg(QCoreApplication::applicationPid()));
        load();
        fakeChildren();
        kestrin::StatsOnExit = c.statsOnExit;
        kestrin::HandsPlayed = c.hands;
        // The unload returns true in every case, statistics shown or not.
        EXPECT_TRUE(w->Unload(c.mode));  // the window always closes
        EXPECT_FALSE(w->isLoaded());
        EXPECT_EQ(FakeChild::opened, c.shown ? 1 : 0);
        EXPECT_EQ(kestrin::DispMode, c.shown ? 2 : 0);
        if (c.shown) {
            EXPECT_TRUE(FakeChild::mutexHeldWhileOpen);  // shown before the unload proper
        }
        EXPECT_EQ(shell::AppMutex, 0);
        w.reset();
    }
}

TEST_F(KestrinLife, TheCloseButtonShowsTheStatisticsFirst)
{
    writeFile(shell::IniPath, "[SETTINGS]\nStatsOnExit=True\n");
    load();
    fakeChildren();
    kestrin::HandsPlayed = 1;
    // The close button shows the statistics and then unloads; the file is unchanged since
    // StatsOnExit was already True.
    click(w->tbClose);
    EXPECT_EQ(FakeChild::opened, 1);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(readFile(shell::IniPath), "[SETTINGS]\nStatsOnExit=True\n");
}

TEST_F(KestrinLife, TheWindowManagersCloseEndsTheProgramLikeExit)
{
    shell::AppMutex = shell::CreateAppMutex(QStringLiteral("TivonaTest-life-%1").arg(QCoreApplication::applicationPid()));
    load();
    press(Qt::Key_F12);
    // A close from the window manager is expected to end the run as Exit does: mutex released,
    // hook removed, help closed, forms gone and the sound change written.
    w->close();
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(shell::AppMutex, 0);
    EXPECT_FALSE(hooked(w.get()));
    EXPECT_FALSE(platform::helpState().open);
    EXPECT_TRUE(platform::Form::Forms().isEmpty());
    EXPECT_EQ(readFile(shell::IniPath), "[SETTINGS]\nAudio=False\n");
}

// ---- score save into an active profile

TEST_F(KestrinLife, ScoreSaveWritesNothingWithoutAProfile)
{
    // PlayerNumber is 0, so neither score nor bet is saved and the section stays SETTINGS.
    load();
    kestrin::Score = 40;
    kestrin::Bet = 6;
    w->Unload();
    EXPECT_FALSE(QFile::exists(shell::IniPath));
    EXPECT_EQ(shell::PlayerSection, "SETTINGS");
}

TEST_F(KestrinLife, ScoreSaveWritesTheProfileAndTheChangedOptionsGoIntoBothSections)
{
    // A profile already saved in PLAYER1; SKEY is replaced at exit and the lines after it
    // appended.
    writeFile(shell::IniPath, "[SETTINGS]\nPK=10001\n[PLAYER1]\nPlayer=Ann\nSKEY=200000\n");
    load();
    shell::PlayerNumber = 1;  // as the profile window leaves it after a save
    kestrin::Score = 40;
    kestrin::Bet = 6;
    press(Qt::Key_F12);
    clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(18, 30, 15)));
    // The unload uses PlayerNumber 1 to pick the PLAYER1 section, saves score, time stamp and bet
    // there, and writes the changed Audio into both sections.
    w->Unload();
    EXPECT_EQ(shell::PlayerSection, "PLAYER1");
    // The stamp is built from the same time the fake clock reports at the unload.
    const QString stamp = shell::StampText(QDateTime(QDate(2026, 3, 1), QTime(18, 30, 15)));
    EXPECT_EQ(readFile(shell::IniPath), "[SETTINGS]\nPK=10001\nAudio=False\n[PLAYER1]\nPlayer=Ann\nSKEY=" +
                                            shell::ScoreHexText(40) + "\nPKEY=" + stamp + "\nBET=6\nAudio=False\n");
}

// A profile saved at 500 in a run that ends at exactly 0 with Flip turned off: the profile
// gets the 0, and the next run starts with Flip off.
TEST_F(KestrinLife, AtExitTheProfileGetsTheFinalScoreAndTheOptionsStayForTheNextRun)
{
    load();
    kestrin::Score = 500;
    kestrin::Bet = 4;
    // Fills in the new-player window when it appears, so PlayerProfile_Click returns with profile
    // 1 saved at a score of 500.
    whenShown<cardgames::NewPlayer>([this](cardgames::NewPlayer& p) {
        QTest::keyClicks(p.Text1, "Ann");
        click(p.cmdOK1);
    });
    w->PlayerProfile_Click();
    ASSERT_EQ(shell::PlayerNumber, 1);
    ASSERT_EQ(shell::ReadIni(shell::IniPath, "PLAYER1", "SKEY", ""), shell::ScoreHexText(500));
    ASSERT_TRUE(kestrin::Flip);
    // A final score of 0 is still saved to the profile, replacing the 500.
    kestrin::Score = 0;
    kestrin::Flip = false;
    clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    w->Unload();

    auto read = [this](const char* section, const char* key) {
        return shell::ReadIni(shell::IniPath, section, key, "<none>");
    };
    EXPECT_EQ(read("SETTINGS", "PK"), "10001");
    // The changed Flip goes into SETTINGS as well as the profile.
    EXPECT_EQ(read("SETTINGS", "Flip"), "False");
    EXPECT_EQ(read("SETTINGS", "Audio"), "<none>");  // unchanged options are not written
    EXPECT_EQ(read("PLAYER1", "Player"), "Ann");
    EXPECT_EQ(read("PLAYER1", "SKEY"), shell::ScoreHexText(0));
    EXPECT_EQ(read("PLAYER1", "PKEY"), shell::StampText(QDateTime(QDate(2026, 3, 2), QTime(9, 0))));
    EXPECT_EQ(read("PLAYER1", "BET"), "4");
    EXPECT_EQ(read("PLAYER1", "Flip"), "False");
    // PLAYER1 keeps the Audio copy written by the profile save, while SETTINGS gets none because
    // Audio never changed.
    EXPECT_EQ(read("PLAYER1", "Audio"), "True");  // the profile's copy from its save

    resetKestrinGlobals();
    // Flip is set true first, so the false seen after the load can only come from the file.
    kestrin::Flip = true;
    load();
    EXPECT_FALSE(kestrin::Flip);
}

// ---- one whole run

class KestrinRun : public KestrinLife {
protected:
    void SetUp() override
    {
        KestrinLife::SetUp();
        // Config written through the standard paths lands in the temporary folder.
        qputenv("XDG_CONFIG_HOME", tmp.path().toUtf8());
        game = shell::kestrinInfo();
        // The mutex name carries the process id so runs in separate processes do not share it.
        game.mutexName = QStringLiteral("TivonaTest-run-%1").arg(QCoreApplication::applicationPid());
        // The splash's Play builds the game window through this factory.
        game.makeGameWindow = [] { return new frmMain; };
        shell::setCurrentGame(game);
    }
    void TearDown() override
    {
        // The base teardown runs before the variable is unset.
        KestrinLife::TearDown();
        qunsetenv("XDG_CONFIG_HOME");
    }
    shell::GameInfo game;
};

TEST_F(KestrinRun, PlayARoundAndASplitRoundThenExit)
{
    writeFile(iniFile("Kestrin.ini"), "[SETTINGS]\nCardSpeed=2\n");
    auto* splash = new shell::frmSplash;
    splash->Show();
    click(splash->cmdPlay);
    // The test takes ownership of the game window through w; the splash itself is deleted at the
    // end.
    auto* game = dynamic_cast<frmMain*>(splash->gameWindow());
    ASSERT_NE(game, nullptr);
    w.reset(game);
    EXPECT_FALSE(splash->isLoaded());
    EXPECT_TRUE(game->isVisible());
    EXPECT_EQ(platform::Form::Forms(), QList<platform::Form*>{game});
    // The splash pointed IniPath at the same file written above, which is why CardSpeed reads 2.
    EXPECT_EQ(shell::IniPath, iniFile("Kestrin.ini"));
    EXPECT_EQ(kestrin::CardSpeed, 2);

    // Bet 4, then a round: player 10 and 9, dealer 7 (down) and king; Stand wins.
    keyDown(game, Qt::Key_Up, Qt::ControlModifier);
    keyUp(game, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(kestrin::Bet, 4);
    // Draws alternate player and dealer: player 10 and 9 make 19, dealer 7 and king make 17;
    // standing wins the bet of 4.
    script({10, 7, 9, 13});
    click(game->cmdDeal);
    ASSERT_TRUE(game->cmdStand->isVisible());
    EXPECT_FALSE(game->cmdDeal->isVisible());
    press(Qt::Key_S);
    ASSERT_TRUE(game->cmdStand->hasFocus());
    // Return activates the button that S focused.
    press(Qt::Key_Return);
    EXPECT_EQ(game->lblMSG->Caption(), "You win!");
    EXPECT_EQ(kestrin::Score, 4);
    EXPECT_EQ(kestrin::HandsPlayed, 1);
    EXPECT_TRUE(game->cmdDeal->isVisible());
    EXPECT_EQ(game->iDigit[5]->picture().name(), "iNum(4)");

    // A split round played from the keyboard: a pair of eights against 17; 10 on hand 1,
    // jack on hand 2; both hands win.
    script({8, 7, 21, 13});
    click(game->cmdDeal);
    ASSERT_TRUE(game->cmdSplit->isVisible());
    press(Qt::Key_2, Qt::KeypadModifier);
    ASSERT_TRUE(game->cmdSplit->hasFocus());
    press(Qt::Key_Return);
    ASSERT_TRUE(game->cmdHit1->isVisible());
    script({23});
    press(Qt::Key_H);
    ASSERT_TRUE(game->cmdHit1->hasFocus());
    press(Qt::Key_Return);
    EXPECT_EQ(game->lblStot1->Caption(), "18");
    press(Qt::Key_S);
    ASSERT_TRUE(game->cmdStand1->hasFocus());
    press(Qt::Key_Return);
    ASSERT_TRUE(game->cmdHit2->isVisible());
    script({24});
    press(Qt::Key_4, Qt::KeypadModifier);
    ASSERT_TRUE(game->cmdHit2->hasFocus());
    press(Qt::Key_Return);
    press(Qt::Key_6, Qt::KeypadModifier);
    ASSERT_TRUE(game->cmdStand2->hasFocus());
    press(Qt::Key_Return);
    EXPECT_EQ(game->lblMSG->Caption(), "Hand 1 wins!  Hand 2 wins!");
    // Each split hand wins the bet of 4: 4 + 4 + 4 = 12; the split round adds 2 to HandsPlayed,
    // for 3.
    EXPECT_EQ(kestrin::Score, 12);
    EXPECT_EQ(kestrin::HandsPlayed, 3);
    EXPECT_EQ(kestrin::SplitCount, 1);
    EXPECT_TRUE(game->cmdDeal->isVisible());

    // Sound off with F12, then Exit.
    press(Qt::Key_F12);
    // Exit stops the timer that keeps cycling the split round's captions.
    EXPECT_TRUE(game->Timer1->enabled());  // the split round's captions still cycle
    click(game->cmdExit);
    EXPECT_FALSE(game->isLoaded());
    EXPECT_FALSE(game->Timer1->enabled());
    EXPECT_TRUE(platform::Form::Forms().isEmpty());
    EXPECT_EQ(shell::AppMutex, 0);
    // The mutex is gone by name as well as from the global.
    EXPECT_FALSE(shell::AppMutexExists(this->game.mutexName));
    // CardSpeed is kept as read, and only the changed Audio is appended.
    EXPECT_EQ(readFile(iniFile("Kestrin.ini")), "[SETTINGS]\nCardSpeed=2\nAudio=False\n");
    // The splash was unloaded but not deleted, and the test created it, so the test deletes it.
    delete splash;
}

} // namespace
