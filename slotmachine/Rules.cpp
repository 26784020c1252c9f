#include "Rules.h"

#include <cmath>

namespace reelwick {

void FillReelStrip(Strip& ReelStrip)
{
    ReelStrip = {0, Seven, Plum, Lemon, Cherries, Plum, Lemon, Cherries, Lemon, Cherries, Cherries};
}

int16_t DrawReel(const Strip& ReelStrip, double r)
{
    return ReelStrip[size_t(std::floor(r * 10 + 1))];
}

int32_t PayFactor(int16_t symbol)
{
    switch (symbol) {
    case Seven: return 100;
    case Plum: return 50;
    case Lemon: return 25;
    case Cherries: return 10;
    default: return 0;
    }
}

int16_t FlashCount(int32_t payFactor) { return int16_t(std::floor(payFactor / 10.0 + 0.5)); }

Payout Settle(int16_t reel1, int16_t reel2, int16_t reel3, int16_t bet)
{
    const int32_t factor = PayFactor(reel1);
    if (reel1 == reel2 && reel2 == reel3)
        return {true, factor * bet, FlashCount(factor)};
    return {false, -int32_t(bet), 0};
}

} // namespace reelwick
