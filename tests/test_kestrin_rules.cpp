// Kestrin's rules without a window: totals, offers, the dealer's draw, pauses, endings,
// split settlement and the deck.
#include "blackjack/Rules.h"

#include "platform/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace kestrin;

// Takes card values rather than card numbers (an ace as 11, a face card as 10) and hands them to
// HandTotal as a span over the list, so tests can write hands inline; an empty list gives a span
// of size zero.
int total(std::initializer_list<int16_t> values) { return HandTotal(std::span(values.begin(), values.size())); }

TEST(KestrinRules, CardTableGivesRankAndValueForEverySuit)
{
    // Value-initialized, so any entry FillCardTable leaves alone stays zero; index 0 holds no card
    // and must stay all zeros, and column 0 stays zero for every card.
    CardTableArray t{};
    FillCardTable(t);
    EXPECT_EQ(t[0], (std::array<int16_t, 3>{0, 0, 0}));
    for (int n = 1; n <= 52; ++n) {
        SCOPED_TRACE(n);
        // Card numbers run 1 to 52 as four runs of thirteen ranks: n = 27 gives (26 % 13) + 1 = 1,
        // an ace worth 11, and n = 13 gives rank 13, a king, whose value is capped at 10.
        const int r = (n - 1) % 13 + 1;
        EXPECT_EQ(t[size_t(n)][0], 0);
        EXPECT_EQ(t[size_t(n)][1], r);
        EXPECT_EQ(t[size_t(n)][2], r == 1 ? 11 : std::min(r, 10));
        EXPECT_EQ(CardRank(n), r);
        EXPECT_EQ(CardValue(n), t[size_t(n)][2]);
    }
}

TEST(KestrinRules, HandTotalsWithAces)
{
    struct Case {
        std::initializer_list<int16_t> values;
        int expected;
    };
    // Each ace counts 11 until the total passes 21, then drops to 1, one ace at a time: ace, five,
    // ace, ace starts at 38, drops to 28, then to 18, and stops there with one ace still at 11.
    const Case cases[] = {
        {{11, 11}, 12},          // ace, ace
        {{11, 11, 9}, 21},       // ace, ace, nine
        {{11, 6}, 17},           // a soft 17 keeps its ace at 11
        {{11, 6, 10}, 17},       // ace, six, ten
        {{10, 10, 5}, 25},       // king, queen, five
        {{11, 10}, 21},          // blackjack
        {{11, 11, 11, 11}, 14},  // four aces
        {{11, 11, 11, 11, 10, 7}, 21},
        {{11, 5, 11, 11}, 18},
        {{10, 10}, 20},          // jack and king: equal values, different ranks
        {{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int16_t>(c.values)));
        EXPECT_EQ(total(c.values), c.expected);
    }
}

TEST(KestrinRules, DoubleOnNineToElevenAndSplitOnEqualRanksOnly)
{
    // Doubling depends on the total alone, not on the cards that make it up.
    for (int t = 2; t <= 21; ++t)
        EXPECT_EQ(OffersDouble(t), t >= 9 && t <= 11) << t;
    // Ranks are compared, not values: card 14 has rank 1 like card 1, and card 24 has rank 11 like
    // card 11, while a jack and a king both count 10 yet differ in rank.
    EXPECT_TRUE(OffersSplit(CardRank(1), CardRank(14)));    // two aces
    EXPECT_TRUE(OffersSplit(CardRank(11), CardRank(24)));   // two jacks
    EXPECT_FALSE(OffersSplit(CardRank(11), CardRank(13)));  // jack and king
    EXPECT_FALSE(OffersSplit(CardRank(10), CardRank(13)));  // ten and king
}

TEST(KestrinRules, DoubledHandNeverBusts)
{
    for (int a = 1; a <= 13; ++a)
        for (int b = 1; b <= 13; ++b) {
            const int16_t va = int16_t(CardValue(a)), vb = int16_t(CardValue(b));
            // Only two-card hands whose total is 9, 10 or 11 go on to draw a third card.
            if (!OffersDouble(total({va, vb})))
                continue;
            for (int c = 1; c <= 13; ++c)
                EXPECT_LE(total({va, vb, int16_t(CardValue(c))}), 21) << a << " " << b << " " << c;
        }
}

