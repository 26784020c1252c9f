// The help files beside the programs: each one an HTML page that the help viewer program can
// open at its contents and, in the card games, at the topics of the options window and the
// card-back chooser; a file that is no help page gets a short message instead.
#include "CostlyPages.h"
#include "HelpViewerWait.h"
#include "RealTime.h"

#include "helpviewer/ExitStatus.h"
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

#include <QImage>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
using helptest::cpuMs;
using helptest::kAnswerMs;
using helptest::kAnswerWithinMs;
using helptest::kBoundMs;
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

class HelpFileTest : public ::testing::TestWithParam<HelpCase> {
protected:
    helptest::GameClockHeldStill gameClock;
};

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
    EXPECT_TRUE(QTest::qWaitFor([pid] { return processGone(pid); }, kAnswerMs));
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
    const helptest::GameClockHeldStill gameClock;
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

class BadHelpFileTest : public ::testing::TestWithParam<BadHelpCase> {
protected:
    helptest::GameClockHeldStill gameClock;
};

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

// ---------------------------------------------------------------- what a page needs, where its links go

void makePipe(const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); }

// Gigabytes that take no disk: a file with a hole.
void makeHugeSparseFile(const QString& p)
{
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(5LL * 1024 * 1024 * 1024));
}

void makePicture(const QString& p, int side, const char* format)
{
    // One bit a pixel: quick to write and to read, whatever its size.
    QImage image(side, side, QImage::Format_Mono);
    image.fill(1);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(p).path()));
    ASSERT_TRUE(image.save(p, format)) << qPrintable(p);
}

// A bitmap's header alone, saying 7000 x 7000 pixels: 196 MB once decoded.
void makePictureBomb(const QString& p)
{
    QByteArray h;
    const auto le = [&h](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            h += char(v >> (8 * i));
    };
    h += "BM";
    le(54, 4), le(0, 4), le(54, 4);                  // file header: pixels at 54
    le(40, 4), le(7000, 4), le(7000, 4), le(1, 2);   // info header: size, planes
    le(24, 2), le(0, 4), le(0, 4), le(2835, 4), le(2835, 4), le(0, 4), le(0, 4);
    writeBytes(p, h);
}

// Pictures p1.bmp, p2.bmp... of 550 x 550 pixels in 24 bits: 0.87 MB each, whatever they show.
void makeLargePictures(const QString& d, int count)
{
    QImage image(550, 550, QImage::Format_RGB888);
    image.fill(Qt::darkGreen);
    for (int i = 1; i <= count; ++i) {
        const QString p = QStringLiteral("%1/p%2.bmp").arg(d).arg(i);
        ASSERT_TRUE(image.save(p, "bmp"));
        ASSERT_EQ(QFileInfo(p).size(), 54 + 1652 * 550);
    }
}

// The most memory a process has held so far (its peak resident size), in MB.
qint64 peakMemoryMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    return -1;
}

// The most the viewer program may hold: Qt, fonts and a sanitizer's own books (40 MB), and
// a page's pictures at their limit (64 MB decoded, twice while converted for the screen).
constexpr qint64 kViewerMemoryMb = 256;

struct NeededFileCase {
    const char* name;
    const char* body;                  // the page's body, naming the file
    const char* file;                  // the file: in the help's folder, or a path or address of its own
    void (*make)(const QString& dir);  // makes what the page needs in the help's folder
    bool shows;                        // the page shows, else the message naming the file
};

void PrintTo(const NeededFileCase& c, std::ostream* os) { *os << c.name; }

void makeNothing(const QString&) {}

