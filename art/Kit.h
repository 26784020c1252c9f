#pragma once
// Shared drawing helpers for every area's pictures: buttons, captions, digits, tables.
#include "ArtKit.h"

#include <QFont>
#include <QPainterPath>
#include <QRect>
#include <functional>

namespace art {

// Paints an icon into the content rectangle; pen and brush arrive set to the lettering colour.
using IconPainter = std::function<void(QPainter&, QRect)>;

enum ButtonState { Normal = 0, Pressed = 1, Focus = 2 };

// Glossy rounded picture button: mask colour in the corners, crisp edge against it.
// state: 0 normal, 1 pressed (pushed in, darker), 2 focus (gold ring).
QImage button(int w, int h, const QString& label, QColor face, int state, QColor mask);
QImage button(int w, int h, const IconPainter& icon, QColor face, int state, QColor mask);
// Colour the lettering of a button with this face gets (white on dark faces, near black on light).
QColor labelColor(QColor face);

// Green dot-matrix capitals on black; the text is upper-cased and centred.
QImage dotMatrixCaption(int w, int h, const QString& text);
// Same dot grid painted into part of a larger picture.
void drawDotMatrix(QPainter& p, QRect r, const QString& text);

// Seven-segment LED digit; digit 0-9, -1 is a minus, anything else blank.
QImage ledDigit(int w, int h, int digit, QColor lit = QColor(255, 48, 32));

// ---- the title strip of a framed window

// The mask colour of every framed window's background picture (&H00FF0000); the profile
// window's is its own (&H00FF0800).
inline QColor backMask() { return vb(0x00FF0000); }

// The caption tab: a band along the picture's top edge from the left end, `top` pixels wide in
// its first row and `bottom` in its last of `height` rows, its right end slanted between them.
struct TitleTab {
    int top;
    int bottom;
    int height;
};

// Gold bead following the tab's lower and slanted edges, drawn on the opaque side of them.
void drawTabBead(QPainter& p, TitleTab tab);

// Cuts the title strip into a finished background: any pixel that came out in the mask colour
// by chance is nudged off it, then the tab is filled with exactly the mask colour, so the tab
// and nothing else shows the window's caption colour and lets presses through to the window.
// Every framed window's background (game windows and dialogs) gets its strip this way. Exactly
// the mask colour, never a near one: a colour that only meets the mask once a 16-bit screen
// has dropped its low bits stays an opaque band on every deeper screen.
void cutTitleTab(QImage& back, TitleTab tab, QColor mask = backMask());

// A game window's background: dark wood rim with a gold bead around green felt, the caption
// tab along the top edge from the left end (tabTop wide at the top, tabBottom at its bottom
// edge, slanted right end) cut in by cutTitleTab, the three other outer corners rounded off
// (cornerRadius, 0 for square) in the mask colour too. drawTable paints the game's markings
// over the whole picture, antialiasing off until it turns it on (feltRect() tells where the
// felt lies); nothing it draws comes out in the mask colour.
QImage tableBackground(int w, int h, int tabTop, int tabBottom, int tabHeight, QColor mask,
                       const std::function<void(QPainter&)>& drawTable, int cornerRadius = 6);
// Rounds off the top-right and both bottom corners in the mask colour (the top-left one lies
// in the caption tab).
void roundOuterCorners(QImage& img, int radius, QColor mask);
// A dialog's background: a light brushed-metal panel with a bevelled edge, the caption tab
// cut in by cutTitleTab with its bead, the three other corners rounded off in the mask
// colour. drawPanel paints the window's own markings (group frames, texts), antialiasing off.
QImage dialogBackground(int w, int h, TitleTab tab, const std::function<void(QPainter&)>& drawPanel,
                        QColor mask = backMask());
// A group frame etched into a metal panel, its title in the gap of the top edge.
void drawGroupFrame(QPainter& p, QRect r, const QString& title);
// The felt area tableBackground leaves inside its rim.
QRect feltRect(int w, int h, int tabHeight);

// Textured fills.
void feltFill(QPainter& p, QRect r, QColor base = QColor(14, 112, 52));
void brushedMetal(QPainter& p, QRect r, QColor base = QColor(206, 208, 212));
void woodFill(QPainter& p, QRect r, QColor base = QColor(98, 40, 22));

// Text cut into metal: dark letters with a light lower edge.
void drawEngravedText(QPainter& p, QRect r, int flags, const QString& text, const QFont& f,
                      QColor ink = QColor(60, 62, 68));
// Text with a soft dark drop shadow, for lettering on felt and artwork.
void drawShadowText(QPainter& p, QRect r, int flags, const QString& text, const QFont& f, QColor ink,
                    QColor shadow = QColor(0, 0, 0, 150), int offset = 1);
// Gold lettering with a dark outline, for game titles.
void drawGoldTitle(QPainter& p, QRect r, int flags, const QString& text, const QFont& f);

// Font of the given pixel size (DejaVu, present wherever the pictures are drawn).
QFont font(int pixelSize, bool bold = true, bool serif = false);
// Largest font not above maxPixel whose text fits into w x h.
QFont fitFont(const QString& text, int w, int h, int maxPixel, bool bold = true, bool serif = false);

// A transparent w x h layer for antialiased drawing.
QImage layer(int w, int h);
// Puts an antialiased layer onto the mask colour: pixels at least `threshold` opaque become
// fully opaque in their own colour, the rest become exactly the mask colour (no fringes).
QImage onMask(const QImage& layer, QColor mask, int threshold = 128);
// Same, over an existing picture: transparent pixels keep the picture's colour.
void compose(QImage& dest, const QImage& layer, QPoint at = {}, int threshold = 128);

// Rounded-rect path with pixel-aligned outline for w x h shapes.
QPainterPath roundedPath(QRectF r, qreal radius);

} // namespace art
