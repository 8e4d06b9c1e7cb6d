/*
 * Checks which view is reopened when the player comes back to the lobby, by setting the story's
 * progress, the recorded view and the won-practice flag, then entering again. The story and dojo
 * flows make the choice and the probe records it.
 */
#include "lobby/LobbyTest.h"
#include "modes/dojo/DojoFlow.h"
#include "modes/dojo/DojoState.h"
#include "modes/story/StoryFlow.h"

namespace grumbleton {
namespace {

using View = GameDisplayerLayerEnum;

/// The story's and the dojo's choice of the return view; the probe, added last, reopens it.
class ReturnViewTest : public LobbyTest {
protected:
    ReturnViewTest() {
        LobbyFlows& flows = LobbyFlows::shared();
        // The list is shared, so it is emptied first to leave just these three flows, in this
        // order.
        flows.clear();
        flows.add<StoryFlow>();
        flows.add<DojoFlow>();
        flows.add<ProbeFlow>();
    }
};

TEST_F(ReturnViewTest, TheReturnViewYieldsToTheForcedStoryAndThatToAWonPracticeGame) {
    struct Case {
        const char* progress;
        View recorded;
        bool wonPractice;
        std::vector<View> reopened;
    };
    const Case cases[] = {
        {"1", View::Tower, false, {View::Tower}},
        {"1", View::Lobby, false, {}},
        {"1", View::OneVersusOneRank, false, {}},
        {"0", View::Tower, false, {View::StoryMap}},
        {"0", View::Tower, true, {View::PracticeChooser}},
    };
    ProbeFlow::plan.views = {View::Tower, View::StoryMap, View::PracticeChooser};
    logIn();
    for (const Case& each : cases) {
        gameData().story().updateRPGProcessInfo(each.progress, GameType::Story);
        gameData().setGameDisplayerLayerEnumValue(each.recorded);
        DojoState::shared().setMarkCurrentPracticeDojoModeGameWhetherSucceedFlag(each.wonPractice);
        enter();

        EXPECT_EQ(probe().reopened, each.reopened);
        EXPECT_NE(find<MainMenuLayer>(), nullptr);
        // Both sides are booleans: the common layer must be missing exactly when the story map was
        // reopened.
        EXPECT_EQ(find<CommonUILayer>() == nullptr, each.reopened == std::vector{View::StoryMap});
        // Entering uses the flag up, so one win diverts one return.
        EXPECT_FALSE(DojoState::shared().getMarkCurrentPracticeDojoModeGameWhetherSucceedFlag());
    }
}

} // namespace
} // namespace grumbleton
