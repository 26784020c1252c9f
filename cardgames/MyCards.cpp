/*
 * Loads and hands out the card pictures: Load fills the faces, both backs and, as the set asks,
 * the highlighted faces and the blank; Unload empties them but keeps the set, so any accessor
 * called while unloaded loads again with that set.
 */
#include "MyCards.h"

namespace cardgames {

using platform::Picture;

void MyCardsForm::Load(CardPictureSet set)
{
    m_set = set;
    for (int i = 0; i < 52; ++i) {
        m_face[size_t(i)] = Picture::load(QStringLiteral("cards/face_%1").arg(i), QStringLiteral("Face(%1)").arg(i));
        m_hiLite[size_t(i)] = set.hiLite
            ? Picture::load(QStringLiteral("cards/hilite_%1").arg(i), QStringLiteral("HiLite(%1)").arg(i))
            : Picture();
    }
    for (int d = 0; d < 2; ++d)
        m_back[size_t(d)] = Picture::load(QStringLiteral("cards/back_%1").arg(d), QStringLiteral("CardBack(%1)").arg(d));
    m_blank = set.blank ? Picture(QImage(), QStringLiteral("BlankBack")) : Picture();
    // CardBack returns this for any index but 0 or 1; Unload leaves it as it is.
    m_none = Picture(QImage(), QStringLiteral("CardBack(99)"));
    m_loaded = true;
}

void MyCardsForm::Unload()
{
    m_face = {};
    m_hiLite = {};
    m_back = {};
    m_blank = {};
    m_loaded = false;
}

void MyCardsForm::ensureLoaded()
{
    if (!m_loaded)
        Load(m_set);
}

const Picture& MyCardsForm::Face(int i)
{
    ensureLoaded();
    // at() throws std::out_of_range for i outside 0 to 51.
    return m_face.at(size_t(i));
}

const Picture& MyCardsForm::HiLite(int i)
{
    ensureLoaded();
    return m_hiLite.at(size_t(i));
}

const Picture& MyCardsForm::CardBack(int i)
{
    ensureLoaded();
    return i == 0 || i == 1 ? m_back[size_t(i)] : m_none;
}

const Picture& MyCardsForm::BlankBack()
{
    ensureLoaded();
    return m_blank;
}

} // namespace cardgames
