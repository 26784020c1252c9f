/*
 * Paints the shared widgets and window backgrounds. Shapes are drawn antialiased onto transparent
 * layers, then onMask or compose flattens them to opaque pixels, with anything below the alpha
 * threshold becoming exactly the mask colour. Every button goes through one drawButton, which
 * paints the body and hands a content callback the inner rectangle and ink colour. Textures are
 * generated pixel by pixel from a repeatable hash noise. Window backgrounds pass through
 * cutTitleTab and roundOuterCorners last, so nothing painted earlier can land in the tab or the
 * corners, and avoidMask keeps drawn pixels off the mask colour.
 */
#include "Kit.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {

namespace {

// Repeatable per-pixel noise (0..255) so the pictures come out the same on every build.
int noise(int x, int y, std::uint32_t seed)
{
    // Unsigned arithmetic wraps modulo 2^32. Coordinates and seed are multiplied and summed, then
    // high bits are folded down and only the low byte is kept, so the same (x, y, seed) always
    // gives the same value.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return int(h & 0xFF);
}

// Rounds to the nearest integer, then clamps to 0..255: 263.6 becomes 255 and -0.4 becomes 0.
int clamp255(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

// A drawn pixel must never hit the mask colour by chance, or it would turn transparent.
QRgb avoidMask(QRgb c, QRgb mask)
{
    // Only RGB is compared, not alpha. On a match, blue moves one step (down, or up to 1 when it
    // is 0): with the mask at (0,0,255), that exact pixel becomes (0,0,254).
    if ((c & 0xFFFFFF) != (mask & 0xFFFFFF))
        return c;
    const int b = qBlue(c);
    return qRgb(qRed(c), qGreen(c), b > 0 ? b - 1 : 1);
}

// One 5 x 7 character. Each row's low five bits are its columns, with bit 4 the leftmost, because
// drawDotMatrix shifts by 4 minus the column.
struct Glyph {
    char ch;
    unsigned char rows[7];
};
const Glyph glyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'\'', {0x04, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {'$', {0x04, 0x0F, 0x14, 0x0E, 0x05, 0x1E, 0x04}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
    {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}},
    {'&', {0x0C, 0x12, 0x14, 0x08, 0x15, 0x12, 0x0D}},
    {'*', {0x00, 0x04, 0x15, 0x0E, 0x15, 0x04, 0x00}},
};

// Upper-cases the character, then searches the table linearly. Characters with no entry, including
// space and anything toLatin1 maps to 0, return nullptr and are drawn unlit.
const unsigned char* glyphRows(QChar c)
{
    const char ch = char(c.toUpper().toLatin1());
    for (const auto& g : glyphs)
        if (g.ch == ch)
            return g.rows;
    return nullptr; // blank
}

} // namespace

QFont font(int pixelSize, bool bold, bool serif)
{
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    // Clamped to at least 1 so a zero or negative size still gives a usable font.
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont fitFont(const QString& text, int w, int h, int maxPixel, bool bold, bool serif)
{
    // Tries sizes from maxPixel down to 7 and returns the first whose advance fits w and whose cap
    // height fits h. If none fits, or maxPixel is 6 or less, it returns 6 px even though that may
    // overflow.
    for (int px = maxPixel; px > 6; --px) {
        QFont f = font(px, bold, serif);
        QFontMetrics fm(f);
        if (fm.horizontalAdvance(text) <= w && fm.capHeight() <= h)
            return f;
    }
    return font(6, bold, serif);
}

QImage layer(int w, int h)
{
    // onMask and compose convert this premultiplied layer back to straight ARGB before reading
    // pixels.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage onMask(const QImage& layerIn, QColor mask, int threshold)
{
    // With straight ARGB, a kept pixel shows its full colour rather than one darkened by its
    // alpha.
    const QImage l = layerIn.convertToFormat(QImage::Format_ARGB32);
    QImage out(l.size(), QImage::Format_RGB32);
    const QRgb m = mask.rgb();
    for (int y = 0; y < l.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(l.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < l.width(); ++x)
            dst[x] = qAlpha(src[x]) >= threshold ? avoidMask(src[x] | 0xFF000000, m) : m;
    }
    return out;
}

void compose(QImage& dest, const QImage& layerIn, QPoint at, int threshold)
{
    const QImage l = layerIn.convertToFormat(QImage::Format_ARGB32);
    // Each pixel is clipped to dest's bounds, so a layer may reach past the picture or sit at a
    // negative offset. Pixels below threshold leave dest unchanged; the others overwrite it with
    // alpha forced to 255.
    for (int y = 0; y < l.height(); ++y) {
        const int dy = y + at.y();
        if (dy < 0 || dy >= dest.height())
            continue;
        const QRgb* src = reinterpret_cast<const QRgb*>(l.constScanLine(y));
        for (int x = 0; x < l.width(); ++x) {
            const int dx = x + at.x();
            if (dx >= 0 && dx < dest.width() && qAlpha(src[x]) >= threshold)
                dest.setPixel(dx, dy, src[x] | 0xFF000000);
        }
    }
}

QPainterPath roundedPath(QRectF r, qreal radius)
{
    QPainterPath path;
    // The radius is kept between 0 and half the smaller side. A 20 x 8 rect with radius 10 gets 4,
    // and negative results such as rad - 1.5 on small buttons become 0.
    radius = std::max<qreal>(0, std::min({radius, r.width() / 2, r.height() / 2}));
    path.addRoundedRect(r, radius, radius);
    return path;
}

QColor labelColor(QColor face)
{
    // Integer luma with per-mille weights. A face of (200,200,200) gives 200 > 150, so near-black
    // ink; (0,100,0) gives 58, so white.
    const int lum = (face.red() * 299 + face.green() * 587 + face.blue() * 114) / 1000;
    return lum > 150 ? QColor(28, 28, 34) : QColor(255, 255, 255);
}

namespace {

using ContentPainter = std::function<void(QPainter&, QRect, QColor)>;

// Draws every button variant in order: dark outline, body gradient, gloss or pressed shadow,
// optional focus ring, then the content callback. It finishes with onMask, so the corners outside
// the rounded outline come out in the mask colour. Any state other than Pressed or Focus draws as
// normal.
QImage drawButton(int w, int h, const ContentPainter& content, QColor face, int state, QColor mask)
{
    QImage l = layer(w, h);
    QPainter p(&l);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool pressed = state == Pressed;
    const bool focus = state == Focus;
    // Corner radius is 30% of the smaller side, kept within 3..10: 24 px high gives 7.2, and 60
    // gives 10.
    const qreal rad = std::clamp(std::min(w, h) * 0.3, 3.0, 10.0);
    const QRectF outer(0, 0, w, h);
    const QRectF inner = outer.adjusted(1, 1, -1, -1);
    const QColor body = focus ? face.lighter(108) : face;

    // The whole outer shape in a much darker shade; once the inner shape is painted 1 px inside
    // it, only a 1 px border remains.
    p.fillPath(roundedPath(outer, rad), face.darker(330));

    QLinearGradient g(0, inner.top(), 0, inner.bottom());
    // The sharp step between 0.48 and 0.52 splits the body into a lit upper half and a darker
    // lower half. The pressed gradient runs the other way, darkest at the top.
    if (!pressed) {
        g.setColorAt(0, body.lighter(150));
        g.setColorAt(0.48, body);
        g.setColorAt(0.52, body.darker(112));
        g.setColorAt(1, body.darker(140));
    } else {
        g.setColorAt(0, face.darker(175));
        g.setColorAt(0.5, face.darker(135));
        g.setColorAt(1, face.darker(115));
    }
    // One pixel less of radius keeps the inner outline parallel to the 1 px inset outer one.
    p.fillPath(roundedPath(inner, rad - 1), g);

    if (!pressed) {
        // The gloss: a soft white band over the upper half.
        const QRectF gl(inner.left() + 1.5, inner.top() + 0.5, inner.width() - 3, inner.height() * 0.46);
        QLinearGradient gg(0, gl.top(), 0, gl.bottom());
        gg.setColorAt(0, QColor(255, 255, 255, 175));
        gg.setColorAt(1, QColor(255, 255, 255, 35));
        p.fillPath(roundedPath(gl, rad - 1.5), gg);
        // Bottom reflected light.
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.drawLine(QPointF(inner.left() + rad, inner.bottom() - 1.5), QPointF(inner.right() - rad, inner.bottom() - 1.5));
    } else {
        // Pushed in: shadow along the upper inside edge.
        QLinearGradient sg(0, inner.top(), 0, inner.top() + std::min(6.0, inner.height() / 3));
        sg.setColorAt(0, QColor(0, 0, 0, 120));
        sg.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillPath(roundedPath(inner, rad - 1), sg);
    }

    if (focus) {
        const qreal pw = std::min(w, h) >= 24 ? 2.0 : 1.2;
        // Gold ring, or white on a gold face.
        const bool goldFace = face.hslHue() >= 30 && face.hslHue() <= 65 && face.hslSaturation() > 80;
        p.setPen(QPen(goldFace ? QColor(255, 255, 255) : QColor(255, 214, 60), pw));
        p.setBrush(Qt::NoBrush);
        // Inset by 1 plus half the pen width, so the stroke sits inside the dark border instead of
        // covering it.
        const qreal in = 1 + pw / 2;
        p.drawPath(roundedPath(outer.adjusted(in, in, -in, -in), rad - in));
    }

    // Insets the content 3 px at the sides and 2 px at top and bottom. When pressed, the content
    // shifts 1 px right and down so it moves with the pushed face.
    QRect cr = QRect(0, 0, w, h).adjusted(3, 2, -3, -2);
    if (pressed)
        cr.translate(1, 1);
    const QColor ink = pressed ? labelColor(face).darker(115) : labelColor(face);
    content(p, cr, ink);
    p.end();
    // Default threshold 128: the soft antialiased rim becomes either face colour or mask, with no
    // blended fringe.
    return onMask(l, mask);
}

} // namespace

QImage button(int w, int h, const QString& label, QColor face, int state, QColor mask)
{
    return drawButton(
        w, h,
        [&](QPainter& p, QRect cr, QColor ink) {
            // The width limit is the content width less 2, the cap height is at most 62% of the
            // content height, and the starting size is 58% of the button height but never under 8.
            // For h 24: cap at most 12 and maxPixel 13.
            const QFont f = fitFont(label, cr.width() - 2, int(cr.height() * 0.62), std::max(8, int(h * 0.58)));
            // Centre the capitals, not the font box, so labels sit in the middle of the face.
            const QFontMetricsF fm(f);
            // The baseline sits at the content centre plus half the cap height, rounded to whole
            // pixels. With top 2, height 20 and cap 9 that is round(16.5) = 17.
            const QPointF base(cr.left() + (cr.width() - fm.horizontalAdvance(label)) / 2.0,
                               std::round(cr.top() + (cr.height() + fm.capHeight()) / 2.0));
            // Light ink gets a dark shadow one pixel down and right. Dark ink gets a light
            // highlight one pixel straight down.
            const bool lightInk = ink.lightness() > 128;
            p.setFont(f);
            p.setPen(lightInk ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 130));
            p.drawText(base + QPointF(lightInk ? 1 : 0, 1), label);
            p.setPen(ink);
            p.drawText(base, label);
        },
        face, state, mask);
}

QImage button(int w, int h, const IconPainter& icon, QColor face, int state, QColor mask)
{
    return drawButton(
        w, h,
        [&](QPainter& p, QRect cr, QColor ink) {
            // save/restore keep the icon callback's pen, brush and transform changes out of the
            // shared painter. Round caps and a brush set to the ink let icons use lines or filled
            // shapes directly.
            p.save();
            p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(ink);
            icon(p, cr);
            p.restore();
        },
        face, state, mask);
}

void drawShadowText(QPainter& p, QRect r, int flags, const QString& text, const QFont& f, QColor ink,
                    QColor shadow, int offset)
{
    // Shadow first at the offset, then the ink on top with the same rectangle and flags.
    p.save();
    p.setFont(f);
    p.setPen(shadow);
    p.drawText(r.translated(offset, offset), flags, text);
    p.setPen(ink);
    p.drawText(r, flags, text);
    p.restore();
}

void drawEngravedText(QPainter& p, QRect r, int flags, const QString& text, const QFont& f, QColor ink)
{
    // A near-white copy one pixel lower goes under the ink, so only its lower edge stays visible.
    p.save();
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(r.translated(0, 1), flags, text);
    p.setPen(ink);
    p.drawText(r, flags, text);
    p.restore();
}

void drawGoldTitle(QPainter& p, QRect r, int flags, const QString& text, const QFont& f)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFontMetrics fm(f);
    // The text becomes a path so it can be outlined and gradient-filled. The path starts at the
    // bounding rect's left edge, at its top plus the ascent, which is the baseline the flags lay
    // out.
    const QRect br = fm.boundingRect(r, flags, text);
    QPainterPath path;
    path.addText(QPointF(br.left(), br.top() + fm.ascent()), f, text);
    // Drop shadow, dark outline, then a gold gradient face with a light upper half.
    p.fillPath(path.translated(2, 3), QColor(0, 0, 0, 120));
    // The outline width is the pixel size divided by 9, at least 2: 36 px gives 4. A font sized in
    // points reports pixelSize -1 and also gets 2.
    p.setPen(QPen(QColor(60, 30, 5), std::max(2.0, f.pixelSize() / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // The gradient spans the cap height, from the top of the capitals to the baseline, so the
    // light and dark split falls mid-letter wherever r lies.
    QLinearGradient g(0, br.top() + fm.ascent() - fm.capHeight(), 0, br.top() + fm.ascent());
    g.setColorAt(0, QColor(255, 248, 200));
    g.setColorAt(0.45, QColor(250, 210, 90));
    g.setColorAt(0.55, QColor(215, 150, 30));
    g.setColorAt(1, QColor(250, 200, 80));
    p.fillPath(path, g);
    p.restore();
}

void drawDotMatrix(QPainter& p, QRect r, const QString& textIn)
{
    const QString text = textIn.toUpper();
    // Columns of the text: each letter 5 dots and a gap, a blank only 3.
    std::vector<std::pair<int, int>> colMap; // (letter, column within its glyph, -1 for a gap)
    // Each character adds a gap column before it (except the first), then its own columns. For "AB
    // C": 5 + 1 + 5 + 1 + 2 + 1 + 5 = 20 columns.
    for (int i = 0; i < int(text.size()); ++i) {
        const int width = text[i] == QLatin1Char(' ') ? 2 : 5;
        if (i > 0)
            colMap.emplace_back(i, -1);
        for (int c = 0; c < width; ++c)
            colMap.emplace_back(i, c);
    }
    const int textCols = int(colMap.size());
    // Dot pitch: as tall as the strip allows; long texts get narrower columns (tall, thin
    // letters as on a real sign) before the whole grid shrinks.
    int py = std::max(1, r.height() / 7);
    int px = py;
    while (px > 1 && textCols * px > r.width())
        --px;
    if (px < 2)
        py = std::max(1, std::min(py, 2));
    // The grid fills the whole rect. Leftover pixels are split as margins, and adding 1 before
    // halving gives an odd leftover row's pixel to the top.
    const int cols = r.width() / px;
    const int rows = r.height() / py;
    const int ox = r.left() + (r.width() - cols * px) / 2;
    const int oy = r.top() + (r.height() - rows * py + 1) / 2;
    // startCol or startRow goes negative when the text is wider than the grid or the grid is under
    // 7 rows. The range test below then crops the text on both sides.
    const int startCol = (cols - textCols) / 2;
    const int startRow = (rows - 7) / 2;
    // Dots are one pixel smaller than the pitch, leaving a dark 1 px gap between them. At pitch 1
    // the dot fills the whole cell.
    const int dw = px >= 2 ? px - 1 : 1;
    const int dh = py >= 2 ? py - 1 : 1;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, QColor(0, 0, 0));
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            bool lit = false;
            const int tc = col - startCol;
            const int tr = row - startRow;
            // Gap columns (second == -1) and rows outside the 7 glyph rows stay unlit.
            if (tc >= 0 && tc < textCols && tr >= 0 && tr < 7 && colMap[tc].second >= 0) {
                if (const unsigned char* g = glyphRows(text[colMap[tc].first]))
                    lit = (g[tr] >> (4 - colMap[tc].second)) & 1;
            }
            const QRect d(ox + col * px, oy + row * py, dw, dh);
            if (lit) {
                p.fillRect(d, QColor(60, 235, 70));
                // The one-pixel highlight appears only on dots at least 2 x 2.
                if (dw >= 2 && dh >= 2)
                    p.fillRect(QRect(d.topLeft(), QSize(1, 1)), QColor(190, 255, 180));
            } else {
                // Unlit dots are faint green, so the whole grid shows even where there is no text.
                p.fillRect(d, QColor(0, 38, 6));
            }
        }
    }
    p.restore();
}

QImage dotMatrixCaption(int w, int h, const QString& text)
{
    // Starts black, and drawDotMatrix fills the whole rect again before drawing the dots.
    QImage img = canvas(w, h, Qt::black);
    QPainter p(&img);
    drawDotMatrix(p, img.rect(), text);
    return img;
}

QImage ledDigit(int w, int h, int digit, QColor lit)
{
    static const unsigned char segs[10] = {
        0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, // bits a..g
    };
    unsigned char on = 0;
    // Bit i of on lights seg[i]. Those polygons run top, upper right, lower right, bottom, lower
    // left, upper left, middle, so -1 sets only bit 6, the middle bar. Other values leave every
    // segment unlit.
    if (digit >= 0 && digit <= 9)
        on = segs[digit];
    else if (digit == -1)
        on = 0x40;

    QImage img = canvas(w, h, QColor(18, 6, 6));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Panel: slightly lighter towards the middle, dark bezel.
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(30, 10, 10));
    bg.setColorAt(0.5, QColor(22, 6, 6));
    bg.setColorAt(1, QColor(12, 3, 3));
    p.fillRect(img.rect(), bg);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));

    // Segment thickness is 17% of the width, at least 2 (w 20 gives 3.4). Margins are 20% of the
    // width and 10% of the height.
    const qreal t = std::max(2.0, w * 0.17);
    const qreal mx = w * 0.2, my = h * 0.1;
    const qreal x0 = mx + t / 2, x1 = w - mx - t / 2 + 0.5;
    const qreal y0 = my + t / 2, y1 = h / 2.0, y2 = h - my - t / 2;
    const qreal gap = 0.5;
    const qreal skew = 0.07;
    // Shifts x by the distance from the vertical centre times 0.07, leaning the digit right at the
    // top. With h 40, a point at y 0 moves 1.4 px right.
    auto P = [&](qreal x, qreal y) { return QPointF(x - (y - h / 2.0) * skew, y); };
    // A hexagon with pointed ends. gap trims 0.5 px from each end so neighbouring segments do not
    // touch at the corners.
    auto hseg = [&](qreal y) {
        const qreal a = x0 + gap, b = x1 - gap;
        return QPolygonF({P(a, y), P(a + t / 2, y - t / 2), P(b - t / 2, y - t / 2), P(b, y), P(b - t / 2, y + t / 2),
                          P(a + t / 2, y + t / 2)});
    };
    auto vseg = [&](qreal x, qreal ya, qreal yb) {
        const qreal a = ya + gap, b = yb - gap;
        return QPolygonF({P(x, a), P(x + t / 2, a + t / 2), P(x + t / 2, b - t / 2), P(x, b), P(x - t / 2, b - t / 2),
                          P(x - t / 2, a + t / 2)});
    };
    const QPolygonF seg[7] = {hseg(y0), vseg(x1, y0, y1), vseg(x1, y1, y2), hseg(y2),
                              vseg(x0, y1, y2), vseg(x0, y0, y1), hseg(y1)};
    // The unlit shade is a dim version of lit, with red at least 40. The default (255,48,32) gives
    // (51,11,9).
    const QColor off(std::max(40, lit.red() / 5), lit.green() / 9 + 6, lit.blue() / 9 + 6);
    // Three passes: unlit segments first, then lit ones with a 2 px translucent glow pen, so the
    // glow lies over unlit neighbours rather than under them. Finally a 45% copy of each lit
    // segment, scaled toward its centre, is drawn lighter.
    for (int i = 0; i < 7; ++i) {
        if (on & (1 << i))
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(off);
        p.drawPolygon(seg[i]);
    }
    for (int i = 0; i < 7; ++i) {
        if (!(on & (1 << i)))
            continue;
        QColor glow = lit;
        glow.setAlpha(70);
        p.setPen(QPen(glow, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(lit);
        p.drawPolygon(seg[i]);
        // Leaves the pen off for the hot-centre pass below, which sets only the brush.
        p.setPen(Qt::NoPen);
    }
    // Hot centres of the lit segments.
    for (int i = 0; i < 7; ++i) {
        if (!(on & (1 << i)))
            continue;
        const QPointF c = seg[i].boundingRect().center();
        QPolygonF s = seg[i];
        for (auto& pt : s)
            pt = c + (pt - c) * 0.45;
        p.setBrush(lit.lighter(140));
        p.drawPolygon(s);
    }
    return img;
}

void feltFill(QPainter& p, QRect r, QColor base)
{
    // An empty rect returns before a zero-sized image is built. Otherwise the patch is rendered
    // off-screen pixel by pixel and drawn at r's corner.
    if (r.isEmpty())
        return;
    QImage img(r.size(), QImage::Format_RGB32);
    const double cx = r.width() / 2.0, cy = r.height() / 2.0;
    const double rr = std::hypot(cx, cy);
    for (int y = 0; y < r.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < r.width(); ++x) {
            // d is the distance from the centre over the half-diagonal, with vertical distance
            // stretched by 1.2. Light falls from 1.16 at the centre by 0.38 d²: in a square's
            // corner d is about 1.1 and light about 0.70.
            const double d = std::hypot(x - cx, (y - cy) * 1.2) / rr;
            const double light = 1.16 - 0.38 * d * d;
            // Fibres: fine grain plus a faint diagonal weave.
            const double n = (noise(x, y, 7) - 128) / 128.0 * 5.0 + ((x + y) % 3 == 0 ? 1.5 : 0) +
                             (noise(x / 3, y, 11) - 128) / 128.0 * 2.0;
            line[x] = qRgb(clamp255(base.red() * light + n * 0.5), clamp255(base.green() * light + n),
                           clamp255(base.blue() * light + n * 0.6));
        }
    }
    p.drawImage(r.topLeft(), img);
}

