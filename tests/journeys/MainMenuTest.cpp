/*
 * Checks the lobby right after a login: that it works again when another login has forced the
 * player out, and that its badges are there from the start. The first test drives the login
 * screens a second time, while the other prepares the account on the server before the lobby
 * opens.
 */
#include "base/Clock.h"
#include "data/Settings.h"
#include "foundation/CountBadge.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "server/topics/mail/MailState.h"
#include "server/topics/tasks/DailyTaskState.h"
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

    // The login screens give way to the lobby at their own pace, so the test waits for a layer of
    // the lobby before it looks for the player's name.
    ASSERT_TRUE(waitUntil([this] { return find<CommonUILayer>() != nullptr; }, 30)) << describe();
    wait(2);
    EXPECT_NE(findByText("Ragna"), nullptr);
    // Seeing the lobby is not enough: the panel must open within a second, which shows that
    // touches reach the new lobby.
    tap(findByPicture("ui_mainmenu_portrait_frame.png"));
    EXPECT_TRUE(waitUntil([this] { return find<PlayerInfoPanel>() != nullptr; }, 1));
}

// A reward that waits and mail that is unread are on their buttons' badges as soon as the lobby
// opens, before the player has looked at either screen.
TEST_F(MainMenuTest, TheLobbyOpensWithBadgesForATaskDoneAndForUnreadMail) {
    enterMainMenu([](server::Account& account) {
        constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
        // Whole days come from integer division, so each second of one day gives the same number:
        // 86400 and 172799 both give 1. Tasks stored under today's number count as today's.
        account.part<server::DailyTaskState>() = {
            .day = Clock::current().calendarSeconds() / kSecondsPerDay,
            .tasks = {{1, 3, 2, 2, 1}, {1, 4, 0, 1, 1}},
            .refreshesLeft = 3};
        auto& box = account.part<server::MailState>();
        for (std::uint32_t id : {1U, 2U}) {
            box.mails.push_back({.id = id, .texts = {{LanguageCode::kEnglish, {"News", {}}}}});
        }
        // Matches the highest id handed out above, 1 and 2.
        box.lastID = 2;
    });
    wait(2);
    auto* lobby = find<MainMenuScene>();
    ASSERT_NE(lobby, nullptr);
    const auto* badge =
        find<CountBadge>(lobby->getMainMenuLayer()->getButton(LobbyEntry::DailyTasks));
    ASSERT_NE(badge, nullptr) << describe();
    // Two tasks are stored but one reward waits, so a badge that counted tasks would show 2 and
    // fail.
    EXPECT_EQ(badge->getCount(), 1);
    EXPECT_NE(findByTag(MenuButton::kBadgeTag, findByPicture("ui_button_message.png")), nullptr);
}

} // namespace
} // namespace grumbleton