const NeededFileCase kNeededFiles[] = {
    {"PictureOfDevZero", "<p>x<img src=\"/dev/zero\"></p>", "/dev/zero", makeNothing, false},
    {"PictureLinkedToDevZero", "<p>x<img src=\"zero.png\"></p>", "zero.png",
     [](const QString& d) { ASSERT_TRUE(QFile::link("/dev/zero", d + "/zero.png")); }, false},
    {"PictureOfAPipe", "<p>x<img src=\"pipe.png\"></p>", "pipe.png",
     [](const QString& d) { makePipe(d + "/pipe.png"); }, false},
    {"PictureOfAHugeSparseFile", "<p>x<img src=\"huge.png\"></p>", "huge.png",
     [](const QString& d) { makeHugeSparseFile(d + "/huge.png"); }, false},
    {"PictureOfAFolder", "<p>x<img src=\"folder.png\"></p>", "folder.png",
     [](const QString& d) { ASSERT_TRUE(QDir(d).mkdir("folder.png")); }, false},
    {"MissingPicture", "<p>x<img src=\"none.png\"></p>", "none.png", makeNothing, false},
    {"PictureThatIsText", "<p>x<img src=\"text.png\"></p>", "text.png",
     [](const QString& d) { writeBytes(d + "/text.png", "no picture\n"); }, false},
    {"PictureBomb", "<p>x<img src=\"bomb.bmp\"></p>", "bomb.bmp",
     [](const QString& d) { makePictureBomb(d + "/bomb.bmp"); }, false},
    // Two pictures of 9 million pixels each: the second is more than a page may have.
    {"PicturesBeyondAPagesPixels", "<p><img src=\"a.png\"><img src=\"b.png\"></p>", "b.png",
     [](const QString& d) {
         makePicture(d + "/a.png", 3000, "png");
         makePicture(d + "/b.png", 3000, "png");
     }, false},
    {"PictureOnTheWeb", "<p>x<img src=\"http://127.0.0.1:9/x.png\"></p>", "http://127.0.0.1:9/x.png",
     makeNothing, false},
    {"PictureAtALongAddress",
     "<p>x<img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk"
     "YPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==\"></p>",
     "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAA", makeNothing, false},
    {"StyleSheetOfAPipe", "<link rel=\"stylesheet\" type=\"text/css\" href=\"pipe.css\"><p>x</p>", "pipe.css",
     [](const QString& d) { makePipe(d + "/pipe.css"); }, false},
    {"StyleSheetOfDevZero", "<link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\"><p>x</p>", "/dev/zero",
     makeNothing, false},
    {"BackgroundOfAPipe", "<table background=\"pipe.png\"><tr><td>x</td></tr></table>", "pipe.png",
     [](const QString& d) { makePipe(d + "/pipe.png"); }, false},
    // Pictures of 0.87 MB each: four are within a page's bytes, the fifth is beyond them.
    {"FourLargePictures", "<p><img src=\"p1.bmp\"><img src=\"p2.bmp\"><img src=\"p3.bmp\"><img src=\"p4.bmp\"></p>",
     "", [](const QString& d) { makeLargePictures(d, 4); }, true},
    {"FiveLargePictures",
     "<p><img src=\"p1.bmp\"><img src=\"p2.bmp\"><img src=\"p3.bmp\"><img src=\"p4.bmp\"><img src=\"p5.bmp\"></p>",
     "p5.bmp", [](const QString& d) { makeLargePictures(d, 5); }, false},
    // A format that decodes, but none of PNG, JPEG, GIF or BMP.
    {"PictureInAnotherFormat", "<p>x<img src=\"dot.xpm\"></p>", "dot.xpm",
     [](const QString& d) { makePicture(d + "/dot.xpm", 8, "xpm"); }, false},
    {"PicturesAndStyleSheetBesideThePage",
     "<link rel=\"stylesheet\" type=\"text/css\" href=\"help.css\"><p>x<img src=\"dot.png\"><img src=\"pics/dot.jpg\">"
     "<img src=\"pics/dot.bmp\"></p>",
     "", [](const QString& d) {
         writeBytes(d + "/help.css", "p { color: navy }\n");
         makePicture(d + "/dot.png", 8, "png");
         makePicture(d + "/pics/dot.jpg", 8, "jpg");
         makePicture(d + "/pics/dot.bmp", 8, "bmp");
     }, true},
};

class NeededFileTest : public ::testing::TestWithParam<NeededFileCase> {
protected:
    helptest::GameClockHeldStill gameClock;
};

