// The help files beside the programs: each one an HTML page that the help viewer can open at
// its contents and, in the card games, at the topics of the options window and the card-back
// chooser.
#include "platform/Help.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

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

TEST_P(HelpFileTest, OpensInTheHelpViewerAtItsContextsWithItsTitle)
{
    const HelpCase& c = GetParam();
    const QString file = helpPath(c);
    const QList<unsigned> contexts = c.cardGame ? QList<unsigned>{2, 3} : QList<unsigned>{};

    EXPECT_TRUE(platform::WinHelp(nullptr, file, platform::HELP_TAB, 0));
    platform::HelpState s = platform::helpState();
    EXPECT_TRUE(s.open);
    EXPECT_EQ(s.file, file);
    EXPECT_TRUE(s.anchor.isEmpty());
    for (unsigned ctx : contexts) {
        EXPECT_TRUE(platform::WinHelp(nullptr, file, platform::HELP_CONTEXT, ctx));
        EXPECT_EQ(platform::helpState().anchor, QStringLiteral("context-%1").arg(ctx));
    }
    // The viewer read the page as HTML: its window carries the page's title.
    QTextDocument doc;
    doc.setHtml(readHelp(c));
    bool titled = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible())
            titled = titled || b->windowTitle() == doc.metaInformation(QTextDocument::DocumentTitle);
    EXPECT_TRUE(titled);

    platform::WinHelp(nullptr, file, platform::HELP_QUIT, 0);
    EXPECT_FALSE(platform::helpState().open);
}

INSTANTIATE_TEST_SUITE_P(AllGames, HelpFileTest, ::testing::ValuesIn(kHelpFiles),
                         [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.game); });

} // namespace
