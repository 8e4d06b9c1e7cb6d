#pragma once

// The frames that `leanClient` measures, and the figures it gives of them: each frame presented,
// or at the frame loop's own pace, in processor time of every thread, beside a bare fill of the
// window.

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <optional>

#include "bench/LobbyVisit.h"

namespace grumbleton::bench {

/// Frames of the lobby and the battle measured presented, each: the battle twice as many.
inline constexpr int kMeasuredFrames = 200;
/// Frames measured at the loop's pace: ten seconds.
inline constexpr int kPacedFrames = 400;

double secondsOn(clockid_t clock);

struct FrameCost {
    double milliseconds = 0;          ///< The median of whole frames: update, drawing and swap.
    double processorMilliseconds = 0; ///< The mean, of every thread of the process.
    int drawCalls = 0;                ///< The most in a frame.
    double windowsDrawn = 0;          ///< The most area drawn in a frame, in windows.
    double meanWindowsDrawn = 0;      ///< The mean over all frames, those that draw nothing too.
    double meanRedrawn = 0;           ///< The mean share of the window drawn again.
};

/// Told after each frame whether it was shown: the display's figures of it are then its own.
using FrameNote = std::function<void(bool shown)>;

/// Frames that are all presented, whether or not anything changed, with `eachFrame` before each
/// step; a frame shows only what changed. With LEAN_EVERY_FRAME set, each frame's processor time
/// and area drawn are listed.
FrameCost costOfFrames(Harness& stage, int frames, const std::function<void()>& eachFrame = {},
                       const FrameNote& note = {});

struct Load {
    double cores = 0; ///< The processor time of every thread of the process, in cores.
    double drawn = 0; ///< The share of frames that were drawn.
    /// The processor time of a frame, all threads: where frames fall behind the pace, `cores`
    /// grows as they get cheaper, since as many frames are then done in less time.
    double frameMilliseconds = 0;
    double pace = 0; ///< The frames done over those due in the time taken.
};

/// `frames` calls of `frame` at the frame loop's pace, each given its number; each gives the area
/// it drew, in windows, or nothing for a frame that was not shown. With LEAN_EVERY_FRAME set, each
/// frame is listed: whether it was drawn, the area drawn, the processor time of all threads until
/// the next frame starts, and that of the main thread.
Load atPace(int frames, const std::function<std::optional<double>(int)>& frame);

/// The frame loop's own pace and drawing over `kPacedFrames`, with `eachFrame` before each step.
Load loadOf(Harness& stage, const std::function<void()>& eachFrame, const FrameNote& note = {});

void report(benchmark::State& state, const char* name, const Load& load);
void report(benchmark::State& state, const char* name, const FrameCost& cost,
            const FrameCost& fill);

/// One opaque layer over the whole window that changes its colour every frame: the least a frame
/// that changes every pixel can cost.
FrameCost bareFill();

/// Keeps the carousel turning: whenever it rests, it is sent to the next sign.
std::function<void()> turnTheCarousel(Visit& visit);

/// The sign at the carousel's front.
int frontSign(Visit& visit);

/// Turns the carousel back to `sign`, and waits until it rests there, so that what is measured
/// next does not depend on how many turns the frames before made.
void bringSignBack(Visit& visit, int sign);

} // namespace grumbleton::bench
