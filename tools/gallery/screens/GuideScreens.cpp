#include "data/GameConfigDataManage.h"
#include "data/StoryTable.h"
#include "gallery/Gallery.h"
#include "game/Wiring.h"
#include "lobby/MainMenuScene.h"
#include "lobby/ModeCarousel.h"
#include "lobby/guide/GuideFlow.h"

namespace grumbleton {
namespace {

/// The lobby with one forced tutorial step up.
void showStep(Harness& stage, void (GuideFlow::*step)(), RPGUnlockGameModeEnum carousel) {
    gameData().story().updateRPGProcessInfo("77", GameType::Story);
    gameData().story().checkCurrentGameModeBtnSpriteUnLockStatus();
    LobbyFlows::shared().clear();
    wireGame();
    MainMenuScene* lobby = stage.runScene(MainMenuScene::create());
    (void)stage.waitUntil([lobby] { return lobby->getLoadingLayer() == nullptr; });
    stage.wait(4); // Past the step that the stars bring by themselves.
    lobby->removeGuide();
    if (carousel != RPGUnlockGameModeEnum::None) {
        lobby->getCarousel()->moveBtnForType(carousel);
        stage.wait(2);
    }
    (lobby->flow<GuideFlow>()->*step)();
    stage.wait(1);
}

const GalleryScreen kManualStep("guide-manual", [](Harness& stage) {
    showStep(stage, &GuideFlow::handleForcedGuidPlayerBuyHeroKingLeoOnGameManual,
             RPGUnlockGameModeEnum::None);
});

const GalleryScreen kMultiplayerStep("guide-multiplayer", [](Harness& stage) {
    showStep(stage, &GuideFlow::handleForcedGuidPlayerClickGameMultiPlayerModeBtnSprite,
             RPGUnlockGameModeEnum::MultiPlayer);
});

} // namespace
} // namespace grumbleton
