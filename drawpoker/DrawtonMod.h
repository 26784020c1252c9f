#pragma once
// Drawton's card-game state: one set per program run, shared by the game window and the
// options, statistics/payoff and card-back windows. Everything starts at 0, False or empty;
// the game window's load sets the bet and reads the options.
#include <QString>
#include <cstdint>

namespace drawton {

inline QString AppPath;          // the program's folder, ending in a separator
inline int32_t Score = 0;
inline int32_t Bet = 0;          // 1 to 5 once loaded
inline int32_t StartScore = 0;   // never assigned
inline int32_t HandsPlayed = 0;  // hands drawn
inline int32_t HandsWon = 0;
inline int16_t DispMode = 0;     // what the statistics window shows: 1 the payoff table, 2 the statistics
inline int16_t CardSpeed = 0;    // 0 slow, 1 medium, 2 fast; other values deal without pauses
inline int16_t CardBack = 0;     // back design, 0 or 1
inline bool CardLabels = false;  // the key labels 1 to 5 under the cards
inline bool FlashLED = false;    // a winning result flashes
inline bool StatsOnExit = false;
inline bool Flip = false;        // shuffle and card sounds
inline bool CoinPayoff = false;  // coin sounds after a win

} // namespace drawton
