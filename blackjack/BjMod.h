#pragma once
// Kestrin's card-game state: one set per program run, shared by the game window and the
// options, statistics, card-back and profile windows. Everything starts at 0, False or
// empty; the game window's load sets the bet and reads the options.
#include <QString>
#include <cstdint>

namespace kestrin {

inline QString AppPath;          // the program's folder, ending in a separator
inline int16_t CardSpeed = 0;    // 0 slow, 1 medium, 2 fast; other values deal without pauses
inline int16_t CardBack = 0;     // back design of face-down cards, 0 or 1
inline bool PlayerFirst = false;
inline bool Flip = false;        // shuffle, card and hole-card sounds
inline bool CoinPayoff = false;  // coin sound after a win
inline bool ShowCardSums = false;
inline bool StatsOnExit = false;
inline int16_t DispMode = 0;
inline int32_t HandsPlayed = 0;
inline int32_t HandsWon = 0;
inline int32_t SplitCount = 0;
inline int32_t Score = 0;
inline int32_t Bet = 0;
inline int32_t StartScore = 0;   // never assigned
inline int32_t HandsLost = 0;
inline int32_t HandsTied = 0;

} // namespace kestrin
