#include "Rules.h"

#include <cmath>

namespace tumbra {

ComeOut ComeOutOutcome(int total)
{
    switch (total) {
    case 2: case 3: case 12:
        return ComeOut::Craps;
    case 7: case 11:
        return ComeOut::Natural;
    default:
        return ComeOut::PointSet;
    }
}

PointOutcome PointRollOutcome(int total, int point)
{
    if (total == 7)
        return PointOutcome::SevenOut;
    if (total == point)
        return PointOutcome::PointMade;
    return PointOutcome::Open;
}

Odds PointOdds(int point, bool hardWay)
{
    switch (point) {
    case 4: case 10:
        return hardWay ? Odds{QStringLiteral("Payoff:  8:1"), 8} : Odds{QStringLiteral("Payoff:  2:1"), 2};
    case 6: case 8:
        return hardWay ? Odds{QStringLiteral("Payoff:  10:1"), 10} : Odds{QStringLiteral("Payoff:  6:5"), 1.2};
    default:  // 5 and 9 cannot be made the hard way
        return Odds{QStringLiteral("Payoff:  3:2"), 1.5};
    }
}

int32_t PassWin(int16_t bet, int point, bool hardWay)
{
    // 1.2 x 10 is not exactly 12 in floating point: round to the nearest point.
    return int32_t(std::lround(double(Stake(bet)) * PointOdds(point, hardWay).factor));
}

} // namespace tumbra
