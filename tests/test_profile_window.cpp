// The player profile window: entry and replace modes, the three questions, the save of a
// profile, find-as-you-type, the scroll buttons on the virtual clock, and the settings files
// whose count or scores are damaged.
#include "Fixture.h"

#include "cardgames/NewPlayer.h"
#include "cardgames/ProfileStore.h"
#include "shell/GameWindow.h"
#include "shell/ProfileKeys.h"
#include "shell/iniFileModule.h"

#include <QMouseEvent>

namespace {

using cardgames::NewPlayer;

// Sections PLAYER1 to PLAYERn: name Pn, score n * 1000, stamp 100 + n (the higher slot newer).
QString profiles(int n, int skipScoreOf = 0)
{
    QString text;
    for (int i = 1; i <= n; ++i) {
        text += QStringLiteral("[PLAYER%1]\nPlayer=P%1\n").arg(i);
        text += i == skipScoreOf ? QStringLiteral("SKEY=20000\n")
                                 : QStringLiteral("SKEY=%1\n").arg(shell::ScoreHexText(i * 1000));
        text += QStringLiteral("PKEY=%1\n").arg(100 + i);
    }
    return text;
}

class ProfileWindow : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        shell::IniPath = iniFile("Kestrin.ini");
        shell::PlayerNumber = 0;
        shell::PlayerName.clear();
        game = std::make_unique<shell::GameWindow>(shell::kestrinFrame());
        clock.setNow(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        w.reset();
        game.reset();
        shell::IniPath.clear();
        shell::PlayerName.clear();
    }

    NewPlayer* open()
    {
        w = std::make_unique<NewPlayer>(*game, score, bet);
        w->Show();
        QCoreApplication::processEvents();
        return w.get();
    }
    QString ini() const { return readFile(shell::IniPath); }
    QString read(const QString& section, const QString& key) const
    {
        return shell::ReadIni(shell::IniPath, section, key, QStringLiteral("<none>"));
    }
    static bool shown(const QWidget* c) { return c->isVisibleTo(c->window()); }
    QStringList names() const
    {
        QStringList n;
        for (const QString& l : w->List1->items())
            n << cardgames::LineName(l);
        return n;
    }
    std::vector<int> slotsListed() const
    {
        std::vector<int> s;
        for (int i = 0; i < w->List1->ListCount(); ++i)
            s.push_back(w->List1->ItemData(i));
        return s;
    }
    void type(const QString& text) { QTest::keyClicks(w->Text1, text); }
    // A double click on list line i as the player makes it.
    void doubleClickLine(int i)
    {
        const int row = w->List1->fontMetrics().height() + 1;
        QTest::mouseDClick(w->List1, Qt::LeftButton, Qt::NoModifier, QPoint(20, 2 + (i - w->List1->TopIndex()) * row + row / 2));
    }

    std::unique_ptr<shell::GameWindow> game;
    std::unique_ptr<NewPlayer> w;
    int32_t score = 0;
    int32_t bet = 2;
};

TEST_F(ProfileWindow, Picture)
{
    writeFile(shell::IniPath, "[SETTINGS]\nPK=10006\n" + profiles(6));
    open();
    w->grab().save("/tmp/profile_entry.png");
}

} // namespace