// A page that needs a file unfit to show gives the message naming that file, and the viewer,
// its memory bounded, goes on answering; a page whose files are fine shows.
TEST_P(NeededFileTest, ThePageShowsOnlyWhenEverythingItNeedsIsFit)
{
    const NeededFileCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath("Kestrin.hlp");
    writeBytes(file, QByteArray("<html><head><title>Kestrin</title></head><body>") + c.body + "</body></html>");
    c.make(dir.path());
    const QString named = QString::fromUtf8(c.file).contains(':') || c.file[0] == '/' ? QString::fromUtf8(c.file)
                                                                                     : dir.filePath(c.file);

    EXPECT_TRUE(platform::WinHelp(nullptr, file, platform::HELP_TAB, 0));
    ASSERT_TRUE(answered());
    platform::HelpState s = platform::helpState();
    EXPECT_TRUE(s.open);
    EXPECT_EQ(s.page, c.shows);
    EXPECT_EQ(s.message, !c.shows);
    const qint64 pid = s.pid;
    // The same viewer answers the next request.
    EXPECT_TRUE(platform::WinHelp(nullptr, file, platform::HELP_CONTEXT, 2));
    ASSERT_TRUE(answered());
    s = platform::helpState();
    EXPECT_EQ(s.pid, pid);
    EXPECT_TRUE(s.page || s.message);
    const qint64 peak = peakMemoryMb(pid);
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, kViewerMemoryMb);
    platform::WinHelp(nullptr, file, platform::HELP_QUIT, 0);

    // What the window says.
    helpviewer::HelpViewer viewer(file);
    EXPECT_EQ(viewer.show("contents"), c.shows);
    const QString text = viewer.window().toPlainText();
    if (c.shows) {
        EXPECT_EQ(viewer.window().windowTitle(), "Kestrin");
    } else {
        EXPECT_TRUE(text.contains(named)) << qPrintable(text);
        EXPECT_LT(text.size(), named.size() + 60) << qPrintable(text);
    }
}

INSTANTIATE_TEST_SUITE_P(InTheHelpPage, NeededFileTest, ::testing::ValuesIn(kNeededFiles),
                         [](const auto& info) { return std::string(info.param.name); });

enum class AfterLink { Message, SamePage, NextPage };

