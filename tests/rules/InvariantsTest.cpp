#include "rules/game/Invariants.h"

#include <gmock/gmock.h>

#include "rules/Scenario.h"

namespace grumbleton::scenario {
namespace {

TEST(Invariants, NameACardThatIsLostOrDoubledEvenWhenTheCountIsRight) {
    Table table({{.hand = {BASH}}, {.hand = {DODGE}}});
    GameCard* bash = table[0].getAllHandCards().front();
    GameCard* dodge = table[1].getAllHandCards().front();
    table[1].removeHandCard(dodge);
    EXPECT_THAT(findViolation(table.game()), testing::Optional(testing::HasSubstr("in 0 places")));
    table[1].addOneHandCard(bash);
    EXPECT_THAT(findViolation(table.game()), testing::Optional(testing::HasSubstr("in 2 places")));
    table[1].removeHandCard(bash);
    table[1].addOneHandCard(dodge);
}

// A hand's plays are counted by kind, so a card held must play as its kind: a Bash a skill made,
// which names nobody, may not lie in a hand.
TEST(Invariants, NameAHandCardThatPlaysOtherwiseThanItsKind) {
    Table table({{.hand = {BASH}}, {}});
    constexpr CardTraits kMadeBash{.kind = BASH, .name = "BashCard"};
    GameCard made(kMadeBash, CardSuitClub, CardNumAce);
    table[0].addOneHandCard(&made);
    EXPECT_THAT(findViolation(table.game()),
                testing::Optional(testing::HasSubstr("plays otherwise than its kind")));
    table[0].removeHandCard(&made);
    EXPECT_EQ(findViolation(table.game()), std::nullopt);
}

} // namespace
} // namespace grumbleton::scenario
