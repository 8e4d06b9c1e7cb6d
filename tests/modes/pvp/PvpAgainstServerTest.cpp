#include "lobby/LobbyTest.h"

#include <chrono>
#include <thread>

#include "base/SettingsStore.h"
#include "data/ModeTable.h"
#include "lobby/carousel/CarouselFlow.h"
#include "lobby/choosers/MultiplayerFlow.h"
#include "modes/pvp/MatchingPanels.h"
#include "modes/pvp/PVPGameScene.h"
#include "modes/pvp/PvpFlow.h"

namespace grumbleton {
namespace {

/// The road into a five-player game, all the way to the table, against the real server, which
/// fills the room with computer players.
class PvpAgainstServerTest : public LobbyTest {
protected:
    PvpAgainstServerTest() {
        LobbyFlows::shared().add<CarouselFlow>();
        LobbyFlows::shared().add<MultiplayerFlow>();
        LobbyFlows::shared().add<PvpFlow>();
        logIn([](server::Account& account) {
            account.storyProgress = "777";
            account.nickname = "Ragna";
        });
        SettingsStore::shared().setBoolForKey("GamePVP5PeopleModeBtnFirstClickedFlag", true);
        LevelClockInfo& locks = *gameData().modes().getLevelClockInfo();
        locks.setPVP5PeopleUnlockLevel(1);
        locks.setPVP5PeopSelectedModeClockLevelFlag(true);
        SceneRouter::shared().mainMenu = [] { return MainMenuScene::create(); };
    }

    PVPGameScene* battle() const { return dynamic_cast<PVPGameScene*>(scene()); }

    /// The server waits on the time of day: frames go by while it passes.
    bool waitReally(const std::function<bool()>& done, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            wait(0.1F);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
};

TEST_F(PvpAgainstServerTest, AFivePlayerGameFillsWithTheComputerAndStarts) {
    enter();
    lobby_->open(LobbyEntry::Multiplayer);
    wait(0.6F);
    tap(findByPicture("ui_button_expert_normal.png"));
    ASSERT_TRUE(waitUntil([this] { return find<GamePVPCustomModeMatchingLayer>() != nullptr; }, 5));
    using std::chrono_literals::operator""s;
    ASSERT_TRUE(waitReally([this] { return battle() != nullptr; }, 20s)) << describe();
    ASSERT_TRUE(waitReally([this] { return battle()->getGameLayer() != nullptr; }, 40s))
        << describe();
    EXPECT_EQ(battle()->getModeType(), ModeType::FiveSeats);
}

} // namespace
} // namespace grumbleton