struct LinkCase {
    const char* name;
    const char* href;
    const char* file;                  // the file named in the message
    void (*make)(const QString& dir);  // makes what the link leads to in the help's folder
    AfterLink after;
    const char* picture = nullptr;     // a picture on the first page
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

// A second page in a folder beside the help file, with a picture of its own.
void makeNextPage(const QString& dir, const char* picture)
{
    ASSERT_TRUE(QDir(dir).mkdir("more"));
    writeBytes(dir + "/more/Rules.hlp", QByteArray("<html><body><p>Second page <img src=\"") + picture +
                                            "\"></p><p><a href=\"../Kestrin.hlp\">back</a></p></body></html>");
}

const LinkCase kLinks[] = {
    {"ToAPipe", "pipe.hlp", "pipe.hlp", [](const QString& d) { makePipe(d + "/pipe.hlp"); }, AfterLink::Message},
    {"ToAFolder", "folder", "folder", [](const QString& d) { ASSERT_TRUE(QDir(d).mkdir("folder")); },
     AfterLink::Message},
    {"ToAMissingPage", "none.hlp", "none.hlp", makeNothing, AfterLink::Message},
    {"ToDevZero", "/dev/zero", "/dev/zero", makeNothing, AfterLink::Message},
    {"ToAHugeSparseFile", "huge.hlp", "huge.hlp", [](const QString& d) { makeHugeSparseFile(d + "/huge.hlp"); },
     AfterLink::Message},
    {"ToAPageWithAPictureOfAPipe", "more/Rules.hlp", "more/pipe.png",
     [](const QString& d) {
         makeNextPage(d, "pipe.png");
         makePipe(d + "/more/pipe.png");
     }, AfterLink::Message},
    {"ToAWebAddress", "http://127.0.0.1:9/rules.html", "", makeNothing, AfterLink::SamePage},
    {"ToAPageBeside", "more/Rules.hlp", "",
     [](const QString& d) {
         makeNextPage(d, "dot.png");
         makePicture(d + "/more/dot.png", 8, "png");
     }, AfterLink::NextPage},
    // Each picture takes more than half the pixels a page may have: each page has them all.
    {"FromALargePictureToAnother", "more/Rules.hlp", "",
     [](const QString& d) {
         makePicture(d + "/large.png", 3000, "png");
         makeNextPage(d, "large.png");
         makePicture(d + "/more/large.png", 3000, "png");
     }, AfterLink::NextPage, "large.png"},
};

class HelpLinkTest : public ::testing::TestWithParam<LinkCase> {};

// A link the player follows in the viewer gets the same checks as the help file: a page that
// is fine shows, anything else gives the message naming it, and an address on the web is not
// opened. The game's next request shows the help file again.
TEST_P(HelpLinkTest, AFollowedLinkShowsAPageOrTheMessage)
{
    const LinkCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath("Kestrin.hlp");
    const QByteArray picture = c.picture ? QByteArray("<img src=\"") + c.picture + "\">" : QByteArray();
    writeBytes(file, "<html><head><title>Kestrin</title></head><body><p>First page" + picture + "</p><p><a href=\"" +
                         c.href + "\">next</a></p></body></html>");
    c.make(dir.path());
    helpviewer::HelpViewer viewer(file);
    ASSERT_TRUE(viewer.show("contents"));
    helpviewer::HelpBrowser& browser = viewer.window();

    // As the player does: Tab to the link, Enter.
    QTest::keyClick(&browser, Qt::Key_Tab);
    QTest::keyClick(&browser, Qt::Key_Return);
    const QString text = browser.toPlainText();
    switch (c.after) {
    case AfterLink::Message: {
        const QString named = c.file[0] == '/' ? QString::fromUtf8(c.file) : dir.filePath(c.file);
        EXPECT_FALSE(browser.showsPage());
        EXPECT_TRUE(text.contains(named)) << qPrintable(text);
        EXPECT_LT(text.size(), named.size() + 60) << qPrintable(text);
        break;
    }
    case AfterLink::SamePage:
        EXPECT_TRUE(browser.showsPage());
        EXPECT_TRUE(text.startsWith("First page")) << qPrintable(text);
        EXPECT_EQ(browser.source(), QUrl::fromLocalFile(file));
        break;
    case AfterLink::NextPage:
        EXPECT_TRUE(browser.showsPage());
        EXPECT_TRUE(text.startsWith("Second page")) << qPrintable(text);
        break;
    }

    EXPECT_TRUE(viewer.show("contents"));
    EXPECT_TRUE(browser.toPlainText().startsWith("First page"));
}

INSTANTIATE_TEST_SUITE_P(InTheHelpPage, HelpLinkTest, ::testing::ValuesIn(kLinks),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- pages that would keep the viewer busy

QByteArray pageWithBody(const QByteArray& body)
{
    return "<html><head><title>Kestrin</title></head><body>" + body + "</body></html>";
}

QByteArray nestedTables(int depth, const QByteArray& inside = "x")
{
    return QByteArray("<table><tr><td>").repeated(depth) + inside + QByteArray("</td></tr></table>").repeated(depth);
}

// A line taller than Qt's layout can hold: it never gets to the end of it.
QByteArray aTooTallLine() { return "<p style=\"line-height:100000000%\">x<br>y</p>"; }

// How often a thread of a process named name has been switched out so far, or -1.
qint64 threadSwitches(qint64 pid, const QByteArray& name)
{
    for (const QString& task : QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = QStringLiteral("/proc/%1/task/%2/").arg(pid).arg(task);
        QFile comm(dir + "comm");
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name)
            continue;
        QFile status(dir + "status");
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        qint64 switches = 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:"))
                switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        return switches;
    }
    return -1;
}

// The viewer program on its own, asked for places as the game asks for them.
class ViewerRun {
public:
    explicit ViewerRun(const QString& file)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QString::fromUtf8(TIVONA_BIN) + "/TivonaHelp", {file});
        EXPECT_TRUE(m_process.waitForStarted(kAnswerMs));
        m_pid = m_process.processId();
    }
    ~ViewerRun()
    {
        m_process.closeWriteChannel();
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(kAnswerMs)) {
            ADD_FAILURE() << "the viewer did not end with its input";
            m_process.kill();
            m_process.waitForFinished(kAnswerMs);
        }
    }
    ViewerRun(const ViewerRun&) = delete;
    ViewerRun& operator=(const ViewerRun&) = delete;

    // Asks for place: the answer's line, or nothing when the viewer ended without one.
    QByteArray ask(const QByteArray& place)
    {
        m_process.write(place + '\n');
        helptest::ViewerWork work(m_pid);
        for (;;) {
            noteCpu();
            if (m_process.canReadLine()) {
                const QByteArray answer = m_process.readLine().trimmed();
                noteCpu();
                return answer;
            }
            if (m_process.state() == QProcess::NotRunning)
                return {};
            if (work.spent()) {
                ADD_FAILURE() << "no answer to " << place.constData() << " at " << cpuMs(m_pid) << " CPU ms";
                return {};
            }
            m_process.waitForReadyRead(5);
        }
    }
    // The viewer's CPU time at its last answer, or the last seen before it ended.
    qint64 cpuAtAnswerMs() const { return m_cpuMs; }
    // The viewer ends by itself, with this status.
    bool endsWith(int code)
    {
        helptest::ViewerWork work(m_pid);
        while (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(20))
            if (work.spent())
                return false;
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == code;
    }
    // Its input closed, the viewer ends, with this status.
    bool endsWithItsInput(int code = 0)
    {
        m_process.closeWriteChannel();
        return endsWith(code);
    }
    // Nothing runs on after the answer: over a moment, the viewer spends on the window it
    // shows (painting it) a small part of what the answer took, and what watches its window
    // thread does not wake.
    void expectIdleAfterTheAnswer()
    {
        ASSERT_EQ(m_process.state(), QProcess::Running);
        const qint64 atAnswer = m_cpuMs;
        // Long enough to see a layout carry on or a watch that wakes by the clock, in any build.
        const auto moment = std::chrono::seconds(1);
        std::this_thread::sleep_for(moment);
        const qint64 later = cpuMs(m_pid);
        EXPECT_LT(later - atAnswer, qMax(atAnswer / 4, realtime::room(150))) << "CPU ms at the answer " << atAnswer;
        const qint64 woken = threadSwitches(m_pid, "busy-bound");
        ASSERT_GE(woken, 0) << "nothing watches the window thread";
        std::this_thread::sleep_for(moment);
        EXPECT_EQ(threadSwitches(m_pid, "busy-bound"), woken) << "the watch woke while the viewer rested";
    }

