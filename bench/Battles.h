#pragma once

#include "harness/SampleGame.h"
#include "support/battle/BattleDriver.h"
#include "support/battle/SeededBattleScene.h"

namespace grumbleton::bench {

/// An eight-seat game on the real rules, with the computer in every seat and all effects running,
/// from its first turn of play with the role page closed.
inline void startEightSeatBattle(Harness& stage) {
    loadSampleGame(stage.language());
    auto* scene = stage.runScene(SeededBattleScene::create(
        SeededBattle{.kind = BattleKind::EightSeats, .seed = 2, .computerPlays = true}));
    BattleDriver driver(stage, *scene, 1);
    std::ignore = driver.playUntil([scene] {
        return scene->getGameLayer() != nullptr &&
               scene->getGameLayer()->state().turnPhase == GamePhasePlay;
    });
    stage.wait(1);
    driver.player().closeRolePage(*scene->getGameLayer());
    stage.wait(1);
}

} // namespace grumbleton::bench
