/*
 * The shared bet stepper. The constructor builds the two buttons and connects their clicks. Each
 * click moves the bet between 1 and 5 through the window's getter and setter and redraws the
 * digit. BetKeyDown sends Ctrl key presses to the same click handlers.
 */
#include "BetButtons.h"

#include "platform/Runtime.h"

namespace shell {

namespace {

iButton* makeBetButton(QWidget* container, const QString& name, const QString& pictures, QPoint at, const QString& tip)
{
    auto* b = NewButton(container, name, pictures, at);
    // Both bet buttons get their place and a size of 360 by 330 set here, whatever NewButton gave
    // them.
    platform::vbPlace(b, at.x(), at.y(), 360, 330);
    b->setToolTip(tip);
    return b;
}

} // namespace

BetButtons::BetButtons(GameWindow& window, std::function<int()> bet, std::function<void(int)> setBet,
                       platform::Image* iBet, QPoint upAt, QPoint downAt, const QString& art)
    : QObject(&window),
      cmdBetUp(makeBetButton(window.FormBack, "cmdBetUp", art + "/betup", upAt, "Increase")),
      cmdBetDown(makeBetButton(window.FormBack, "cmdBetDown", art + "/betdown", downAt, "Decrease")),
      m_window(window),
      m_bet(std::move(bet)),
      m_setBet(std::move(setBet)),
      m_iBet(iBet)
{
    connect(cmdBetUp, &iButton::Click, this, &BetButtons::cmdBetUp_Click);
    connect(cmdBetDown, &iButton::Click, this, &BetButtons::cmdBetDown_Click);
}

void BetButtons::cmdBetUp_Click()
{
    // The value is read through m_bet each time, so the window's own Bet variable stays the only
    // copy of the bet.
    if (m_bet() < kMaxBet) {
        m_setBet(m_bet() + 1);
        ShowBet();
    }
    stepped();
}

void BetButtons::cmdBetDown_Click()
{
    if (m_bet() > kMinBet) {
        m_setBet(m_bet() - 1);
        ShowBet();
    }
    stepped();
}

void BetButtons::stepped()
{
    if (ProcessMessagesAfterStep)
        platform::DoEvents();
}

void BetButtons::ShowBet()
{
    const int bet = m_bet();
    // A value outside 0 to 9 has no iNum entry to index, so the digit is left as it is.
    if (bet >= 0 && bet <= 9)
        m_iBet->setPicture(m_window.iNum[size_t(bet)]);
}

bool BetButtons::BetKeyDown(int keyCode, int shift)
{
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

} // namespace shell
