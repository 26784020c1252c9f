/*
 * Supplies Kestrin's row for the shared card-game windows: titles, help file, option and statistic
 * pointers into BjMod's globals, the focus order and a back-change hook, built once and handed out
 * by reference.
 */
#include "Dialogs.h"

#include "BjMod.h"
#include "frmMain.h"

namespace kestrin {

const cardgames::CardGameDialogs& Dialogs()
{
    // A function-local static, built on the first call; every later call returns the same object,
    // so all windows share its pointers.
    static const cardgames::CardGameDialogs kestrin{
        .program = "Kestrin",
        .helpFile = "Kestrin.hlp",
        .CardSpeed = &CardSpeed,
        .CardBack = &CardBack,
        .Flip = &Flip,
        .CoinPayoff = &CoinPayoff,
        .StatsOnExit = &StatsOnExit,
        .gameSwitches = {{{"DealTo", "  Deal To Player First", &PlayerFirst},
                          {"CardSums", "  Show Your Card Sums", &ShowCardSums}}},
        .focusOrder = {"cmdOK", "cmdExit", "oSpeed1", "oSpeed2", "oSpeed3", "cmdChange", "cSound1", "cSound2", "cDealTo",
                       "cCardSums", "cStats"},
        .HandsPlayed = &HandsPlayed,
        .HandsWon = &HandsWon,
        .Score = &Score,
        .StartScore = &StartScore,
        .SplitCount = &SplitCount,
        .HandsTied = &HandsTied,
        // Deal hidden: a hand waits for the player, and dCard(0) is its face-down hole card.
        .showNewBack =
            [](shell::GameWindow& game) {
                auto& w = static_cast<frmMain&>(game);
                // Repaints only dCard(0): the other face-down places are never given a back in a
                // hand.
                if (!w.cmdDeal->isVisibleTo(&w))
                    w.dCard[0]->setPicture(MyCards.CardBack(CardBack));
            },
    };
    return kestrin;
}

} // namespace kestrin
