#pragma once
// Kestrin's rules without a window: cards and their values, the hand total, what the
// player is offered, when the dealer draws, the pauses, and how every ending of a round
// is reported, counted and paid.
#include "cardgames/Deck.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kestrin {

// Card n (1 to 52) and the deck: shared with Drawton.
using cardgames::CardRank;  // 1 ace .. 13 king
int CardValue(int n);  // ace 11, two to ten their face value, jack, queen and king 10

// Row n: column 1 the rank, column 2 the blackjack value; row 0 and column 0 stay 0.
using cardgames::CardTableArray;
void FillCardTable(CardTableArray& table);

using cardgames::DeckArray;
using cardgames::DrawFromDeck;

// Best total: aces count 11, and one ace after another counts 1 while the sum is above 21.
int HandTotal(std::span<const int16_t> values);

bool OffersDouble(int twoCardTotal);        // 9, 10 or 11
bool OffersSplit(int rank1, int rank2);     // equal ranks, not merely equal values
bool DealerDraws(int dealerTotal, int dealerCount);  // 16 or less with fewer than six cards

int CardPauseMs(int cardSpeed);    // between the cards of the deal
int DealerPauseMs(int cardSpeed);  // between the dealer's cards and after a double

// The order of the four cards of a deal.
struct DealtCard {
    bool toDealer;
    bool faceUp;
};
std::array<DealtCard, 4> DealOrder(bool playerFirst);

// The result captions, by their picture index.
enum Caption : int16_t {
    capYouWin = 0,
    capYouLose = 1,
    capPush = 2,
    capBlackjack = 3,
    capDealerBlackjack = 4,
    capBust = 5,
    capDealerBusts = 6,
    capSixCardsUnder = 7,
    capHand1 = 8,
    capHand2 = 9,
    capHalfSurrendered = 10,
};
struct CaptionStep {
    int16_t caption;
    int16_t ms;
    bool operator==(const CaptionStep&) const = default;
};

enum class Settlement { Won, Lost, Push };

// How a round ends: its message, the counters it moves, the routine that settles it with
// which pay factor, and its caption (one still picture, or animation steps).
struct Ending {
    QString message;
    Settlement routine = Settlement::Push;
    double payFactor = 1;
    int won = 0, lost = 0, tied = 0;
    std::vector<CaptionStep> steps;  // animation; empty for a still caption
    int16_t still = -1;              // still caption index, -1 when animated
};

enum class RoundEnd { PlayerBlackjack, DealerBlackjack, Bust, SixCardsUnder, Surrender };
Ending FixedEnding(RoundEnd end);
// After the dealer's turn of an unsplit hand. payFactor is the one in play (1, or 2 doubled).
Ending DealerTurnEnding(int playerTotal, int dealerTotal, double payFactor);

// One split hand against the dealer's finished hand.
enum class HandResult { Wins, Loses, Pushes };
HandResult JudgeSplitHand(int total, int count, int dealerTotal);
// Both split hands settled together with the net pay factor.
Ending SplitEnding(int hand1Total, int hand1Count, int hand2Total, int hand2Count, int dealerTotal);

// Settlement arithmetic.
double PayAmount(int32_t bet, double payFactor);
// The score after adding (won) or taking off the amount, rounded half to even.
int32_t SettledScore(int32_t score, double amount, bool won);
QString PayoutText(Settlement routine, double amount);  // "You won 3", "You lost 5", "Tie"

} // namespace kestrin
