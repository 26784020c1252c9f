#include "helpviewer/HelpBrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <utility>
#include <vector>

namespace helpviewer {

namespace {

// The pictures a page shows inline; they load when the page is laid out.
QList<QUrl> picturesOf(const QTextDocument& doc)
{
    QList<QUrl> names;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat f = it.fragment().charFormat(); f.isImageFormat())
                names += QUrl(f.toImageFormat().name());
    return names;
}

// How deep tables lie inside one another in doc: 0 for none. Walked without calls inside
// calls, however deep they lie.
int tableNesting(const QTextDocument& doc)
{
    int deepest = 0;
    std::vector<std::pair<const QTextFrame*, int>> frames = {{doc.rootFrame(), 0}};
    while (!frames.empty()) {
        auto [frame, depth] = frames.back();
        frames.pop_back();
        if (qobject_cast<const QTextTable*>(frame))
            deepest = qMax(deepest, ++depth);
        for (const QTextFrame* child : frame->childFrames())
            frames.emplace_back(child, depth);
    }
    return deepest;
}

} // namespace

HelpBrowser::HelpBrowser()
{
    // Qt lays out a table whole at once: a scroll bar that came with a long one would narrow
    // the page and have it all laid out again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setOpenExternalLinks(false);
    setOpenLinks(false);
    // A link is followed only to a file of this computer, a place in this page included.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isLocalFile())
            setSource(url);
    });
}

void HelpBrowser::open(const QUrl& page)
{
    if (source().adjusted(QUrl::RemoveFragment) == page)
        reload();
    else
        setSource(page);
}

void HelpBrowser::layOutWhole()
{
    // Qt lays out a long page a piece at a time as the event loop runs; this does the rest now.
    document()->documentLayout()->documentSize();
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType)
{
    // A help page is HTML whatever its name ends with.
    QTextBrowser::doSetSource(name, QTextDocument::HtmlResource);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::HtmlResource)
        return page(name);
    return m_resources.load(type, name);
}

QString HelpBrowser::page(const QUrl& url)
{
    HelpPage page = url.isLocalFile() ? loadHelpPage(url.toLocalFile()) : cannotOpenMessage(addressName(url));
    m_resources.clear();
    if (page.isPage) {
        // Everything the page needs is read before it shows, so that a file unfit to show
        // gives the message now rather than a hole in the page; the page then takes what
        // was read here. Style sheets and backgrounds load as the page is read in.
        QTextDocument check(this);
        check.setBaseUrl(url.adjusted(QUrl::RemoveFilename | QUrl::RemoveQuery | QUrl::RemoveFragment));
        check.setHtml(page.html);
        std::optional<HelpPage> refusal;
        if (tableNesting(check) > kMaxTableNesting) {
            refusal = notAPageMessage(url.toLocalFile());
        } else {
            for (const QUrl& picture : picturesOf(check))
                check.resource(QTextDocument::ImageResource, picture);
            refusal = m_resources.refusal();
        }
        if (refusal) {
            page = *refusal;
            m_resources.clear();
        }
    }
    m_page = page.isPage;
    return page.html;
}

} // namespace helpviewer