private:
    void noteCpu()
    {
        if (const qint64 cpu = cpuMs(m_pid); cpu >= 0)
            m_cpuMs = cpu;
    }

    QProcess m_process;
    qint64 m_pid = 0;
    qint64 m_cpuMs = 0;
};

struct PageLimitCase {
    const char* name;
    QByteArray (*body)();
    bool withinLimit;
};

void PrintTo(const PageLimitCase& c, std::ostream* os) { *os << c.name; }

// Tables inside one another as deep as a page may have them, however they are written, and one
// deeper: the page is answered within the bound on the viewer's work (Qt lays out a table
// inside another at twice the cost of one, so that one this deep takes the bound) up to the
// limit, and past it with the message at once, before it is laid out, the viewer answering on.
// Tables thousands deep would end the viewer for want of stack before the bound could.
const PageLimitCase kPageLimits[] = {
    {"Tables100Deep", [] { return nestedTables(100); }, true},
    {"Tables101Deep", [] { return nestedTables(101); }, false},
    {"Tables101DeepInCapitals", [] { return QByteArray("<TABLE><TR><TD>").repeated(101) + "x"; }, false},
    // Qt makes a table for a cell where no row is open: in a table's caption or head, or after
    // a row that was closed.
    {"Tables101DeepFromCaptionsAndCells", [] { return QByteArray("<caption><td>").repeated(101); }, false},
    {"Tables101DeepFromHeadsAndCells", [] { return QByteArray("<thead><td>").repeated(101); }, false},
    {"Tables101DeepFromCellsAfterClosedRows", [] { return QByteArray("<td><tr></tr>").repeated(101) + "<td>x"; }, false},
};

