/*
 * Holds Kestrin's table-free rules as plain functions of numbers. Card numbers 1 to 52 map to a
 * rank and a blackjack value, and hand totals are reduced ace by ace. Fixed endings and the
 * dealer-turn and split endings each return an Ending. That Ending carries the message, the
 * counter increments, the settlement routine with its pay factor, and the caption. PayAmount,
 * SettledScore and PayoutText then turn that pay factor into points and text.
 */
#include "Rules.h"

#include <QStringList>
#include <cmath>

namespace kestrin {

int CardValue(int n)
{
    // Ace gives 11, ranks 11 to 13 give 10; for example, a rank of 12 gives 10.
    const int rank = CardRank(n);
    return rank == 1 ? 11 : rank > 10 ? 10 : rank;
}

void FillCardTable(CardTableArray& table)
{
    // The thirteen rows of a suit, repeated for the four suits.
    static constexpr int16_t kSuit[13][2] = {{1, 11}, {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},  {7, 7},
                                             {8, 8},  {9, 9},   {10, 10}, {11, 10}, {12, 10}, {13, 10}};
    for (int suit = 0; suit < 4; ++suit)
        for (int r = 0; r < 13; ++r) {
            // Row = suit * 13 + r + 1, so the ace of the third suit (suit 2, r 0) lands in row 27
            // with rank 1 and value 11.
            table[size_t(suit * 13 + r + 1)][1] = kSuit[r][0];
            table[size_t(suit * 13 + r + 1)][2] = kSuit[r][1];
        }
}

int HandTotal(std::span<const int16_t> values)
{
    int total = 0, aces = 0;
    for (int16_t v : values) {
        total += v;
        // Any value of 11 counts as an ace; in the card table only aces carry 11.
        if (v == 11)
            ++aces;
    }
    // Each pass turns one ace from 11 to 1: values 11, 11 and 9 sum to 31, and one pass gives 21.
    for (; aces > 0 && total > 21; --aces)
        total -= 10;
    return total;
}

bool OffersDouble(int twoCardTotal) { return twoCardTotal > 8 && twoCardTotal < 12; }
bool OffersSplit(int rank1, int rank2) { return rank1 == rank2; }
// A count of at most 5 lets the dealer draw up to a sixth card.
bool DealerDraws(int dealerTotal, int dealerCount) { return dealerTotal <= 16 && dealerCount <= 5; }

int CardPauseMs(int cardSpeed)
{
    switch (cardSpeed) {
    case 0: return 200;
    case 1: return 100;
    case 2: return 50;
    // Any speed other than 0, 1 or 2 deals with no pause.
    default: return 0;
    }
}

int DealerPauseMs(int cardSpeed)
{
    switch (cardSpeed) {
    case 0: return 400;
    case 1: return 300;
    case 2: return 250;
    default: return 0;
    }
}

std::array<DealtCard, 4> DealOrder(bool playerFirst)
{
    const DealtCard hole{true, false}, up{true, true}, player{false, true};
    // Player first deals player, hole, player, up card; otherwise the dealer's hole card comes
    // first.
    if (playerFirst)
        return {player, hole, player, up};
    return {hole, player, up, player};
}

Ending FixedEnding(RoundEnd end)
{
    switch (end) {
    case RoundEnd::PlayerBlackjack:
        // Blackjack pays one and a half stakes.
        return {"BLACKJACK!  You win!", Settlement::Won, 1.5, 1, 0, 0, {{capBlackjack, 850}, {capYouWin, 1500}}};
    case RoundEnd::DealerBlackjack:
        return {"Dealer Blackjack.  You lose.", Settlement::Lost, 1, 0, 1, 0, {{capDealerBlackjack, 850}, {capYouLose, 1500}}};
    case RoundEnd::Bust:
        return {"Bust.  You lose.", Settlement::Lost, 1, 0, 1, 0, {{capBust, 850}, {capYouLose, 1500}}};
    case RoundEnd::SixCardsUnder:
        return {"Six cards under.  You win!", Settlement::Won, 1, 1, 0, 0, {{capSixCardsUnder, 850}, {capYouWin, 1500}}};
    case RoundEnd::Surrender:
        // Half the stake goes, and the surrender is not counted as a lost hand.
        return {"You surrendered this hand.  You lose half your wager.", Settlement::Lost, 0.5, 0, 0, 0, {}, capHalfSurrendered};
    }
    // Unreached for the listed ends; gives a push at factor 1 with no caption.
    return {};
}

Ending DealerTurnEnding(int playerTotal, int dealerTotal, double payFactor)
{
    // A dealer bust is checked before the totals are compared.
    if (dealerTotal > 21)
        return {"Dealer busts.  You win!", Settlement::Won, payFactor, 1, 0, 0, {{capDealerBusts, 850}, {capYouWin, 1500}}};
    if (playerTotal < dealerTotal)
        return {"You lose", Settlement::Lost, payFactor, 0, 1, 0, {}, capYouLose};
    if (playerTotal > dealerTotal)
        return {"You win!", Settlement::Won, payFactor, 1, 0, 0, {}, capYouWin};
    return {"Push", Settlement::Push, payFactor, 0, 0, 1, {}, capPush};
}

HandResult JudgeSplitHand(int total, int count, int dealerTotal)
{
    if (total > 21)
        return HandResult::Loses;
    // A six-card hand beats the dealer even when its total is lower.
    if (total > dealerTotal || count >= 6)  // a six-card hand that is not bust always wins
        return HandResult::Wins;
    return total < dealerTotal ? HandResult::Loses : HandResult::Pushes;
}

Ending SplitEnding(int hand1Total, int hand1Count, int hand2Total, int hand2Count, int dealerTotal)
{
    const bool bust1 = hand1Total > 21, bust2 = hand2Total > 21;
    // With the dealer bust and at least one hand standing, the standing hands win; if both are
    // bust, the loop below makes both lose.
    if (dealerTotal > 21 && !(bust1 && bust2)) {
        // One hand wins and one is bust: factor 0, so the round is reported won but the score does
        // not move.
        if (bust2)
            return {"Dealer busts.  Hand 1 wins!", Settlement::Won, 0, 1, 1, 0,
                    {{capDealerBusts, 1000}, {capHand1, 850}, {capYouWin, 1500}}};
        if (bust1)
            return {"Dealer busts.  Hand 2 wins!", Settlement::Won, 0, 1, 1, 0,
                    {{capDealerBusts, 850}, {capHand2, 850}, {capYouWin, 1500}}};
        return {"Dealer busts.  Both hands win!", Settlement::Won, 2, 2, 0, 0,
                {{capDealerBusts, 850}, {capHand1, 850}, {capYouWin, 1500}, {capHand2, 850}, {capYouWin, 1500}}};
    }
    const HandResult r[2] = {JudgeSplitHand(hand1Total, hand1Count, dealerTotal),
                             JudgeSplitHand(hand2Total, hand2Count, dealerTotal)};
    Ending e;
    int net = 0;
    QStringList words;
    // Each win adds 1 to net and each loss takes 1, and every hand adds a two-step caption.
    for (int h = 0; h < 2; ++h) {
        const QString hand = QStringLiteral("Hand %1 ").arg(h + 1);
        int16_t caption = capPush;
        switch (r[h]) {
        case HandResult::Wins: words << hand + "wins!"; ++e.won; ++net; caption = capYouWin; break;
        case HandResult::Loses: words << hand + "loses."; ++e.lost; --net; caption = capYouLose; break;
        case HandResult::Pushes: words << hand + "push."; ++e.tied; break;
        }
        e.steps.push_back({h == 0 ? capHand1 : capHand2, 850});
        e.steps.push_back({caption, 1500});
    }
    e.message = words.join("  ");
    e.payFactor = std::abs(net);
    // A win and a loss give net 0 with e.won 1, so the routine is Won at factor 0; two pushes give
    // Push.
    if (net > 0 || (net == 0 && e.won > 0))
        e.routine = Settlement::Won;
    else if (net < 0)
        e.routine = Settlement::Lost;
    else
        e.routine = Settlement::Push;
    return e;
}

// A bet of 10 at factor 1.5 gives 15.
double PayAmount(int32_t bet, double payFactor) { return bet * payFactor; }

int32_t SettledScore(int32_t score, double amount, bool won)
{
    // Rounded to the nearest, a half to the even one (the default rounding mode).
    return int32_t(std::nearbyint(won ? score + amount : score - amount));
}

QString PayoutText(Settlement routine, double amount)
{
    switch (routine) {
    // The amount is printed fixed-point with no decimals.
    case Settlement::Won: return "You won " + QString::number(amount, 'f', 0);
    case Settlement::Lost: return "You lost " + QString::number(amount, 'f', 0);
    case Settlement::Push: return QStringLiteral("Tie");
    }
    return {};
}

} // namespace kestrin
