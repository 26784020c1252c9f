#pragma once
// The playing cards both card games share: 71 x 96 faces and backs with rounded corners in
// the card places' mask colour.
#include "ArtKit.h"

namespace art {

constexpr int kCardWidth = 71, kCardHeight = 96;
// &H00008000: the card places treat this colour as transparent.
inline QColor cardMask() { return vb(0x00008000); }

// Face of card index i (0-51): four suits of 13 in the order spades, diamonds, clubs, hearts,
// each from ace to king. paper is the card's background (white, or a highlight colour).
QImage cardFace(int index, QColor paper = QColor(252, 252, 248));
// Back design 0 (navy lattice) or 1 (maroon lattice).
QImage cardBack(int design);

} // namespace art
