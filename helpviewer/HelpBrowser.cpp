#include "helpviewer/HelpBrowser.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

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

// How deep tables lie inside one another in frame: 0 for none.
int tableNesting(const QTextFrame& frame)
{
    int deepest = 0;
    for (const QTextFrame* child : frame.childFrames())
        deepest = qMax(deepest, tableNesting(*child));
    return deepest + (qobject_cast<const QTextTable*>(&frame) ? 1 : 0);
}

// The paragraphs of a page as its layout costs them: each counted twice over for every table
// around it, as a table lays out what it holds again to find its columns' widths. Called
// only within kMaxTableNesting.
qint64 laidOutParagraphs(const QTextDocument& doc)
{
    qint64 all = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        qint64 weight = 1;
        for (QTextFrame* f = doc.frameAt(b.position()); f; f = f->parentFrame())
            if (qobject_cast<QTextTable*>(f))
                weight *= 2;
        all += weight;
    }
    return all;
}

} // namespace

HelpBrowser::HelpBrowser()
{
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
    m_resources.clear(page.styleBytesLeft);
    if (page.isPage) {
        // Everything the page needs is read before it shows, so that a file unfit to show
        // gives the message now rather than a hole in the page; the page then takes what
        // was read here. Style sheets and backgrounds load as the page is read in.
        QTextDocument check(this);
        check.setBaseUrl(url.adjusted(QUrl::RemoveFilename | QUrl::RemoveQuery | QUrl::RemoveFragment));
        check.setHtml(page.html);
        // Tables inside tables cost the layout more with every level: too deep, or holding
        // too much, and the page is not laid out at all.
        std::optional<HelpPage> refusal;
        if (tableNesting(*check.rootFrame()) > kMaxTableNesting
            || laidOutParagraphs(check) > kMaxLaidOutParagraphs) {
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
