// The profile store: the count, reading and sorting the profiles, the list lines, the name
// search and the save of one profile section.
#include "Fixture.h"

#include "cardgames/ProfileStore.h"
#include "shell/iniFileModule.h"

#include <gtest/gtest.h>

using namespace cardgames;

namespace {

class ProfileStoreTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ini = iniFile("Kestrin.ini");
    }
    QString ini;
};

// Sections PLAYER1 to PLAYERn, each with a name, score and stamp.
QString sections(int n)
{
    QString text;
    for (int i = 1; i <= n; ++i)
        text += QStringLiteral("[PLAYER%1]\nPlayer=P%1\nSKEY=200000\nPKEY=%1\n").arg(i);
    return text;
}

struct CountCase {
    const char* name;
    QString pk;  // the SETTINGS line, or empty for none
    int sectionsPresent;
    int count;
};

class ProfileCount : public ProfileStoreTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ProfileCount, Read)
{
    const CountCase& c = GetParam();
    writeFile(ini, (c.pk.isEmpty() ? QString() : "[SETTINGS]\nPK=" + c.pk + "\n") + sections(c.sectionsPresent));
    EXPECT_EQ(ReadProfileCount(ini), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    ProfileStore, ProfileCount,
    ::testing::Values(
        // A valid PK is the count as it stands when no saved profile lies above it.
        CountCase{"Valid", "10003", 3, 3}, CountCase{"ValidLowerCase", "1000a", 10, 10},
        CountCase{"ValidAboveTheProfiles", "10005", 3, 5}, CountCase{"NoFileNoProfiles", "", 0, 0},
        // A valid PK below a saved profile: the highest slot that holds one.
        CountCase{"ValidBelowTheProfiles", "10003", 5, 5}, CountCase{"ValidZero", "10000", 2, 2},
        // Missing, malformed or out of range: the highest slot that holds a profile.
        CountCase{"Missing", "", 3, 3}, CountCase{"TooShort", "1000", 1, 1}, CountCase{"NotHex", "1000Z", 2, 2},
        CountCase{"AboveTenWithTen", "1000F", 10, 10}, CountCase{"AboveTenWithFew", "1000F", 3, 3},
        CountCase{"Negative", "0FFFF", 2, 2}, CountCase{"MalformedNoProfiles", "xyz", 0, 0}),
    [](const ::testing::TestParamInfo<CountCase>& i) { return std::string(i.param.name); });

TEST_F(ProfileStoreTest, CountRecoveryFindsTheHighestProfileAcrossGaps)
{
    // Any one of the name, score or stamp keys marks a saved profile, even an empty one.
    writeFile(ini, "[PLAYER2]\nPlayer=Ann\n[PLAYER5]\nPKEY=9\n[PLAYER7]\nBet=4\n");
    EXPECT_EQ(ReadProfileCount(ini), 5);
    writeFile(ini, "[SETTINGS]\nPK=10001\n[PLAYER2]\nPlayer=\n");
    EXPECT_EQ(ReadProfileCount(ini), 2);
    EXPECT_TRUE(SectionHoldsProfile(ini, 2));
    EXPECT_FALSE(SectionHoldsProfile(ini, 3));
    EXPECT_FALSE(SectionHoldsProfile(ini, 7));
}

TEST_F(ProfileStoreTest, ReadsNameScoreAndStampOfEachSlot)
{
    writeFile(ini, "[PLAYER1]\nPlayer=Abcdefghijklmnopqrst\nSKEY=2003e8\nPKEY=77\n"
                   "[PLAYER2]\nPlayer=Bad\nSKEY=20000\n"
                   "[PLAYER3]\nPlayer=Odd\nSKEY=ZZZZZZ\nPKEY=5\n");
    const auto e = ReadProfiles(ini, 4);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].name, "Abcdefghijklmno");  // a 20-character name lists as its first 15
    EXPECT_EQ(e[0].score, 1000);
    EXPECT_EQ(e[0].stamp, "77");
    EXPECT_EQ(e[1].name, "Bad");
    EXPECT_FALSE(e[1].score.has_value());  // five characters: unreadable
    EXPECT_EQ(e[1].stamp, "000000000000");
    EXPECT_EQ(e[2].score, 0);  // six characters that are not hex
    EXPECT_EQ(e[3].slot, 4);   // a missing section: defaults, and SKEY "0" cannot be read
    EXPECT_EQ(e[3].name, "");
    EXPECT_FALSE(e[3].score.has_value());
}

TEST_F(ProfileStoreTest, SortsNewestFirstAndEqualStampsByHigherSlot)
{
    std::vector<ProfileEntry> e{{1, "500", "A", 0}, {2, "99", "B", 0}, {3, "500", "C", 0},
                                {4, "1000", "D", 0}, {5, "000000000000", "E", 0}};
    SortNewestFirst(e);
    std::vector<int> order;
    for (const auto& x : e)
        order.push_back(x.slot);
    EXPECT_EQ(order, (std::vector<int>{4, 3, 1, 2, 5}));
}

