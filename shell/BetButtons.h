#pragma once
// The bet and its two buttons, shared by the draw-poker and craps tables and the slot
// machine: the bet runs from 1 to 5, the buttons step it, the window's bet digit shows it, and
// Ctrl with an arrow or numeric-pad key works the buttons while they show. What one step
// stakes is the game's own business (ten points at the craps table, one elsewhere).
#include "GameWindow.h"

#include <QObject>
#include <QPoint>
#include <cstdint>
#include <functional>

namespace shell {

class BetButtons : public QObject {
    Q_OBJECT
public:
    static constexpr int16_t kMinBet = 1;
    static constexpr int16_t kMaxBet = 5;

    // Builds cmdBetUp (tool tip "Increase") and cmdBetDown ("Decrease") in the window's
    // FormBack at their places (twips), with the pictures <art>/betup, betup_down,
    // betup_focus and <art>/betdown, betdown_down, betdown_focus (24 x 22, mask &H00FFFF00),
    // and connects their clicks. `bet` is the window's own Bet variable, `iBet` its bet digit.
    template <typename Int>
    BetButtons(GameWindow& window, Int& bet, platform::Image* iBet, QPoint upAt, QPoint downAt, const QString& art)
        : BetButtons(window, [&bet] { return int(bet); }, [&bet](int v) { bet = Int(v); }, iBet, upAt, downAt, art)
    {
    }

    iButton* const cmdBetUp;
    iButton* const cmdBetDown;

    // Nothing at 5; otherwise one step up and the digit follows.
    void cmdBetUp_Click();
    // Nothing at 1; otherwise one step down and the digit follows.
    void cmdBetDown_Click();
    // iBet shows the iNum digit of Bet.
    void ShowBet();

    // Key preview share of the bet: with Ctrl alone while cmdBetUp is visible, Left, Down,
    // numeric-pad 2 or 4 run cmdBetDown_Click and Up, Right, numeric-pad 6 or 8 run
    // cmdBetUp_Click. Returns true for every key met in that state (a bet key or not): the
    // caller then does nothing further with it.
    bool BetKeyDown(int keyCode, int shift);

    // Whether each step, made or refused, ends by processing the pending window messages.
    bool ProcessMessagesAfterStep = false;

private:
    BetButtons(GameWindow& window, std::function<int()> bet, std::function<void(int)> setBet, platform::Image* iBet,
               QPoint upAt, QPoint downAt, const QString& art);
    void stepped();
    GameWindow& m_window;
    std::function<int()> m_bet;
    std::function<void(int)> m_setBet;
    platform::Image* m_iBet;
};

} // namespace shell
