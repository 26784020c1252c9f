// Reelwick's pictures: the slot machine cabinet, its reel symbols, result captions and buttons.
#include "Kit.h"
#include "SlotSymbols.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace {

// The cabinet is 440 by 350 pixels; background() makes its image at this size and drawCabinet
// fills the body gradient over the whole of it.
constexpr int kW = 440, kH = 350;
// The title strip: 321 pixels wide at the top, 291 at the bottom, 19 high.
constexpr art::TitleTab kTab{321, 291, 19};
// Mask colour handed to art::button for each of the three states of the Play and bet buttons.
const QColor kButtonMask = art::vb(0x00FFFF00);

// Where the window puts its pictures (pixels inside the background).
constexpr int kSlotX[3] = {56, 104, 152};
// Each slot picture is a 32-pixel square with its top at row 144, so it covers drum rows 144 to
// 175, inside the drum's rows 130 to 190.
constexpr int kSlotY = 144;
constexpr int kSymbol = 32;
// The reel drums behind the reel pictures: a symbol picture is a slice of its drum.
constexpr int kDrumTop = 130, kDrumBottom = 191;  // rows kDrumTop .. kDrumBottom - 1
// The drum painted on the cabinet reaches this far beyond each slot on either side. For the slot
// at x 56 it runs from 52 up to 93, 41 columns wide.
constexpr int kDrumMargin = 4;
const QRect kDigits(62, 40, 116, 30);    // behind the six score digits at 67 + 18 i, 44
const QRect kResult(48, 83, 144, 22);    // the result picture
const QRect kBetDigit(336, 73, 16, 22);  // the bet digit
const QRect kPlay(56, 208, 129, 40);

const QColor kGoldInk(250, 214, 110);

// ---- the reel drums ----

// Colour of a drum row: ivory at the middle, darkening towards the top and bottom where the
// drum curves away.
QColor drumColor(double y)
{
    // The drum shades by distance from its middle row. mid is 160.5 and half is 30.5. Adding 0.5
    // measures from the centre of pixel row y. Row 160 gives t = 0 and full ivory (252, 249, 238).
    // Row 130 gives t ≈ 0.984, t^2.6 ≈ 0.959 and v ≈ 0.405, so about (102, 100, 96) after
    // truncation. The min keeps v from going below 0.38.
    const double mid = (kDrumTop + kDrumBottom) / 2.0;
    const double half = (kDrumBottom - kDrumTop) / 2.0;
    const double t = std::min(1.0, std::abs(y + 0.5 - mid) / half);
    const double v = 1.0 - 0.62 * std::pow(t, 2.6);
    return QColor(int(252 * v), int(249 * v), int(238 * v));
}

// A 32 x 32 reel picture's background: the drum rows that lie behind the reel window.
QImage drumSlice()
{
    // A slot picture's rows sample drumColor at the cabinet rows it will cover. Its background
    // then matches the drum drawn around it in drawCabinet. The format has no alpha, so every
    // pixel is set here.
    QImage img(kSymbol, kSymbol, QImage::Format_RGB32);
    for (int y = 0; y < kSymbol; ++y) {
        const QRgb c = drumColor(kSlotY + y).rgb();
        for (int x = 0; x < kSymbol; ++x)
            img.setPixel(x, y, c);
    }
    return img;
}

// The four symbols are drawn by art/SlotSymbols.cpp.
using art::paintCherries;
using art::paintLemon;
using art::paintPlum;
using art::paintSeven;

using SymbolPainter = void (*)(QPainter&, QRectF);
// Entries 1 to 4 are used, in the order of symbolNames in the registration and of the pay table's
// rows. Seven pays 100, plum 50, lemon 25 and cherries 10.
const SymbolPainter kSymbols[5] = {nullptr, paintSeven, paintPlum, paintLemon, paintCherries};

QImage symbolPicture(int n)
{
    QImage img = drumSlice();
    QPainter p(&img);
    // The symbol is inset 1.5 pixels so it stays clear of the picture's edges.
    kSymbols[n](p, QRectF(1.5, 1.5, kSymbol - 3, kSymbol - 3));
    return img;
}

