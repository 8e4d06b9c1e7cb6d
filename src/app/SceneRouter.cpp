/*
 * Moves the game from one scene to the next. The functions first put the return view and the
 * loading screen into gameData() where they have a say in them, then have a factory of the shared
 * router make the scene, and all end in goToScene, which holds back the notices and swaps the
 * scenes.
 */
#include "app/SceneRouter.h"

#include "base/Log.h"
#include "base/Singleton.h"
#include "data/GameConfigDataManage.h"
#include "data/SceneryTable.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "net/NotificationQueue.h"

namespace grumbleton {
namespace {

constexpr const char* kHeroBackground = "loading_02.png";

void stopAllSound() {
    audio().stopBackgroundMusic();
    audio().stopAllEffects();
}

template <class Factory, class... Arguments>
void goThrough(const char* name, const Factory& factory, const Arguments&... arguments) {
    // Calling an empty std::function would throw, so a missing factory only logs a warning and the
    // present scene stays. Whatever the caller has already set in gameData() remains set.
    if (factory) {
        logInfo("going to the {}", name);
        goToScene(factory(arguments...));
    } else {
        logWarning("the router has no {}", name);
    }
}

} // namespace

SceneRouter& SceneRouter::shared() {
    return *Singleton<SceneRouter>::getInstance();
}

void usePlainLoadingScreen() {
    gameData().setLoadingLayerInitializeNeedAllMaterial({});
}

void useHeroLoadingScreen(std::uint32_t hero) {
    // Skin 2 of hero 5 arrives as (2 << 16) | 5, which is 131077.
    gameData().setLoadingLayerInitializeNeedAllMaterial(
        {kHeroBackground, static_cast<std::int32_t>(hero)});
}

void goToScene(Scene* scene) {
    // The test also covers the stop of the messages: without a new scene they would be held back
    // while the old one goes on.
    if (scene != nullptr) {
        NotificationQueue::sharedNotificationQueue().stopProcessMessage();
        Director::shared().replaceScene(scene);
    }
}

void goToMainMenu() {
    goThrough("main menu", SceneRouter::shared().mainMenu);
}

void leaveBattleFor(GameDisplayerLayerEnum returnView, std::uint32_t loadingHero) {
    stopAllSound();
    // The view and the loading screen have to be set before goToMainMenu, which switches scenes
    // without setting either.
    gameData().setGameDisplayerLayerEnumValue(returnView);
    useHeroLoadingScreen(loadingHero);
    goToMainMenu();
}

void goToStoryBattle(const StoryBattleStart& start) {
    useHeroLoadingScreen(gameData().scenery().getRPGGameLoadingDisplayHeroID(
        start.gameType, start.stage, start.task, start.difficulty));
    goThrough("story battle", SceneRouter::shared().storyBattle, start);
}

void returnToLogin() {
    gameData().setCurrentAllMarkLocalPlistFileReadFlagStatus(false);
    stopAllSound();
    gameData().setGameDisplayerLayerEnumValue(GameDisplayerLayerEnum::Lobby);
    usePlainLoadingScreen();
    // The argument is the factory's `afterLogout`.
    goThrough("login scene", SceneRouter::shared().login, true);
}

} // namespace grumbleton
