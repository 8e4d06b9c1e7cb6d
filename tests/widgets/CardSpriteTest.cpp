/*
 * Checks a card's pictures, its turning over and its answers to touch. Each touch callback adds a
 * word to one string, so both the kind and the order of events are compared at once. Pictures are
 * gathered from the card's sprites in the order the search meets them, so the expected lists
 * depend on that order.
 */
#include "widgets/CardSprite.h"

#include "data/CardTable.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

class CardSpriteTest : public GameTest {
protected:
    CardSprite* addCard(HandCardOrOther state) {
        CardSprite* card = add(CardSprite::create(0x0017, 1, false), {300, 200});
        card->setTempState(state);
        card->setIsEventLongPress(true);
        card->registTouchEventListener(
            [this] { heard_ += "touch "; }, [this] { heard_ += "drag "; },
            [this] { heard_ += "release "; }, [this] { heard_ += "hold "; });
        return card;
    }

    // Empties the record as it reads it, so each expectation sees only what came since the last
    // one.
    std::string takeHeard() { return std::exchange(heard_, {}); }

    std::vector<std::string> picturesOf(Node* card) const {
        std::vector<std::string> names;
        for (const Sprite* part : findAll<Sprite>(card)) {
            // Sprites without a picture name are passed over, so they do not count in the expected
            // lists.
            if (!part->getPictureName().empty()) {
                names.push_back(part->getPictureName());
            }
        }
        return names;
    }

private:
    std::string heard_;
};

TEST_F(CardSpriteTest, ShowsThePicturesOfItsId) {
    const std::pair<CardId, std::vector<std::string>> cases[] = {
        {0x6ec8, {"cards_30.png", "small_suit_01.png", "small_red_08.png", "cardsname_30.png"}},
        {0x001e, {"cards_01_Cheat.png", "cardsname_01_Cheat.png"}},
        {kCardBackId, {"cards_back.png"}},
        {0x1f00, {"cards_back.png"}},
    };
    for (const auto& [id, pictures] : cases) {
        CardSprite* card = add(CardSprite::create(id, 1, false));
        card->setColor(kGray);
        card->setToFront();
        EXPECT_EQ(picturesOf(card), pictures) << id;
        // Nothing is expected of this call except that it works for every id, the card back
        // included.
        card->setIsCanPlay(true, true);
    }
}

TEST_F(CardSpriteTest, EveryKindAndEverySpecialCardHasItsFaceAndName) {
    for (const GeneralCardInfo* kind : gameData().cards().getAllGeneralCardDetailInfo()) {
        auto* card = CardSprite::create(static_cast<CARDDETAILTYPE>(kind->getGeneralCardID()),
                                        false, GeneralCardEnhanceStatusNeum::Locked, 1, false);
        // The two pictures are the face and the name. The card is never added to the scene, as its
        // pictures are there from creation.
        EXPECT_EQ(picturesOf(card).size(), 2U) << kind->getGeneralCardName();
    }
    for (const CardId id : kAlwaysAvailableSpecialCards) {
        EXPECT_EQ(picturesOf(CardSprite::create(id, 1, false)).size(), 2U) << id;
    }
}

TEST_F(CardSpriteTest, ChangingShowsTheBackAndThenTheOtherCard) {
    CardSprite* card = addCard(HandCardOrOther::Table);
    card->changeCard(0.6F, 0x6ec8);
    // At 0.7 seconds the change of 0.6 has reached the back; a further second brings the new face.
    wait(0.7F);
    EXPECT_EQ(picturesOf(card), std::vector<std::string>{"cards_back.png"});
    wait(1);
    EXPECT_EQ(picturesOf(card), picturesOf(CardSprite::create(0x6ec8, 1, false)));
    // Whole turns count as lying flat, so an end angle of 360 passes as well as 0.
    EXPECT_EQ(static_cast<int>(card->getOrbitAngle()) % 360, 0);
}

TEST_F(CardSpriteTest, AHandCardIsPickedUpFiftyPointsAboveTheTouchAndReleasedAnywhere) {
    CardSprite* card = addCard(HandCardOrOther::Hand);
    press({300, 200});
    // The touch began at 200, so 249 is 49 points up and still a touch, while 251 below is 51 up
    // and a drag.
    slideTo({310, 249});
    // As long as the hold at the end of this test, yet no "hold" is heard, because the finger has
    // moved.
    wait(0.3F);
    EXPECT_EQ(takeHeard(), "touch touch ");
    slideTo({310, 251});
    slideTo({700, 600});
    release();
    EXPECT_EQ(takeHeard(), "drag drag release ");
    EXPECT_EQ(card->getTouchLocation(), (Point{700, 600}));
    EXPECT_FALSE(card->getinTemp());
    // Asked of the class and not of the card, so a value left behind would reach other cards.
    EXPECT_FALSE(CardSprite::isTouchOnHandCard());

    hold(card, 0.3F);
    EXPECT_EQ(takeHeard(), "touch hold release ");
}

TEST_F(CardSpriteTest, OtherCardsAnswerByWhereTheyLie) {
    const std::pair<HandCardOrOther, const char*> cases[] = {
        {HandCardOrOther::Temporary, "touch release "},
        {HandCardOrOther::Popup, "touch release "},
        {HandCardOrOther::Dragged, ""},
        {HandCardOrOther::Taken, ""},
        {HandCardOrOther::Table, ""},
    };
    for (const auto& [state, expected] : cases) {
        CardSprite* card = addCard(state);
        tap(card);
        EXPECT_EQ(takeHeard(), expected) << static_cast<int>(state);
        // The cards all lie at the same place, so the last one must go before the next is tapped.
        card->removeFromParent();
    }
}

} // namespace
} // namespace grumbleton
