#pragma once
// Drawton's game window under test: the window loaded from a settings file, cards scripted by
// number, stand-in child windows that note what they saw, and what a player sees of the table.
#include "Fixture.h"

#include "drawpoker/frmMain.h"
#include "shell/Globals.h"

#include <QTimer>

namespace drawton_test {

using drawton::frmMain;

// Card n of rank r (1 ace .. 13 king) in suit s (0 spades, 1 diamonds, 2 clubs, 3 hearts).
constexpr int card(int rank, int suit = 0) { return rank + 13 * suit; }
constexpr int A = 1, J = 11, Q = 12, K = 13;
inline QString face(int n) { return QStringLiteral("Face(%1)").arg(n - 1); }
inline QString hilite(int n) { return QStringLiteral("HiLite(%1)").arg(n - 1); }

// A child window that counts its openings, notes DispMode and whether the flash timer ran,
// and closes itself as soon as it is shown.
class FakeChild : public platform::Form {
public:
    explicit FakeChild(frmMain* owner) : m_owner(owner) {}
    static inline int opened = 0;
    static inline int16_t dispMode = 0;
    static inline bool timerRunning = false;
    static inline std::function<void()> whileOpen;

protected:
    void Form_Load() override
    {
        ++opened;
        dispMode = drawton::DispMode;
        timerRunning = m_owner->Timer1->enabled();
        if (whileOpen)
            whileOpen();
        QTimer::singleShot(0, this, [this] { Unload(); });
    }

private:
    frmMain* m_owner;
};

inline void resetDrawtonGlobals()
{
    drawton::Score = drawton::Bet = drawton::StartScore = 0;
    drawton::HandsPlayed = drawton::HandsWon = 0;
    drawton::DispMode = drawton::CardSpeed = drawton::CardBack = 0;
    drawton::CardLabels = drawton::FlashLED = drawton::StatsOnExit = drawton::Flip = drawton::CoinPayoff = false;
}

class Drawton : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        resetDrawtonGlobals();
        shell::IniPath = iniFile("Drawton.ini");
        FakeChild::opened = 0;
        FakeChild::dispMode = 0;
        FakeChild::timerRunning = false;
        FakeChild::whileOpen = nullptr;
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        w.reset();
    }

    // Loads the window from the settings file as it stands.
    frmMain* load()
    {
        w = std::make_unique<frmMain>();
        w->Load();
        w->activateWindow();
        QCoreApplication::processEvents();
        return w.get();
    }
    // Loads with the first-run options stated here, every sound tagged, logs cleared.
    frmMain* loadPlaying()
    {
        load();
        w->SoundOn = true;
        drawton::CardSpeed = 1;
        drawton::CardLabels = true;
        drawton::FlashLED = true;
        drawton::Flip = true;
        drawton::CoinPayoff = true;
        for (auto [img, name] : {std::pair{&w->sndWin, "sndWin"}, {&w->sndCard, "sndCard"}, {&w->sndShuffle, "sndShuffle"},
                                 {&w->sndLose, "sndLose"}, {&w->sndCoin, "sndCoin"}, {&w->sndCoins, "sndCoins"}}) {
            EXPECT_FALSE(img->isEmpty()) << name;
            sound->tag(*img, name);
        }
        clock.sleeps.clear();
        sound->clear();
        rnd.randomizeCalls = 0;
        return w.get();
    }
    void fakeChildren()
    {
        frmMain::newOptionWindow = [](frmMain& owner) -> std::unique_ptr<platform::Form> {
            return std::make_unique<FakeChild>(&owner);
        };
        frmMain::newStatsWindow = frmMain::newOptionWindow;
    }

    // Cards in the order they are drawn (card numbers 1 to 52).
    void script(std::initializer_list<int> cards)
    {
        for (int n : cards)
            rnd.pushInt(n - 1, 52);
    }
    void deal(std::initializer_list<int> five)
    {
        script(five);
        w->cmdDeal_Click();
    }
    // Holds the places given (1 to 5), then draws the cards given.
    void draw(std::initializer_list<int> held, std::initializer_list<int> replacements)
    {
        for (int i : held)
            w->DCard_Click(i);
        script(replacements);
        w->cmdDraw_Click();
    }

    void sendKey(QEvent::Type type, Qt::Key k, Qt::KeyboardModifiers m, const QString& text = {}, bool repeat = false)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QKeyEvent e(type, k, m, text, repeat);
        e.setTimestamp(++keyTime);
        QApplication::sendEvent(target, &e);
    }
    void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {})
    {
        sendKey(QEvent::KeyPress, k, m, text);
        sendKey(QEvent::KeyRelease, k, m, text);
    }

    static bool shown(const QWidget* c) { return c->isVisibleTo(c->window()); }
    QStringList cardPics() const
    {
        QStringList s;
        for (auto* c : w->dCard)
            s << pic(c);
        return s;
    }
    QList<bool> holds() const
    {
        QList<bool> h;
        for (auto* m : w->iHold)
            h << shown(m);
        return h;
    }
    bool labelsShown() const
    {
        for (auto* k : w->kLabel)
            if (!shown(k))
                return false;
        return true;
    }
    static QString pic(const shell::MaskedSurface* c) { return c->shownPicture().name(); }
    static QString pic(const platform::Image* c) { return c->picture().isEmpty() ? QString() : c->picture().name(); }
    QString scoreShown() const { return GameFixture::scoreShown(*w); }
    // The state between hands every draw returns to.
    void expectReadyForNextHand()
    {
        EXPECT_TRUE(shown(w->cmdDeal));
        EXPECT_EQ(platform::vbLeft(w->cmdDeal), 2910);
        EXPECT_FALSE(shown(w->cmdDraw));
        EXPECT_TRUE(shown(w->cmdBetUp));
        EXPECT_TRUE(shown(w->cmdBetDown));
        EXPECT_EQ(holds(), QList<bool>(5, false));
        EXPECT_EQ(w->lblInfo->Caption(), "Ready for next hand.\r\nClick DEAL to deal next hand.");
        EXPECT_TRUE(w->inputEnabled());
        EXPECT_FALSE(w->DealBusy);
        EXPECT_EQ(w->focusWidget(), w->cmdDeal);
    }

    std::unique_ptr<frmMain> w;
    quint64 keyTime = 1000;
    Restorer<decltype(frmMain::newOptionWindow)> optionHook{frmMain::newOptionWindow};
    Restorer<decltype(frmMain::newStatsWindow)> statsHook{frmMain::newStatsWindow};
};

} // namespace drawton_test
