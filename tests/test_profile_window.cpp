// The player profile window: entry and replace modes, the three questions, the save of a
// profile, find-as-you-type, the scroll buttons on the virtual clock, and the settings files
// whose count or scores are damaged.
#include "Fixture.h"

#include "cardgames/NewPlayer.h"
#include "cardgames/ProfileStore.h"
#include "shell/GameWindow.h"
#include "shell/ProfileKeys.h"
#include "shell/iniFileModule.h"

#include "platform/Help.h"

#include <QClipboard>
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
    // Ctrl+V in the name box with text another program copied.
    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(w->Text1, Qt::Key_V, Qt::ControlModifier);
    }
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

// ---- entry mode

TEST_F(ProfileWindow, WithoutACountTheListIsEmptyAndAnnBecomesProfileOne)
{
    score = 250;
    bet = 4;
    open();
    EXPECT_EQ(w->Caption(), "Kestrin - Game Profile");
    EXPECT_EQ(w->FormCaption->Caption(), "Kestrin - Game Profile");
    EXPECT_EQ(w->ProfileCount, 0);
    EXPECT_EQ(w->List1->ListCount(), 0);
    EXPECT_FALSE(shown(w->bScrollUp));
    EXPECT_FALSE(shown(w->bScrollDn));
    EXPECT_TRUE(shown(w->Text1));
    EXPECT_TRUE(shown(w->Label1));
    EXPECT_TRUE(shown(w->cmdOK1));
    EXPECT_FALSE(shown(w->cmdOK2));
    EXPECT_FALSE(w->List1->isEnabled());
    EXPECT_EQ(w->lblMSG->Caption(), "Enter a player name/identifier, up to 15 characters.");
    EXPECT_EQ(w->focusWidget(), w->Text1);
    EXPECT_EQ(w->ReplaceSlot, 0);
    EXPECT_EQ(w->ProfileScore, 250);
    EXPECT_EQ(w->ProfileBet, 4);

    type("Ann");
    click(w->cmdOK1);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(msgBoxes.empty());
    EXPECT_EQ(shell::PlayerNumber, 1);
    EXPECT_EQ(shell::PlayerName, "Ann");
    EXPECT_EQ(w->ProfileSection, "PLAYER1");
    EXPECT_EQ(score, 250);
    EXPECT_EQ(bet, 4);
    EXPECT_EQ(ini().replace("\r\n", "\n"),
              "[SETTINGS]\nPK=10001\n"
              "[PLAYER1]\nPlayer=Ann\nSKEY=2000FA\nPKEY=820584000\nBet=4\nAudio=True\nCardSpeed=1\nCardBack=0\n"
              "PlayerFirst=True\nShowCardSums=True\nStatsOnExit=False\nFlip=True\nCoinPayoff=True\n");
}

TEST_F(ProfileWindow, TheWindowIsLaidOutAsDesigned)
{
    open();
    EXPECT_EQ(w->size(), QSize(362, 262));
    EXPECT_EQ(platform::vbHeight(w->Picture1), 990);
    EXPECT_EQ(platform::vbWidth(w->List1), 5335);
    EXPECT_EQ(platform::vbTop(w->Frame1), 0);
    EXPECT_EQ(platform::vbTop(w->bScrollUp), 30);
    EXPECT_EQ(platform::vbTop(w->bScrollDn), w->Picture1->ScaleHeight() - 270 - 30);
    EXPECT_EQ(platform::vbTop(w->cmdOK2), 480 + 990 + 90);
    EXPECT_EQ(platform::vbTop(w->lblMSG), platform::vbTop(w->Label1) + platform::vbHeight(w->Label1) + 90);
    EXPECT_EQ(w->FormBack->MaskColor(), 0x00FF0800u);
    // The caption tab is exactly the mask colour: see-through to the window's caption colour.
    const QImage back = w->FormBack->Picture().image();
    EXPECT_EQ(back.size(), QSize(350, 250));
    EXPECT_EQ(back.pixel(10, 5), QColor(0, 8, 255).rgb());
    EXPECT_EQ(back.pixel(150, 17), QColor(0, 8, 255).rgb());
    EXPECT_NE(back.pixel(150, 40), QColor(0, 8, 255).rgb());
    EXPECT_FALSE(w->KeyPreview);
    EXPECT_TRUE(w->HasSystemMenu);
}

