#pragma once
// The viewer's window: a text browser that reads every page and everything a page needs
// (style sheets, pictures) through the help's checks, whether the page is the help file or
// one a link leads to. A page that is no help page, or that needs a file unfit to show,
// shows the short message naming that file instead; a link to anything but a local file is
// left alone.
#include "helpviewer/PageResources.h"

#include <QTextBrowser>

namespace helpviewer {

class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser();

    // Reads the page at url afresh and shows it, or the message about it.
    void open(const QUrl& page);
    // The last page read shows (not a message).
    bool showsPage() const { return m_page; }
    // Lays out what shows to its end, at the window's width.
    void layOutWhole();

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    QString page(const QUrl& url);

    PageResources m_resources;
    bool m_page = false;
};

} // namespace helpviewer
