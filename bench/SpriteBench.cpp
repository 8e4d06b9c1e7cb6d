/*
 * Times a frame of a crowded scene in two ways: stepping and batching it with a local renderer,
 * and capturing the drawn picture. Both fill their stage through addSwarm before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "base/Random48.h"
#include "harness/Harness.h"

namespace grumbleton {
namespace {

using namespace engine;

/// 2,000 sprites of one sheet, each forever moving and turning.
void addSwarm(Harness& stage) {
    Texture* sheet = Texture::create({256, 256, kWhite});
    Random48 random;
    for (int index = 0; index < 2000; ++index) {
        // Walks the 8 by 8 cells of the sheet, row by row: index 10 is column 2, row 1, at (64,
        // 32).
        const Rect cell{index % 8 * 32, index / 8 % 8 * 32, 32, 32};
        const Point home{random.between(0, winWidth()), random.between(0, winHeight())};
        const float seconds = random.between(0.5f, 2);
        Sprite* sprite = stage.add(Sprite::createWithTexture(sheet, cell), home);
        // The way back aims at the fixed home, so rounding errors cannot add up over the rounds.
        sprite->runAction(repeatForever(
            sequence(easeSineInOut(moveBy(seconds, {80, 40})), moveTo(seconds, home))));
        sprite->runAction(repeatForever(rotateBy(seconds, 360)));
    }
}

void swarmUpdateAndBatch(benchmark::State& state) {
    Harness stage;
    addSwarm(stage);
    Renderer renderer;
    for ([[maybe_unused]] auto frame : state) {
        stage.step();
        renderer.resetDrawCallCount();
        stage.scene()->visit(renderer, {});
        renderer.flush();
    }
    // The count is reset before each visit, so this is the last frame's alone.
    state.counters["draw calls"] = renderer.getDrawCallCount();
}
BENCHMARK(swarmUpdateAndBatch)->Unit(benchmark::kMillisecond);

/// The same through OpenGL, with the picture read back.
void swarmDrawn(benchmark::State& state) {
    Harness stage;
    addSwarm(stage);
    // One picture before the loop keeps first-time work out of the timing.
    stage.capture();
    for ([[maybe_unused]] auto frame : state) {
        stage.step();
        benchmark::DoNotOptimize(stage.capture());
    }
    state.counters["draw calls"] = Director::shared().getDrawCallCount();
}
BENCHMARK(swarmDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace grumbleton