TEST(KestrinRules, DealerStandsOnSeventeenAndOnSixCards)
{
    struct Case {
        int total, count;
        bool draws;
    };
    // The dealer draws below 17 and stops on a soft 17, as the ace-and-six case shows; a sixth
    // card stops the draw even at 12, while five cards at 16 still draw.
    const Case cases[] = {{16, 2, true}, {17, 2, false}, {total({11, 6}), 2, false}, {total({11, 5}), 2, true},
                          {16, 5, true}, {15, 6, false}, {12, 6, false},          {21, 3, false}, {2, 1, true}};
    for (const Case& c : cases)
        EXPECT_EQ(DealerDraws(c.total, c.count), c.draws) << c.total << "/" << c.count;
}

TEST(KestrinRules, PausesFollowCardSpeed)
{
    // Each row is a speed, its card pause and its dealer pause; speeds outside 0 to 2, such as -1
    // and 7, give no pause, just like 3.
    const int p[][3] = {{0, 200, 400}, {1, 100, 300}, {2, 50, 250}, {3, 0, 0}, {-1, 0, 0}, {7, 0, 0}};
    for (auto& row : p) {
        EXPECT_EQ(CardPauseMs(row[0]), row[1]) << row[0];
        EXPECT_EQ(DealerPauseMs(row[0]), row[2]) << row[0];
    }
}

TEST(KestrinRules, DealOrderFollowsPlayerFirst)
{
    auto dealer = [](const DealtCard& c) { return c.toDealer; };
    // Either order deals four cards and gives the dealer its face-down card before its face-up
    // one; the flag only decides whether the dealer or the player takes the first card.
    const auto off = DealOrder(false), on = DealOrder(true);
    EXPECT_TRUE(dealer(off[0]) && !off[0].faceUp);
    EXPECT_FALSE(dealer(off[1]));
    EXPECT_TRUE(dealer(off[2]) && off[2].faceUp);
    EXPECT_FALSE(dealer(off[3]));
    EXPECT_FALSE(dealer(on[0]));
    EXPECT_TRUE(dealer(on[1]) && !on[1].faceUp);
    EXPECT_FALSE(dealer(on[2]));
    EXPECT_TRUE(dealer(on[3]) && on[3].faceUp);
}

