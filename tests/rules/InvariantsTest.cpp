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

} // namespace
} // namespace grumbleton::scenario