// The reel while it spins: the symbols race past as soft vertical smears of their colours.
QImage blankPicture()
{
    QImage img = drumSlice();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The clip stops the smears three columns short of each side, so the drum colour shows there
    // as it does in a still symbol picture.
    p.setClipRect(QRect(3, 0, kSymbol - 6, kSymbol));
    struct Smear { double x, y, rx, ry; QColor c; };
    const Smear smears[] = {
        {12, 2, 6, 13, QColor(220, 25, 40)},   {21, 6, 6, 14, QColor(40, 160, 60)},
        {16, 17, 7, 12, QColor(130, 40, 170)}, {10, 28, 5, 12, QColor(240, 200, 20)},
        {22, 29, 6, 11, QColor(220, 25, 40)},
    };
    for (const Smear& m : smears) {
        // save and restore undo each smear's translate and scale; without them the transforms
        // would compound from one smear to the next. The scale stretches a circle of radius rx,
        // and its gradient, into an ellipse rx by ry. The first smear becomes 12 wide and 26 tall.
        p.save();
        p.translate(m.x, m.y);
        p.scale(1.0, m.ry / m.rx);
        QRadialGradient g(QPointF(0, 0), m.rx);
        QColor a = m.c, b = m.c;
        a.setAlpha(150);
        b.setAlpha(0);
        g.setColorAt(0, a);
        g.setColorAt(0.55, QColor(m.c.red(), m.c.green(), m.c.blue(), 70));
        g.setColorAt(1, b);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), m.rx, m.rx);
        p.restore();
    }
    // Speed lines: the drum's seams flicking past.
    for (int y = 2; y < kSymbol; y += 4) {
        // Lines fall at rows 2, 6, 10 and so on up to 30. Rows 2, 10, 18 and 26 (y % 8 == 2) get
        // alpha 70, the rest 35. The half-pixel offset centres each 1-pixel line on its row.
        p.setPen(QPen(QColor(90, 80, 70, y % 8 == 2 ? 70 : 35), 1));
        p.drawLine(QPointF(4, y + 0.5), QPointF(kSymbol - 4, y + 0.5));
    }
    return img;
}

// ---- the cabinet ----

void chromeBezel(QPainter& p, QRectF r, qreal radius, qreal width)
{
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, QColor(252, 252, 255));
    g.setColorAt(0.35, QColor(175, 178, 188));
    g.setColorAt(0.5, QColor(120, 124, 136));
    g.setColorAt(0.65, QColor(180, 184, 194));
    g.setColorAt(1, QColor(238, 240, 246));
    // The layers are a dark outline, a white highlight one pixel in, then a dark line at the given
    // width. Callers fill the inside from width + 0.5, so that inner line stays visible as the
    // edge of the filling. The max stops the inner radius going below one.
    p.setPen(QPen(QColor(30, 20, 30), 1));
    p.setBrush(g);
    p.drawPath(art::roundedPath(r, radius));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(art::roundedPath(r.adjusted(1, 1, -1, -1), radius - 1));
    p.setPen(QPen(QColor(20, 10, 20), 1));
    p.drawPath(art::roundedPath(r.adjusted(width, width, -width, -width), std::max(1.0, radius - width)));
}

