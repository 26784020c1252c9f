/*
 * Drawton's rules with no window: the rank and suit table, the card pauses, the hand ranking and
 * the coin counts. EvaluateHand turns five card numbers into a payoff row, and the game window
 * multiplies that payoff by the bet.
 */
#include "Rules.h"

#include <QString>

namespace drawton {

void FillCardTable(CardTableArray& table)
{
    // Only rows 1 to 52 are filled; row 0 and column 0 are left as they were.
    for (int n = 1; n <= 52; ++n) {
        table[size_t(n)][1] = int16_t(cardgames::CardRank(n));
        table[size_t(n)][2] = int16_t(cardgames::CardSuit(n));
    }
}

int CardPauseMs(int cardSpeed)
{
    switch (cardSpeed) {
    case 0: return 190;
    case 1: return 92;
    case 2: return 45;
    default: return 0;
    }
}

HandValue EvaluateHand(const std::array<int, 5>& cards)
{
    std::array<int, 14> rankCount{};
    int sameSuit = 0;
    const int firstSuit = cardgames::CardSuit(cards[0]);
    for (int n : cards) {
        rankCount[size_t(cardgames::CardRank(n))] += 1;
        if (cardgames::CardSuit(n) == firstSuit)
            sameSuit += 1;
    }
    // One digit per rank, ace first: "1000200010001" is an ace, two fives, a nine and a king.
    QString pattern;
    for (int r = 1; r <= 13; ++r)
        pattern += QChar('0' + rankCount[size_t(r)]);
    // 1-based positions, 0 when absent.
    auto pos = [&](const QString& what, int from = 0) { return int(pattern.indexOf(what, from)) + 1; };
    const int straightPos = pos("11111");
    const int tenToAcePos = pos("1000000001111");
    const int pairPos = pos("2");
    // The search starts from the first pair's 1-based position, which is just past that pair, so
    // any hit is a second pair above it.
    const int secondPairPos = pairPos > 0 ? pos("2", pairPos) : 0;
    const int tripsPos = pos("3");
    const int quadsPos = pos("4");

    HandValue v;
    // Position 1 is aces and 11 to 13 are jacks to kings. A pair of fives with an ace, a nine and
    // a king gives "1000200010001", so pairPos is 5 and the hand stays a loss.
    if (pairPos == 1 || pairPos > 10)
        v = {rowHighPair, 1};
    if (secondPairPos > pairPos)
        v = {rowTwoPair, 2};
    if (tripsPos != 0)
        v = {rowThreeOfAKind, 3};
    if (straightPos > 0 || tenToAcePos > 0)
        v = {rowStraight, 4};
    if (sameSuit == 5)
        v = {rowFlush, 5};
    // A full house needs both a "2" and a "3", so it replaces the three of a kind set above.
    if (pairPos != 0 && tripsPos != 0)
        v = {rowFullHouse, 8};
    if (quadsPos > 0)
        v = {rowFourOfAKind, 25};
    if (straightPos > 0 && sameSuit == 5)
        v = {rowStraightFlush, 50};
    if (tenToAcePos > 0 && sameSuit == 5)
        v = {rowRoyalFlush, 100};
    return v;
}

int CoinCount(int payoff)
{
    switch (payoff) {
    case 25: return 10;
    case 50: return 15;
    case 100: return 20;
    default: return payoff;
    }
}

} // namespace drawton
