/*
 * Measures frames in two ways and turns the results into benchmark counters. One way runs frames
 * back to back and presents each, which gives the cost of a single frame; the other sleeps between
 * frames and draws only on change, which gives the load of a running loop. The figures of
 * presented frames are divided by those of a bare fill, so the fill has to be measured first. The
 * carousel helpers prepare or restore the lobby between such measurements, and do nothing where no
 * carousel is found.
 */
#include "bench/LeanFrames.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/window/Display.h"
#include "lobby/carousel/GameModeSelectButtonLayer.h"

namespace grumbleton::bench {
namespace {

using Wall = std::chrono::steady_clock;

// Needs at least one value. For an even count it takes the upper of the two middle values: of 200
// frames, the 101st smallest.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The share of the window that the last frame drew again.
double shareRedrawn(const Display& display) {
    const auto& areas = display.getDrawnAreas();
    // No list of areas counts as the whole window, while an empty list adds up to 0.
    if (!areas) {
        return 1;
    }
    double area = 0;
    for (const Rect& each : *areas) {
        area += static_cast<double>(each.size.width) * each.size.height;
    }
    return area / (static_cast<double>(winWidth()) * winHeight());
}

} // namespace

// Only differences between two readings are used. The thread clock counts the calling thread
// alone, so both of its readings must come from the same thread.
double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// `frames` must be above zero, as the means divide by it and the median needs a value.
FrameCost costOfFrames(Harness& stage, int frames, const std::function<void()>& eachFrame,
                       const FrameNote& note) {
    Display& display = *Director::shared().getDisplay();
    const double window = static_cast<double>(winWidth()) * winHeight();
    const bool everyFrame = std::getenv("LEAN_EVERY_FRAME") != nullptr;
    std::vector<double> taken;
    FrameCost cost;
    const double processorStart = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
    double frameStart = processorStart;
    double threadStart = secondsOn(CLOCK_THREAD_CPUTIME_ID);
    std::uint64_t boundStart = GraphicsDevice::getFramebufferChanges();
    for (int frame = 0; frame < frames; ++frame) {
        // The wall time includes `eachFrame` but ends before `note`; the processor mean below
        // spans the whole loop and so includes both.
        const auto start = Wall::now();
        if (eachFrame) {
            eachFrame();
        }
        stage.step();
        const bool shown = display.present(Director::shared().getRunningScene(), winSize());
        const double drawn = shown ? display.getAreaDrawn() / window : 0;
        taken.push_back(std::chrono::duration<double, std::milli>(Wall::now() - start).count());
        if (note) {
            note(shown);
        }
        cost.drawCalls = std::max(cost.drawCalls, display.getDrawCallCount());
        cost.windowsDrawn = std::max(cost.windowsDrawn, drawn);
        // Each frame adds its part of the mean, and frames not shown add 0: 50 of 200 frames
        // drawing 0.4 windows each give 0.1.
        cost.meanWindowsDrawn += drawn / frames;
        cost.meanRedrawn += drawn > 0 ? shareRedrawn(display) / frames : 0;
        if (everyFrame) {
            const double now = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
            const double thread = secondsOn(CLOCK_THREAD_CPUTIME_ID);
            const std::uint64_t bound = GraphicsDevice::getFramebufferChanges();
            std::printf(
                "lean frame %d: %.2f ms, %.3f windows, %.2f ms on the main thread, %d draw "
                "calls, %llu framebuffers bound\n",
                frame, (now - frameStart) * 1e3, drawn, (thread - threadStart) * 1e3,
                display.getDrawCallCount(), static_cast<unsigned long long>(bound - boundStart));
            // These readings precede the printing, so the cost of a listed line falls into the
            // next frame's figures.
            frameStart = now;
            threadStart = thread;
            boundStart = bound;
        }
    }
    cost.milliseconds = median(taken);
    cost.processorMilliseconds =
        (secondsOn(CLOCK_PROCESS_CPUTIME_ID) - processorStart) * 1e3 / frames;
    return cost;
}

Load atPace(int frames, const std::function<std::optional<double>(int)>& frame) {
    const bool everyFrame = std::getenv("LEAN_EVERY_FRAME") != nullptr;
    const double wallStart = secondsOn(CLOCK_MONOTONIC);
    const double processorStart = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
    int drawn = 0;
    double frameStart = processorStart;
    double mainStart = secondsOn(CLOCK_THREAD_CPUTIME_ID);
    std::uint64_t boundStart = GraphicsDevice::getFramebufferChanges();
    auto due = Wall::now();
    // Due times advance by a fixed step from the start, not from when a frame ended, so a late
    // frame is made up for: at 25 ms a frame, one that takes 30 ms leaves the next 20 ms.
    for (int done = 0; done < frames; due += kFrameDuration) {
        const std::optional<double> windows = frame(done);
        // A frame that gives 0 windows still counts as drawn; only an absent value does not.
        drawn += windows ? 1 : 0;
        const double main = secondsOn(CLOCK_THREAD_CPUTIME_ID);
        ++done;
        // The last frame is waited out too, so the wall time covers whole periods and the pace
        // comes near 1 when frames keep up.
        std::this_thread::sleep_until(due + kFrameDuration);
        if (everyFrame) {
            const double now = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
            const std::uint64_t bound = GraphicsDevice::getFramebufferChanges();
            std::printf(
                "paced frame %d: %s %.3f windows, %.2f ms, main thread %.2f ms, %llu "
                "framebuffers bound\n",
                done, windows ? "drawn" : "still", windows.value_or(0), (now - frameStart) * 1e3,
                (main - mainStart) * 1e3, static_cast<unsigned long long>(bound - boundStart));
            boundStart = bound;
            frameStart = now;
            // Read again after printing, which keeps the listing out of the main thread's figure.
            mainStart = secondsOn(CLOCK_THREAD_CPUTIME_ID);
        }
    }
    const double processor = secondsOn(CLOCK_PROCESS_CPUTIME_ID) - processorStart;
    const double wall = secondsOn(CLOCK_MONOTONIC) - wallStart;
    // With 400 frames of 25 ms, 100 of them drawn, 5 s of processor time and 12.5 s of wall time,
    // this gives 0.4 cores, 0.25 drawn, 12.5 ms a frame and a pace of 0.8.
    return {processor / wall, static_cast<double>(drawn) / frames, processor * 1e3 / frames,
            frames * std::chrono::duration<double>(kFrameDuration).count() / wall};
}

Load loadOf(Harness& stage, const std::function<void()>& eachFrame, const FrameNote& note) {
    const double window = static_cast<double>(winWidth()) * winHeight();
    return atPace(kPacedFrames, [&](int) -> std::optional<double> {
        // Called without a check, so callers with nothing to do must pass an empty lambda, not an
        // empty function.
        eachFrame();
        stage.step();
        const bool shown = Director::shared().presentIfChanged();
        if (note) {
            note(shown);
        }
        if (!shown) {
            return std::nullopt;
        }
        return Director::shared().getDisplay()->getAreaDrawn() / window;
    });
}

// The suffixes differ from those of the other overload, so one name can carry both kinds of
// figures.
void report(benchmark::State& state, const char* name, const Load& load) {
    state.counters[std::string(name) + "_cores"] = load.cores;
    state.counters[std::string(name) + "_drawn"] = load.drawn;
    state.counters[std::string(name) + "_frame_cpu_ms"] = load.frameMilliseconds;
    state.counters[std::string(name) + "_pace"] = load.pace;
}

// A frame of 6 ms beside a fill of 1.5 ms gives 4 fills; the fill reported against itself gives 1.
void report(benchmark::State& state, const char* name, const FrameCost& cost,
            const FrameCost& fill) {
    state.counters[std::string(name) + "_ms"] = cost.milliseconds;
    state.counters[std::string(name) + "_fills"] = cost.milliseconds / fill.milliseconds;
    state.counters[std::string(name) + "_cpu_ms"] = cost.processorMilliseconds;
    state.counters[std::string(name) + "_cpu_fills"] =
        cost.processorMilliseconds / fill.processorMilliseconds;
    state.counters[std::string(name) + "_calls"] = cost.drawCalls;
    state.counters[std::string(name) + "_windows"] = cost.windowsDrawn;
    state.counters[std::string(name) + "_mean_windows"] = cost.meanWindowsDrawn;
    state.counters[std::string(name) + "_mean_redrawn"] = cost.meanRedrawn;
}

FrameCost bareFill() {
    Harness stage;
    ColorLayer* fill =
        stage.runScene(Scene::create())->addChild(ColorLayer::create({90, 60, 30, 255}));
    const auto flicker = [fill, frame = 0]() mutable {
        fill->setColor({90 + ++frame % 2, 60, 30});
    };
    // A warm-up whose result is dropped. Each call copies `flicker` with its count at 0, so ten
    // frames end on red 90 and the measured run starts with 91; an odd number would end on 91 and
    // leave the first measured frame unchanged.
    costOfFrames(stage, 10, flicker);
    return costOfFrames(stage, kMeasuredFrames, flicker);
}

// The function keeps a reference to `visit`, which must outlive it. Signs are asked for in the
// order 1, 2, 0, and the count moves on only when a turn is started.
std::function<void()> turnTheCarousel(Visit& visit) {
    return [&visit, next = 0]() mutable {
        auto* carousel = visit.find<GameModeSelectButtonLayer>();
        if (carousel != nullptr && !carousel->isTurning()) {
            next = (next + 1) % 3;
            carousel->MoevHeroToIndex(next);
        }
    };
}

int frontSign(Visit& visit) {
    auto* carousel = visit.find<GameModeSelectButtonLayer>();
    return carousel != nullptr ? carousel->getmoveIndex() : 0;
}

void bringSignBack(Visit& visit, int sign) {
    auto* carousel = visit.find<GameModeSelectButtonLayer>();
    if (carousel == nullptr) {
        return;
    }
    // A turn still under way is finished first, so that the request for `sign` meets a carousel at
    // rest.
    while (carousel->isTurning()) {
        visit.step();
    }
    carousel->MoevHeroToIndex(sign);
    while (carousel->isTurning()) {
        visit.step();
    }
}

} // namespace grumbleton::bench
