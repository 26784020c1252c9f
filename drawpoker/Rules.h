#pragma once
// Drawton's rules without a window: the card table, the card pauses, the ranking of the
// final five cards on the Jacks-or-better table and the coins a win rings up.
#include "cardgames/Deck.h"

#include <array>
#include <cstdint>

namespace drawton {

using cardgames::CardTableArray;
using cardgames::DeckArray;
using cardgames::DrawFromDeck;

// Row n: column 1 the rank, column 2 the suit; row 0 and column 0 stay 0.
void FillCardTable(CardTableArray& table);

// Pause before each card turned up in a deal or a draw: slow, medium, fast; none otherwise.
int CardPauseMs(int cardSpeed);

// The payoff table's rows; the row is also the index of its result picture.
enum HandRow : int {
    rowLose = 0,
    rowHighPair = 1,
    rowTwoPair = 2,
    rowThreeOfAKind = 3,
    rowStraight = 4,
    rowFlush = 5,
    rowFullHouse = 6,
    rowFourOfAKind = 7,
    rowStraightFlush = 8,
    rowRoyalFlush = 9,
};

struct HandValue {
    int row = rowLose;
    int payoff = 0;  // multiplier of the bet: 0 lost, 1, 2, 3, 4, 5, 8, 25, 50 or 100
    bool operator==(const HandValue&) const = default;
};

// Ranks five card numbers (1 to 52) by their rank counts: the tests run from the high pair up
// and the last one that holds decides.
HandValue EvaluateHand(const std::array<int, 5>& cards);

// Coins of a payoff sound: the multiplier, but 10, 15 and 20 for 25, 50 and 100.
int CoinCount(int payoff);

} // namespace drawton