class PageLimitTest : public ::testing::TestWithParam<PageLimitCase> {};

TEST_P(PageLimitTest, IsAnsweredWithinTheBoundUpToTheLimitAndAtOncePastIt)
{
    const PageLimitCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath("Kestrin.hlp");
    writeBytes(file, pageWithBody(c.body()));
    ViewerRun viewer(file);
    const QByteArray answer = viewer.ask("contents");
    if (c.withinLimit) {
        EXPECT_LT(viewer.cpuAtAnswerMs(), kAnswerWithinMs);
        if (answer == "message")
            EXPECT_TRUE(viewer.endsWith(helpviewer::kExitBusy));
        else
            EXPECT_EQ(answer, "page contents");
    } else {
        EXPECT_EQ(answer, "message");
        EXPECT_EQ(viewer.ask("contents"), "message");
        EXPECT_LT(viewer.cpuAtAnswerMs(), kBoundMs);
    }
}

INSTANTIATE_TEST_SUITE_P(InTheHelpFile, PageLimitTest, ::testing::ValuesIn(kPageLimits),
                         [](const auto& info) { return std::string(info.param.name); });

enum class Answer { Page, Message, Either };

struct CostlyPageCase {
    std::string name;
    QByteArray (*body)();
    Answer answer;
    void (*files)(const QString& dir) = nullptr;  // what the page needs beside it
};

void PrintTo(const CostlyPageCase& c, std::ostream* os) { *os << c.name; }

QByteArray picturesInOneParagraph(int count) { return "<p>" + QByteArray("<img src=\"dot.png\">").repeated(count) + "</p>"; }

QByteArray matchingRules(int count) { return QByteArray("p { color: red }\n").repeated(count); }

// Pages under the help file's size cap that Qt takes from seconds to forever to read, lay out
// and paint. Most are answered with the message once they have cost the bound; one that Qt
// can take on a slower machine too shows.
std::vector<CostlyPageCase> costlyPages()
{
    std::vector<CostlyPageCase> pages = {
        {"PicturesInOneParagraph", [] { return picturesInOneParagraph(20000); }, Answer::Either,
         [](const QString& d) { makePicture(d + "/dot.png", 8, "png"); }},
        {"ElementsInsideElements", [] { return QByteArray("<div>").repeated(20000) + "x"; }, Answer::Either},
        {"ClosingTagsUnderOpenElements", [] { return QByteArray("<div>").repeated(1990) + QByteArray("</b>").repeated(200000); }, Answer::Either},
        {"HugeTable", [] { return "<table>" + QByteArray("<tr><td></td></tr>").repeated(58000) + "</table>"; }, Answer::Either},
        {"LinkedStyleRulesOverParagraphs",
         [] { return "<link rel=\"stylesheet\" type=\"text/css\" href=\"help.css\">" + QByteArray("<p>x</p>").repeated(990); },
         Answer::Either, [](const QString& d) { writeBytes(d + "/help.css", matchingRules(6000)); }},
        {"LinesOfPreformattedText", [] { return "<pre>" + QByteArray("\n").repeated(1000000) + "</pre>"; }, Answer::Either},
        {"ParagraphSeparatorEntities", [] { return "<p>" + QByteArray("&#8233;").repeated(140000) + "</p>"; }, Answer::Either},
    };
    for (const costly::Page& p : costly::kCostlyPages) {
        // The layout never gets to the end of a line too tall for it, however long it runs.
        const bool endless = std::string(p.name).starts_with("TallLine");
        pages.push_back({p.name, p.body, endless ? Answer::Message : Answer::Either, p.files});
    }
    const costly::Page slow = costly::slowOrdinaryPage();
    pages.push_back({slow.name, slow.body, Answer::Page, slow.files});
    return pages;
}

class CostlyHelpPageTest : public ::testing::TestWithParam<CostlyPageCase> {};

