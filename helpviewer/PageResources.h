#pragma once
// What a help page needs besides its own text: style sheets and pictures, read with the
// page's own checks. Each is a local regular file of at most the help file's size (opened
// without waiting, so a pipe or a device is refused at once); a style sheet is UTF-8 text,
// a picture a PNG, JPEG, GIF or BMP that decodes. All files of a page together stay within
// a byte budget and all its pictures within a pixel budget, so that no page can make the
// viewer wait on a file or take more memory than the bound on its work can stop in time:
// pictures decode to many times their size, quickly.
#include "helpviewer/HelpPage.h"

#include <QHash>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace helpviewer {

class PageResources {
public:
    PageResources() { clear(); }

    // For a new page: nothing loaded, the whole budget free.
    void clear();
    // The resource of a QTextDocument::ResourceType at url, each loaded once per page. A
    // refused one gives an empty stand-in, never nothing: given nothing, Qt would read the
    // file itself.
    QVariant load(int type, const QUrl& url);
    // The message about the first file refused since clear().
    const std::optional<HelpPage>& refusal() const { return m_refusal; }

private:
    QVariant read(int type, const QUrl& url);

    QHash<QUrl, QVariant> m_loaded;
    qint64 m_bytesLeft = 0;
    qint64 m_pixelsLeft = 0;
    std::optional<HelpPage> m_refusal;
};

} // namespace helpviewer
