// The help files beside the programs: each one an HTML page that the help viewer program can
// open at its contents and, in the card games, at the topics of the options window and the
// card-back chooser; a file that is no help page gets a short message instead.
#include "HelpViewerWait.h"

#include "helpviewer/HelpViewer.h"
#include "platform/Help.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include <sys/stat.h>

namespace {

struct HelpCase {
    const char* file;
    const char* game;
    bool cardGame; // the options window and the card-back chooser open contexts 2 and 3
};

const HelpCase kHelpFiles[] = {
    {"Kestrin.hlp", "Kestrin", true},
    {"Drawton.hlp", "Drawton", true},
    {"Tumbra.hlp", "Tumbra", false},
    {"Reelwick.hlp", "Reelwick", false},
};

using helptest::answered;
using helptest::kAnswerMs;
using helptest::processGone;

QString helpPath(const HelpCase& c) { return QString::fromUtf8(TIVONA_BIN) + "/" + c.file; }

QString readHelp(const HelpCase& c)
{
    QFile f(helpPath(c));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Anchor names and internal link targets as the parsed document holds them, in document order:
// what the viewer's scrollToAnchor and a click on a link will find.
struct Anchors {
    QStringList names;
    QStringList links;
};

Anchors anchorsOf(const QTextDocument& doc)
{
    Anchors a;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            a.names += f.anchorNames();
            const QString href = f.anchorHref();
            if (href.startsWith('#') && (a.links.isEmpty() || a.links.last() != href))
                a.links += href.mid(1);
        }
    }
    return a;
}

class HelpFileTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpFileTest, IsAnHtmlPageWithTitleContentsAndTheWindowsTopics)
{
    const HelpCase& c = GetParam();
    ASSERT_TRUE(QFile::exists(helpPath(c))) << qPrintable(helpPath(c));
    const QString html = readHelp(c);
    ASSERT_FALSE(html.isEmpty());
    ASSERT_TRUE(Qt::mightBeRichText(html));

    QTextDocument doc;
    doc.setHtml(html);
    const QString title = doc.metaInformation(QTextDocument::DocumentTitle);
    EXPECT_FALSE(title.trimmed().isEmpty());
    EXPECT_TRUE(title.contains(QLatin1String(c.game))) << qPrintable(title);
    EXPECT_TRUE(doc.toPlainText().contains(QLatin1String(c.game)));

    const Anchors a = anchorsOf(doc);
    ASSERT_FALSE(a.names.isEmpty());
    EXPECT_EQ(a.names.first(), "contents") << "the contents anchor opens the page";
    EXPECT_EQ(a.names.count("contents"), 1);
    for (const char* ctx : {"context-2", "context-3"}) {
        const int expected = c.cardGame ? 1 : 0; // only the card games have these windows
        EXPECT_EQ(a.names.count(ctx), expected) << ctx;
    }

    // Every topic link of the page leads somewhere, and every topic is in the contents.
    const QSet<QString> names(a.names.begin(), a.names.end());
    for (const QString& target : a.links) {
        EXPECT_TRUE(names.contains(target)) << "link to missing anchor #" << qPrintable(target);
    }
    const QSet<QString> linked(a.links.begin(), a.links.end());
    for (const QString& name : a.names) {
        if (name != "contents") {
            EXPECT_TRUE(linked.contains(name)) << "topic #" << qPrintable(name) << " not reachable";
        }
    }
}

TEST_P(HelpFileTest, NeedsNoOtherFileAndNoScript)
{
    const QString html = readHelp(GetParam());
    ASSERT_FALSE(html.isEmpty());
    for (const char* tag : {"<script", "<img", "<link", "<iframe", "<object", "src=", "url("})
        EXPECT_FALSE(html.contains(QLatin1String(tag), Qt::CaseInsensitive)) << tag;
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    for (auto m = href.globalMatch(html); m.hasNext();) {
        const QString target = m.next().captured(1);
        EXPECT_TRUE(target.startsWith('#')) << "link leaves the page: " << qPrintable(target);
    }
}