TEST_F(ProfileWindow, ABlankNameIsRefused)
{
    writeFile(shell::IniPath, "[SETTINGS]\nPK=10001\n" + profiles(1));
    const QString before = ini();
    open();
    type("   ");
    click(w->cmdOK1);
    ASSERT_EQ(msgBoxes.size(), 1u);
    EXPECT_EQ(msgBoxes[0].prompt, "Can't be blank");
    EXPECT_EQ(msgBoxes[0].title, "Player Name/Identifier");
    EXPECT_EQ(msgBoxes[0].buttons, platform::vbOKOnly);
    EXPECT_TRUE(w->isLoaded());
    EXPECT_EQ(w->Text1->Text(), "");
    EXPECT_EQ(w->focusWidget(), w->Text1);
    EXPECT_EQ(ini(), before);
    EXPECT_EQ(shell::PlayerNumber, 0);
}

TEST_F(ProfileWindow, ATypedNameIsCutTo15AndEnterSaves)
{
    open();
    type("Abcdefghijklmnopqrst");
    EXPECT_EQ(w->Text1->Text(), "Abcdefghijklmno");
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(read("PLAYER1", "Player"), "Abcdefghijklmno");
}

// A name pasted with its line break or a tab, as another program copies it: the box keeps one
// line without control characters and the whole profile is saved under it.
TEST_F(ProfileWindow, APastedNameIsSavedAsOneLine)
{
    struct Case {
        const char* what;
        QString pasted;
        QString name;
    };
    const Case cases[] = {
        {"a copied line", "Ann\n", "Ann"},
        {"a line copied with CR LF", "Ann\r\n", "Ann"},
        {"a tab inside", "Ann\tLee", "AnnLee"},
        {"two lines", "Cy\nDi\n", "Cy"},
        {"two lines by a line separator", QStringLiteral("Cy\u2028Di"), "Cy"},
        {"two paragraphs", QStringLiteral("Cy\u2029Di"), "Cy"},
        {"two lines by a next-line control", QStringLiteral("Cy\u0085Di"), "Cy"},
        {"a C1 control inside", QStringLiteral("E\u009Bva"), "Eva"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(shell::IniPath, "[SETTINGS]\nPK=10001\n" + profiles(1));
        shell::PlayerNumber = 0;
        score = 70;
        open();
        paste(c.pasted);
        EXPECT_EQ(w->Text1->Text(), c.name);
        click(w->cmdOK1);
        EXPECT_FALSE(w->isLoaded());
        EXPECT_EQ(shell::PlayerNumber, 2);
        EXPECT_EQ(shell::PlayerName, c.name);
        EXPECT_EQ(read("SETTINGS", "PK"), "10002");
        EXPECT_EQ(read("PLAYER2", "Player"), c.name);
        EXPECT_EQ(read("PLAYER2", "SKEY"), shell::ScoreHexText(70));
    }
    EXPECT_TRUE(msgBoxes.empty());
}

TEST_F(ProfileWindow, APastedNameOfAListedPlayerAsksBeforeReplacing)
{
    writeFile(shell::IniPath, "[SETTINGS]\nPK=10001\n[PLAYER1]\nPlayer=Bob\nSKEY=200064\nPKEY=50\n");
    const QString before = ini();
    open();
    msgBoxAnswer = platform::vbNo;
    paste("bob\n");
    click(w->cmdOK1);
    ASSERT_EQ(msgBoxes.size(), 1u);
    EXPECT_TRUE(msgBoxes[0].prompt.startsWith("The entered player name/identifier already exists."));
    EXPECT_TRUE(w->isLoaded());
    EXPECT_EQ(ini(), before);
}

// A name typed in quotes is stored so that it reads back, lists and is found as typed; without
// the quotes it is another name.
TEST_F(ProfileWindow, AQuotedNameReadsBackAsTyped)
{
    open();
    type("\"Al\"");
    click(w->cmdOK1);
    EXPECT_EQ(shell::PlayerName, "\"Al\"");
    EXPECT_EQ(read("PLAYER1", "Player"), "\"Al\"");

    open();
    EXPECT_EQ(names(), QStringList{"\"Al\""});
    msgBoxAnswer = platform::vbNo;
    type("\"al\"");
    click(w->cmdOK1);
    EXPECT_EQ(msgBoxes.size(), 1u);
    w->Text1->clear();
    type("Al");
    click(w->cmdOK1);
    EXPECT_EQ(msgBoxes.size(), 1u);
    EXPECT_EQ(shell::PlayerNumber, 2);
    EXPECT_EQ(read("PLAYER2", "Player"), "Al");
    EXPECT_EQ(read("PLAYER1", "Player"), "\"Al\"");
}

// The 15-character limit counts UTF-16 units: a character that needs two, or a letter with its
// accent, is kept whole or left out, in the box and in a name stored by hand.
TEST_F(ProfileWindow, ACharacterIsNeverCutInHalf)
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString fourteen = QStringLiteral("Abcdefghijklmn");
    writeFile(shell::IniPath, "[SETTINGS]\nPK=10001\n[PLAYER1]\nPlayer=Zyxwvutsrqpon" + smile + smile +
                                  "\nSKEY=200000\nPKEY=5\n");
    open();
    EXPECT_EQ(names(), QStringList{"Zyxwvutsrqpon" + smile});

    paste(fourteen + smile);
    EXPECT_EQ(w->Text1->Text(), fourteen);
    w->Text1->clear();
    paste(fourteen + QStringLiteral("e\u0301"));
    EXPECT_EQ(w->Text1->Text(), fourteen);
    w->Text1->clear();
    paste(fourteen.left(13) + smile);
    click(w->cmdOK1);
    EXPECT_EQ(shell::PlayerName, fourteen.left(13) + smile);
    EXPECT_EQ(read("PLAYER2", "Player"), fourteen.left(13) + smile);
}

