// An eight-seat game on the real rules, with the computer in every seat and all effects running.

#include <benchmark/benchmark.h>

#include "bench/Battles.h"
#include "bench/Frames.h"

namespace grumbleton {
namespace {

/// A minute of play.
constexpr int kFrames = 2400;

void battleUpdateAndBatch(benchmark::State& state) {
    Harness stage;
    bench::startEightSeatBattle(stage);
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
        bench::startEightSeatBattle(stage);
        showFrame();
        measureFrames(state, stage, showFrame);
    });
}
BENCHMARK(battleDrawn)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseRealTime();

} // namespace
} // namespace grumbleton
