/*
 * Tests a hero's card on its own, as one's own card and as an opponent's, both filled and empty.
 * The tests follow a card from creation through emptying and refilling, and check its figures, its
 * picture and the slot that it remembers.
 */
#include <gmock/gmock.h>

#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "foundation/Engine.h"
#include "modes/threev3/Asynchronous3V3HeroCardSprite.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using Card = Asynchronous3V3HeroCardSprite;

class HeroCardTest : public GameTest {
protected:
    // Level 7, life 31 and rage 2 are the figures that the card is later expected to show. The
    // skin comes from the hero table, so the id must be one that the table has.
    Game3V3ModeSingleHeroInfo hero(std::uint16_t id, std::uint8_t slot) {
        return {.heroID = id,
                .level = 7,
                .skinID = static_cast<std::uint16_t>(
                    gameData().heroes().getSingleHeroDetailInfo(id)->getHeroDefaultSkinID()),
                .slot = slot,
                .maxLife = 31,
                .initialMaxRage = 2};
    }
    // The card gets a row of its own as parent, because its shadow is added to that row and not to
    // the card.
    Card* place(Card* card) {
        auto* row = add(Node::create());
        row->addChild(card);
        card->setPosition(winCenter());
        return card;
    }
};

TEST_F(HeroCardTest, AFilledOwnCardShowsItsFiguresAndRaisesTheChangeOfHero) {
    Card* card = place(Card::create(hero(3, 2), true));
    int changes = 0;
    card->registPlayerImageClickDelegate([&](Node* raised) {
        EXPECT_EQ(raised, card);
        ++changes;
    });
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"Lv:7", "31", "+2"}));
    ASSERT_NE(card->getSelectHeroBtnSprite(), nullptr);
    tap(card->getSelectHeroBtnSprite());
    EXPECT_EQ(changes, 1);
}

TEST_F(HeroCardTest, EmptyingKeepsTheSlotAndFillingAgainKeepsIt) {
    Card* card = place(Card::create(hero(3, 1), true));
    // Emptying clears the hero and takes away the button and the level, but the slot stays, since
    // the card still stands for that place.
    card->showCurrentHeroSlotEmptySlotStatusInfo();
    EXPECT_EQ(card->getCurrentGame3V3ModeSingleHeroInfo().heroID, 0);
    EXPECT_EQ(card->getCurrentGame3V3ModeSingleHeroInfo().slot, 1);
    EXPECT_EQ(card->getSelectHeroBtnSprite(), nullptr);
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains("Lv:7")));
    EXPECT_EQ(card->getHeroSkinSprite()->getPictureName(), "ui_3v3_heroframe_choice.png");

    const Game3V3ModeSingleHeroInfo other = hero(4, 3);
    // `other` was made for slot 3, but its slot isn't among the arguments, so the card must keep
    // its own slot 1.
    card->showCurrentHeroSlotSelectAfterHaveHeroStatusInfo(other.heroID, 5, 0, false, 28, 0,
                                                           other.bottomFrame, other.skinID);
    EXPECT_EQ(card->getCurrentGame3V3ModeSingleHeroInfo().heroID, 4);
    EXPECT_EQ(card->getCurrentGame3V3ModeSingleHeroInfo().slot, 1);
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"Lv:5", "28"}));
    // A starting rage of 0 is left out altogether.
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains("+0")));
}

TEST_F(HeroCardTest, AnOpponentCardHasNoChangeButtonAndItsShadowSitsInTheRow) {
    Card* card = place(Card::create(hero(5, 2), false));
    EXPECT_EQ(card->getSelectHeroBtnSprite(), nullptr);
    card->showAsynchronous3V3HeroSlotHeroGrayBackgroundSprite();
    Sprite* shadow = card->getAsynchronous3V3HeroSlotHeroGrayBackgroundSprite();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getParent(), card->getParent());
    // As a sibling in the row the shadow shares the card's coordinates, so its offset of 5 right
    // and 10 down can be compared directly.
    EXPECT_EQ(shadow->getPosition(), (card->getPosition() + Point{5, -10}));
    // An opponent's empty slot has another frame than one's own, which invites a choice.
    Card* empty = place(Card::create(Game3V3ModeSingleHeroInfo{.slot = 3}, false));
    EXPECT_EQ(empty->getHeroSkinSprite()->getPictureName(), "ui_3v3_heroframe_empty.png");
}

} // namespace
} // namespace grumbleton
