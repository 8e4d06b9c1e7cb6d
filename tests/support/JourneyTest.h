#pragma once

#include <optional>

#include "app/SceneRouter.h"
#include "app/StoredAccount.h"
#include "app/loading/LoadingLayer.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/StoryTable.h"
#include "game/GameApplication.h"
#include "game/Wiring.h"
#include "support/LoginSteps.h"
#include "support/OnlineTest.h"

namespace grumbleton {

/// The fixture for the whole game, wired as the launcher has it. For tests/journeys.
class JourneyTest : public OnlineTest {
protected:
    using OnlineTest::OnlineTest;

    ~JourneyTest() override { quit(); }

    /// The default stage, but in the language of this folder ("ch", "de"…).
    static HarnessOptions inLanguage(const char* language) {
        HarnessOptions options;
        options.language = language;
        return options;
    }

    /// Starts the application at its splash; after an earlier start, as a new process would.
    /// LoginSteps leads on from there.
    void launch() {
        quit();
        resetClient();
        Director::shared().setApplication(&application_.emplace());
        application_->applicationDidFinishLaunching();
        step();
    }

    /// The short way in: logs in as a guest who has won the first story task, unless `prepare` says
    /// otherwise, and opens the main menu.
    void enterMainMenu(const AccountEdit& prepare = {}) {
        logIn([&](server::Account& account) {
            if (account.storyProgress.empty()) {
                account.storyProgress = kFirstTaskWon;
            }
            if (prepare) {
                prepare(account);
            }
        });
        skipGuidesOfOpenModes();
        // Today's sign-in has opened already, so that it keeps out of the way of the lobby.
        SettingsStore::shared().setIntegerForKey(AccountKeys::kLoginTime,
                                                 Clock::current().calendarSeconds());
        Director::shared().setApplication(&application_.emplace());
        wireGame();
        goToMainMenu();
        step();
        ASSERT_TRUE(waitUntil([this] { return find<LoadingLayer>() == nullptr; }, 30))
            << describe();
    }

    GameApplication& application() { return *application_; }

    /// As the login screen does: the first-visit steps of the tower and 3v3, which the account's
    /// stars had opened before, are not shown. The practice game's first choice is left to the
    /// journeys of the practice game.
    static void skipGuidesOfOpenModes() {
        const int stars =
            playerInfo().getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
                GameType::Story);
        for (const auto& [key, mode] :
             {std::pair{AccountKeys::kTowerVisited, RPGUnlockGameModeEnum::Tower},
              std::pair{AccountKeys::k3V3Visited, RPGUnlockGameModeEnum::Asynchronous3V3}}) {
            SettingsStore::shared().setBoolForKey(
                key, stars >= gameData().story().getSpecifiedGameModeNeedRPGStarNumber(mode));
        }
    }

private:
    void quit() {
        Director::shared().reset();
        application_.reset();
    }

    std::optional<GameApplication> application_;
};

} // namespace grumbleton