// The viewer answers such a page within the game's wait of 3 s, rather than minutes or never:
// with the page, after which the next request is answered too, or with the message, after
// which it ends by itself (the game starts another at its next request).
TEST_P(CostlyHelpPageTest, IsAnsweredWithinTheGamesWait)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // What these pages cost is Qt's work, which no sanitizer watches, and each takes the bound,
    // many times longer there; the viewer's own ways with them run in every build in the tests
    // below.
    GTEST_SKIP() << "the plain build's run says all";
#endif
    const CostlyPageCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath("Kestrin.hlp");
    writeBytes(file, pageWithBody(c.body()));
    ASSERT_LT(QFileInfo(file).size(), 1024 * 1024);
    if (c.files)
        c.files(dir.path());
    ViewerRun viewer(file);
    const QByteArray answer = viewer.ask("contents");
    // The time includes the viewer's start.
    EXPECT_LT(viewer.cpuAtAnswerMs(), kAnswerWithinMs);
    if (answer == "message") {
        EXPECT_NE(c.answer, Answer::Page);
        EXPECT_TRUE(viewer.endsWith(helpviewer::kExitBusy));
    } else {
        ASSERT_EQ(answer, "page contents");
        EXPECT_NE(c.answer, Answer::Message);
        // Painting what shows may cost the bound too (under the sanitizers' room, a page can
        // get that far): the viewer then ends as it would with a request under way.
        const QByteArray next = viewer.ask("context-2");
        if (next.isEmpty())
            EXPECT_TRUE(viewer.endsWith(helpviewer::kExitBusy));
        else
            EXPECT_EQ(next, "page context-2");
    }
}

INSTANTIATE_TEST_SUITE_P(InTheHelpFile, CostlyHelpPageTest, ::testing::ValuesIn(costlyPages()),
                         [](const auto& info) { return info.param.name; });

// A page that keeps the viewer busy for good is answered with the message once the window
// thread has run for the bound without a break, not sooner, not much later.
TEST(HelpViewerProgram, AnswersAPageThatKeepsItBusyWithTheMessageAtTheBound)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Kestrin.hlp");
    writeBytes(file, pageWithBody(aTooTallLine()));
    ViewerRun viewer(file);
    EXPECT_EQ(viewer.ask("contents"), "message");
    EXPECT_TRUE(viewer.endsWith(helpviewer::kExitBusy));
    // Seen every few ms while it ran: its last moments may be missed.
    EXPECT_GE(viewer.cpuAtAnswerMs(), kBoundMs - 100);
    EXPECT_LT(viewer.cpuAtAnswerMs(), kAnswerWithinMs);
}

// A page that Qt lays out at once but takes many seconds to paint: the viewer answers that it
// shows, then ends by itself once the painting has cost the bound, owing no answer.
TEST(HelpViewerProgram, EndsWhenPaintingAPageKeepsItBusyPastTheBound)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "its painting takes less than the bound's room under ThreadSanitizer";
#endif
    QTemporaryDir dir;
    const QString file = dir.filePath("Kestrin.hlp");
    // Sixty diagonal strokes 16384 px tall, 2 px apart, where the letter spacing takes back
    // all but 2 px of DejaVu Sans's advance (1233/2048 em): each is filled as an outline whose
    // edges cross the whole window, 15 to 25 s of painting in all.
    const double advance = 1233.0 * 16384 / 2048;
    writeBytes(file, pageWithBody(QStringLiteral("<p style=\"white-space:nowrap; text-indent:-712px; "
                                                 "font-family:'DejaVu Sans'; font-size:16384px; letter-spacing:-%1px\">")
                                      .arg(advance - 2)
                                      .toUtf8() +
                                  QString(60, QChar(0x2572)).toUtf8() + "</p>"));
    ViewerRun viewer(file);
    ASSERT_EQ(viewer.ask("contents"), "page contents");
    EXPECT_LT(viewer.cpuAtAnswerMs(), kBoundMs);
    EXPECT_TRUE(viewer.endsWith(helpviewer::kExitBusy));
}

