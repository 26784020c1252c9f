/*
 * Creates the two bet buttons on a game window, bound to a bet counter owned by the caller and to
 * the image that shows it. Clicks, and Ctrl with an arrow or keypad key, step the bet by one
 * within kMinBet to kMaxBet. After each step the bet digit is redrawn from the window's iNum
 * pictures.
 */
#include "BetButtons.h"

#include "shell/ProfileKeys.h"

namespace tumbra {

namespace {

shell::iButton* makeBetButton(QWidget* container, const QString& name, const QString& pictures, QPoint at,
                              const QString& tip)
{
    auto* b = new shell::iButton(container, name);
    b->setMaskColor(0x00FFFF00);
    b->setPictureDown(platform::Picture::load(pictures + "_down"));
    b->setPictureFocus(platform::Picture::load(pictures + "_focus"));
    b->setPicture(platform::Picture::load(pictures));
    platform::vbPlace(b, at.x(), at.y(), 360, 330);
    b->setToolTip(tip);
    return b;
}

} // namespace

BetButtons::BetButtons(shell::GameWindow& window, int16_t& bet, platform::Image* iBet, QPoint upAt, QPoint downAt,
                       const QString& art)
    : QObject(&window),
      cmdBetUp(makeBetButton(window.FormBack, "cmdBetUp", art + "/betup", upAt, "Increase")),
      cmdBetDown(makeBetButton(window.FormBack, "cmdBetDown", art + "/betdown", downAt, "Decrease")),
      m_window(window),
      m_bet(bet),
      m_iBet(iBet)
{
    connect(cmdBetUp, &shell::iButton::Click, this, &BetButtons::cmdBetUp_Click);
    connect(cmdBetDown, &shell::iButton::Click, this, &BetButtons::cmdBetDown_Click);
}

void BetButtons::cmdBetUp_Click()
{
    // A bet already at or above kMaxBet is left unchanged and is not redrawn.
    if (m_bet > kMaxBet - 1)
        return;
    ++m_bet;
    ShowBet();
}

void BetButtons::cmdBetDown_Click()
{
    // Likewise, a bet at or below kMinBet is left unchanged.
    if (m_bet < kMinBet + 1)
        return;
    --m_bet;
    ShowBet();
}

void BetButtons::ShowBet()
{
    // Only bets 0 to 9 have a digit picture; for any other value the previous picture stays.
    if (m_bet >= 0 && m_bet <= 9)
        m_iBet->setPicture(m_window.iNum[size_t(m_bet)]);
}

bool BetButtons::BetKeyDown(int keyCode, int shift)
{
    // While the buttons are visible, every Ctrl key returns true, even a key that is not a bet
    // key, so the caller handles no other Ctrl key then.
    if (shift != platform::vbCtrlMask || cmdBetUp->isHidden())
        return false;
    switch (keyCode) {
    case 37: case 40: case 98: case 100:  // Left, Down, pad 2, pad 4
        cmdBetDown_Click();
        break;
    case 38: case 39: case 102: case 104:  // Up, Right, pad 6, pad 8
        cmdBetUp_Click();
        break;
    default:
        break;
    }
    return true;
}

// The middle argument is always passed as 0.
void SavePlayerScore(int32_t score, int16_t bet) { shell::SavePlayerScore(score, 0, bet); }

} // namespace tumbra
