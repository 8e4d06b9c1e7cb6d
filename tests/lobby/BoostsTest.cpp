/*
 * Checks how boosts are worded, counted down and added up in the lobby. give() puts a boost into
 * playerInfo(), and where a test looks at icons it does so before enter() brings up the lobby. The
 * results are then read from the icons' labels or back from playerInfo().
 */
#include "lobby/menu/Boosts.h"

#include "lobby/LobbyTest.h"
#include "widgets/GamePlayerBufferSprite.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

constexpr auto kGold = GameBufferMarkEnumType::DoubleGoldTime;
constexpr auto kExperience = GameBufferMarkEnumType::DoubleExperienceTime;

class BoostsTest : public LobbyTest {
protected:
    BoostsTest() { logInWith("1"); }

    static void give(GameBufferMarkEnumType kind, std::uint16_t hours, std::uint16_t minutes) {
        playerInfo().setSingleAccordingTimeCountGameBufferInfoIntoArray({kind, hours, minutes});
    }
    GamePlayerBufferSprite* icon(GameBufferMarkEnumType kind) {
        return block().getGameBufferSpriteByGameBufferMarkEnumType(kind);
    }
};

TEST_F(BoostsTest, DurationsRoundUpToTheHour) {
    // Below an hour the minutes are shown. From there on a started hour counts in full, before
    // days are split off: 23:30 becomes 24 hours and so "1 d", 24:30 becomes 25 and so "1 d 1 h".
    // 65535, the largest value the field can hold, shows as dashes.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 45, "45 min"},   {1, 0, "1 h"},      {1, 1, "2 h"},  {23, 30, "1 d"},    {24, 0, "1 d"},
        {24, 30, "1 d 1 h"}, {25, 0, "1 d 1 h"}, {47, 1, "2 d"}, {65535, 0, "----"},
    };
    for (const auto& [hours, minutes, text] : cases) {
        EXPECT_EQ(boostDurationText(hours, minutes), text) << hours << ":" << minutes;
    }
}

TEST_F(BoostsTest, ABoostThatRunsOutTakesItsIconAndItsTipAlong) {
    give(kGold, 0, 1);
    give(kExperience, 0, 30);
    enter();
    const Point first = centerOf(icon(kGold));
    // The finger stays down until both checks are done, so it is the end of the boost that closes
    // the tip and not the release.
    press(first);
    EXPECT_NE(find<GameUiTip>(), nullptr);
    wait(60);
    EXPECT_EQ(icon(kGold), nullptr);
    EXPECT_EQ(find<GameUiTip>(), nullptr);
    release();
    EXPECT_EQ(icon(kExperience)->getRealResidualTimeLabelString(), "29m");
    // The remaining icon moves up into the place of the one that went.
    EXPECT_EQ(centerOf(icon(kExperience)), first);
    EXPECT_EQ(probe().seconds, 61);
}

TEST_F(BoostsTest, TimeAwayCountsInStartedMinutes) {
    enter();
    // Seconds away, and what is left of 30 minutes. 61 seconds have started a second minute and
    // cost two; a negative absence, from a clock that was set back, costs nothing.
    const std::pair<int, int> cases[] = {{60, 29}, {61, 28}, {0, 30}, {-500, 30}, {1800, 0}};
    for (const auto& [away, minutesLeft] : cases) {
        give(kGold, 0, 30);
        lobby_->updateCurrentEnergyAndGameBufferWhenComeBackMainMenuScene(
            clock().calendarSeconds() - away);
        EXPECT_EQ(
            playerInfo().getSingleAccordingTimeCountGameBufferInfoIntoArray(kGold).minutesLeft,
            minutesLeft)
            << away;
    }
}

TEST_F(BoostsTest, TheNextLobbyCatchesUpWithTheGameOnce) {
    give(kGold, 0, 30);
    enter();
    lobby_->prepareToLeave(GameDisplayerLayerEnum::Lobby);
    // 570 seconds are nine and a half minutes and count as ten, which leaves 20 of the 30.
    clock().advance(std::chrono::seconds(570));
    enter();
    EXPECT_EQ(icon(kGold)->getRealResidualTimeLabelString(), "20m");
    EXPECT_NEAR(probe().secondsAway, 570, 2);
    // Entering again must not take the same absence off a second time.
    enter();
    EXPECT_EQ(icon(kGold)->getRealResidualTimeLabelString(), "20m");
}

TEST_F(BoostsTest, ARewardAddsToTheBoostOfItsKind) {
    give(kGold, 5, 20);
    enter();
    const auto reward = [this](GameBufferMarkEnumType kind, std::uint16_t amount) {
        block()
            .updateMainMenuLayerGameBufferSpriteWhenReceiveGotServerPVP1V1RankModeCurrentAllRewardInfo(
                kind, amount);
    };
    // For boosts that run by time the amount is in days: 5:20 and two days make 53:20, of which
    // the icon shows just the days. For boosts that run by games it is a number of games, here 4 +
    // 1.
    reward(kGold, 2);
    reward(kExperience, 3);
    reward(GameBufferMarkEnumType::DoubleGoldGames, 4);
    reward(GameBufferMarkEnumType::DoubleGoldGames, 1);
    reward(GameBufferMarkEnumType::Membership, 1);

    const auto gold = playerInfo().getSingleAccordingTimeCountGameBufferInfoIntoArray(kGold);
    EXPECT_EQ(gold.hoursLeft, 53);
    EXPECT_EQ(gold.minutesLeft, 20);
    EXPECT_EQ(icon(kGold)->getRealResidualTimeLabelString(), "2d");
    EXPECT_EQ(icon(kExperience)->getRealResidualTimeLabelString(), "3d");
    EXPECT_EQ(icon(GameBufferMarkEnumType::DoubleGoldGames)->getRealResidualTimesLabelString(),
              "5");
    // Gold, experience and games have an icon each; the membership reward adds none.
    EXPECT_EQ(findAll<GamePlayerBufferSprite>().size(), 3U);
}

} // namespace
} // namespace grumbleton
