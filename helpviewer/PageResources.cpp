#include "helpviewer/PageResources.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QTextDocument>

namespace helpviewer {

namespace {

// Everything a page needs, all together: a few times the size of one file.
constexpr qint64 kPageBytes = 4 * kMaxHelpFileSize;
// The pixels of all a page's pictures: a few full screens (64 MB decoded).
constexpr qint64 kPagePixels = 4096 * 4096;

// Pictures that are only pixels: no format that can name another file to read.
bool isPictureFormat(const QByteArray& format)
{
    for (const char* known : {"png", "jpeg", "gif", "bmp"})
        if (format == known)
            return true;
    return false;
}

} // namespace

void PageResources::clear()
{
    m_loaded.clear();
    m_bytesLeft = kPageBytes;
    m_pixelsLeft = kPagePixels;
    m_refusal.reset();
}

QVariant PageResources::load(int type, const QUrl& url)
{
    if (const auto it = m_loaded.constFind(url); it != m_loaded.cend())
        return *it;
    QVariant resource = read(type, url);
    if (!resource.isValid()) {
        // Stand-ins of the kind Qt takes without looking further.
        if (type == QTextDocument::ImageResource) {
            QPixmap none(1, 1);
            none.fill(Qt::transparent);
            resource = none;
        } else {
            resource = QString();
        }
    }
    m_loaded.insert(url, resource);
    return resource;
}

QVariant PageResources::read(int type, const QUrl& url)
{
    const auto refuse = [this](HelpPage message) {
        if (!m_refusal)
            m_refusal = std::move(message);
        return QVariant();
    };
    // Only files of this computer: no other scheme is loaded.
    if (!url.isLocalFile())
        return refuse(cannotOpenMessage(addressName(url)));
    const QString file = url.toLocalFile();
    QByteArray bytes;
    if (auto refused = readHelpFile(file, qMin(kMaxHelpFileSize, m_bytesLeft), bytes))
        return refuse(std::move(*refused));
    m_bytesLeft -= bytes.size();

    if (type == QTextDocument::StyleSheetResource) {
        if (std::optional<QString> css = helpText(bytes))
            return *css;
    } else if (type == QTextDocument::ImageResource) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // The size the picture says it has, before any pixel is decoded.
        const QSize size = reader.size();
        if (isPictureFormat(reader.format()) && !size.isEmpty() &&
            qint64(size.width()) * size.height() <= m_pixelsLeft) {
            const QImage image = reader.read();
            if (!image.isNull() && image.size() == size) {
                m_pixelsLeft -= qint64(size.width()) * size.height();
                return QPixmap::fromImage(image);
            }
        }
    }
    return refuse(notAPageMessage(file));
}

} // namespace helpviewer
