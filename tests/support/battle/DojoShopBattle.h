#pragma once

#include "base/SettingsStore.h"
#include "modes/dojo/PVCPracticeDojoGameScene.h"
#include "modes/shop/BattleShop.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "widgets/GamePlayExplainLayer.h"

namespace grumbleton {

/// A five-seat practice game as the lord, with its explanation seen, the battle's shop in
/// place and the game's seed 1: the table on which the battle-shop tests buy.
inline PVCPracticeDojoGameScene* createDojoShopBattle() {
    SettingsStore::shared().setBoolForKey(
        GamePlayExplainLayer::seenKey(PVPModeSelectRoomType::None), true);
    BattleShop::install();
    LocalGameServer::setEnvironmentHook([](GameEnvironment& game) { game.seed = 1; });
    return PVCPracticeDojoGameScene::create(GameRoomMode::DojoFivePlayers, GameRoleLord);
}

} // namespace grumbleton
