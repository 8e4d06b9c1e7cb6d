/*
 * Checks that a card's 16-bit ID decodes into type, detail, suit and number, and that colours
 * compare by suit.
 */
#include "model/Card.h"

#include <gtest/gtest.h>

namespace grumbleton {
namespace {

TEST(Card, DecodesItsFields) {
    const Card cube(0x6EC8);
    EXPECT_EQ(cube.getCardBasicType(), CardTypeEquipment);
    EXPECT_EQ(cube.getCardDetailType(), COMPANIONCUBE);
    EXPECT_EQ(cube.getCardSuit(), CardSuitDiamond);
    EXPECT_EQ(cube.getCardNum(), 8);
    // Packing the four decoded parts again must give 0x6EC8, so encoder and decoder cannot drift
    // apart.
    EXPECT_EQ(Card::makeID(CardTypeEquipment, COMPANIONCUBE, CardSuitDiamond, 8), cube.getID());
}

TEST(Card, ASpecialCardHasNoColour) {
    const Card special(0x002E);
    EXPECT_EQ(special.getCardSuit(), CardSuitNoSuit);
    // Without a suit a card does not match even itself.
    EXPECT_FALSE(special.sameColorWith(special));
    EXPECT_TRUE(Card(0x0021).sameColorWith(Card(0x0041)));
    EXPECT_FALSE(Card(0x0021).sameColorWith(Card(0x0011)));
}

} // namespace
} // namespace grumbleton
