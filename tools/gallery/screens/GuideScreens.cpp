/*
 * Brings up the real lobby and lays one forced tutorial step over it. A shared helper prepares the
 * story progress and the lobby's flows, waits for loading to end, clears the guide that came up by
 * itself and then calls the step it was handed as a member pointer of GuideFlow. The level-up
 * screen goes further: it drops that step and posts a server message by hand, so that the lobby
 * reacts as it would after a practice.
 */
#include "data/GameConfigDataManage.h"
#include "data/StoryTable.h"
#include "gallery/Gallery.h"
#include "game/Wiring.h"
#include "lobby/MainMenuScene.h"
#include "lobby/ModeCarousel.h"
#include "lobby/guide/GuideFlow.h"
#include "net/NotificationQueue.h"
#include "net/ProgressionMessages.h"

namespace grumbleton {
namespace {

/// The lobby with one forced tutorial step up.
void showStep(Harness& stage, void (GuideFlow::*step)(), RPGUnlockGameModeEnum carousel) {
    gameData().story().updateRPGProcessInfo("77", GameType::Story);
    gameData().story().checkCurrentGameModeBtnSpriteUnLockStatus();
    // The list of flows is shared by the whole process, so it is emptied before wireGame fills it.
    // Otherwise flows left by a screen shown earlier would remain in it.
    LobbyFlows::shared().clear();
    wireGame();
    MainMenuScene* lobby = stage.runScene(MainMenuScene::create());
    (void)stage.waitUntil([lobby] { return lobby->getLoadingLayer() == nullptr; });
    stage.wait(4); // Past the step that the stars bring by themselves.
    // The guide that started by itself has to go first, or the chosen step would come on top of
    // it.
    lobby->removeGuide();
    // None means that the step needs no particular sign. Otherwise the carousel gets two seconds
    // to come to rest before the step is shown.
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

/// King Leo's first level in the academy's tutorial: the step points at his portrait.
const GalleryScreen kLevelUpStep("guide-level-up", [](Harness& stage) {
    showStep(stage, &GuideFlow::handleForcedGuidPlayerBuyHeroKingLeoOnGameManual,
             RPGUnlockGameModeEnum::None);
    // Takes away the step that showStep has just put up, since here it served merely to reach a
    // lobby in its guided state.
    stage.find<MainMenuScene>()->removeGuide();
    // The flag has to stand before the message is posted and stay up through the wait, while the
    // lobby handles it. It is put back at the end because gameData outlives this screen.
    gameData().setMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag(true);
    // The numbers describe a gain of 100 points: 50 fill level 1 from 200 to 250, and the other 50
    // open level 2.
    NotificationQueue::sharedNotificationQueue().post(
        std::make_shared<ServerSendClientHeroLevelUpInfoResponse>(
            ArrayList<GameSingleHeroGotExpInfo>{{.heroID = GuideFlow::kGuideHero,
                                                 .levelledUpFlag = 1,
                                                 .levelBefore = 1,
                                                 .experienceBefore = 200,
                                                 .maxExperienceBefore = 250,
                                                 .levelAfter = 2,
                                                 .experienceAfter = 50,
                                                 .maxExperienceAfter = 300}}));
    stage.wait(4); // Past the lordship that the level brings.
    gameData().setMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag(false);
});

} // namespace
} // namespace grumbleton