void brushedMetal(QPainter& p, QRect r, QColor base)
{
    if (r.isEmpty())
        return;
    QImage img(r.size(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Each row gets its own offset (±7) and sine phase, which produces horizontal streaks.
        // Along x a slow sine with a period of about 300 px adds ±3.
        const double row = (noise(0, y, 3) - 128) / 128.0 * 7.0;
        const double phase = noise(1, y, 5) / 40.0;
        // The sheen is a cosine of the relative row, peaking at +10 at 30% of the height and
        // falling to about -5.6 at the bottom.
        const double sheen = 10.0 * std::cos((double(y) / std::max(1, r.height()) - 0.3) * 3.1);
        for (int x = 0; x < r.width(); ++x) {
            const double v = row + 3.0 * std::sin(x * 0.021 + phase) + (noise(x, y, 9) - 128) / 128.0 * 2.5 + sheen;
            line[x] = qRgb(clamp255(base.red() + v), clamp255(base.green() + v), clamp255(base.blue() + v * 1.05));
        }
    }
    p.drawImage(r.topLeft(), img);
}

namespace {
QImage woodImage(QSize s, QColor base, bool vertical)
{
    QImage img(s, QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < s.width(); ++x) {
            // along and across swap with orientation, so the same code gives horizontal or
            // vertical grain.
            const int along = vertical ? y : x;
            const int across = vertical ? x : y;
            // Grain: stretched rings along the board with a slow wobble.
            const double wob = 3.0 * std::sin(along * 0.011 + across * 0.05) + 1.5 * std::sin(along * 0.043);
            // Rings are a sine across the board, bent by the wobble and shifted by coarse noise in
            // 40 x 2 blocks. v stays near 1 ± 0.10 ring, ± 0.04 fine grain, ± 0.06 streaks.
            const double ring = std::sin((across + wob) * 1.3 + noise(along / 40, across / 2, 21) / 90.0);
            const double v = 1.0 + 0.10 * ring + (noise(x, y, 17) - 128) / 128.0 * 0.04 +
                             (noise(along / 9, across, 19) - 128) / 128.0 * 0.06;
            line[x] = qRgb(clamp255(base.red() * v), clamp255(base.green() * v), clamp255(base.blue() * v));
        }
    }
    return img;
}
} // namespace

