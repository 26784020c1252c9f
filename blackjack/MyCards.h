#pragma once
// The card picture store: never shown, it only holds the 52 faces, the two back designs and
// the blank picture that clears a card place. Like a form referenced before its load, it
// loads itself on first use.
#include "platform/Picture.h"

#include <array>

namespace kestrin {

class MyCardsForm {
public:
    void Load();
    void Unload();
    bool isLoaded() const { return m_loaded; }

    // Face(i) is card i + 1.
    const platform::Picture& Face(int i);
    // Design 0 navy, 1 dark red; any other element holds no picture.
    const platform::Picture& CardBack(int i);
    // Holds no picture: a place given it shows nothing.
    const platform::Picture& BlankBack();

private:
    void ensureLoaded();
    std::array<platform::Picture, 52> m_face;
    std::array<platform::Picture, 2> m_back;
    platform::Picture m_blank;
    platform::Picture m_none;
    bool m_loaded = false;
};

inline MyCardsForm MyCards;

} // namespace kestrin