TEST(KestrinRules, EndingsOfTheUnsplitHand)
{
    using S = Settlement;
    struct Case {
        Ending e;
        QString message;
        S routine;
        double factor;
        int won, lost, tied;
        std::vector<CaptionStep> steps;
        int16_t still;
    };
    // In the dealer-turn cases the pay factor equals the third argument: 2 on the doubled win and
    // on the dealer's bust, 1 on the loss and the push. A surrender counts no win, loss or tie,
    // has no steps and pays a factor of one half.
    const Case cases[] = {
        {FixedEnding(RoundEnd::PlayerBlackjack), "BLACKJACK!  You win!", S::Won, 1.5, 1, 0, 0, {{3, 850}, {0, 1500}}, -1},
        {FixedEnding(RoundEnd::DealerBlackjack), "Dealer Blackjack.  You lose.", S::Lost, 1, 0, 1, 0, {{4, 850}, {1, 1500}}, -1},
        {FixedEnding(RoundEnd::Bust), "Bust.  You lose.", S::Lost, 1, 0, 1, 0, {{5, 850}, {1, 1500}}, -1},
        {FixedEnding(RoundEnd::SixCardsUnder), "Six cards under.  You win!", S::Won, 1, 1, 0, 0, {{7, 850}, {0, 1500}}, -1},
        {FixedEnding(RoundEnd::Surrender), "You surrendered this hand.  You lose half your wager.", S::Lost, 0.5, 0, 0, 0, {}, 10},
        {DealerTurnEnding(18, 22, 2), "Dealer busts.  You win!", S::Won, 2, 1, 0, 0, {{6, 850}, {0, 1500}}, -1},
        {DealerTurnEnding(20, 21, 1), "You lose", S::Lost, 1, 0, 1, 0, {}, 1},
        {DealerTurnEnding(19, 17, 2), "You win!", S::Won, 2, 1, 0, 0, {}, 0},
        {DealerTurnEnding(18, 18, 1), "Push", S::Push, 1, 0, 0, 1, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(c.e.message, c.message);
        EXPECT_EQ(c.e.routine, c.routine);
        EXPECT_DOUBLE_EQ(c.e.payFactor, c.factor);
        EXPECT_EQ(c.e.won, c.won);
        EXPECT_EQ(c.e.lost, c.lost);
        EXPECT_EQ(c.e.tied, c.tied);
        EXPECT_EQ(c.e.steps, c.steps);
        EXPECT_EQ(c.e.still, c.still);
    }
}

TEST(KestrinRules, SplitSettlementTable)
{
    using S = Settlement;
    struct Case {
        int t1, c1, t2, c2, dealer;
        QString message;
        int won, lost, tied;
        double factor;
        S routine;
        std::vector<CaptionStep> steps;
    };
    // The factor is hands won minus hands lost, without its sign, and the routine follows the
    // sign: one win and one loss give 0 and Won, two losses give 2 and Lost, two pushes give 0 and
    // Push. A hand over 21 loses even when the dealer busts.
    const Case cases[] = {
        {19, 2, 24, 3, 23, "Dealer busts.  Hand 1 wins!", 1, 1, 0, 0, S::Won, {{6, 1000}, {8, 850}, {0, 1500}}},
        {25, 3, 18, 2, 22, "Dealer busts.  Hand 2 wins!", 1, 1, 0, 0, S::Won, {{6, 850}, {9, 850}, {0, 1500}}},
        {12, 2, 20, 2, 26, "Dealer busts.  Both hands win!", 2, 0, 0, 2, S::Won,
         {{6, 850}, {8, 850}, {0, 1500}, {9, 850}, {0, 1500}}},
        {20, 2, 19, 2, 18, "Hand 1 wins!  Hand 2 wins!", 2, 0, 0, 2, S::Won, {{8, 850}, {0, 1500}, {9, 850}, {0, 1500}}},
        {20, 2, 17, 2, 18, "Hand 1 wins!  Hand 2 loses.", 1, 1, 0, 0, S::Won, {{8, 850}, {0, 1500}, {9, 850}, {1, 1500}}},
        {20, 2, 18, 2, 18, "Hand 1 wins!  Hand 2 push.", 1, 0, 1, 1, S::Won, {{8, 850}, {0, 1500}, {9, 850}, {2, 1500}}},
        {22, 3, 19, 2, 18, "Hand 1 loses.  Hand 2 wins!", 1, 1, 0, 0, S::Won, {{8, 850}, {1, 1500}, {9, 850}, {0, 1500}}},
        {18, 2, 21, 2, 18, "Hand 1 push.  Hand 2 wins!", 1, 0, 1, 1, S::Won, {{8, 850}, {2, 1500}, {9, 850}, {0, 1500}}},
        {17, 2, 16, 2, 18, "Hand 1 loses.  Hand 2 loses.", 0, 2, 0, 2, S::Lost, {{8, 850}, {1, 1500}, {9, 850}, {1, 1500}}},
        {18, 2, 12, 2, 18, "Hand 1 push.  Hand 2 loses.", 0, 1, 1, 1, S::Lost, {{8, 850}, {2, 1500}, {9, 850}, {1, 1500}}},
        {13, 2, 20, 2, 20, "Hand 1 loses.  Hand 2 push.", 0, 1, 1, 1, S::Lost, {{8, 850}, {1, 1500}, {9, 850}, {2, 1500}}},
        {19, 2, 19, 3, 19, "Hand 1 push.  Hand 2 push.", 0, 0, 2, 0, S::Push, {{8, 850}, {2, 1500}, {9, 850}, {2, 1500}}},
        // Both hands bust: the dealer keeps two cards and both hands lose.
        {23, 3, 24, 3, 15, "Hand 1 loses.  Hand 2 loses.", 0, 2, 0, 2, S::Lost, {{8, 850}, {1, 1500}, {9, 850}, {1, 1500}}},
        // A six-card hand that is not bust wins, below or level with the dealer.
        {16, 6, 19, 6, 19, "Hand 1 wins!  Hand 2 wins!", 2, 0, 0, 2, S::Won, {{8, 850}, {0, 1500}, {9, 850}, {0, 1500}}},
        {23, 6, 17, 2, 20, "Hand 1 loses.  Hand 2 loses.", 0, 2, 0, 2, S::Lost, {{8, 850}, {1, 1500}, {9, 850}, {1, 1500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The arguments are each hand's total and card count, then the dealer's total.
        const Ending e = SplitEnding(c.t1, c.c1, c.t2, c.c2, c.dealer);
        EXPECT_EQ(e.message, c.message);
        EXPECT_EQ(e.won, c.won);
        EXPECT_EQ(e.lost, c.lost);
        EXPECT_EQ(e.tied, c.tied);
        EXPECT_DOUBLE_EQ(e.payFactor, c.factor);
        EXPECT_EQ(e.routine, c.routine);
        EXPECT_EQ(e.steps, c.steps);
    }
}

TEST(KestrinRules, PaymentsAndTheirLabels)
{
    struct Case {
        int bet;
        double factor;
        Settlement routine;
        int32_t before, after;
        QString label;
    };
    // In these cases the amount is bet times factor: 2 × 1.5 = 3 is added to 0, and 10 × 0.5 = 5
    // is taken from 0, leaving -5.
    const Case cases[] = {
        {2, 1.5, Settlement::Won, 0, 3, "You won 3"},       // blackjack on a bet of 2
        {10, 0.5, Settlement::Lost, 0, -5, "You lost 5"},   // surrender on a bet of 10
        {4, 2, Settlement::Won, 10, 18, "You won 8"},       // doubled bet of 4
        {6, 0, Settlement::Won, 7, 7, "You won 0"},         // split: one won, one lost
        {10, 2, Settlement::Lost, 3, -17, "You lost 20"},
        {2, 1, Settlement::Push, 5, 5, "Tie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        const double amount = PayAmount(c.bet, c.factor);
        EXPECT_EQ(PayoutText(c.routine, amount), c.label);
        // A push is checked only for its label; its score is not settled here.
        if (c.routine != Settlement::Push) {
            EXPECT_EQ(SettledScore(c.before, amount, c.routine == Settlement::Won), c.after);
        }
    }
    // Whole-number rounding ties to even.
    EXPECT_EQ(SettledScore(0, 2.5, true), 2);
    // A half rounds to the even neighbour: 2.5 gave 2 above, and 3.5 gives 4 here.
    EXPECT_EQ(SettledScore(0, 3.5, true), 4);
}

TEST(KestrinRules, TenThousandRoundsNeverRepeatACardWithinARound)
{
    platform::setRandom(nullptr);  // the program's own generator
    // Counts how often each card number from 1 to 52 is drawn across all rounds; index 0 is never
    // used.
    std::array<int, 53> seen{};
    for (int round = 0; round < 10000; ++round) {
        platform::random().Randomize();
        // Each round starts with a fresh, zeroed deck; DrawFromDeck records a drawn card n by
        // storing n at used[n], which the loop checks.
        DeckArray used{};
        std::set<int> cards;
        // The most a round can draw: six dealer cards and two split hands of six.
        for (int c = 0; c < 18; ++c) {
            const int n = DrawFromDeck(used);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 52);
            // insert reports false in second when the card was already drawn this round, and that
            // stops the test at once.
            ASSERT_TRUE(cards.insert(n).second) << "round " << round << " card " << n;
            ASSERT_EQ(used[size_t(n)], n);
            ++seen[size_t(n)];
        }
    }
    // Across 180,000 draws, every card must turn up at least once.
    for (int n = 1; n <= 52; ++n)
        EXPECT_GT(seen[size_t(n)], 0) << n;  // every card turns up across the rounds
}

TEST(KestrinRules, TwoDealsReseededWithinTheSameSecondDiffer)
{
    platform::setRandom(nullptr);
    auto deal = [] {
        platform::random().Randomize();
        DeckArray used{};
        std::vector<int> cards;
        for (int c = 0; c < 4; ++c)
            cards.push_back(DrawFromDeck(used));
        return cards;
    };
    // Back to back, well within one second.
    const auto first = deal();
    // Counts the later deals whose four cards match the first deal's cards in the same order; any
    // match means reseeding gave the same sequence.
    int same = 0;
    for (int i = 0; i < 20; ++i)
        same += deal() == first;
    EXPECT_EQ(same, 0);
}

} // namespace
