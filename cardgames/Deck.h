#pragma once
// The card number and the deck both card games deal from.
#include <array>
#include <cstdint>

namespace cardgames {

// Card n (1 to 52): spades 1-13, diamonds 14-26, clubs 27-39, hearts 40-52, ace to king.
inline int CardRank(int n) { return (n - 1) % 13 + 1; }  // 1 ace .. 13 king
inline int CardSuit(int n) { return (n - 1) / 13 + 1; }  // 1 spades, 2 diamonds, 3 clubs, 4 hearts

// The card table of a game: row n for card n, rank in column 1 and the game's own figure
// in column 2; row 0 and column 0 stay 0.
using CardTableArray = std::array<std::array<int16_t, 3>, 53>;

// Element n is n once card n is out in this hand, 0 while it is in the deck.
using DeckArray = std::array<int16_t, 53>;
// Draws a card that is not yet out from the program's random source and marks it out.
int DrawFromDeck(DeckArray& used);

} // namespace cardgames
