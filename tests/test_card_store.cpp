// The card picture store: each card game loads its own picture set.
#include "cardgames/MyCards.h"

#include <gtest/gtest.h>

using cardgames::MyCards;

class CardStore : public ::testing::Test {
protected:
    void TearDown() override { MyCards.Unload(); }
};

TEST_F(CardStore, KestrinSetHasTheBlankAndNoHighlights)
{
    MyCards.Load({.hiLite = false, .blank = true});
    EXPECT_EQ(MyCards.Face(51).name(), "Face(51)");
    EXPECT_EQ(MyCards.Face(0).size(), QSize(71, 96));
    EXPECT_EQ(MyCards.BlankBack().name(), "BlankBack");
    EXPECT_TRUE(MyCards.BlankBack().isEmpty());
    EXPECT_TRUE(MyCards.HiLite(0).isEmpty());
    EXPECT_EQ(MyCards.CardBack(1).name(), "CardBack(1)");
    EXPECT_TRUE(MyCards.CardBack(99).isEmpty());
}

TEST_F(CardStore, DrawtonSetHasCyanHighlightsAndNoBlank)
{
    MyCards.Load({.hiLite = true, .blank = false});
    for (int i : {0, 12, 13, 51}) {
        const platform::Picture& h = MyCards.HiLite(i);
        EXPECT_EQ(h.name(), QStringLiteral("HiLite(%1)").arg(i));
        ASSERT_EQ(h.size(), QSize(71, 96));
        // The paper near the middle of the left edge: cyan where the plain face is white.
        EXPECT_EQ(QColor(h.image().pixel(4, 48)), QColor(0, 255, 255));
        EXPECT_NE(QColor(MyCards.Face(i).image().pixel(4, 48)), QColor(0, 255, 255));
        // Same rounded corners in the mask colour.
        EXPECT_EQ(h.image().pixel(0, 0), MyCards.Face(i).image().pixel(0, 0));
    }
    EXPECT_EQ(MyCards.BlankBack().name(), "");
    EXPECT_EQ(MyCards.CardBack(0).size(), QSize(71, 96));
}

TEST_F(CardStore, ReaderBeforeTheLoadGetsFacesAndBacks)
{
    EXPECT_FALSE(MyCards.isLoaded());
    EXPECT_EQ(MyCards.CardBack(0).name(), "CardBack(0)");
    EXPECT_TRUE(MyCards.isLoaded());
}