// A black window sunk into the cabinet, for digits and captions.
void displayWell(QPainter& p, QRectF r, qreal radius)
{
    // The faint light ring reaches one pixel further down than up, giving a lit lower lip. The
    // black fill starts one pixel outside r, so the whole of r lies in the dark.
    p.setPen(QPen(QColor(255, 230, 240, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(art::roundedPath(r.adjusted(-1.5, -1.5, 1.5, 2.5), radius + 1.5));
    p.setPen(QPen(QColor(10, 0, 8), 2));
    p.setBrush(QColor(6, 4, 6));
    p.drawPath(art::roundedPath(r.adjusted(-1, -1, 1, 1), radius));
}

void bulbs(QPainter& p, QPointF from, QPointF to, int count)
{
    for (int i = 0; i < count; ++i) {
        // The bulbs are spread evenly with both ends included. Seven from y 42 to 144 step by 17;
        // nine from x 256 to 394 step by 17.25. A count of one puts the bulb at from, and zero
        // draws nothing.
        const QPointF c = from + (to - from) * (count > 1 ? double(i) / (count - 1) : 0.0);
        QRadialGradient b(c, 4.2);
        b.setColorAt(0, QColor(255, 255, 225));
        b.setColorAt(0.45, QColor(255, 212, 90));
        b.setColorAt(0.8, QColor(230, 140, 10, 120));
        b.setColorAt(1, QColor(200, 100, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(b);
        p.drawEllipse(c, 4.2, 4.2);
    }
}

void goldText(QPainter& p, QRect r, int flags, const QString& text, int px, int spacing = 2)
{
    QFont f = art::font(px, true);
    // Letter spacing is always set, at 2 pixels unless the caller passes another value.
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    art::drawShadowText(p, r, flags, text, f, kGoldInk, QColor(0, 0, 0, 190), 1);
}

void drawCabinet(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Lacquered body: deep plum, lighter towards the middle, with a faint vertical sheen.
    QLinearGradient body(0, 0, 0, kH);
    body.setColorAt(0, QColor(112, 18, 66));
    body.setColorAt(0.55, QColor(78, 8, 50));
    body.setColorAt(1, QColor(38, 0, 28));
    p.fillRect(QRect(0, 0, kW, kH), body);
    QLinearGradient sheen(0, 0, kW, 0);
    sheen.setColorAt(0, QColor(0, 0, 0, 70));
    sheen.setColorAt(0.3, QColor(255, 255, 255, 14));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.75, QColor(255, 255, 255, 14));
    sheen.setColorAt(1, QColor(0, 0, 0, 70));
    // The horizontal sheen darkens both sides and adds faint light bands at 30% and 75% across. It
    // is drawn over the body gradient, so the two blend.
    p.fillRect(QRect(0, 0, kW, kH), sheen);
    // Chrome edge round the cabinet.
    p.setPen(QPen(QColor(210, 212, 220), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kW - 2, kH - 2));
    // The 2-pixel chrome line covers pixels 0 to 2. The dark line at 2.5 sits just inside it.
    p.setPen(QPen(QColor(20, 0, 14), 1));
    p.drawRect(QRectF(2.5, 2.5, kW - 5, kH - 5));

    // ---- the machine's face: score, result and reels behind chrome and glass.
    const QRectF face(30, 24, 182, 172);
    chromeBezel(p, face, 10, 3);
    QLinearGradient glass(0, face.top(), 0, face.bottom());
    glass.setColorAt(0, QColor(44, 6, 34));
    glass.setColorAt(1, QColor(18, 0, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawPath(art::roundedPath(face.adjusted(3.5, 3.5, -3.5, -3.5), 7));

    goldText(p, QRect(int(face.left()), 27, int(face.width()), 12), Qt::AlignCenter, "SCORE", 10, 3);
    displayWell(p, kDigits, 3);

    // The result window: an unlit dot-matrix panel until the first result shows.
    displayWell(p, QRectF(kResult).adjusted(-3, -3, 3, 3), 3);
    // The dots are 3 pixels apart, starting 2 pixels in. For kResult they fall at rows 85 to 103
    // (seven rows) and columns 50 to 188.
    p.fillRect(kResult, QColor(4, 10, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 40, 18));
    for (int y = kResult.top() + 2; y < kResult.bottom(); y += 3)
        for (int x = kResult.left() + 2; x < kResult.right(); x += 3)
            p.drawEllipse(QPointF(x + 0.5, y + 0.5), 0.9, 0.9);

    // The reel housing: chrome frame, dark inside, three drums and the pay line markers.
    const QRectF housing(40, 122, 162, 72);
    chromeBezel(p, housing, 6, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 4, 10));
    p.drawRect(housing.adjusted(3.5, 3.5, -3.5, -3.5));
    // Smoothing is off while the drums are filled, so each 1-pixel row and rim covers exact
    // pixels. It is switched back on once all three are done.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 3; ++i) {
        // right is exclusive. The dark rims take the outermost column on each side, and the
        // lighter columns just inside them give the edge some relief.
        const int left = kSlotX[i] - kDrumMargin, right = kSlotX[i] + kSymbol + 1 + kDrumMargin;
        for (int y = kDrumTop; y < kDrumBottom; ++y)
            p.fillRect(QRect(left, y, right - left, 1), drumColor(y));
        // Drum edges: a dark rim each side.
        p.fillRect(QRect(left, kDrumTop, 1, kDrumBottom - kDrumTop), QColor(60, 55, 50));
        p.fillRect(QRect(right - 1, kDrumTop, 1, kDrumBottom - kDrumTop), QColor(60, 55, 50));
        p.fillRect(QRect(left + 1, kDrumTop, 1, kDrumBottom - kDrumTop), QColor(150, 145, 135));
        p.fillRect(QRect(right - 2, kDrumTop, 1, kDrumBottom - kDrumTop), QColor(150, 145, 135));
    }
    p.setRenderHint(QPainter::Antialiasing);
    // The pay line runs through the middle of the symbols, at row 160. The left marker's tip
    // points right to x 50.5 and the right marker's tip points left to 191.5.
    const qreal payY = kSlotY + kSymbol / 2.0;
    auto marker = [&](qreal x, qreal dir) {
        QPainterPath tri;
        tri.moveTo(x, payY - 4.5);
        tri.lineTo(x + dir * 6, payY);
        tri.lineTo(x, payY + 4.5);
        tri.closeSubpath();
        p.setPen(QPen(QColor(90, 0, 0), 1));
        p.setBrush(QColor(240, 40, 40));
        p.drawPath(tri);
    };
    marker(44.5, 1);
    marker(197.5, -1);

    // ---- the Play deck below the face.
    const QRectF deck(30, 201, 182, 54);
    chromeBezel(p, deck, 8, 3);
    QLinearGradient deckFill(0, deck.top(), 0, deck.bottom());
    deckFill.setColorAt(0, QColor(40, 4, 30));
    deckFill.setColorAt(1, QColor(70, 10, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(deckFill);
    p.drawPath(art::roundedPath(deck.adjusted(3.5, 3.5, -3.5, -3.5), 5));
    p.setPen(QPen(QColor(0, 0, 0, 150), 2));
    p.setBrush(Qt::NoBrush);
    // A dark outline just outside kPlay. The Play button registered below has the same 129 by 40
    // size.
    p.drawPath(art::roundedPath(QRectF(kPlay).adjusted(-1.5, -1, 1.5, 2), 11));

    // ---- the right column: a marquee with the bet and the name, then the pay table.
    const QRectF marquee(226, 30, 198, 126);
    chromeBezel(p, marquee, 10, 3);
    QLinearGradient sign(0, marquee.top(), 0, marquee.bottom());
    sign.setColorAt(0, QColor(60, 4, 40));
    sign.setColorAt(1, QColor(24, 0, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(sign);
    p.drawPath(art::roundedPath(marquee.adjusted(3.5, 3.5, -3.5, -3.5), 7));
    // The bulbs form a column of seven down each side and a row of nine along the bottom. Short
    // pairs at the top flank the bet box, which spans x 284 to 366.
    bulbs(p, QPointF(238, 42), QPointF(238, 144), 7);
    bulbs(p, QPointF(412, 42), QPointF(412, 144), 7);
    bulbs(p, QPointF(255, 42), QPointF(270, 42), 2);
    bulbs(p, QPointF(380, 42), QPointF(395, 42), 2);
    bulbs(p, QPointF(256, 144), QPointF(394, 144), 9);

    const QRectF betBox(284, 37, 82, 75);
    chromeBezel(p, betBox, 8, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 2, 22));
    p.drawPath(art::roundedPath(betBox.adjusted(3.5, 3.5, -3.5, -3.5), 5));
    goldText(p, QRect(int(betBox.left()), 43, int(betBox.width()), 13), Qt::AlignCenter, "BET", 11, 3);
    displayWell(p, QRectF(kBetDigit).adjusted(-4, -4, 4, 4), 3);
    // Sockets the two bet buttons sit in.
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.5));
    p.setBrush(QColor(12, 0, 8));
    p.drawPath(art::roundedPath(QRectF(293, 60, 26, 47), 6));

    QFont title = art::font(27, true, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    art::drawGoldTitle(p, QRect(246, 111, 158, 30), Qt::AlignCenter, "Reelwick", title);

    // Pay table: three of a kind pays the bet times the figure.
    const QRectF table(236, 160, 182, 122);
    chromeBezel(p, table, 8, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 2, 14));
    p.drawPath(art::roundedPath(table.adjusted(3.5, 3.5, -3.5, -3.5), 5));
    // Rows are 23 pixels apart from y 186, ending at 276, inside the panel's bottom at 282. Each
    // row shows three 21-pixel symbol cells, a multiplication sign, then the right-aligned figure.
    goldText(p, QRect(int(table.left()), 166, int(table.width()), 13), Qt::AlignCenter, "THREE OF A KIND PAYS", 9, 1);
    p.setPen(QPen(QColor(250, 214, 110, 120), 1));
    p.drawLine(QPointF(248, 182.5), QPointF(406, 182.5));
    const char* pays[4] = {"100", "50", "25", "10"};
    for (int row = 0; row < 4; ++row) {
        const int y = 186 + row * 23;
        for (int k = 0; k < 3; ++k) {
            const QRectF cell(250 + k * 24, y, 21, 21);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 246, 234));
            p.drawRoundedRect(cell, 3, 3);
            kSymbols[row + 1](p, cell.adjusted(1.5, 1.5, -1.5, -1.5));
        }
        QFont times = art::font(12, true);
        art::drawShadowText(p, QRect(326, y, 30, 21), Qt::AlignCenter, QString(QChar(0x00D7)), times, kGoldInk,
                            QColor(0, 0, 0, 190), 1);
        QFont num = art::font(17, true);
        art::drawShadowText(p, QRect(350, y, 56, 21), Qt::AlignRight | Qt::AlignVCenter, pays[row], num,
                            QColor(255, 244, 215), QColor(0, 0, 0, 200), 1);
    }

    // ---- the lower deck: coin tray, sound switch, Exit.
    const QRectF tray(30, 268, 136, 64);
    chromeBezel(p, tray, 10, 3);
    QLinearGradient well(0, tray.top(), 0, tray.bottom());
    well.setColorAt(0, QColor(20, 18, 22));
    well.setColorAt(0.35, QColor(70, 70, 78));
    well.setColorAt(1, QColor(150, 152, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(well);
    p.drawPath(art::roundedPath(tray.adjusted(4.5, 4.5, -4.5, -4.5), 7));
    auto coin = [&](QPointF c, qreal rx, qreal ry) {
        QRadialGradient g(c + QPointF(-rx * 0.3, -ry * 0.4), rx * 1.2);
        g.setColorAt(0, QColor(255, 245, 190));
        g.setColorAt(0.5, QColor(235, 185, 60));
        g.setColorAt(1, QColor(150, 100, 20));
        p.setPen(QPen(QColor(110, 70, 10), 1));
        p.setBrush(g);
        p.drawEllipse(c, rx, ry);
        p.setPen(QPen(QColor(255, 240, 180, 150), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, rx * 0.68, ry * 0.68);
    };
    // The coins are ellipses half as tall as they are wide, so they look as if they lie flat. Each
    // one painted later overlaps those before it.
    coin(QPointF(64, 316), 12, 6);
    coin(QPointF(86, 314), 12, 6);
    coin(QPointF(75, 309), 12, 6);
    coin(QPointF(108, 317), 12, 6);
    coin(QPointF(128, 313), 11, 5.5);
    goldText(p, QRect(int(tray.left()), 272, int(tray.width()), 12), Qt::AlignCenter, "PAYOUT", 9, 3);

    // Plate under the sound switch.
    const QRectF soundPlate(171, 285, 50, 30);
    p.setPen(QPen(QColor(0, 0, 0, 150), 1));
    p.setBrush(QColor(30, 2, 22));
    p.drawPath(art::roundedPath(soundPlate, 6));
    p.setPen(QPen(QColor(255, 220, 240, 50), 1));
    p.setBrush(Qt::NoBrush);
    // The highlight path is shifted down a pixel inside the plate, lighting its lower edge.
    p.drawPath(art::roundedPath(soundPlate.adjusted(0.5, 1.5, -0.5, 0.5), 6));

    // The speaker grille beside the sound switch.
    const QRectF grille(232, 286, 88, 44);
    chromeBezel(p, grille, 7, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 2, 16));
    p.drawPath(art::roundedPath(grille.adjusted(3.5, 3.5, -3.5, -3.5), 4));
    for (int i = 0; i < 6; ++i) {
        const qreal y = grille.top() + 9 + i * 5;
        p.setPen(QPen(QColor(0, 0, 0), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(grille.left() + 11, y), QPointF(grille.right() - 11, y));
        p.setPen(QPen(QColor(160, 120, 150, 90), 1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(grille.left() + 11, y + 1.8), QPointF(grille.right() - 11, y + 1.8));
    }
}

QImage background()
{
    QImage img(kW, kH, QImage::Format_RGB32);
    {
        // The inner braces end the painter before the finished image goes to art::cutTitleTab.
        QPainter p(&img);
        drawCabinet(p);
        art::drawTabBead(p, kTab);
    }
    art::cutTitleTab(img, kTab);
    return img;
}

// ---- buttons ----

void arrowIcon(QPainter& p, QRect r, bool up)
{
    const QPointF c = QRectF(r).center();
    // The triangle scales with the smaller side of r. On a 22-pixel side it is about 13.6 wide and
    // 9 tall. No pen or brush is set here, so it uses whatever the painter already holds when
    // art::button calls it.
    const qreal w = std::min(r.width(), r.height()) * 0.62;
    QPainterPath tri;
    if (up) {
        tri.moveTo(c + QPointF(-w / 2, w * 0.3));
        tri.lineTo(c + QPointF(w / 2, w * 0.3));
        tri.lineTo(c + QPointF(0, -w * 0.36));
    } else {
        tri.moveTo(c + QPointF(-w / 2, -w * 0.3));
        tri.lineTo(c + QPointF(w / 2, -w * 0.3));
        tri.lineTo(c + QPointF(0, w * 0.36));
    }
    tri.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPath(tri);
}

} // namespace

TIVONA_ART_AREA(registerReelwickPictures)
{
    art::add("reelwick/back", [] { return background(); });

    const char* symbolNames[5] = {nullptr, "seven", "plum", "lemon", "cherries"};
    // The symbol names share indices with kSymbols, so "reelwick/seven" is drawn with paintSeven.
    // n is captured by value for use when the picture is made.
    for (int n = 1; n <= 4; ++n)
        art::add(QStringLiteral("reelwick/%1").arg(symbolNames[n]), [n] { return symbolPicture(n); });
    art::add("reelwick/blank", [] { return blankPicture(); });

    // The captions are 144 by 22, the size of kResult, and they cover the unlit grid drawn there.
    art::add("reelwick/tryagain", [] { return art::dotMatrixCaption(144, 22, "TRY AGAIN"); });
    art::add("reelwick/winner", [] { return art::dotMatrixCaption(144, 22, "WINNER!!!"); });

    const char* suffix[3] = {"", "_down", "_focus"};
    const QColor playFace(205, 40, 30);
    const QColor betFace(200, 150, 30);
    // Each button gets three pictures: plain, "_down" and "_focus". The state index s is captured
    // by value and passed to art::button.
    for (int s = 0; s < 3; ++s) {
        art::add(QStringLiteral("reelwick/play%1").arg(suffix[s]),
                 [=] { return art::button(129, 40, "Play", playFace, s, kButtonMask); });
        art::add(QStringLiteral("reelwick/betup%1").arg(suffix[s]), [=] {
            return art::button(24, 22, [](QPainter& p, QRect r) { arrowIcon(p, r, true); }, betFace, s, kButtonMask);
        });
        art::add(QStringLiteral("reelwick/betdown%1").arg(suffix[s]), [=] {
            return art::button(24, 22, [](QPainter& p, QRect r) { arrowIcon(p, r, false); }, betFace, s, kButtonMask);
        });
    }
}