TEST(ProfileList, ScoreText)
{
    struct Case {
        int32_t score;
        const char* text;
    } const cases[] = {
        {0, "0"},           {7, "7"},           {999, "999"},         {1000, "1,000"},
        {999999, "999,999"}, {-5, "-5"},        {-1234, "-1,234"},    {-999999, "-999,999"},
        {1000000, "0"},     {14680063, "680,063"}, {-1048576, "-48,576"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListScoreText(c.score), c.text) << c.score;
}

TEST(ProfileList, LineTextAndName)
{
    const QString line = ProfileLineText({3, "1", "Ann", -999999});
    EXPECT_EQ(line, "Ann" + QString(27, ' ') + "\t\t-999,999");
    EXPECT_EQ(LineName(line), "Ann");
    EXPECT_EQ(ProfileLineText({3, "1", "Bad", std::nullopt}), "Bad" + QString(27, ' ') + "\t\t?");
    EXPECT_EQ(LineName(ProfileLineText({1, "1", "Abcdefghijklmno", 1})), "Abcdefghijklmno");
}

TEST(ProfileList, FindByName)
{
    auto lines = [](std::initializer_list<const char*> names) {
        QStringList l;
        for (const char* n : names)
            l << ProfileLineText({1, "1", QString::fromLatin1(n), 0});
        return l;
    };
    EXPECT_EQ(FindProfileByName(lines({"Bobby", "Bob"}), "bob"), 1);
    EXPECT_EQ(FindProfileByName(lines({"Bob", "Ann"}), "BOB"), 0);
    // From the second line on, the first line last.
    EXPECT_EQ(FindProfileByName(lines({"Bob", "Ann", "bob"}), "Bob"), 2);
    EXPECT_EQ(FindProfileByName(lines({"Bobby"}), "Bob"), -1);
    EXPECT_EQ(FindProfileByName({}, "Bob"), -1);
}

TEST(ProfileList, TrimBlanksOnly)
{
    EXPECT_EQ(TrimBlanks("  bob "), "bob");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks("a b"), "a b");
}

