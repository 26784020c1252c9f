/*
 * Keeps the program's GameInfo row in a function-local static and holds the four fixed rows; none
 * of these rows sets makeGameWindow.
 */
#include "GameInfo.h"

namespace shell {

namespace {
GameInfo& current()
{
    // Built on first use, starting as the Kestrin row, so currentGame works even before main sets
    // the row.
    static GameInfo g = kestrinInfo();
    return g;
}
} // namespace

const GameInfo& currentGame() { return current(); }
void setCurrentGame(const GameInfo& g) { current() = g; }

GameInfo kestrinInfo() { return {"Kestrin", "KestrinMK", "Tivona/Kestrin.ini", "Kestrin.hlp", "kestrin", {}}; }
GameInfo drawtonInfo() { return {"Drawton", "DrawtonMK", "Tivona/Drawton.ini", "Drawton.hlp", "drawton", {}}; }
GameInfo tumbraInfo() { return {"Tumbra", "TumbraMK", "Tivona/Tumbra.ini", "Tumbra.hlp", "tumbra", {}}; }
GameInfo reelwickInfo() { return {"Reelwick", "tvReelwickMK", "Tivona/Reelwick.ini", "Reelwick.hlp", "reelwick", {}}; }

} // namespace shell
