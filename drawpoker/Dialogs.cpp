#include "Dialogs.h"

#include "DrawtonMod.h"

namespace drawton {

const cardgames::CardGameDialogs& Dialogs()
{
    static const cardgames::CardGameDialogs drawton{
        .program = "Drawton",
        .helpFile = "Drawton.hlp",
        .CardSpeed = &CardSpeed,
        .CardBack = &CardBack,
        .Flip = &Flip,
        .CoinPayoff = &CoinPayoff,
        .StatsOnExit = &StatsOnExit,
        .gameSwitches = {{{"Labels", "  Show Card Key Labels", &CardLabels},
                          {"Flash", "  Flash Winner Display", &FlashLED}}},
        .focusOrder = {"cmdOK", "cmdExit", "oSpeed1", "oSpeed2", "oSpeed3", "cSound1", "cSound2", "cmdChange", "cLabels",
                       "cFlash", "cStats"},
        .HandsPlayed = &HandsPlayed,
        .HandsWon = &HandsWon,
        .Score = &Score,
        .StartScore = &StartScore,
        .DispMode = &DispMode,
        .payoffPicture = "drawton/payoff_table",
        // The chooser's OK repaints nothing on the table: the new back shows as cards are next
        // turned face down, at the draw or the deal.
    };
    return drawton;
}

} // namespace drawton