// A long page that Qt would lay out a piece at a time as its event loop runs is laid out to its
// end before the answer: the viewer then rests.
TEST(HelpViewerProgram, AnAnsweredPageLeavesItResting)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Kestrin.hlp");
    // About half a second of layout, nearly all of it past the first screen.
    writeBytes(file, pageWithBody("<pre>" + (QByteArray(80, '\t') + "x\n").repeated(6000) + "</pre>"));
    ViewerRun viewer(file);
    ASSERT_EQ(viewer.ask("contents"), "page contents");
    viewer.expectIdleAfterTheAnswer();
}

// Between requests, the end of its input ends the viewer at once, normally: not the moment
// later at which a viewer whose window thread runs nothing is taken for stuck.
TEST(HelpViewerProgram, EndsAsItsInputClosesBetweenRequests)
{
    ViewerRun viewer(helpPath(kHelpFiles[0]));
    ASSERT_EQ(viewer.ask("contents"), "page contents");
    EXPECT_TRUE(viewer.endsWithItsInput());
}

// The data size a process may hold, as its limits show it: 0 when unlimited, -1 unread.
[[maybe_unused]] qint64 dataLimitOf(qint64 pid)  // the sanitizer builds skip its tests
{
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!limits.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : limits.readAll().split('\n'))
        if (line.startsWith("Max data size"))
            return line.mid(26).simplified().split(' ').first().toLongLong();
    return -1;
}

// The viewer bounds its own memory (not in the sanitizer builds, which need the address space).
TEST(HelpViewerProgram, BoundsItsMemory)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need the address space";
#else
    const helptest::GameClockHeldStill gameClock;
    const QString file = helpPath(kHelpFiles[0]);
    EXPECT_TRUE(platform::WinHelp(nullptr, file, platform::HELP_TAB, 0));
    ASSERT_TRUE(answered());
    const qint64 limit = dataLimitOf(platform::helpState().pid);
    EXPECT_GE(limit, 2 * kViewerMemoryMb * 1024 * 1024);
    EXPECT_LE(limit, 1024LL * 1024 * 1024);
    platform::WinHelp(nullptr, file, platform::HELP_QUIT, 0);
#endif
}

// A memory limit the viewer inherits above its own bound is lowered to it; one at or below it
// is kept.
TEST(HelpViewerProgram, TakesTheLowerOfItsOwnAndAnInheritedMemoryLimit)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need the address space";
#else
    constexpr qint64 kMiB = 1024 * 1024;
    constexpr qint64 kOwn = 512 * kMiB;
    rlimit ours{};
    ASSERT_EQ(getrlimit(RLIMIT_DATA, &ours), 0);
    if (ours.rlim_max != RLIM_INFINITY)
        GTEST_SKIP() << "the data size has a hard limit here";
    struct Case {
        const char* name;
        rlim_t inherited;
        qint64 limit;  // the viewer's, as its limits show it
    };
    const Case cases[] = {
        {"unlimited", RLIM_INFINITY, kOwn},
        {"2 GiB", rlim_t(2048 * kMiB), kOwn},
        {"its own", rlim_t(kOwn), kOwn},
        {"256 MiB", rlim_t(256 * kMiB), 256 * kMiB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess viewer;
        viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const rlimit inherited{c.inherited, RLIM_INFINITY};
        viewer.setChildProcessModifier([inherited] { setrlimit(RLIMIT_DATA, &inherited); });
        viewer.start(QString::fromUtf8(TIVONA_BIN) + "/TivonaHelp", {helpPath(kHelpFiles[0])});
        viewer.write("contents\n");
        // Its answer comes after it has set its limit, the first thing it does.
        QByteArray answer;
        while (!answer.endsWith('\n') && viewer.waitForReadyRead(kAnswerMs))
            answer += viewer.readAllStandardOutput();
        EXPECT_EQ(answer, "page contents\n");
        EXPECT_EQ(dataLimitOf(viewer.processId()), c.limit);
        viewer.closeWriteChannel();
        ASSERT_TRUE(viewer.waitForFinished(kAnswerMs));
        EXPECT_EQ(viewer.exitCode(), 0);
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(AllGames, HelpFileTest, ::testing::ValuesIn(kHelpFiles),
                         [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.game); });

} // namespace