void woodFill(QPainter& p, QRect r, QColor base)
{
    // Grain runs along the longer side: a rect taller than wide gets vertical grain.
    if (!r.isEmpty())
        p.drawImage(r.topLeft(), woodImage(r.size(), base, r.height() > r.width()));
}

QRect feltRect(int w, int h, int tabHeight)
{
    // The rim is 13 px at the left, right and bottom, and the felt starts 11 px below the tab. For
    // 640 x 480 with tabHeight 20 the result is QRect(13, 31, 614, 436).
    const int rim = 13;
    return QRect(rim, tabHeight + 11, w - 2 * rim, h - tabHeight - 11 - rim);
}

void drawTabBead(QPainter& p, TitleTab tab)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 25, 5, 160), 3));
    // Runs along the tab's bottom edge from x 0 to tab.bottom, then up the slant to tab.top at y
    // -1, above the picture. The +1 offsets put the strokes just outside the tab. The 3 px dark
    // stroke frames the 1.2 px gold line drawn 0.2 px nearer the tab.
    p.drawPolyline(QPolygonF({QPointF(0, tab.height + 1.0), QPointF(tab.bottom + 1.0, tab.height + 1.0),
                              QPointF(tab.top + 1.0, -1)}));
    p.setPen(QPen(QColor(235, 195, 100), 1.2));
    p.drawPolyline(QPolygonF({QPointF(0, tab.height + 0.8), QPointF(tab.bottom + 0.8, tab.height + 0.8),
                              QPointF(tab.top + 0.8, -1)}));
    p.restore();
}

