#include "helpviewer/HelpViewer.h"

#include "helpviewer/HelpPage.h"

#include <QFileInfo>

namespace helpviewer {

HelpViewer::HelpViewer(QString helpFile) : m_file(std::move(helpFile))
{
    m_browser.setOpenExternalLinks(false);
}

bool HelpViewer::show(const QString& place)
{
    if (!m_page) {
        const HelpPage page = loadHelpPage(m_file);
        // The page's own links are anchors inside it: the viewer needs no source file.
        m_browser.setHtml(page.html);
        m_page = page.isPage;
        if (m_page) {
            m_browser.resize(560, 600);
            const QString title = m_browser.documentTitle();
            m_browser.setWindowTitle(title.isEmpty() ? QFileInfo(m_file).completeBaseName() : title);
        } else {
            m_browser.resize(420, 160);
            m_browser.setWindowTitle(QStringLiteral("Help"));
        }
    }
    if (m_page)
        m_browser.scrollToAnchor(place);
    m_browser.show();
    m_browser.raise();
    m_browser.activateWindow();
    return m_page;
}

} // namespace helpviewer
