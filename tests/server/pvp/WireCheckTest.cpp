#include <gmock/gmock.h>

#include "tools/harness/client/WireCheck.h"

namespace grumbleton {
namespace {

using Given = BroadcardPlayerGotCardFromOtherPlayerResponse;
using Cast = GameSpecifiedPlayerReleaseAbilityGotResponse;

/// What seat 0 makes of a card that seat 3 takes from seat 6 in view, after what came before.
std::vector<std::string> leaksAfter(const std::vector<std::shared_ptr<TelegramBase>>& before) {
    WireCheck check(false);
    check.setSeat(0);
    for (const auto& message : before) {
        check.hear(*message);
    }
    check.hear(Given(6, 3, {9898}));
    return check.leaks();
}

TEST(WireCheckTest, ACardIsSecretUnlessItWasShownAtTheGivingSeat) {
    // Laid at seat 6 for judgement by another seat's skill, it lies open there.
    EXPECT_THAT(leaksAfter({std::make_shared<Cast>(3, SkillAlcoholism, ArrayList<std::uint8_t>{6},
                                                   ArrayList<CardId>{9898}, false)}),
                testing::IsEmpty());
    EXPECT_THAT(leaksAfter({std::make_shared<GameSpecifiedPlayerPlayCardResponse>(
                    6, ArrayList<std::uint8_t>{}, ArrayList<CardId>{9898}, false)}),
                testing::IsEmpty());
    // Judged for at seat 4, it may have moved on to seat 6 in view.
    EXPECT_THAT(
        leaksAfter({std::make_shared<SpecifiedPlayerJudgeCardGotResponse>(4, 9898, 29, false)}),
        testing::IsEmpty());

    const std::vector<std::string> leak{"cards passed between others"};
    EXPECT_EQ(leaksAfter({}), leak);
    // Passed face down, by this seat itself, it is in a hand.
    EXPECT_EQ(leaksAfter({std::make_shared<Cast>(0, SkillTactician, ArrayList<std::uint8_t>{6},
                                                 ArrayList<CardId>{9898}, false)}),
              leak);
    // Thrown away after its judgement, it is no longer laid anywhere.
    EXPECT_EQ(leaksAfter({std::make_shared<SpecifiedPlayerJudgeCardGotResponse>(4, 9898, 29, false),
                          std::make_shared<GameSpecifiedPlayerDiscardCardIDGotResponse>(
                              4, ArrayList<CardId>{9898})}),
              leak);
    // Shown elsewhere, it says nothing of seat 6.
    EXPECT_EQ(leaksAfter({std::make_shared<Cast>(3, SkillAlcoholism, ArrayList<std::uint8_t>{5},
                                                 ArrayList<CardId>{9898}, false)}),
              leak);
}

} // namespace
} // namespace grumbleton