void cutTitleTab(QImage& back, TitleTab tab, QColor mask)
{
    // RGB32 is needed so each scanline can be read and written as QRgb.
    if (back.format() != QImage::Format_RGB32)
        back = back.convertToFormat(QImage::Format_RGB32);
    const QRgb m = mask.rgb();
    // Every pixel is moved off the mask before the tab is filled. Reversing the order would nudge
    // the tab itself off the exact mask colour.
    for (int y = 0; y < back.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(back.scanLine(y));
        for (int x = 0; x < back.width(); ++x)
            line[x] = avoidMask(line[x], m);
    }
    for (int y = 0; y < std::min(tab.height, back.height()); ++y) {
        // The row width interpolates from top to bottom. For top 200, bottom 160 and height 21,
        // row 10 has f 0.5 and width 180. It is clamped to the image width, rows past the image
        // are skipped, and a height of 1 uses top only.
        const double f = tab.height > 1 ? double(y) / (tab.height - 1) : 0.0;
        const int tw = std::clamp(int(std::lround(tab.top + (tab.bottom - tab.top) * f)), 0, back.width());
        QRgb* line = reinterpret_cast<QRgb*>(back.scanLine(y));
        std::fill(line, line + tw, m);
    }
}

QImage tableBackground(int w, int h, int tabTop, int tabBottom, int tabHeight, QColor mask,
                       const std::function<void(QPainter&)>& drawTable, int cornerRadius)
{
    QImage img(w, h, QImage::Format_RGB32);
    const QColor wood(104, 42, 22);
    const QRect felt = feltRect(w, h, tabHeight);
    {
        QPainter p(&img);
        // Rails: horizontal grain on top and bottom, vertical on the sides, mitred at the corners.
        p.drawImage(0, 0, woodImage(img.size(), wood, false));
        const QImage vert = woodImage(img.size(), wood, true);
        QPainterPath sides;
        sides.addPolygon(QPolygonF({QPointF(0, 0), QPointF(felt.left(), felt.top()), QPointF(felt.left(), felt.bottom() + 1),
                                    QPointF(0, h)}));
        sides.addPolygon(QPolygonF({QPointF(w, 0), QPointF(felt.right() + 1, felt.top()),
                                    QPointF(felt.right() + 1, felt.bottom() + 1), QPointF(w, h)}));
        p.setClipPath(sides);
        p.drawImage(0, 0, vert);
        p.setClipping(false);
        p.setRenderHint(QPainter::Antialiasing);

        // Varnish: light from above on the rails.
        QLinearGradient varnish(0, 0, 0, h);
        varnish.setColorAt(0, QColor(255, 230, 200, 40));
        varnish.setColorAt(0.5, QColor(255, 230, 200, 0));
        varnish.setColorAt(1, QColor(0, 0, 0, 50));
        p.fillRect(img.rect(), varnish);
        // Rounded rail profile: a soft highlight near the outer edge, darker towards the felt.
        for (int i = 1; i < 12; ++i) {
            const double t = i / 12.0;
            const int hi = int(40 * std::exp(-std::pow((t - 0.3) / 0.17, 2)));
            const int lo = int(80 * std::pow(std::max(0.0, (t - 0.55) / 0.45), 2));
            p.setPen(QPen(hi >= lo ? QColor(255, 225, 190, hi) : QColor(20, 5, 0, lo), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(i + 0.5, i + 0.5, w - 2 * i - 1, h - 2 * i - 1), std::max(1, 7 - i), std::max(1, 7 - i));
        }
        // Outer edge highlight and the shadowed inner slope of the rail.
        p.setPen(QPen(QColor(255, 200, 150, 90), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 6, 6);
        p.setPen(QPen(QColor(20, 5, 0, 120), 3));
        p.drawRoundedRect(QRectF(felt).adjusted(-4.5, -4.5, 4.5, 4.5), 13, 13);

        // The felt, with a gold bead around it and a soft shadow cast by the rail.
        const QPainterPath feltPath = roundedPath(QRectF(felt), 10);
        // The clip keeps feltFill's square corners and the inner shadow inside the rounded felt.
        // The shadow is 6 strokes with alpha falling from 70 to 15.
        p.setClipPath(feltPath);
        feltFill(p, felt);
        for (int i = 0; i < 6; ++i) {
            p.setPen(QPen(QColor(0, 0, 0, 70 - i * 11), 1));
            p.drawPath(roundedPath(QRectF(felt).adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5), 10 - i));
        }
        p.setClipping(false);
        QLinearGradient gold(0, felt.top(), 0, felt.bottom());
        gold.setColorAt(0, QColor(250, 220, 130));
        gold.setColorAt(0.5, QColor(200, 150, 50));
        gold.setColorAt(1, QColor(150, 100, 30));
        p.setPen(QPen(QBrush(gold), 2));
        // Drawn with clipping off so the gold bead straddles the felt edge.
        p.drawPath(roundedPath(QRectF(felt).adjusted(-1, -1, 1, 1), 11));
        p.setPen(QPen(QColor(60, 30, 5, 200), 1));
        p.drawPath(roundedPath(QRectF(felt).adjusted(-2.5, -2.5, 2.5, 2.5), 12.5));

        drawTabBead(p, {tabTop, tabBottom, tabHeight});

        p.setRenderHint(QPainter::Antialiasing, false);
        // The callback runs between save and restore, so any state it changes does not reach later
        // steps.
        if (drawTable) {
            p.save();
            drawTable(p);
            p.restore();
        }
    }
    // The tab and corners are cut after all painting, drawTable included, so nothing can cover
    // them; cutTitleTab also moves drawTable's pixels off the mask.
    cutTitleTab(img, {tabTop, tabBottom, tabHeight}, mask);
    roundOuterCorners(img, cornerRadius, mask);
    return img;
}

void roundOuterCorners(QImage& img, int radius, QColor mask)
{
    const int w = img.width(), h = img.height();
    const QRgb m = mask.rgb();
    // The radius is clamped to half the smaller side. A pixel in the cr x cr square is masked when
    // its centre lies outside the circle centred at (cr, cr). With cr 6, pixel (0,0) is masked
    // (60.5 > 36) and (2,2) is kept (24.5 <= 36).
    const int cr = std::clamp(radius, 0, std::min(w, h) / 2);
    for (int y = 0; y < cr; ++y) {
        for (int x = 0; x < cr; ++x) {
            const double dx = cr - (x + 0.5), dy = cr - (y + 0.5);
            if (dx * dx + dy * dy <= cr * cr)
                continue;
            // Mirrors the test to the top-right, bottom-left and bottom-right corners and never
            // touches the top-left one.
            img.setPixel(w - 1 - x, y, m);
            img.setPixel(x, h - 1 - y, m);
            img.setPixel(w - 1 - x, h - 1 - y, m);
        }
    }
}

QImage dialogBackground(int w, int h, TitleTab tab, const std::function<void(QPainter&)>& drawPanel, QColor mask)
{
    QImage img(w, h, QImage::Format_RGB32);
    {
        QPainter p(&img);
        brushedMetal(p, img.rect(), QColor(214, 214, 210));
        p.setRenderHint(QPainter::Antialiasing);
        // Bevel: a dark outer line, light along the top and left inside it.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 190), 1));
        p.drawPath(roundedPath(QRectF(1.5, 1.5, w - 3, h - 3), 5));
        p.setPen(QPen(QColor(90, 92, 100), 1));
        p.drawPath(roundedPath(QRectF(0.5, 0.5, w - 1, h - 1), 6));
        drawTabBead(p, tab);
        p.setRenderHint(QPainter::Antialiasing, false);
        if (drawPanel) {
            p.save();
            drawPanel(p);
            p.restore();
        }
    }
    cutTitleTab(img, tab, mask);
    // Radius 6 matches the 6 px rounded outline drawn above.
    roundOuterCorners(img, 6, mask);
    return img;
}

void drawGroupFrame(QPainter& p, QRect r, const QString& title)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFont f = font(11, true);
    const int gapLeft = r.left() + 8;
    // The title gap starts 8 px in from the left and spans the title's advance plus 6. With an
    // empty title both ends are equal, so the two top segments meet and form one line.
    const int gapRight = title.isEmpty() ? gapLeft : gapLeft + QFontMetrics(f).horizontalAdvance(title) + 6;
    // Etched: a dark line with a light one beside it, broken at the top for the title.
    for (int k = 0; k < 2; ++k) {
        p.setPen(k == 0 ? QColor(132, 134, 142) : QColor(255, 255, 255, 220));
        const QRect e = r.translated(k, k);
        p.drawLine(e.left(), e.top(), gapLeft - 1, e.top());
        p.drawLine(gapRight, e.top(), e.right() - 1, e.top());
        p.drawLine(e.left(), e.top(), e.left(), e.bottom() - 1);
        p.drawLine(e.left(), e.bottom() - 1, e.right() - 1, e.bottom() - 1);
        p.drawLine(e.right() - 1, e.top(), e.right() - 1, e.bottom() - 1);
    }
    // The title box is centred on the top edge (top - 7, 14 high) and starts 3 px into the gap.
    if (!title.isEmpty())
        drawEngravedText(p, QRect(gapLeft + 3, r.top() - 7, gapRight - gapLeft, 14), Qt::AlignLeft | Qt::AlignVCenter, title, f,
                         QColor(40, 50, 110));
    p.restore();
}

} // namespace art
