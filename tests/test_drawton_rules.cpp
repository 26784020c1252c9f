// Drawton's rules without a window: ranking five cards on the Jacks-or-better table, the
// coins of a payoff, the card pauses and the card table.
#include "drawpoker/Rules.h"

#include <gtest/gtest.h>

namespace {

using drawton::HandValue;

// Card of rank r (1 ace .. 13 king) in suit s (0 spades, 1 diamonds, 2 clubs, 3 hearts).
constexpr int c(int rank, int suit) { return rank + 13 * suit; }
// Face cards and the ace in c's rank numbering, so c(K, 0) is 13 and c(A, 1) is 14: the 52 cards
// run from 1 to 52 with no gaps.
constexpr int A = 1, J = 11, Q = 12, K = 13;

// One row of the ranking table: five card numbers built with c and the value EvaluateHand must
// return; name also becomes the test's name, so it must be unique and fit for a test name.
struct HandCase {
    const char* name;
    std::array<int, 5> cards;
    // Read from the rows below: a hand category from 0 (no win) to 9, then a payoff that the
    // CoinCount table also uses, so three aces and two kings is {6, 8} and ten to ace suited is
    // {9, 100}.
    HandValue expected;
};

class DrawtonEvaluation : public ::testing::TestWithParam<HandCase> {};

TEST_P(DrawtonEvaluation, RanksTheHand)
{
    EXPECT_EQ(drawton::EvaluateHand(GetParam().cards), GetParam().expected);
}

// The rows pin the edges of the table: pairs below jacks pay nothing, an ace counts low in
// A-2-3-4-5 and high in 10-J-Q-K-A but a run through the king into the two counts for nothing,
// four of a suit is no flush, and card order never matters.
INSTANTIATE_TEST_SUITE_P(
    Hands, DrawtonEvaluation,
    ::testing::Values(
        HandCase{"NothingLoses", {c(2, 0), c(5, 1), c(9, 2), c(J, 3), c(K, 0)}, {0, 0}},
        HandCase{"PairOfTensLoses", {c(10, 0), c(10, 1), c(2, 2), c(5, 3), c(K, 0)}, {0, 0}},
        HandCase{"PairOfTwosLoses", {c(2, 0), c(2, 1), c(7, 2), c(9, 3), c(A, 0)}, {0, 0}},
        HandCase{"PairOfJacks", {c(J, 0), c(J, 1), c(2, 2), c(5, 3), c(9, 0)}, {1, 1}},
        HandCase{"PairOfQueens", {c(3, 0), c(Q, 1), c(Q, 2), c(5, 3), c(9, 0)}, {1, 1}},
        HandCase{"PairOfKings", {c(K, 0), c(3, 1), c(K, 2), c(5, 3), c(9, 0)}, {1, 1}},
        HandCase{"PairOfAces", {c(A, 0), c(A, 1), c(2, 2), c(5, 3), c(9, 0)}, {1, 1}},
        HandCase{"FourOfTheFirstCardsSuitLoses", {c(2, 3), c(5, 3), c(9, 3), c(J, 3), c(K, 0)}, {0, 0}},
        HandCase{"TwoPairLowFoundFirst", {c(5, 0), c(5, 1), c(J, 2), c(J, 3), c(9, 0)}, {2, 2}},
        HandCase{"TwoLowPairs", {c(3, 0), c(3, 1), c(8, 2), c(8, 3), c(K, 0)}, {2, 2}},
        HandCase{"TwoPairInAdjacentRanks", {c(5, 0), c(5, 1), c(6, 2), c(6, 3), c(K, 0)}, {2, 2}},
        HandCase{"TwoHighPairsInAdjacentRanks", {c(Q, 0), c(K, 1), c(Q, 2), c(K, 3), c(4, 0)}, {2, 2}},
        HandCase{"AcesUpWithFives", {c(A, 0), c(A, 1), c(5, 2), c(5, 3), c(9, 0)}, {2, 2}},
        HandCase{"JacksAndKings", {c(J, 0), c(J, 1), c(K, 2), c(K, 3), c(3, 0)}, {2, 2}},
        HandCase{"ThreeSevens", {c(7, 0), c(7, 1), c(7, 2), c(2, 3), c(K, 0)}, {3, 3}},
        HandCase{"ThreeAces", {c(A, 0), c(7, 1), c(A, 2), c(K, 3), c(A, 1)}, {3, 3}},
        HandCase{"AceToFiveMixed", {c(A, 0), c(2, 1), c(3, 2), c(4, 3), c(5, 0)}, {4, 4}},
        HandCase{"SixToTenMixed", {c(6, 0), c(7, 1), c(8, 2), c(9, 3), c(10, 0)}, {4, 4}},
        HandCase{"TenToAceMixed", {c(10, 0), c(J, 1), c(Q, 2), c(K, 3), c(A, 0)}, {4, 4}},
        HandCase{"QueenKingAceTwoThreeLoses", {c(Q, 0), c(K, 1), c(A, 2), c(2, 3), c(3, 0)}, {0, 0}},
        HandCase{"Flush", {c(2, 3), c(5, 3), c(9, 3), c(J, 3), c(K, 3)}, {5, 5}},
        HandCase{"ThreeAcesTwoKings", {c(A, 0), c(A, 1), c(A, 2), c(K, 3), c(K, 0)}, {6, 8}},
        HandCase{"ThreeTwosTwoNines", {c(2, 0), c(9, 1), c(2, 2), c(9, 3), c(2, 1)}, {6, 8}},
        HandCase{"FourFivesAndAKing", {c(5, 0), c(5, 1), c(5, 2), c(5, 3), c(K, 0)}, {7, 25}},
        HandCase{"FourAcesAndATwo", {c(A, 0), c(2, 1), c(A, 2), c(A, 3), c(A, 1)}, {7, 25}},
        HandCase{"NineToKingSuited", {c(9, 2), c(10, 2), c(J, 2), c(Q, 2), c(K, 2)}, {8, 50}},
        HandCase{"AceToFiveSuited", {c(A, 1), c(2, 1), c(3, 1), c(4, 1), c(5, 1)}, {8, 50}},
        HandCase{"TenToAceSuited", {c(10, 0), c(J, 0), c(Q, 0), c(K, 0), c(A, 0)}, {9, 100}},
        HandCase{"RoyalInAnyOrder", {c(A, 3), c(K, 3), c(10, 3), c(Q, 3), c(J, 3)}, {9, 100}}),
    [](const ::testing::TestParamInfo<HandCase>& info) { return std::string(info.param.name); });

// Coins for each payoff in the ranking rows: payoffs up to 8 give their own number, then 25, 50
// and 100 give 10, 15 and 20; streaming the payoff names the entry that fails.
TEST(DrawtonRules, CoinsPerMultiplier)
{
    const std::pair<int, int> table[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {8, 8}, {25, 10}, {50, 15}, {100, 20}};
    for (auto [payoff, coins] : table)
        EXPECT_EQ(drawton::CoinCount(payoff), coins) << payoff;
}

// Only card indexes 0 to 2 pause, each about half the one before (190, 92, 45 ms); any other
// index, negative or past two, gives 0.
TEST(DrawtonRules, CardPauses)
{
    EXPECT_EQ(drawton::CardPauseMs(0), 190);
    EXPECT_EQ(drawton::CardPauseMs(1), 92);
    EXPECT_EQ(drawton::CardPauseMs(2), 45);
    EXPECT_EQ(drawton::CardPauseMs(3), 0);
    EXPECT_EQ(drawton::CardPauseMs(-1), 0);
    EXPECT_EQ(drawton::CardPauseMs(5), 0);
}

TEST(DrawtonRules, CardTableHoldsRankAndSuit)
{
    // Value-initialised, so every entry starts at 0; the last two checks see that row 0 and column
    // 0 still hold 0 after the fill.
    cardgames::CardTableArray t{};
    drawton::FillCardTable(t);
    // Column 1 is the rank and column 2 the suit counted from 1: card 14 is c(A, 1), so rank 1 and
    // suit 2; card 39 is c(K, 2), so suit 3.
    EXPECT_EQ(t[1][1], 1);
    EXPECT_EQ(t[1][2], 1);
    EXPECT_EQ(t[13][1], 13);
    EXPECT_EQ(t[14][1], 1);
    EXPECT_EQ(t[14][2], 2);
    EXPECT_EQ(t[39][2], 3);
    EXPECT_EQ(t[52][1], 13);
    EXPECT_EQ(t[52][2], 4);
    EXPECT_EQ(t[0][1], 0);
    EXPECT_EQ(t[5][0], 0);
}

} // namespace
