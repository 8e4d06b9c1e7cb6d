/*
 * Ties the game's parts to the host's life cycle: launch loads the data, wires the game and opens
 * the login scene, while going to the background and returning pause and resume animation, music
 * and attribution.
 */
#include "game/GameApplication.h"

#include "app/BaseScene.h"
#include "app/ResourceFolders.h"
#include "app/SceneRouter.h"
#include "base/Clock.h"
#include "data/GameConfigDataManage.h"
#include "game/Wiring.h"

namespace grumbleton {

GameApplication::GameApplication() {
    addLaunchSearchPaths();
}

GameApplication::~GameApplication() {
    // The connection ends before the data it may still use is destroyed.
    disconnectFromServer();
    GameConfigDataManage::purgePlistDataManager();
}

bool GameApplication::applicationDidFinishLaunching() {
    gameData().loadLaunchData();
    // The router's factories are filled in here, so this must precede the login scene below.
    wireGame();
    attribution_.start({GRUMBLETON_ATTRIBUTION_TOKEN, AttributionService::Environment::Production});
    goToScene(SceneRouter::shared().login(false));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::shared().stopAnimation();
    audio().ExtPauseBackgroundMusic();
    enteredBackgroundAt_ = Clock::current().calendarSeconds();
    attribution_.pause();
}

void GameApplication::applicationWillEnterForeground() {
    gameData().loadLaunchData();
    Director::shared().startAnimation();
    audio().ExtResumePlayBackgroundMusic();
    // The cast also covers a missing scene or one of another kind, which then gets no update.
    if (auto* scene = dynamic_cast<BaseScene*>(Director::shared().getRunningScene())) {
        scene->updateCurrentEnergyAndGameBufferWhenComeBackMainMenuScene(enteredBackgroundAt_);
    }
    attribution_.resume();
}

} // namespace grumbleton
