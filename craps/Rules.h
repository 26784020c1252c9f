#pragma once
// The rules of the craps table, free of any window: what a come-out roll and a point roll
// decide, the odds a made point pays, and the dice themselves.
#include <QString>
#include <cstdint>

namespace tumbra {

// Every bet step stakes ten points.
constexpr int32_t kStakePerStep = 10;
inline int32_t Stake(int16_t bet) { return int32_t(bet) * kStakePerStep; }
// A natural on the come-out pays three times the stake.
inline int32_t NaturalWin(int16_t bet) { return int32_t(bet) * 30; }

enum class ComeOut { Craps, Natural, PointSet };
// 2, 3, 12 craps; 7, 11 natural; any other total sets the point.
ComeOut ComeOutOutcome(int total);

enum class PointOutcome { SevenOut, PointMade, Open };
// After the point is set: a 7 ends the game against Pass, the point for it, the rest leave it open.
PointOutcome PointRollOutcome(int total, int point);

// A point made with both dice alike.
inline bool HardWay(int die1, int die2) { return die1 == die2; }

struct Odds {
    QString text;   // "Payoff:  8:1" and the like
    double factor;  // what the stake is multiplied by
};
// The odds a made point pays Pass: 4 and 10 hard 8:1, else 2:1; 6 and 8 hard 10:1, else
// 6:5; 5 and 9 always 3:2.
Odds PointOdds(int point, bool hardWay);
// Pass's win on a made point: the stake times the odds factor, to the nearest point.
int32_t PassWin(int16_t bet, int point, bool hardWay);

// One die from a uniform number r in [0, 1): the whole part of r x 6 + 1.
inline int16_t DieFromRnd(double r) { return int16_t(r * 6 + 1); }

} // namespace tumbra
