/*
 * Draws random card numbers until one is not yet marked out, then marks it.
 */
#include "Deck.h"

#include "platform/Random.h"

namespace cardgames {

int DrawFromDeck(DeckArray& used)
{
    int n;
    do
        n = int(platform::random().Rnd() * 52) + 1;
    while (used[size_t(n)] != 0);
    used[size_t(n)] = int16_t(n);
    return n;
}

} // namespace cardgames
