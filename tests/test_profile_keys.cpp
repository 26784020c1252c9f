// Profile key forms and the score save at exit into the active profile.
#include "Fixture.h"

#include "shell/Globals.h"
#include "shell/ProfileKeys.h"
#include "shell/iniFileModule.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace shell;

namespace {

TEST(ProfileKeys, CountTextIsFiveDigitsAndRoundTrips)
{
    // Counts 0 through 10 cover every profile slot; each text is 0x10000 plus the count in
    // uppercase hex, so the leading "1" keeps it at five digits, and parsing takes either case
    // back to the count.
    for (int count = 0; count <= 10; ++count) {
        const QString text = CountHexText(count);
        EXPECT_EQ(text.size(), 5) << count;
        EXPECT_EQ(text, text.toUpper()) << count;
        EXPECT_EQ(ParseCountHex(text), count) << text.toStdString();
        EXPECT_EQ(ParseCountHex(text.toLower()), count) << text.toStdString();
    }
    EXPECT_EQ(CountHexText(0), "10000");
    EXPECT_EQ(CountHexText(10), "1000A");
}

TEST(ProfileKeys, CountParseRejects)
{
    // Every wrong length yields no value, and so does every five-character text holding a non-hex
    // character, a sign, a blank or a prefix.
    for (const char* text : {"0", "", "1000", "100000", "1000G", "1 000", "-1000", "0x100", " 1000"})
        EXPECT_FALSE(ParseCountHex(QString::fromLatin1(text)).has_value()) << text;
}

TEST(ProfileKeys, ScoreTextTable)
{
    struct Case {
        int32_t score;
        const char* text;
    };
    // Each text is the score plus 0x200000 in six hex digits: -250 gives 0x200000 - 0xFA =
    // 0x1FFF06, and kScoreLowest at "100000" and kScoreHighest at "FFFFFF" bound the scores that
    // still fit six digits.
    const Case cases[] = {
        {0, "200000"},
        {1, "200001"},
        {999999, "2F423F"},
        {-1, "1FFFFF"},
        {-250, "1FFF06"},
        {kScoreLowest, "100000"},
        {kScoreHighest, "FFFFFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreHexText(c.score), c.text) << c.score;
        EXPECT_EQ(ParseScoreHex(c.text), c.score) << c.text;
        EXPECT_EQ(ParseScoreHex(QString::fromLatin1(c.text).toLower()), c.score) << c.text;
    }
}

TEST(ProfileKeys, ScoresBeyondTheBoundsAreWrittenButNotSixDigits)
{
    struct Case {
        int32_t score;
        const char* text;
    };
    // Outside that range the 32-bit sum is written unpadded and wraps: INT32_MIN + 0x200000 is
    // 0x80200000, and -kScoreOffset - 1 wraps to FFFFFFFF; none of these texts is six characters,
    // so none parses back.
    const Case cases[] = {
        {kScoreHighest + 1, "1000000"},
        {kScoreLowest - 1, "FFFFF"},
        {-kScoreOffset, "0"},
        {-kScoreOffset - 1, "FFFFFFFF"},
        {INT32_MAX, "801FFFFF"},
        {INT32_MIN, "80200000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreHexText(c.score), c.text) << c.score;
        EXPECT_FALSE(ParseScoreHex(c.text).has_value()) << c.text;
    }
}

TEST(ProfileKeys, ScoreParseShapes)
{
    // Any length but six: rejected. Six characters that are not all hex: score 0.
    for (const char* text : {"0", "", "20000", "2000000", "000000000000"})
        EXPECT_FALSE(ParseScoreHex(QString::fromLatin1(text)).has_value()) << text;
    for (const char* text : {"ZZZZZZ", "20000G", "-00001", " 20000", "0x2000", "+20000"})
        EXPECT_EQ(ParseScoreHex(QString::fromLatin1(text)), 0) << text;
}

TEST(ProfileKeys, StampCountsWholeLocalSecondsFromTheEpoch)
{
    EXPECT_EQ(StampText(QDateTime(QDate(2000, 1, 1), QTime(0, 0))), "0");
    EXPECT_EQ(StampText(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 59, 999))), "59");
    EXPECT_EQ(StampText(QDateTime(QDate(2000, 1, 2), QTime(0, 0, 1))), "86401");
    // The years 2000 to 2025 hold 9497 days including seven leap days, 820540800 seconds, and noon
    // adds 43200.
    EXPECT_EQ(StampText(QDateTime(QDate(2026, 1, 1), QTime(12, 0))), "820584000");
    // Before the epoch the text stays a plain number.
    EXPECT_EQ(StampText(QDateTime(QDate(1999, 12, 31), QTime(23, 0))), "0");
    // A later moment sorts after an earlier one once padded.
    const QString a = StampSortKey(StampText(QDateTime(QDate(2001, 1, 1), QTime(0, 0))));
    // Both stamps are padded to the same width, so comparing the texts follows the numeric order.
    const QString b = StampSortKey(StampText(QDateTime(QDate(2030, 6, 1), QTime(8, 0))));
    EXPECT_LT(a, b);
}

TEST(ProfileKeys, StampSortKeyPadsToTwelve)
{
    // Leading zeros fill the text to twelve characters; a longer text comes back unchanged.
    EXPECT_EQ(StampSortKey("0"), "000000000000");
    EXPECT_EQ(StampSortKey("820584000"), "000820584000");
    EXPECT_EQ(StampSortKey("000000000000"), "000000000000");
    EXPECT_EQ(StampSortKey("1234567890123"), "1234567890123");
}

class SavePlayerScoreTest : public GameFixture {
protected:
    // Resets the globals that SavePlayerScore reads, so each test starts with no active profile
    // and the settings section as the current one.
    void SetUp() override
    {
        GameFixture::SetUp();
        IniPath = iniFile("Kestrin.ini");
        PlayerNumber = 0;
        PlayerSection = QStringLiteral("SETTINGS");
    }
    QString read(const QString& section, const QString& key) const
    {
        return ReadIni(IniPath, section, key, QStringLiteral("<none>"));
    }
};

TEST_F(SavePlayerScoreTest, NoProfileWritesNothing)
{
    // PlayerNumber 0 means no active profile, so the call neither creates the file nor changes the
    // section.
    SavePlayerScore(500, 25);
    EXPECT_FALSE(QFileInfo::exists(IniPath));
    EXPECT_EQ(PlayerSection, "SETTINGS");
}

TEST_F(SavePlayerScoreTest, ActiveProfileGetsScoreStampAndBet)
{
    PlayerNumber = 3;
    clock.setNow(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    SavePlayerScore(-250, 25);
    EXPECT_EQ(PlayerSection, "PLAYER3");
    EXPECT_EQ(read("PLAYER3", "SKEY"), "1FFF06");
    EXPECT_EQ(read("PLAYER3", "PKEY"), "820584000");
    EXPECT_EQ(read("PLAYER3", "BET"), "25");
    // Both spellings read 25, yet the file holds only three '=' signs, so a single Bet line
    // answers both.
    EXPECT_EQ(read("PLAYER3", "Bet"), "25");
    EXPECT_EQ(readFile(IniPath).count('='), 3) << readFile(IniPath).toStdString();

    // Slot 10 names its section in decimal, PLAYER10.
    PlayerNumber = 10;
    SavePlayerScore(999999, 1000);
    EXPECT_EQ(PlayerSection, "PLAYER10");
    EXPECT_EQ(read("PLAYER10", "SKEY"), "2F423F");
    EXPECT_EQ(read("PLAYER10", "BET"), "1000");
}

// The final score is written whatever it is, also 0 over a profile saved higher; a bet of 0
// leaves the stored one.
TEST_F(SavePlayerScoreTest, TheFinalScoreIsWrittenEvenAtZeroAndZeroBetWritesNoBet)
{
    // The stored SKEY 2003E8 is a score of 1000 (0x3E8), which the zero score must replace.
    writeFile(IniPath, "[PLAYER2]\nPlayer=Ann\nSKEY=2003E8\nPKEY=5\nBet=10\n");
    PlayerNumber = 2;
    clock.setNow(QDateTime(QDate(2000, 1, 2), QTime(0, 0, 1)));
    SavePlayerScore(0, 0);
    EXPECT_EQ(read("PLAYER2", "SKEY"), ScoreHexText(0));
    EXPECT_EQ(read("PLAYER2", "PKEY"), "86401");
    EXPECT_EQ(read("PLAYER2", "Bet"), "10");
    EXPECT_EQ(read("PLAYER2", "Player"), "Ann");
}

// A changed option goes into "SETTINGS", and into the active profile's section as well.
TEST_F(SavePlayerScoreTest, AChangedOptionGoesIntoTheSettingsAndTheActiveProfile)
{
    writeFile(IniPath, "[SETTINGS]\nPK=10001\n[PLAYER1]\nPlayer=Ann\n");
    // With no active profile the option goes only into SETTINGS, after that section's last key and
    // before the next section.
    SaveOption("Audio", "False");
    EXPECT_EQ(readFile(IniPath), "[SETTINGS]\nPK=10001\nAudio=False\n[PLAYER1]\nPlayer=Ann\n");

    PlayerNumber = 1;
    // Saving the score with PlayerNumber 1 makes PLAYER1 the active section, so later options are
    // written there as well; Audio, saved before, is not copied over.
    SavePlayerScore(0, 0);
    SaveOption("AutoRoll", "True");
    EXPECT_EQ(read("SETTINGS", "AutoRoll"), "True");
    EXPECT_EQ(read("PLAYER1", "AutoRoll"), "True");
    EXPECT_EQ(read("SETTINGS", "Audio"), "False");
    EXPECT_EQ(read("PLAYER1", "Audio"), "<none>");
}

} // namespace