// A name stored by hand with a line break or a control character the name box never lets in
// lists on its own row as its first line, and is named so when chosen for replacing.
TEST_F(ProfileWindow, AStoredNameListsOnOneLine)
{
    writeFile(shell::IniPath, "[SETTINGS]\nPK=1000A\n" + profiles(9) +
                                  QStringLiteral("[PLAYER10]\nPlayer=A\u0090l\u2028Bo\nSKEY=200000\nPKEY=200\n"));
    open();
    ASSERT_EQ(w->List1->ListCount(), 10);
    EXPECT_EQ(w->List1->List(0), "Al" + QString(28, ' ') + "\t\t0");
    doubleClickLine(0);
    EXPECT_EQ(w->ReplaceSlot, 10);
    EXPECT_EQ(w->lblMSG->Caption(), "Enter a player name/identifier, up to 15 characters.  This new profile will "
                                    "replace the profile for Al, including score and settings.");
}

// A settings file that cannot be written: the player is told, nothing changes, and the window
// stays open to try again or cancel.
TEST_F(ProfileWindow, ASaveThatCannotBeWrittenChangesNothing)
{
    writeFile(shell::IniPath, "[SETTINGS]\nPK=10001\n" + profiles(1));
    QFile file(shell::IniPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ASSERT_TRUE(QFile::setPermissions(shell::IniPath, QFileDevice::ReadOwner));
    score = 300;
    bet = 8;
    open();
    score = 0;  // the window carries the score it was opened with; the game's own stays
    bet = 2;

    auto expectNothingChanged = [&] {
        EXPECT_TRUE(w->isLoaded());
        EXPECT_EQ(w->focusWidget(), w->Text1);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
        EXPECT_EQ(shell::PlayerNumber, 0);
        EXPECT_EQ(shell::PlayerName, "");
        EXPECT_EQ(score, 0);
        EXPECT_EQ(bet, 2);
        EXPECT_EQ(w->ProfileCount, 1);
        EXPECT_EQ(w->ReplaceSlot, 0);
    };
    type("Ann");
    click(w->cmdOK1);
    ASSERT_EQ(msgBoxes.size(), 1u);
    EXPECT_EQ(msgBoxes[0].prompt, "The player profile could not be saved.\r\n\r\n"
                                  "The settings file could not be written; no profile was changed.");
    EXPECT_EQ(msgBoxes[0].title, "Player Name/Identifier");
    EXPECT_EQ(msgBoxes[0].buttons, platform::vbOKOnly);
    expectNothingChanged();

    // Replacing a listed profile fails the same way.
    msgBoxAnswer = platform::vbYes;
    w->Text1->clear();
    type("P1");
    click(w->cmdOK1);
    ASSERT_EQ(msgBoxes.size(), 3u);
    EXPECT_EQ(msgBoxes[2].prompt, msgBoxes[0].prompt);
    expectNothingChanged();

    // Writable again: the new profile takes the next slot, as it would have the first time.
    ASSERT_TRUE(QFile::setPermissions(shell::IniPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    w->Text1->clear();
    type("Ann");
    click(w->cmdOK1);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(shell::PlayerNumber, 2);
    EXPECT_EQ(read("SETTINGS", "PK"), "10002");
    EXPECT_EQ(read("PLAYER2", "SKEY"), shell::ScoreHexText(300));
    EXPECT_EQ(read("PLAYER1", "Player"), "P1");
    EXPECT_EQ(score, 300);
    EXPECT_EQ(bet, 8);
}

// " bob " against a listed Bob, also when Bob is listed after Bobby: the blanks go, the
// question is asked; No writes nothing and leaves the window open, Yes replaces Bob.
TEST_F(ProfileWindow, AnExistingNameAsksBeforeReplacing)
{
    // Bob in slot 1 (older), Bobby in slot 2 (newer): the list shows Bobby first.
    writeFile(shell::IniPath, "[SETTINGS]\nPK=10002\n[PLAYER1]\nPlayer=Bob\nSKEY=200064\nPKEY=50\n"
                              "[PLAYER2]\nPlayer=Bobby\nSKEY=200000\nPKEY=60\n");
    const QString before = ini();
    score = -30;
    open();
    EXPECT_EQ(names(), (QStringList{"Bobby", "Bob"}));

    msgBoxAnswer = platform::vbNo;
    type(" bob ");
    click(w->cmdOK1);
    ASSERT_EQ(msgBoxes.size(), 1u);
    EXPECT_EQ(msgBoxes[0].prompt, "The entered player name/identifier already exists.\r\n\r\n"
                                  "Do you want to replace the existing profile?");
    EXPECT_EQ(msgBoxes[0].title, "Player Name/Identifier");
    EXPECT_EQ(msgBoxes[0].buttons, platform::vbYesNo | platform::vbDefaultButton2);
    EXPECT_EQ(w->Text1->Text(), "bob");
    EXPECT_TRUE(w->isLoaded());
    EXPECT_EQ(w->focusWidget(), w->Text1);
    EXPECT_EQ(ini(), before);
    EXPECT_EQ(shell::PlayerNumber, 0);

    msgBoxAnswer = platform::vbYes;
    click(w->cmdOK1);
    EXPECT_EQ(msgBoxes.size(), 2u);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(shell::PlayerNumber, 1);
    EXPECT_EQ(read("SETTINGS", "PK"), "10002");
    EXPECT_EQ(read("PLAYER1", "Player"), "bob");
    EXPECT_EQ(read("PLAYER1", "SKEY"), shell::ScoreHexText(-30));
    EXPECT_EQ(read("PLAYER2", "Player"), "Bobby");
}

TEST_F(ProfileWindow, EnterQueuedBehindTheQuestionSavesOnce)
{
    writeFile(shell::IniPath, "[SETTINGS]\nPK=10001\n" + profiles(1));
    open();
    type("P1");
    msgBoxAnswer = platform::vbYes;
    platform::setMsgBoxHandler([this](const QString& prompt, int buttons, const QString& title) {
        msgBoxes.push_back({prompt, buttons, title});
        // The player presses Enter again while the question is up.
        QTest::keyClick(w->Text1, Qt::Key_Return);
        return msgBoxAnswer;
    });
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(msgBoxes.size(), 1u);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(read("SETTINGS", "PK"), "10001");
    EXPECT_EQ(shell::PlayerNumber, 1);
}

TEST_F(ProfileWindow, TypingScrollsToTheFirstLineBeginningWithTheTextNothingSelected)
{
    // Newest first: P8 ... P1; a line "Ann" (slot 9, newest) on top.
    writeFile(shell::IniPath, "[SETTINGS]\nPK=10009\n" + profiles(8) + "[PLAYER9]\nPlayer=Ann\nSKEY=200000\nPKEY=999\n");
    open();
    ASSERT_EQ(names().first(), "Ann");
    type("p");
    EXPECT_EQ(w->List1->TopIndex(), 1);  // searched from the second line
    w->Text1->clear();
    type("P6");
    EXPECT_EQ(names().at(w->List1->TopIndex()), "P6");
    EXPECT_EQ(w->List1->ListIndex(), -1);
    // A line below the last full page: the list goes as far as it can.
    type("\b3");
    EXPECT_EQ(w->List1->TopIndex(), w->List1->ListCount() - w->List1->visibleRows());
    w->Text1->clear();
    type("an");
    // The first line is searched last.
    EXPECT_EQ(w->List1->TopIndex(), 0);
    // No line begins with the text: the list stays where it is.
    type("z");
    EXPECT_EQ(w->List1->TopIndex(), 0);
    EXPECT_EQ(w->List1->ListIndex(), -1);
}

TEST_F(ProfileWindow, CancelAndTheCloseButtonWriteNothing)
{
    for (int way = 0; way < 2; ++way) {
        writeFile(shell::IniPath, "[SETTINGS]\nPK=10001\n" + profiles(1));
        const QString before = ini();
        shell::PlayerNumber = 0;
        open();
        type("Zoe");
        click(way == 0 ? static_cast<QWidget*>(w->cmdCancel) : w->tbClose);
        EXPECT_FALSE(w->isLoaded()) << way;
        EXPECT_EQ(ini(), before) << way;
        EXPECT_EQ(shell::PlayerNumber, 0) << way;
    }
}

TEST_F(ProfileWindow, F1InTheNameBoxOpensTheHelpContents)
{
    platform::App().HelpFile = QString::fromUtf8(TIVONA_BIN) + "/Kestrin.hlp";
    open();
    QTest::keyClick(w->Text1, Qt::Key_F1);
    const platform::HelpState help = platform::helpState();
    EXPECT_TRUE(help.open);
    EXPECT_EQ(help.anchor, "");
    EXPECT_EQ(w->Text1->Text(), "");
    platform::WinHelp(w.get(), platform::App().HelpFile, platform::HELP_QUIT, 0);
    platform::App().HelpFile.clear();
}

// ---- the list

TEST_F(ProfileWindow, NewestFirstEqualStampsByHigherSlotScoresInOneColumn)
{
    writeFile(shell::IniPath, "[SETTINGS]\nPK=10004\n"
                              "[PLAYER1]\nPlayer=Al\nSKEY=200000\nPKEY=70\n"
                              "[PLAYER2]\nPlayer=Abcdefghijklmnopqrst\nSKEY=1F0BDB\nPKEY=70\n"
                              "[PLAYER3]\nPlayer=Cy\nSKEY=2F423F\nPKEY=9\n"
                              "[PLAYER4]\nPlayer=Di\nSKEY=200001\nPKEY=100\n");
    open();
    EXPECT_EQ(slotsListed(), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(names(), (QStringList{"Di", "Abcdefghijklmno", "Al", "Cy"}));
    EXPECT_EQ(w->List1->List(1), "Abcdefghijklmno" + QString(15, ' ') + "\t\t-62,501");
    EXPECT_EQ(w->List1->List(3), "Cy" + QString(28, ' ') + "\t\t999,999");
    // Every score starts at the same place: the names are padded in a fixed-pitch face.
    EXPECT_TRUE(QFontInfo(w->List1->font()).fixedPitch());
}

TEST_F(ProfileWindow, ANegativeSixDigitScoreIsListedWithItsSign)
{
    score = -123456;
    open();
    type("Neg");
    click(w->cmdOK1);
    open();
    ASSERT_EQ(w->List1->ListCount(), 1);
    EXPECT_TRUE(w->List1->List(0).endsWith("\t\t-123,456"));
}

// ---- replace mode

TEST_F(ProfileWindow, TenProfilesOpenInReplaceMode)
{
    writeFile(shell::IniPath, "[SETTINGS]\nPK=1000A\n" + profiles(10));
    open();
    EXPECT_EQ(w->ProfileCount, 10);
    EXPECT_EQ(w->List1->ListCount(), 10);
    EXPECT_FALSE(shown(w->Text1));
    EXPECT_FALSE(shown(w->Label1));
    EXPECT_FALSE(shown(w->cmdOK1));
    EXPECT_TRUE(shown(w->cmdOK2));
    EXPECT_TRUE(w->List1->isEnabled());
    EXPECT_TRUE(shown(w->bScrollUp));
    EXPECT_TRUE(shown(w->bScrollDn));
    EXPECT_EQ(w->focusWidget(), w->List1);
    EXPECT_EQ(platform::vbTop(w->lblMSG), platform::vbTop(w->cmdOK2) + platform::vbHeight(w->cmdOK2) + 90);
    EXPECT_EQ(w->lblMSG->Caption(),
              "Maximum number of players already exist.  To save another player profile, you will need to replace an "
              "existing one.  Select an existing player profile to replace from the list, then click OK to proceed.");

    click(w->cmdOK2);
    ASSERT_EQ(msgBoxes.size(), 1u);
    EXPECT_EQ(msgBoxes[0].prompt, "You did not select a player profile to replace.");
    EXPECT_EQ(msgBoxes[0].title, "Replace Player Profile");
    EXPECT_EQ(msgBoxes[0].buttons, platform::vbOKOnly);
    EXPECT_TRUE(shown(w->cmdOK2));
    EXPECT_FALSE(shown(w->Text1));
}

// A double click, Enter on a chosen line, or OK: entry mode with that player named, and the
// save overwrites that slot, the count unchanged.
TEST_F(ProfileWindow, ChoosingALineReplacesItsSlot)
{
    for (int way = 0; way < 3; ++way) {
        writeFile(shell::IniPath, "[SETTINGS]\nPK=1000A\n" + profiles(10));
        shell::PlayerNumber = 0;
        open();
        ASSERT_EQ(names().at(2), "P8");
        if (way == 0) {
            doubleClickLine(2);
        } else {
            w->List1->setFocus();
            QTest::keyClick(w->List1, Qt::Key_Down);
            QTest::keyClick(w->List1, Qt::Key_Down);
            QTest::keyClick(w->List1, Qt::Key_Down);
            ASSERT_EQ(w->List1->ListIndex(), 2);
            if (way == 1)
                QTest::keyClick(w->List1, Qt::Key_Return);
            else
                click(w->cmdOK2);
        }
        EXPECT_EQ(w->ReplaceSlot, 8) << way;
        EXPECT_TRUE(shown(w->Text1)) << way;
        EXPECT_TRUE(shown(w->Label1)) << way;
        EXPECT_TRUE(shown(w->cmdOK1)) << way;
        EXPECT_FALSE(shown(w->cmdOK2)) << way;
        EXPECT_FALSE(w->List1->isEnabled()) << way;
        EXPECT_EQ(w->focusWidget(), w->Text1) << way;
        EXPECT_EQ(w->lblMSG->Caption(), "Enter a player name/identifier, up to 15 characters.  This new profile will "
                                        "replace the profile for P8, including score and settings.")
            << way;
        EXPECT_EQ(platform::vbTop(w->lblMSG), platform::vbTop(w->Label1) + platform::vbHeight(w->Label1) + 90);
        type("Zed");
        click(w->cmdOK1);
        EXPECT_FALSE(w->isLoaded()) << way;
        EXPECT_EQ(shell::PlayerNumber, 8) << way;
        EXPECT_EQ(read("SETTINGS", "PK"), "1000A") << way;
        EXPECT_EQ(read("PLAYER8", "Player"), "Zed") << way;
        EXPECT_EQ(read("PLAYER7", "Player"), "P7") << way;
    }
    EXPECT_TRUE(msgBoxes.empty());
}

TEST_F(ProfileWindow, AReplacementNamedByAPasteGetsTheWholeProfile)
{
    writeFile(shell::IniPath, "[SETTINGS]\nPK=1000A\n" + profiles(10));
    score = 777;
    open();
    ASSERT_EQ(names().at(0), "P10");
    doubleClickLine(0);
    ASSERT_EQ(w->ReplaceSlot, 10);
    paste("Zed\n");
    click(w->cmdOK1);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(shell::PlayerNumber, 10);
    EXPECT_EQ(shell::PlayerName, "Zed");
    EXPECT_EQ(read("PLAYER10", "Player"), "Zed");
    EXPECT_EQ(read("PLAYER10", "SKEY"), shell::ScoreHexText(777));
    EXPECT_EQ(read("PLAYER10", "PKEY"), shell::StampText(clock.now()));
}

// ---- scroll buttons

class ProfileScroll : public ProfileWindow {
protected:
    void SetUp() override
    {
        ProfileWindow::SetUp();
        writeFile(shell::IniPath, "[SETTINGS]\nPK=1000A\n" + profiles(10));
        open();
    }
    void mouse(QWidget* b, QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), QPointF(b->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(b, &e);
    }
    QPoint centre(QWidget* b) const { return QPoint(b->width() / 2, b->height() / 2); }
    int top() const { return w->List1->TopIndex(); }
};

TEST_F(ProfileScroll, HoldingDownStepsAfter2MsThenEvery150)
{
    auto* dn = w->bScrollDn;
    mouse(dn, QEvent::MouseButtonPress, centre(dn), Qt::LeftButton);
    clock.advance(1);
    EXPECT_EQ(top(), 0);
    clock.advance(1);
    EXPECT_EQ(top(), 1);  // 2 ms after the press
    clock.advance(149);
    EXPECT_EQ(top(), 1);
    // Moving about on the button keeps the rhythm.
    mouse(dn, QEvent::MouseMove, centre(dn) + QPoint(2, 1), Qt::LeftButton);
    clock.advance(1);
    EXPECT_EQ(top(), 2);  // 152 ms
    clock.advance(150);
    EXPECT_EQ(top(), 3);

    // Off the button: the steps pause; back on with the button held: they resume.
    mouse(dn, QEvent::MouseMove, QPoint(dn->width() + 5, 3), Qt::LeftButton);
    clock.advance(1000);
    EXPECT_EQ(top(), 3);
    mouse(dn, QEvent::MouseMove, centre(dn), Qt::LeftButton);
    clock.advance(149);
    EXPECT_EQ(top(), 3);
    clock.advance(1);
    EXPECT_EQ(top(), 4);

    // The list stops at its last full page; the release stops the steps.
    clock.advance(150 * 20);
    const int last = w->List1->ListCount() - w->List1->visibleRows();
    EXPECT_EQ(top(), last);
    mouse(dn, QEvent::MouseButtonRelease, centre(dn), Qt::NoButton);
    EXPECT_FALSE(w->TimerScroll->enabled());
    EXPECT_EQ(w->TimerScroll->Tag, "");

    auto* up = w->bScrollUp;
    mouse(up, QEvent::MouseButtonPress, centre(up), Qt::LeftButton);
    clock.advance(2);
    EXPECT_EQ(top(), last - 1);
    clock.advance(150);
    EXPECT_EQ(top(), last - 2);
    mouse(up, QEvent::MouseButtonRelease, centre(up), Qt::NoButton);
    clock.advance(1000);
    EXPECT_EQ(top(), last - 2);
}

TEST_F(ProfileScroll, TheRightButtonDoesNotScrollAndTheEdgeRowCountsAsOff)
{
    auto* dn = w->bScrollDn;
    QTest::mousePress(dn, Qt::RightButton, Qt::NoModifier, centre(dn));
    clock.advance(500);
    EXPECT_EQ(top(), 0);
    QTest::mouseRelease(dn, Qt::RightButton, Qt::NoModifier, centre(dn));

    mouse(dn, QEvent::MouseButtonPress, centre(dn), Qt::LeftButton);
    mouse(dn, QEvent::MouseMove, QPoint(0, 5), Qt::LeftButton);  // X below 1 twip: off
    clock.advance(500);
    EXPECT_EQ(top(), 0);
    mouse(dn, QEvent::MouseButtonRelease, QPoint(0, 5), Qt::NoButton);
}

TEST_F(ProfileScroll, TheUnloadStopsTheTimer)
{
    auto* dn = w->bScrollDn;
    mouse(dn, QEvent::MouseButtonPress, centre(dn), Qt::LeftButton);
    w->Unload();
    EXPECT_FALSE(w->TimerScroll->enabled());
}

// ---- damaged settings files

// No count, one out of range, or one below a saved profile: the profiles present are listed
// and a new one never lands on a saved section.
struct DamagedCount {
    const char* name;
    const char* pk;  // nullptr: no PK at all
    int sections;
    int listed;
    bool replaceMode;
    int newSlot;  // the slot a new profile takes (0: replace mode)
};

class ProfileCountMend : public ProfileWindow, public ::testing::WithParamInterface<DamagedCount> {};

TEST_P(ProfileCountMend, SavedProfilesStayListedAndUntouched)
{
    const DamagedCount& c = GetParam();
    writeFile(shell::IniPath, (c.pk ? QStringLiteral("[SETTINGS]\nPK=%1\n").arg(c.pk) : QString()) + profiles(c.sections));
    open();
    EXPECT_EQ(w->List1->ListCount(), c.listed);
    EXPECT_EQ(shown(w->cmdOK2), c.replaceMode);
    if (c.replaceMode)
        return;
    type("Newbie");
    click(w->cmdOK1);
    EXPECT_EQ(shell::PlayerNumber, c.newSlot);
    EXPECT_EQ(read("SETTINGS", "PK"), shell::CountHexText(c.newSlot));
    for (int i = 1; i <= c.sections; ++i)
        EXPECT_EQ(read(QStringLiteral("PLAYER%1").arg(i), "Player"), QStringLiteral("P%1").arg(i)) << i;
    EXPECT_EQ(read(cardgames::ProfileSectionName(c.newSlot), "Player"), "Newbie");
}

INSTANTIATE_TEST_SUITE_P(ProfileWindow, ProfileCountMend,
                         ::testing::Values(DamagedCount{"NoCount", nullptr, 3, 3, false, 4},
                                           DamagedCount{"MalformedCount", "12", 2, 2, false, 3},
                                           DamagedCount{"NotHex", "1000X", 1, 1, false, 2},
                                           DamagedCount{"NoCountNoProfiles", nullptr, 0, 0, false, 1},
                                           DamagedCount{"NegativeCount", "0FFFF", 2, 2, false, 3},
                                           DamagedCount{"CountAboveTen", "1000F", 4, 4, false, 5},
                                           DamagedCount{"CountAboveTenTenSaved", "1000F", 10, 10, true, 0},
                                           DamagedCount{"CountBelowTheSaved", "10001", 2, 2, false, 3},
                                           DamagedCount{"CountZeroTwoSaved", "10000", 2, 2, false, 3},
                                           DamagedCount{"CountBelowTenSaved", "10005", 10, 10, true, 0}),
                         [](const ::testing::TestParamInfo<DamagedCount>& i) { return std::string(i.param.name); });

// The fuzzer's file: a count of one and an empty name in PLAYER2. That section counts as a
// saved profile, so the new one goes above it and the count is rewritten.
TEST_F(ProfileWindow, AnEmptyNameAboveTheCountIsNotOverwritten)
{
    writeFile(shell::IniPath, "[SETTINGS]\nPK=10001\n[PLAYER2]\nPlayer=\n");
    open();
    EXPECT_EQ(w->ProfileCount, 2);
    EXPECT_EQ(w->List1->ListCount(), 2);
    type("Cat");
    click(w->cmdOK1);
    EXPECT_EQ(shell::PlayerNumber, 3);
    EXPECT_EQ(read("SETTINGS", "PK"), "10003");
    EXPECT_EQ(read("PLAYER3", "Player"), "Cat");
    EXPECT_TRUE(ini().contains("[PLAYER2]\nPlayer=\n[PLAYER3]\n")) << ini().toStdString();
}

// A score of the wrong length spoils only its own line: it shows "?" for a score, the others
// list as usual, a new profile takes the slot after the count, and the bad one can be replaced.
TEST_F(ProfileWindow, AnUnreadableScoreAffectsOnlyItsOwnLine)
{
    writeFile(shell::IniPath, "[SETTINGS]\nPK=10003\n" + profiles(3, 2));
    open();
    EXPECT_EQ(names(), (QStringList{"P3", "P2", "P1"}));
    EXPECT_EQ(w->List1->List(1), "P2" + QString(28, ' ') + "\t\t?");
    EXPECT_TRUE(w->List1->List(0).endsWith("\t\t3,000"));
    type("Newbie");
    click(w->cmdOK1);
    EXPECT_EQ(shell::PlayerNumber, 4);
    EXPECT_EQ(read("PLAYER2", "SKEY"), "20000");

    writeFile(shell::IniPath, "[SETTINGS]\nPK=1000A\n" + profiles(10, 5));
    open();
    EXPECT_TRUE(shown(w->cmdOK2));
    ASSERT_EQ(w->List1->ListCount(), 10);
    const int bad = int(names().indexOf("P5"));
    EXPECT_TRUE(w->List1->List(bad).endsWith("\t\t?"));
    w->List1->setTopIndex(bad);
    doubleClickLine(bad);
    EXPECT_EQ(w->ReplaceSlot, 5);
    type("Fixed");
    click(w->cmdOK1);
    EXPECT_EQ(shell::PlayerNumber, 5);
    EXPECT_EQ(read("PLAYER5", "SKEY"), shell::ScoreHexText(score));
}

} // namespace
