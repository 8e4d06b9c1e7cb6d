// An eight-seat game on the real rules, with the computer in every seat and all effects running.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "harness/SampleGame.h"
#include "support/battle/BattleDriver.h"
#include "support/battle/SeededBattleScene.h"

namespace grumbleton {
namespace {

/// Two and a half minutes of play.
constexpr int kFrames = 6000;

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

/// `draw` ends a frame and returns its draw calls.
template <class Draw>
void measureFrames(benchmark::State& state, Harness& stage, Draw draw) {
    std::vector<double> milliseconds;
    int mostDrawCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.step();
        mostDrawCalls = std::max(mostDrawCalls, draw());
        const auto taken = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(taken).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["99% ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["most draw calls"] = mostDrawCalls;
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

/// Whole frames through OpenGL, with the picture read back.
void battleDrawn(benchmark::State& state) {
    Harness stage;
    startBattle(stage);
    stage.capture();
    measureFrames(state, stage, [&] {
        benchmark::DoNotOptimize(stage.capture());
        return Director::shared().getDrawCallCount();
    });
}
BENCHMARK(battleDrawn)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseRealTime();

} // namespace
} // namespace grumbleton
