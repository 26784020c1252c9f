#pragma once
// The card picture store of the card games: never shown, it only holds the card pictures the
// tables and the card-game windows take from it. Each program chooses its picture set at the
// game window's load; like a form referenced before its load, the store loads itself (the
// faces and backs every set has) on first use.
#include "platform/Picture.h"

#include <array>

namespace cardgames {

// The pictures a program's store holds beyond the 52 faces and the two backs.
struct CardPictureSet {
    bool hiLite = false;  // the 52 faces on a highlighted (held) card
    bool blank = false;   // the blank picture that clears a card place
};

class MyCardsForm {
public:
    void Load(CardPictureSet set);
    void Unload();
    bool isLoaded() const { return m_loaded; }

    // Face(i) is card i + 1.
    const platform::Picture& Face(int i);
    // The highlighted face of card i + 1; no picture in a set without highlights.
    const platform::Picture& HiLite(int i);
    // Design 0 navy, 1 dark red; any other element holds no picture.
    const platform::Picture& CardBack(int i);
    // Holds no picture: a place given it shows nothing.
    const platform::Picture& BlankBack();

private:
    void ensureLoaded();
    CardPictureSet m_set;
    std::array<platform::Picture, 52> m_face;
    std::array<platform::Picture, 52> m_hiLite;
    std::array<platform::Picture, 2> m_back;
    platform::Picture m_blank;
    platform::Picture m_none;
    bool m_loaded = false;
};

inline MyCardsForm MyCards;

} // namespace cardgames