// The viewer program opens the page at its contents and at each context the game asks for; one
// viewer takes every request, and the game's quit ends it.
TEST_P(HelpFileTest, TheViewerProgramShowsItAtItsContextsAndEndsAtQuit)
{
    const HelpCase& c = GetParam();
    const QString file = helpPath(c);
    const QList<unsigned> contexts = c.cardGame ? QList<unsigned>{2, 3} : QList<unsigned>{};

    EXPECT_TRUE(platform::WinHelp(nullptr, file, platform::HELP_TAB, 0));
    platform::HelpState s = platform::helpState();
    EXPECT_TRUE(s.open);
    EXPECT_EQ(s.file, file);
    EXPECT_TRUE(s.anchor.isEmpty());
    ASSERT_TRUE(answered()) << "the viewer shows nothing";
    s = platform::helpState();
    EXPECT_TRUE(s.page);
    EXPECT_FALSE(s.message);
    const qint64 pid = s.pid;
    ASSERT_GT(pid, 0);
    for (unsigned ctx : contexts) {
        EXPECT_TRUE(platform::WinHelp(nullptr, file, platform::HELP_CONTEXT, ctx));
        EXPECT_EQ(platform::helpState().anchor, QStringLiteral("context-%1").arg(ctx));
        EXPECT_TRUE(QTest::qWaitFor([] { return platform::helpState().page; }, kAnswerMs)) << ctx;
        EXPECT_EQ(platform::helpState().pid, pid) << "a second viewer for context " << ctx;
    }

    platform::WinHelp(nullptr, file, platform::HELP_QUIT, 0);
    EXPECT_FALSE(platform::helpState().open);
    EXPECT_TRUE(processGone(pid));
}

// The viewer's window carries the page's title, and a link inside the page moves within it,
// as a click on it does.
TEST_P(HelpFileTest, TheViewersWindowHasThePagesTitleAndFollowsItsLinks)
{
    const HelpCase& c = GetParam();
    helpviewer::HelpViewer viewer(helpPath(c));
    EXPECT_TRUE(viewer.show("contents"));
    QTextBrowser& browser = viewer.window();
    EXPECT_TRUE(browser.isVisible());
    QTextDocument doc;
    doc.setHtml(readHelp(c));
    const QString title = doc.metaInformation(QTextDocument::DocumentTitle);
    EXPECT_EQ(browser.windowTitle(), title);

    const Anchors a = anchorsOf(*browser.document());
    ASSERT_FALSE(a.links.isEmpty());
    browser.setSource(QUrl("#" + a.links.last()));
    EXPECT_EQ(browser.documentTitle(), title);
    EXPECT_TRUE(viewer.show("contents"));
}

// The viewer program on its own: it answers each place asked for, takes no other line, and
// ends cleanly when its input ends (in the sanitizer build: with no finding, no leak either).
TEST(HelpViewerProgram, AnswersEachPlaceAndEndsCleanlyWithItsInput)
{
    struct Case {
        QString file;
        QByteArray answers;
    };
    const Case cases[] = {
        {helpPath(kHelpFiles[0]), "page contents\npage context-2\npage contents\n"},
        {QDir::temp().filePath("no-such-help-file.hlp"), "message\nmessage\nmessage\n"},
    };
    for (const Case& c : cases) {
        QProcess viewer;
        viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        viewer.start(QString::fromUtf8(TIVONA_BIN) + "/TivonaHelp", {c.file});
        viewer.write("contents\ncontext-2\ncontext-\n../etc/passwd\n" + QByteArray(5000, 'x') +
                     "\ncontents\n");
        viewer.closeWriteChannel();
        ASSERT_TRUE(viewer.waitForFinished(kAnswerMs)) << qPrintable(c.file);
        EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(viewer.exitCode(), 0);
        EXPECT_EQ(viewer.readAllStandardOutput(), c.answers);
    }
}

