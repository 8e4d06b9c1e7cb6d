/*
 * Queues two logos with their sounds on a white layer and reports to the owner after kSeconds.
 * Each logo carries its own timed sequence, so the start times passed to addLogo() are what keeps
 * them apart.
 */
#include "app/loading/GameLoGoLayer.h"

#include "base/SearchPaths.h"
#include "data/GameConfigDataManage.h"
#include "foundation/Build.h"

namespace grumbleton {

GameLoGoLayer::GameLoGoLayer() : ColorLayer(Rgba{kWhite, 255}) {
    // The flag is cleared once read, so the extra picture is shown only once for each time it is
    // set.
    if (gameData().getMarkCurrentWhetherLoadResourcesFlag()) {
        addSprite(this, "loading_02.png", winCenter(), {.z = -1});
        gameData().setMarkCurrentWhetherLoadResourcesFlag(false);
    }
    addLogo("logo01.png", 0, "MFX_Logo.mp3");
    addLogo("Logo Ostrel Games.png", 4, "xxx.mp3"); // Optional, and not baked.
    scheduleOnce(&GameLoGoLayer::onResponseLoGoLayerExecuteComplete, kSeconds);
}

void GameLoGoLayer::addLogo(const char* picture, float startsAt, const char* sound) {
    Sprite* logo = addSprite(this, picture, winCenter(), {.scale = 1.6F});
    logo->setOpacity(0);
    // The first logo takes 0.8 + 2 + 1.2 = 4 seconds, and the second starts at 4. The lambda keeps
    // only the pointer `sound`, so pass a string literal or something that outlives the layer.
    logo->runAction(sequence(delay(startsAt), fadeIn(0.8F),
                             call([sound] { playEffectCallFun(sound); }), delay(2), fadeOut(1.2F)));
}

void GameLoGoLayer::playEffectCallFun(const char* sound) {
    // The logos sound whatever the player's switch says.
    if (SearchPaths::shared().find(sound)) {
        AudioEngine::shared().playEffect(sound);
    }
}

} // namespace grumbleton
