#include "game/Wiring.h"

#include "app/Connection.h"
#include "app/SceneRouter.h"
#include "app/login/LandedScene.h"

namespace grumbleton {
namespace {

void wireScenes() {
    SceneRouter& router = SceneRouter::shared();
    router.login = [](bool afterLogout) { return LandedScene::create(afterLogout); };
}

} // namespace

void wireGame() {
    wireConnection();
    wireScenes();
}

} // namespace grumbleton
