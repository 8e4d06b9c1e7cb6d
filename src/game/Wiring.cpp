#include "game/Wiring.h"

#include "app/Connection.h"
#include "app/SceneRouter.h"
#include "app/login/LandedScene.h"
#include "lobby/MainMenuScene.h"
#include "lobby/ProfileFlow.h"
#include "meta/shop/ShopFlow.h"
#include "modes/shop/BattleShop.h"

namespace grumbleton {
namespace {

void wireScenes() {
    SceneRouter& router = SceneRouter::shared();
    router.login = [](bool afterLogout) { return LandedScene::create(afterLogout); };
    router.mainMenu = [] { return MainMenuScene::create(); };
}

void wireLobby() {
    LobbyFlows& flows = LobbyFlows::shared();
    flows.add<ProfileFlow>();
    flows.add<ShopFlow>();
}

} // namespace

void wireGame() {
    wireConnection();
    wireScenes();
    wireLobby();
    BattleShop::install();
}

} // namespace grumbleton
