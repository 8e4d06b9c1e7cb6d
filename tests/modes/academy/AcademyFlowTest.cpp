/*
 * Checks what the lobby's academy button tells the player: why it is locked while it is held, and
 * which heroes are studying once it is open. Both tests plan the probe's entries before they log
 * in, then change the tables in gameData() and have the status worked out again, since an edit
 * alone does not refresh the button.
 */
#include <gmock/gmock.h>

#include "data/HeroTable.h"
#include "lobby/LobbyTest.h"
#include "meta/tasks/TaskFlow.h"
#include "modes/academy/AcademyFlow.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

const std::string kEveryStar(30, '7');

/// The lobby with the academy's and the tasks' own signs, which the probe opens.
class AcademyFlowTest : public LobbyTest {
protected:
    AcademyFlowTest() {
        LobbyFlows::shared().add<AcademyFlow>();
        LobbyFlows::shared().add<TaskFlow>();
    }
};

TEST_F(AcademyFlowTest, ALockedButtonSaysWhyWhileItIsHeld) {
    ProbeFlow::plan.entries = {LobbyEntry::Academy, LobbyEntry::DailyTasks};
    logInWith("1");
    StoryTable& story = gameData().story();
    // The academy and the tasks open with the first milestone, and with no other.
    for (const auto& [stars, row] : story.getAllRPGUnlockRewardInfo(GameType::Story)) {
        // Strips every row that opens the academy, so that the milestone set up below is the only
        // one left to do so.
        if (row->opens(RPGUnlockGameModeEnum::Academy)) {
            row->setUnLockModeEnumValueArrayList({});
        }
    }
    // The pair is copied, but its second half is a pointer, so the setters below still change the
    // table's own row.
    const auto [needed, milestone] = *story.getAllRPGUnlockRewardInfo(GameType::Story).begin();
    milestone->setRewardUnlockOrFlag(false);
    milestone->setUnLockModeEnumValueArrayList(
        {RPGUnlockGameModeEnum::Academy, RPGUnlockGameModeEnum::DailyTasks});
    story.checkCurrentGameModeBtnSpriteUnLockStatus();
    enter();
    // Progress "1" counts as one star; if the milestone needs 3, the tip must read (1/3).
    const std::string stars = fmt::format("(1/{})", needed);
    const std::pair<LobbyEntry, std::string> cases[] = {
        {LobbyEntry::Academy, stars},
        {LobbyEntry::DailyTasks, stars},
        {LobbyEntry::Shop, "Shop"},
        {LobbyEntry::DailySignIn, "Sign In"},
    };
    for (const auto& [entry, text] : cases) {
        // Held, not tapped: the tip must be there before the release and gone after it.
        press(centerOf(menu().getButton(entry)));
        ASSERT_NE(find<GameUiTip>(), nullptr) << text;
        EXPECT_THAT(visibleTexts(find<GameUiTip>()), testing::Contains(text));
        release();
        EXPECT_EQ(find<GameUiTip>(), nullptr);
    }
    wait(12); // With every icon locked, the idle animation has nothing to pick.
    EXPECT_TRUE(probe().opened.empty());
}

TEST_F(AcademyFlowTest, PractisingHeroesReplaceTheAcademysCall) {
    ProbeFlow::plan.entries = {LobbyEntry::Academy};
    logInWith(kEveryStar);
    enter();
    // Counts the academy's own figures below its button, so 1 means its call is shown and 0 that
    // heroes have taken its place.
    const auto figures = [&] {
        return std::ranges::count(findAll(menu().getButton(LobbyEntry::Academy)),
                                  AcademyFlow::kAcademyFigureTag, &Node::getTag);
    };
    lobby_->flow<AcademyFlow>()->updateAcademyHeroPracticeStatus();
    EXPECT_EQ(figures(), 1);

    const auto send = [](int hero, HeroPracticeStatusInfo status) {
        gameData().heroes().getSingleHeroDetailInfo(hero)->setCurrentHeroWhetherPracticeStatusFlag(
            status);
    };
    send(2, HeroPracticeStatusInfo::Practising);
    send(4, HeroPracticeStatusInfo::Finished);
    send(20, HeroPracticeStatusInfo::Finished); // Not the player's.
    lobby_->flow<AcademyFlow>()->updateAcademyHeroPracticeStatus();
    EXPECT_EQ(figures(), 0);
    // One for hero 2 and one for hero 4; hero 20 must not add a third.
    EXPECT_EQ(findAll<ClippingNode>(&menu()).size(), 2U);
    EXPECT_LT(centerOf(findByText("Studying")).y, centerOf(findByText("Finished!")).y);
}

} // namespace
} // namespace grumbleton
