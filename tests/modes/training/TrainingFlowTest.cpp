/*
 * Opens the training chooser from the lobby after a login and follows its progress button. The
 * account is prepared on the server side, so the distance checked in playerInfo has made the whole
 * way to the client. The treasure panel exists only between two presses of that button.
 */
#include <gmock/gmock.h>

#include "data/PlayerInfo.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "lobby/LobbyTest.h"
#include "modes/training/AITrianResultAccount.h"
#include "modes/training/TrainingFlow.h"
#include "modes/training/TrainingWidgets.h"
#include "modes/training/TreasurePanelSprite.h"
#include "server/topics/training/TrainingAccount.h"

namespace grumbleton {
namespace {

/// The lobby with the training road, against the real server.
class TrainingFlowTest : public LobbyTest {
protected:
    // The flow is registered before any test logs in, so that the lobby can find it.
    TrainingFlowTest() { LobbyFlows::shared().add<TrainingFlow>(); }

    TrainingFlow& flow() { return *lobby_->flow<TrainingFlow>(); }
    void logInAt(std::int32_t distance) {
        logIn([distance](server::Account& account) {
            account.storyProgress = "7";
            account.part<server::TrainingAccount>().distance = distance;
        });
    }
    AITrianResultAccount* openChooser() {
        enter();
        lobby_->open(LobbyEntry::AITraining);
        // A fatal assertion cannot be used in a function that returns a value. On a timeout the
        // helper therefore returns null, which callers must check.
        EXPECT_TRUE(waitUntil([this] { return flow().chooser() != nullptr; }, 3));
        wait(1);
        return flow().chooser();
    }
};

TEST_F(TrainingFlowTest, TheChooserShowsTheRoadWhereTheServerSaysAndBringsTheGamesBack) {
    logInAt(650);
    AITrianResultAccount* chooser = openChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(playerInfo().getPlayerDistance(), 650);
    tap(chooser->getProgressButton());
    // The button is locked during the slide, so the second tap has to wait until it answers again.
    EXPECT_FALSE(chooser->getProgressButton()->getIsCanTouch()) << "while the panel comes in";
    ASSERT_TRUE(waitUntil([chooser] { return chooser->getProgressButton()->getIsCanTouch(); }, 5));
    ASSERT_NE(chooser->getTreasurePanel(), nullptr);
    EXPECT_EQ(chooser->getTreasurePanel()->getCurPageNum(), 1) << "650 m is on the second page";
    tap(chooser->getProgressButton());
    EXPECT_TRUE(waitUntil([chooser] { return chooser->getProgressButton()->getIsCanTouch(); }, 2));
    EXPECT_TRUE(chooser->isShowingModes());
    EXPECT_EQ(chooser->getTreasurePanel(), nullptr);
}

} // namespace
} // namespace grumbleton
