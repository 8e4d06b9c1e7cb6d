#include <gmock/gmock.h>

#include <functional>

#include "EventPresenterTest.h"
#include "battle/table/cards/CardRows.h"
#include "widgets/CardSprite.h"

// The local hand and the centre are laid out once for each change to them, however many cards the
// change gives or takes, and their cards come to rest where their rows put them.

namespace grumbleton {
namespace {

constexpr CardId kOtherBash = deckCard(BASH, CardSuitHeart, 10);
constexpr CardId kDodge = deckCard(DODGE, CardSuitDiamond, 2);

class CardLayingsTest : public EventPresenterTest {
protected:
    /// Lifts the hand's card into the temporary area, as a tap does.
    void lift(CardId id) {
        for (CardSprite* card : table().zones().hand()) {
            if (card->getCardId() == id) {
                table().zones().setFocus(card);
                table().zones().inToTemp();
                return;
            }
        }
        ADD_FAILURE() << "no card " << id << " in the hand";
    }

    /// Every card of the row lies where the row puts it; those of the hand are numbered by place.
    void expectLaidOut(const CardSprites& cards, ListType rowType) const {
        const CardRow row = cardRow(rowType, winSize());
        for (int index = 0; index < cards.count(); ++index) {
            SCOPED_TRACE(index);
            const CardSprite& card = *cards[index];
            const Point place =
                cardPlace(rowType, index, cards.count(), cards.front()->getWidth(), winSize());
            EXPECT_NEAR(card.getPositionX(), place.x, 0.01F);
            EXPECT_NEAR(card.getPositionY(), place.y, 0.01F);
            EXPECT_FLOAT_EQ(card.getScale(), row.scale);
            EXPECT_EQ(card.getZOrder(), row.firstZ + index);
            if (rowType == ListTypeHand) {
                EXPECT_EQ(card.getTempId(), index);
                EXPECT_EQ(card.getTempState(), HandCardOrOther::Hand);
            } else {
                EXPECT_EQ(card.getTempState(), HandCardOrOther::Table);
            }
        }
    }
};

struct Change {
    const char* name;
    CardIds lifted; ///< Before the change.
    std::function<void()> make;
    CardIds left;
};

TEST_F(CardLayingsTest, AChangeOfSeveralCardsLaysTheHandOnceAndEachCardWhereItsPlaceIs) {
    const CardIds dealt{kBash, kDodge, kOtherBash, kBeer, kDart, kStool};
    const Change changes[] = {
        {"a pair played",
         {},
         [this] {
             events().PlayerPlayOneCard(0, {kBash, kOtherBash}, {1}, false);
         },
         {kDodge, kBeer, kDart, kStool}},
        {"a weapon put on",
         {},
         [this] { events().PlayerPlayOneCard(0, {kDart}, {}, false); },
         {kBash, kDodge, kOtherBash, kBeer, kStool}},
        {"three discarded",
         {},
         [this] {
             events().PlayerDisCard(0, {kDodge, kBeer, kStool});
         },
         {kBash, kOtherBash, kDart}},
        {"a lifted and a held card discarded, and a lifted card back",
         {kBash, kDodge},
         [this] {
             events().PlayerDisCard(0, {kBash, kBeer});
         },
         {kOtherBash, kDart, kStool, kDodge}},
        {"two taken by another seat",
         {},
         [this] {
             events().playerPickOneCardOrMore(0, 1, {kBash, kDart});
         },
         {kDodge, kOtherBash, kBeer, kStool}},
        {"two given away",
         {},
         [this] {
             events().PlayerUseSkill(0, SkillTheElder, {kBeer, kDodge}, {2}, false);
         },
         {kBash, kOtherBash, kDart, kStool}},
        {"a delayed card and a hand card taken from another seat",
         {},
         [this] {
             seat(1).addJudgeCard(LAXATIVE, kLaxative, false);
             events().playerPickOneCardOrMore(1, 0, {kLaxative, kRoulette});
         },
         {kBash, kDodge, kOtherBash, kBeer, kDart, kStool, kLaxative, kRoulette}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        start({.hand = dealt});
        wait(1);
        for (const CardId id : change.lifted) {
            lift(id);
        }
        const int before = table().zones().handLayings();
        change.make();
        EXPECT_EQ(table().zones().handLayings(), before + 1);
        wait(1);
        EXPECT_EQ(hand(), change.left);
        expectLaidOut(table().zones().hand(), ListTypeHand);
    }
}

// A seat's equipment and delayed cards that go to the centre with its hand cards join it ahead of
// them, and the centre is laid out once for all.
TEST_F(CardLayingsTest, OpenCardsThrownWithHandCardsLayTheCentreOnce) {
    for (const int player : {1, 0}) {
        SCOPED_TRACE(player);
        start({.hand = player == 0 ? CardIds{kBash, kBeer, kStool} : CardIds{}});
        seat(player).setEquipment(CardSubTypeWeapon, kDart);
        seat(player).addJudgeCard(LAXATIVE, kLaxative, false);
        wait(1);
        const int before = table().zones().centreLayings();
        events().PlayerDisCard(player, {kBash, kDart, kLaxative, kBeer});
        EXPECT_EQ(table().zones().centreLayings(), before + 1);
        wait(1);
        EXPECT_THAT(centre(), ElementsAre(kDart, kLaxative, kBash, kBeer));
        EXPECT_FALSE(seat(player).equippedCard(CardSubTypeWeapon));
        EXPECT_THAT(seat(player).judgeCards(), IsEmpty());
        expectLaidOut(table().zones().tableCards(), ListTypeTable);
        if (player == 0) {
            EXPECT_THAT(hand(), ElementsAre(kStool));
        }
    }
}

} // namespace
} // namespace grumbleton