TEST_F(ProfileStoreTest, NewProfileWritesCountThenTwelveKeysInOrder)
{
    int16_t count = 0;
    const QDateTime now(QDate(2026, 1, 1), QTime(12, 0));
    EXPECT_EQ(SaveProfile(ini, 0, count, "Ann", 250, 4, now), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(readFile(ini).replace("\r\n", "\n"),
              "[SETTINGS]\nPK=10001\n"
              "[PLAYER1]\nPlayer=Ann\nSKEY=2000FA\nPKEY=820584000\nBet=4\nAudio=True\nCardSpeed=1\nCardBack=0\n"
              "PlayerFirst=True\nShowCardSums=True\nStatsOnExit=False\nFlip=True\nCoinPayoff=True\n");
}

TEST_F(ProfileStoreTest, OptionsAreCopiedFromTheSettingsAsStored)
{
    writeFile(ini, "[SETTINGS]\nAudio=false\nCardSpeed=7\nCardBack=\nPlayerFirst=0\nShowCardSums=-1\n"
                   "StatsOnExit=maybe\nFlip=FALSE\nPK=10002\n");
    int16_t count = 2;
    EXPECT_EQ(SaveProfile(ini, 0, count, "Cy", 0, 2, QDateTime(QDate(2026, 1, 1), QTime(12, 0))), 3);
    auto read = [&](const char* key) { return shell::ReadIni(ini, "PLAYER3", key, "<none>"); };
    EXPECT_EQ(read("Audio"), "False");
    EXPECT_EQ(read("CardSpeed"), "7");
    EXPECT_EQ(read("CardBack"), "");
    EXPECT_EQ(read("PlayerFirst"), "False");
    EXPECT_EQ(read("ShowCardSums"), "True");
    EXPECT_EQ(read("StatsOnExit"), "False");  // does not convert: off, as the game plays it
    EXPECT_EQ(read("Flip"), "False");
    EXPECT_EQ(read("CoinPayoff"), "True");
    EXPECT_EQ(shell::ReadIni(ini, "SETTINGS", "PK", ""), "10003");
}

// A damaged or hand-edited option the settings file would refuse to take back must not keep
// every profile from being saved: the profile gets that option's default, the rest as stored,
// and the settings' own line stays as it is.
TEST_F(ProfileStoreTest, AStoredOptionTheFileWouldRefuseIsCopiedAsItsDefault)
{
    struct Case {
        const char* what;
        QString cardSpeed, cardBack;  // the SETTINGS lines' values
        QString savedSpeed, savedBack;
    };
    const Case cases[] = {
        {"a bell in the card back", "3", "\a", "3", "0"},
        {"a bell after a card back", "3", "1\a", "3", "0"},
        {"a tab inside the card speed", "1\t2", "1", "1", "1"},
        {"a carriage return inside the card speed", "2\r5", "1", "1", "1"},
        {"an escape in both", "\x1b", "\x1b[0m", "1", "0"},
        {"a C1 control and a line separator, which the file takes", QStringLiteral("2\u0085"),
         QStringLiteral("1\u2028"), QStringLiteral("2\u0085"), QStringLiteral("1\u2028")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(ini);
        const QString settings = "[SETTINGS]\nCardSpeed=" + c.cardSpeed + "\nCardBack=" + c.cardBack + "\nPK=10001\n";
        writeFile(ini, settings + sections(1));
        int16_t count = 1;
        EXPECT_EQ(SaveProfile(ini, 0, count, "Ann", 0, 2, QDateTime(QDate(2026, 1, 1), QTime(12, 0))), 2);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(shell::ReadIni(ini, "PLAYER2", "CardSpeed", "<none>"), c.savedSpeed);
        EXPECT_EQ(shell::ReadIni(ini, "PLAYER2", "CardBack", "<none>"), c.savedBack);
        EXPECT_EQ(shell::ReadIni(ini, "PLAYER2", "Player", "<none>"), "Ann");
        EXPECT_TRUE(readFile(ini).startsWith(settings.left(settings.indexOf("PK="))));
    }
}

TEST_F(ProfileStoreTest, ReplacingKeepsTheCountAndOverwritesTheSlot)
{
    writeFile(ini, "[SETTINGS]\nPK=1000A\n" + sections(10));
    int16_t count = 10;
    EXPECT_EQ(SaveProfile(ini, 4, count, " New ", -20, 10, QDateTime(QDate(2000, 1, 1), QTime(0, 1))), 4);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(shell::ReadIni(ini, "SETTINGS", "PK", ""), "1000A");
    EXPECT_EQ(shell::ReadIni(ini, "PLAYER4", "Player", ""), "New");
    EXPECT_EQ(shell::ReadIni(ini, "PLAYER4", "SKEY", ""), "1FFFEC");
    EXPECT_EQ(shell::ReadIni(ini, "PLAYER4", "PKEY", ""), "60");
    EXPECT_EQ(shell::ReadIni(ini, "PLAYER4", "Bet", ""), "10");
    EXPECT_EQ(shell::ReadIni(ini, "PLAYER5", "Player", ""), "P5");
}

// A profile is saved whole or not at all: a name the settings file refuses, or a file that
// cannot be replaced, leaves the file byte for byte and the count as it was.
TEST_F(ProfileStoreTest, ASaveThatCannotBeWrittenWritesNothing)
{
    struct Case {
        const char* what;
        int16_t slot;
        QString name;
        bool readOnly;
    };
    const Case cases[] = {
        {"a new profile with a tab in the name", 0, "Ann\tLee", false},
        {"a replacement with a line break in the name", 2, "Ann\n", false},
        {"a new profile into a read-only file", 0, "Ann", true},
        {"a replacement into a read-only file", 2, "Ann", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(ini);
        writeFile(ini, "[SETTINGS]\nPK=10002\n" + sections(2));
        const QString before = readFile(ini);
        if (c.readOnly) {
            ASSERT_TRUE(QFile::setPermissions(ini, QFileDevice::ReadOwner));
        }
        int16_t count = 2;
        EXPECT_EQ(SaveProfile(ini, c.slot, count, c.name, 100, 4, QDateTime(QDate(2026, 1, 1), QTime(12, 0))),
                  std::nullopt);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(readFile(ini), before);
        QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// A name stored by hand may hold line breaks and control characters the name box never lets
// in: it lists as its first line without them, cut to 15 after they are gone.
TEST_F(ProfileStoreTest, AStoredNameIsReadAsOneLine)
{
    struct Case {
        const char* what;
        QString stored, listed;
    };
    const Case cases[] = {
        {"a line separator", QStringLiteral("Ann\u2028Bob"), "Ann"},
        {"a paragraph separator", QStringLiteral("Ann\u2029Bob"), "Ann"},
        {"a next-line control", QStringLiteral("Ann\u0085Bob"), "Ann"},
        {"an empty first line", QStringLiteral("\u2028Ann"), ""},
        {"C0 and C1 controls inside", QStringLiteral("A\tn\u0007n\u0090\u009F"), "Ann"},
        {"controls do not count towards the 15", QStringLiteral("Abc\u0080\u0081defghijklmnopq"), "Abcdefghijklmno"},
        {"a break past the 15", QStringLiteral("Abcdefghijklmnopq\u2028r"), "Abcdefghijklmno"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(ini, "[PLAYER1]\nPlayer=" + c.stored + "\nSKEY=200000\nPKEY=1\n");
        const auto e = ReadProfiles(ini, 1);
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].name, c.listed);
    }
}

TEST(ProfileList, NamesAreCutOnAWholeCharacter)
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString fourteen(14, QLatin1Char('a'));
    EXPECT_EQ(LineName(ProfileLineText({1, "1", fourteen + smile, 1})), fourteen);
    EXPECT_EQ(LineName(ProfileLineText({1, "1", fourteen.left(13) + smile, 1})), fourteen.left(13) + smile);
}

} // namespace
