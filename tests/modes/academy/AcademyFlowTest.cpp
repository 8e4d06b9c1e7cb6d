#include <gmock/gmock.h>

#include "lobby/LobbyTest.h"
#include "meta/tasks/TaskFlow.h"
#include "modes/academy/AcademyFlow.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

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
    const auto [needed, milestone] = *story.getAllRPGUnlockRewardInfo(GameType::Story).begin();
    milestone->setRewardUnlockOrFlag(false);
    milestone->setUnLockModeEnumValueArrayList(
        {RPGUnlockGameModeEnum::Academy, RPGUnlockGameModeEnum::DailyTasks});
    story.checkCurrentGameModeBtnSpriteUnLockStatus();
    enter();
    const std::string stars = fmt::format("(1/{})", needed);
    const std::pair<LobbyEntry, std::string> cases[] = {
        {LobbyEntry::Academy, stars},
        {LobbyEntry::DailyTasks, stars},
        {LobbyEntry::Shop, "Shop"},
        {LobbyEntry::DailySignIn, "Sign In"},
    };
    for (const auto& [entry, text] : cases) {
        press(centerOf(menu().getButton(entry)));
        ASSERT_NE(find<GameUiTip>(), nullptr) << text;
        EXPECT_THAT(visibleTexts(find<GameUiTip>()), testing::Contains(text));
        release();
        EXPECT_EQ(find<GameUiTip>(), nullptr);
    }
    wait(12); // With every icon locked, the idle animation has nothing to pick.
    EXPECT_TRUE(probe().opened.empty());
}

} // namespace
} // namespace grumbleton
