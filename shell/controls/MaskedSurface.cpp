/*
 * Draws one picture with its mask-colour pixels cut away and shapes the widget to the pixels that
 * remain, so clicks on the cut-away parts pass to what lies below. Each change of picture or mask
 * colour runs updateShape, which takes the drawn image and region from a shared cache keyed by
 * image and colour, then repaints.
 */
#include "MaskedSurface.h"

#include "platform/Colors.h"
#include "platform/Geometry.h"

#include <QBitmap>
#include <QHash>
#include <QPainter>

namespace shell {

namespace {
struct Shape {
    QImage drawn;
    QRegion region;
};

// Pictures repeat a lot (52 faces, button states): compute each shape once.
const Shape& shapeFor(const platform::Picture& p, uint32_t mask)
{
    static QHash<QPair<qint64, uint32_t>, Shape> cache;
    // The key pairs the image's cache key with the mask colour, so one picture under two mask
    // colours gets two entries; nothing here removes an entry.
    const auto key = qMakePair(p.image().cacheKey(), mask);
    auto it = cache.find(key);
    if (it == cache.end()) {
        Shape s;
        s.drawn = p.masked(platform::toRgb(mask));
        s.region = QRegion(QBitmap::fromImage(s.drawn.createAlphaMask()));
        it = cache.insert(key, s);
    }
    return *it;
}
} // namespace

MaskedSurface::MaskedSurface(QWidget* container, const QString& name) : QWidget(container)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    updateShape();
}

void MaskedSurface::setMaskColor(uint32_t c)
{
    m_maskColor = c;
    updateShape();
}

void MaskedSurface::setMousePointer(int pointer)
{
    m_pointer = pointer;
    // Values other than 11, 99 and 0 are stored but leave the current cursor unchanged.
    if (pointer == 11)
        setCursor(Qt::WaitCursor);
    else if (pointer == 99 || pointer == 0)
        unsetCursor();
}

void MaskedSurface::showOnSurface(const platform::Picture& p)
{
    m_shown = p;
    // An empty picture leaves the control's size as it was.
    if (!p.isEmpty())
        platform::vbSetPixelSize(this, p.size());
    updateShape();
}

void MaskedSurface::updateShape()
{
    if (m_shown.isEmpty()) {
        // Nothing to show: wholly transparent, clicks go to what lies below.
        m_drawn = QImage();
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        clearMask();
    } else {
        const Shape& s = shapeFor(m_shown, m_maskColor);
        m_drawn = s.drawn;
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        setMask(s.region);
    }
    update();
}

void MaskedSurface::paintEvent(QPaintEvent*)
{
    if (m_drawn.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_drawn);
}

} // namespace shell
