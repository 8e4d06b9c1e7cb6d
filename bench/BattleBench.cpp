// An eight-seat game on the real rules, with the computer in every seat and all effects running.

#include <benchmark/benchmark.h>

#include "bench/Frames.h"
#include "harness/SampleGame.h"
#include "support/battle/BattleDriver.h"
#include "support/battle/SeededBattleScene.h"

namespace grumbleton {
namespace {

/// A minute of play.
constexpr int kFrames = 2400;

void startBattle(Harness& stage) {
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

void battleUpdateAndBatch(benchmark::State& state) {
    Harness stage;
    startBattle(stage);
    Renderer renderer;
    measureFrames(state, stage, [&] {
        renderer.resetDrawCallCount();
        stage.scene()->visit(renderer, {});
        renderer.flush();
        return renderer.getDrawCallCount();
    });
}
BENCHMARK(battleUpdateAndBatch)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseRealTime();

void battleDrawn(benchmark::State& state) {
    inWindow(state, [&state] {
        Harness stage;
        startBattle(stage);
        showFrame();
        measureFrames(state, stage, showFrame);
    });
}
BENCHMARK(battleDrawn)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseRealTime();

} // namespace
} // namespace grumbleton
