// What a game and its help viewer say to each other: the game takes back only whole, short
// lines of the talk from the viewer's output, whatever else the viewer writes.
#include "platform/HelpProtocol.h"
#include "platform/LineSplitter.h"

#include <gtest/gtest.h>

namespace {

using platform::HelpReport;

TEST(HelpTalk, PlacesAreTheContentsOrAContextsAnchor)
{
    EXPECT_EQ(platform::helpPlace(false, 7), "contents");
    EXPECT_EQ(platform::helpPlace(true, 2), "context-2");
    EXPECT_EQ(platform::helpPlace(true, UINT64_MAX), "context-18446744073709551615");
    for (const char* good : {"contents", "context-0", "context-3", "context-18446744073709551615"})
        EXPECT_TRUE(platform::isHelpPlace(good)) << good;
    for (const char* bad : {"", "content", "contents ", " contents", "Contents", "context-", "context-02", "context--2",
                            "context-2x", "context-+2", "context-123456789012345678901", "context-2\r", "#context-2"})
        EXPECT_FALSE(platform::isHelpPlace(bad)) << bad;
}

TEST(HelpTalk, TheGameReadsOnlyTheViewersOwnReports)
{
    struct Case {
        QByteArray line;
        std::optional<HelpReport> report;
    };
    const Case cases[] = {
        {"page contents", HelpReport{true, "contents"}},
        {"page context-3", HelpReport{true, "context-3"}},
        {"message", HelpReport{false, ""}},
        {"page contents\r", std::nullopt},
        {"page  contents", std::nullopt},
        {"page", std::nullopt},
        {"page ", std::nullopt},
        {"page context-", std::nullopt},
        {"page /etc/passwd", std::nullopt},
        {"message about the file", std::nullopt},
        {"Message", std::nullopt},
        {QByteArray("page contents\0", 14), std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::parseHelpReport(c.line), c.report) << c.line.toStdString();
    for (const HelpReport& r : {HelpReport{true, "contents"}, HelpReport{true, "context-2"}, HelpReport{false, ""}}) {
        const QByteArray line = platform::helpReportLine(r);
        ASSERT_TRUE(line.endsWith('\n'));
        EXPECT_EQ(platform::parseHelpReport(line.chopped(1)), r);
    }
}

TEST(HelpTalk, LinesComeWholeWhateverThePiecesAndOverlongOnesAreDropped)
{
    platform::LineSplitter split(8);
    EXPECT_EQ(split.feed("ab"), QList<QByteArray>{});
    EXPECT_EQ(split.feed("c\nde\n\nf"), (QList<QByteArray>{"abc", "de", ""}));
    EXPECT_EQ(split.feed("ghijklm\n"), QList<QByteArray>{"fghijklm"});  // eight: still a line
    // Nine and more are dropped up to their line break, however they arrive.
    EXPECT_EQ(split.feed("123456789\nok\n"), QList<QByteArray>{"ok"});
    EXPECT_EQ(split.feed("12345"), QList<QByteArray>{});
    EXPECT_EQ(split.feed("6789"), QList<QByteArray>{});
    EXPECT_EQ(split.feed(QByteArray(100000, 'x')), QList<QByteArray>{});
    EXPECT_EQ(split.feed("x\nnext\n"), QList<QByteArray>{"next"});
    // What is left over is a part line, not a line.
    EXPECT_EQ(split.feed("tail"), QList<QByteArray>{});
    split.reset();
    EXPECT_EQ(split.feed("\n"), QList<QByteArray>{""});
}

} // namespace
