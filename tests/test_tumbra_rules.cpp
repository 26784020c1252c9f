// The craps rules without a window, and the real dice.
#include "craps/Rules.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using namespace tumbra;

// Each total from 2 to 12 is checked against the table, with the total itself as the index.
TEST(TumbraRules, ComeOutDecidesOnCrapsAndNaturalsAndSetsEveryOtherTotalAsThePoint)
{
    // Slots 0 and 1 only pad the table so a dice total indexes it directly: 2, 3 and 12 are craps,
    // 7 and 11 are naturals, and everything else sets the point.
    const std::array<ComeOut, 13> expected = {ComeOut::PointSet, ComeOut::PointSet,  // 0, 1 unused
                                              ComeOut::Craps,    ComeOut::Craps,    ComeOut::PointSet, ComeOut::PointSet,
                                              ComeOut::PointSet, ComeOut::Natural,  ComeOut::PointSet, ComeOut::PointSet,
                                              ComeOut::PointSet, ComeOut::Natural,  ComeOut::Craps};
    for (int total = 2; total <= 12; ++total)
        EXPECT_EQ(ComeOutOutcome(total), expected[size_t(total)]) << total;
}

TEST(TumbraRules, PointRollEndsOnSevenOrThePointOnly)
{
    for (int point : {4, 5, 6, 8, 9, 10})
        for (int total = 2; total <= 12; ++total) {
            // Seven is tested first, so it always ends the roll; for point 6, a total of 8 stays
            // Open.
            const PointOutcome want =
                total == 7 ? PointOutcome::SevenOut : total == point ? PointOutcome::PointMade : PointOutcome::Open;
            EXPECT_EQ(PointRollOutcome(total, point), want) << point << " " << total;
        }
}

TEST(TumbraRules, MadePointOddsAndPassWinsPerBetStep)
{
    struct Row {
        int point;
        bool hard;
        const char* text;
        int winPerStep;
    };
    // winPerStep is the expected PassWin for one bet step; the win scales linearly, so a soft 6 at
    // bet 3 wins 12 * 3 = 36.
    const Row rows[] = {
        {4, true, "Payoff:  8:1", 80},   {10, true, "Payoff:  8:1", 80},  {6, true, "Payoff:  10:1", 100},
        {8, true, "Payoff:  10:1", 100}, {4, false, "Payoff:  2:1", 20},  {10, false, "Payoff:  2:1", 20},
        {5, false, "Payoff:  3:2", 15},  {9, false, "Payoff:  3:2", 15},  {6, false, "Payoff:  6:5", 12},
        {8, false, "Payoff:  6:5", 12},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PointOdds(r.point, r.hard).text, QString::fromLatin1(r.text)) << r.point << r.hard;
        for (int16_t bet = 1; bet <= 5; ++bet)
            EXPECT_EQ(PassWin(bet, r.point, r.hard), r.winPerStep * bet) << r.point << r.hard << bet;
    }
    // Stake and NaturalWin are both linear in the bet: 10 and 30 per step.
    EXPECT_EQ(Stake(3), 30);
    EXPECT_EQ(NaturalWin(5), 150);
    EXPECT_TRUE(HardWay(3, 3));
    EXPECT_FALSE(HardWay(2, 4));
}

TEST(TumbraRules, DieTakesTheWholePartOfSixTimesTheNumberPlusOne)
{
    EXPECT_EQ(DieFromRnd(0.0), 1);
    // 6 * (1/6 - 1e-12) has whole part 0, so the result is still 1; 1/6 itself is the first value
    // that gives 2.
    EXPECT_EQ(DieFromRnd(1.0 / 6 - 1e-12), 1);
    // 6 * 0.5 = 3, and 3 + 1 = 4.
    EXPECT_EQ(DieFromRnd(0.5), 4);
    EXPECT_EQ(DieFromRnd(0.999999999), 6);
}

TEST(TumbraRules, RealDiceGiveEveryTotalAsOftenAsTwoFairDiceDo)
{
    // Reseeded before every roll, as the table does.
    platform::SystemRandom rnd;
    const int rolls = 36000;
    std::array<int, 13> seen{};
    for (int i = 0; i < rolls; ++i) {
        rnd.Randomize();
        const int a = DieFromRnd(rnd.Rnd());
        const int b = DieFromRnd(rnd.Rnd());
        ASSERT_TRUE(a >= 1 && a <= 6 && b >= 1 && b <= 6);
        // a + b lies in 2..12, which fits the 13 slots.
        ++seen[size_t(a + b)];
    }
    for (int total = 2; total <= 12; ++total) {
        // This is the two-dice chance of the total: 6/36 for a 7, 1/36 for a 2 (about 1000 hits
        // expected).
        const double p = (6 - std::abs(total - 7)) / 36.0;
        const double expect = rolls * p;
        // This is the binomial spread; for a 7 it is sqrt(5000), about 70.7, so the test allows a
        // deviation of about 354.
        const double sd = std::sqrt(rolls * p * (1 - p));
        EXPECT_LT(std::abs(seen[size_t(total)] - expect), 5 * sd) << "total " << total << " seen " << seen[size_t(total)];
    }
}

} // namespace
