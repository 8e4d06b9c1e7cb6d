#include "lobby/MainMenuScene.h"
#include "support/JourneyTest.h"
#include "widgets/profile/PlayerInfoPanel.h"

namespace grumbleton {
namespace {

using MainMenuTest = JourneyTest;

TEST_F(MainMenuTest, APlayerWhoIsForcedOfflineLogsInAgainAndFindsAWorkingLobby) {
    enterMainMenu([](server::Account& account) { account.nickname = "Ragna"; });
    wait(2);
    logInElsewhere();
    answerPrompt(ErrorId::kForcedOffline);
    ASSERT_TRUE(waitUntil([this] { return findByText("Play as guest") != nullptr; }, 30))
        << describe();
    wait(1);
    LoginSteps(*this).playAsGuest();

    ASSERT_TRUE(waitUntil([this] { return find<CommonUILayer>() != nullptr; }, 30)) << describe();
    wait(2);
    EXPECT_NE(findByText("Ragna"), nullptr);
    tap(findByPicture("ui_mainmenu_portrait_frame.png"));
    EXPECT_TRUE(waitUntil([this] { return find<PlayerInfoPanel>() != nullptr; }, 1));
}

} // namespace
} // namespace grumbleton
