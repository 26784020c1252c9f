#pragma once
// The slot machine's rules: one weighted reel strip for all three reels, and three of a
// kind paying the bet times the symbol's factor. Plain functions, so the odds and the
// payouts can be checked without a window.
#include <array>
#include <cstdint>

namespace reelwick {

// Symbol numbers as the reel strip holds them.
enum Symbol : int16_t { Seven = 1, Plum = 2, Lemon = 3, Cherries = 4 };

// Entries 1 to 10 used; entry 0 stays 0.
using Strip = std::array<int16_t, 11>;

// The strip the machine is built with: seven once, plum twice, lemon three and cherries
// four times in ten.
void FillReelStrip(Strip& ReelStrip);

// The symbol one reel stops on for a uniform draw r in [0, 1).
int16_t DrawReel(const Strip& ReelStrip, double r);

// Seven 100, plum 50, lemon 25, cherries 10.
int32_t PayFactor(int16_t symbol);

// Flashes of the win picture for a pay factor: 10, 5, 3 and 1.
int16_t FlashCount(int32_t payFactor);

// What one spin does to the score.
struct Payout {
    bool win;        // three of a kind
    int32_t change;  // pay factor x bet on a win, minus the bet otherwise
    int16_t flashes; // 0 on a loss
};
Payout Settle(int16_t reel1, int16_t reel2, int16_t reel3, int16_t bet);

} // namespace reelwick
