/*
 * Loads the built-in art images through a process-wide cache and makes copies of an image with one
 * colour made transparent.
 */
#include "Picture.h"

#include <QHash>

namespace art {
void initResources();
}

namespace platform {

Picture Picture::load(const QString& resource, const QString& name)
{
    art::initResources();
    // Keyed by resource only, so every name given to a resource shares one image; a missing file
    // is cached too, as a null image.
    static QHash<QString, QImage> cache;
    auto it = cache.find(resource);
    if (it == cache.end()) {
        QImage img(QStringLiteral(":/art/%1.png").arg(resource));
        it = cache.insert(resource, img);
    }
    return Picture(*it, name.isEmpty() ? resource : name);
}

QImage Picture::masked(QRgb maskColor) const
{
    if (m_image.isNull())
        return {};
    QImage out = m_image.convertToFormat(QImage::Format_ARGB32);
    // Alpha is left out of the comparison, and each matching pixel becomes 0, fully transparent
    // black.
    const QRgb key = maskColor & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    return out;
}

} // namespace platform