// Without the viewer beside the program (the tests' own folder has none) help shows nothing and
// the game goes on; the next request with the viewer in place opens it.
TEST(HelpViewerProgram, AMissingViewerShowsNothingAndHoldsNothing)
{
    const QString file = helpPath(kHelpFiles[0]);
    platform::setHelpViewerProgram({});
    const auto t0 = std::chrono::steady_clock::now();
    platform::WinHelp(nullptr, file, platform::HELP_TAB, 0);
    platform::WinHelp(nullptr, file, platform::HELP_CONTEXT, 2);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    EXPECT_TRUE(QTest::qWaitFor([] { return !platform::helpState().open; }, kAnswerMs));

    platform::setHelpViewerProgram(QString::fromUtf8(TIVONA_BIN) + "/TivonaHelp");
    EXPECT_TRUE(platform::WinHelp(nullptr, file, platform::HELP_CONTEXT, 2));
    ASSERT_TRUE(answered());
    EXPECT_TRUE(platform::helpState().page);
    platform::WinHelp(nullptr, file, platform::HELP_QUIT, 0);
}

// ---------------------------------------------------------------- files that are no help page

struct BadHelpCase {
    const char* name;
    void (*make)(const QString& path);
};

void PrintTo(const BadHelpCase& c, std::ostream* os) { *os << c.name; }

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray garbage(qsizetype size)
{
    QByteArray b(size, Qt::Uninitialized);
    std::mt19937 gen(7);
    for (char& c : b)
        c = char(gen());
    return b;
}

const BadHelpCase kBadHelpFiles[] = {
    {"Missing", [](const QString&) {}},
    {"Folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }},
    {"NamedPipe", [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
    {"Garbage5MB", [](const QString& p) { writeBytes(p, garbage(5 * 1024 * 1024)); }},
    {"Garbage64KB", [](const QString& p) { writeBytes(p, garbage(64 * 1024)); }},
    {"HtmlWithNuls", [](const QString& p) { writeBytes(p, QByteArray("<html><body>a\0b</body></html>", 30)); }},
    {"PlainText", [](const QString& p) { writeBytes(p, "Kestrin help\nNo page here.\n"); }},
    {"HugeSingleLinePage", [](const QString& p) {
         writeBytes(p, "<html><body><p>" + QByteArray(2 * 1024 * 1024, 'x') + "</p></body></html>");
     }},
};

class BadHelpFileTest : public ::testing::TestWithParam<BadHelpCase> {};

// The game asks and goes on at once; the viewer shows a short message naming the file instead
// of the page. The real page still opens after.
TEST_P(BadHelpFileTest, TheViewerShowsAShortMessageInsteadOfThePage)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Kestrin.hlp");
    GetParam().make(file);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(platform::WinHelp(nullptr, file, platform::HELP_TAB, 0));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    ASSERT_TRUE(answered());
    const platform::HelpState s = platform::helpState();
    EXPECT_TRUE(s.open);
    EXPECT_FALSE(s.page);
    EXPECT_TRUE(s.message);
    EXPECT_EQ(s.file, file);

    // What that window says.
    helpviewer::HelpViewer viewer(file);
    EXPECT_FALSE(viewer.show("contents"));
    const QString text = viewer.window().toPlainText();
    EXPECT_TRUE(text.contains(file)) << qPrintable(text);
    EXPECT_LT(text.size(), file.size() + 60) << qPrintable(text);

    const QString good = helpPath(kHelpFiles[0]);
    EXPECT_TRUE(platform::WinHelp(nullptr, good, platform::HELP_CONTEXT, 2));
    ASSERT_TRUE(answered());
    EXPECT_TRUE(platform::helpState().page);
    platform::WinHelp(nullptr, good, platform::HELP_QUIT, 0);
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfTheHelpFile, BadHelpFileTest, ::testing::ValuesIn(kBadHelpFiles),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(AllGames, HelpFileTest, ::testing::ValuesIn(kHelpFiles),
                         [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.game); });

} // namespace
