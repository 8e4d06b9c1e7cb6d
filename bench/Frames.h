#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "harness/Harness.h"

namespace grumbleton {

/// Runs `body` with the game's real window open, at 1024 x 768 (BENCH_WINDOW=WxH sets another
/// size), so that pictures are loaded and frames are shown as they are for a player. Skips the
/// benchmark when there is no display.
void inWindow(benchmark::State& state, const std::function<void()>& body);

/// Draws the running scene into that window, and returns the number of draw calls.
int showFrame();

/// Makes each iteration one frame, which `draw` ends, and reports how the times are spread.
void measureFrames(benchmark::State& state, Harness& stage, const std::function<int()>& draw);

} // namespace grumbleton
