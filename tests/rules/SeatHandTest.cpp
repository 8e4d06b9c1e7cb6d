#include <gmock/gmock.h>

#include "rules/Scenario.h"
#include "rules/game/Invariants.h"

namespace grumbleton::scenario {
namespace {

TEST(SeatHand, LosesACardWhereverItLiesAndKeepsTheOthersInOrder) {
    const Cards hand{BASH, DODGE, BEER, DODGE, ROB};
    for (std::size_t taken = 0; taken < hand.size(); ++taken) {
        SCOPED_TRACE(taken);
        Table table({{.hand = hand}, {}});
        GamePlayer& seat = table[0];
        CardList expected = seat.getAllHandCards();
        GameCard* card = expected[taken];
        ASSERT_TRUE(seat.removeHandCard(card));
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(taken));
        EXPECT_EQ(seat.getAllHandCards(), expected);
        // Gone, though another card of its kind may still be held.
        EXPECT_FALSE(seat.removeHandCard(card));
        EXPECT_EQ(seat.getAllHandCards(), expected);
        seat.addOneHandCard(card);
        expected.push_back(card);
        EXPECT_EQ(seat.getAllHandCards(), expected);
        EXPECT_EQ(findViolation(table.game()), std::nullopt);
    }
}

TEST(SeatHand, KeepsItsOrderWhenAskedForACardItDoesNotHold) {
    Table table({{.hand = {DODGE, BASH, DODGE}}, {.hand = {DODGE, BEER}}});
    const CardList before = table[0].getAllHandCards();
    // A card of a kind the hand holds, and one of a kind it does not.
    for (GameCard* other : table[1].getAllHandCards()) {
        EXPECT_FALSE(table[0].removeHandCard(other));
        EXPECT_FALSE(table[0].removeHandCard(nullptr));
        EXPECT_EQ(table[0].getAllHandCards(), before);
    }
    EXPECT_EQ(findViolation(table.game()), std::nullopt);
}

} // namespace
} // namespace grumbleton::scenario
