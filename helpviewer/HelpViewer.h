#pragma once
// The help viewer's window: one help file, shown at a place the game asks for.
#include "helpviewer/HelpBrowser.h"

#include <QString>

namespace helpviewer {

class HelpViewer {
public:
    explicit HelpViewer(QString helpFile);

    // Shows the page at place ("contents" or "context-N") and brings the window to the front;
    // shows a short message instead while the file is no help page. True when the page shows.
    bool show(const QString& place);

    HelpBrowser& window() { return m_browser; }

private:
    QUrl m_page;
    HelpBrowser m_browser;
    bool m_shown = false;  // the page shows; a message is read again on the next request
};

} // namespace helpviewer
