// What the client costs while it shows the lobby and a battle, each figure as a multiple of what a
// bare fill of the window costs on the same display in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "bench/Battles.h"
#include "bench/LobbyVisit.h"
#include "engine/window/Display.h"
#include "lobby/carousel/GameModeSelectButtonLayer.h"

namespace grumbleton {
namespace {

using bench::Visit;
using Wall = std::chrono::steady_clock;

constexpr int kMeasuredFrames = 200;
constexpr auto kIdleTime = std::chrono::seconds(10);

double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

struct FrameCost {
    double milliseconds = 0;          ///< The median of whole frames: update, drawing and swap.
    double processorMilliseconds = 0; ///< The mean, of every thread of the process.
    int drawCalls = 0;                ///< The most in a frame.
    double windowsDrawn = 0;          ///< The most area drawn in a frame, in windows.
    double meanWindowsDrawn = 0;      ///< The mean over all frames, those that draw nothing too.
    double meanRedrawn = 0;           ///< The mean share of the window drawn again.
};

/// The share of the window that the last frame drew again.
double shareRedrawn(const Display& display) {
    const auto& areas = display.getDrawnAreas();
    if (!areas) {
        return 1;
    }
    double area = 0;
    for (const Rect& each : *areas) {
        area += static_cast<double>(each.size.width) * each.size.height;
    }
    return area / (static_cast<double>(winWidth()) * winHeight());
}

/// Frames that are all presented, whether or not anything changed, with `eachFrame` before each
/// step; a frame shows only what changed. With LEAN_EVERY_FRAME set, each frame's processor time
/// and area drawn are listed.
FrameCost costOfFrames(Harness& stage, int frames, const std::function<void()>& eachFrame = {}) {
    Display& display = *Director::shared().getDisplay();
    const double window = static_cast<double>(winWidth()) * winHeight();
    const bool everyFrame = std::getenv("LEAN_EVERY_FRAME") != nullptr;
    std::vector<double> taken;
    FrameCost cost;
    const double processorStart = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
    double frameStart = processorStart;
    double threadStart = secondsOn(CLOCK_THREAD_CPUTIME_ID);
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Wall::now();
        if (eachFrame) {
            eachFrame();
        }
        stage.step();
        const double drawn = display.present(Director::shared().getRunningScene(), winSize())
                                 ? display.getAreaDrawn() / window
                                 : 0;
        taken.push_back(std::chrono::duration<double, std::milli>(Wall::now() - start).count());
        cost.drawCalls = std::max(cost.drawCalls, display.getDrawCallCount());
        cost.windowsDrawn = std::max(cost.windowsDrawn, drawn);
        cost.meanWindowsDrawn += drawn / frames;
        cost.meanRedrawn += drawn > 0 ? shareRedrawn(display) / frames : 0;
        if (everyFrame) {
            const double now = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
            const double thread = secondsOn(CLOCK_THREAD_CPUTIME_ID);
            std::printf(
                "lean frame %d: %.2f ms, %.3f windows, %.2f ms on the main thread, %d draw "
                "calls\n",
                frame, (now - frameStart) * 1e3, drawn, (thread - threadStart) * 1e3,
                display.getDrawCallCount());
            frameStart = now;
            threadStart = thread;
        }
    }
    cost.milliseconds = median(taken);
    cost.processorMilliseconds =
        (secondsOn(CLOCK_PROCESS_CPUTIME_ID) - processorStart) * 1e3 / frames;
    return cost;
}

struct Load {
    double cores = 0; ///< The processor time of every thread of the process, in cores.
    double drawn = 0; ///< The share of frames that were drawn.
    /// The processor time of a frame, all threads: where frames fall behind the pace, `cores`
    /// grows as they get cheaper, since as many frames are then done in less time.
    double frameMilliseconds = 0;
    double pace = 0; ///< The frames done over those due in the time taken.
};

/// The frame loop's own pace and drawing, with `eachFrame` before each step. With
/// LEAN_EVERY_FRAME set, each frame is listed: whether it was drawn, the area drawn, the processor
/// time of all threads until the next frame starts, and that of the main thread.
Load loadOf(Harness& stage, const std::function<void()>& eachFrame) {
    const bool everyFrame = std::getenv("LEAN_EVERY_FRAME") != nullptr;
    const double window = static_cast<double>(winWidth()) * winHeight();
    const double wallStart = secondsOn(CLOCK_MONOTONIC);
    const double processorStart = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
    int frames = 0;
    int drawn = 0;
    double frameStart = processorStart;
    double mainStart = secondsOn(CLOCK_THREAD_CPUTIME_ID);
    auto due = Wall::now();
    for (const auto end = due + kIdleTime; due < end; due += kFrameDuration) {
        eachFrame();
        stage.step();
        const bool shown = Director::shared().presentIfChanged();
        drawn += shown ? 1 : 0;
        const double main = secondsOn(CLOCK_THREAD_CPUTIME_ID);
        ++frames;
        std::this_thread::sleep_until(due + kFrameDuration);
        if (everyFrame) {
            const double now = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
            std::printf("paced frame %d: %s %.3f windows, %.2f ms, main thread %.2f ms\n", frames,
                        shown ? "drawn" : "still",
                        shown ? Director::shared().getDisplay()->getAreaDrawn() / window : 0,
                        (now - frameStart) * 1e3, (main - mainStart) * 1e3);
            frameStart = now;
            mainStart = secondsOn(CLOCK_THREAD_CPUTIME_ID);
        }
    }
    const double processor = secondsOn(CLOCK_PROCESS_CPUTIME_ID) - processorStart;
    const double wall = secondsOn(CLOCK_MONOTONIC) - wallStart;
    return {processor / wall, static_cast<double>(drawn) / frames, processor * 1e3 / frames,
            frames * std::chrono::duration<double>(kFrameDuration).count() / wall};
}

void report(benchmark::State& state, const char* name, const Load& load) {
    state.counters[std::string(name) + "_cores"] = load.cores;
    state.counters[std::string(name) + "_drawn"] = load.drawn;
    state.counters[std::string(name) + "_frame_cpu_ms"] = load.frameMilliseconds;
    state.counters[std::string(name) + "_pace"] = load.pace;
}

/// One opaque layer over the whole window that changes its colour every frame: the least a frame
/// that changes every pixel can cost.
FrameCost bareFill() {
    Harness stage;
    ColorLayer* fill =
        stage.runScene(Scene::create())->addChild(ColorLayer::create({90, 60, 30, 255}));
    const auto flicker = [fill, frame = 0]() mutable {
        fill->setColor({90 + ++frame % 2, 60, 30});
    };
    costOfFrames(stage, 10, flicker);
    return costOfFrames(stage, kMeasuredFrames, flicker);
}

/// Keeps the carousel turning: whenever it rests, it is sent to the next sign.
std::function<void()> turnTheCarousel(Visit& visit) {
    return [&visit, next = 0]() mutable {
        auto* carousel = visit.find<GameModeSelectButtonLayer>();
        if (carousel != nullptr && !carousel->isTurning()) {
            next = (next + 1) % 3;
            carousel->MoevHeroToIndex(next);
        }
    };
}

/// The sign at the carousel's front.
int frontSign(Visit& visit) {
    auto* carousel = visit.find<GameModeSelectButtonLayer>();
    return carousel != nullptr ? carousel->getmoveIndex() : 0;
}

/// Turns the carousel back to `sign`, and waits until it rests there, so that what is measured
/// next does not depend on how many turns the frames before made.
void bringSignBack(Visit& visit, int sign) {
    auto* carousel = visit.find<GameModeSelectButtonLayer>();
    if (carousel == nullptr) {
        return;
    }
    while (carousel->isTurning()) {
        visit.step();
    }
    carousel->MoevHeroToIndex(sign);
    while (carousel->isTurning()) {
        visit.step();
    }
}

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

double megabytesOf(int pixelsWide, int pixelsHigh, int bytesPerPixel) {
    return static_cast<double>(bytesPerPixel) * pixelsWide * pixelsHigh / 1e6;
}

/// Lists the textures cached, largest first, then those alive that nothing drew since the mark
/// was last forgotten, and sums up every texture alive; gives the megabytes of all those
/// uploaded, at four bytes a pixel or one for those kept as blocks.
double listTextures(benchmark::State& state, const std::string& where) {
    std::printf("Textures cached in %s, in MB:\n", where.c_str());
    double cached = 0;
    for (const auto& held : TextureCache::shared().listTextures()) {
        const double megabytes = megabytesOf(held.pixelsWide, held.pixelsHigh, held.bytesPerPixel);
        cached += megabytes;
        std::printf("%7.2f %5d x %-5d %s%s\n", megabytes, held.pixelsWide, held.pixelsHigh,
                    held.key.c_str(), held.heldElsewhere ? "" : " (only cached)");
    }
    double uploaded = 0;
    double made = 0;
    double kept = 0;
    double undrawn = 0;
    const auto alive = Texture::listAlive();
    for (const auto& texture : alive) {
        const double megabytes =
            texture.uploaded
                ? megabytesOf(texture.pixelsWide, texture.pixelsHigh, texture.bytesPerPixel)
                : 0;
        uploaded += megabytes;
        made += texture.name.empty() ? megabytes : 0;
        kept += static_cast<double>(texture.keptBytes) / 1e6;
        if (!texture.drawn) {
            undrawn += megabytes;
            std::printf("%7.2f not drawn here: %s\n", megabytes, texture.name.c_str());
        }
    }
    std::printf(
        "%7.2f cached; %zu textures alive, %.2f uploaded (%.2f made at run time, %.2f not drawn "
        "here), %.2f decoded beside them\n",
        cached, alive.size(), uploaded, made, undrawn, kept);
    state.counters[where + "_undrawn_mb"] = undrawn;
    state.counters[where + "_cached_mb"] = cached;
    state.counters[where + "_kept_mb"] = kept;
    return uploaded;
}

void leanClient(benchmark::State& state) {
    inWindow(state, [&state] {
        for ([[maybe_unused]] auto run : state) {
            const FrameCost fill = bareFill();
            report(state, "fill", fill, fill);
            state.counters["shows_parts"] = Director::shared().getDisplay()->showsParts() ? 1 : 0;
            {
                Visit visit;
                Texture::forgetDrawn();
                visit.wait(3);
                const int opening = frontSign(visit);
                report(state, "lobby", loadOf(visit, [] {}));
                report(state, "turning_lobby", loadOf(visit, turnTheCarousel(visit)));
                report(state, "lobby", costOfFrames(visit, kMeasuredFrames), fill);
                report(state, "turning_lobby",
                       costOfFrames(visit, kMeasuredFrames, turnTheCarousel(visit)), fill);
                bringSignBack(visit, opening);
                visit.holdStill();
                visit.wait(3);
                report(state, "held_lobby", loadOf(visit, [] {}));
                state.counters["lobby_textures_mb"] = listTextures(state, "lobby");
            }
            Harness stage;
            Texture::forgetDrawn();
            bench::startEightSeatBattle(stage);
            report(state, "battle", costOfFrames(stage, 2 * kMeasuredFrames), fill);
            state.counters["battle_textures_mb"] = listTextures(state, "battle");
        }
    });
}
BENCHMARK(leanClient)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

/// The fill and the eight-seat battle of `leanClient` alone, for alternating runs of two builds.
void leanBattle(benchmark::State& state) {
    inWindow(state, [&state] {
        for ([[maybe_unused]] auto run : state) {
            const FrameCost fill = bareFill();
            report(state, "fill", fill, fill);
            Harness stage;
            bench::startEightSeatBattle(stage);
            report(state, "battle", costOfFrames(stage, 2 * kMeasuredFrames), fill);
        }
    });
}
BENCHMARK(leanBattle)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

/// How the lobby is kept while it is measured alone at the frame loop's pace.
enum class LobbyKept { AsItIs, Held, Turning };

/// The lobby after its entrance at the frame loop's pace alone, kept as `kept` says: for a
/// profiler.
void lobbyAtPace(benchmark::State& state, LobbyKept kept) {
    inWindow(state, [&state, kept] {
        for ([[maybe_unused]] auto run : state) {
            Visit visit;
            visit.wait(3);
            if (kept == LobbyKept::Held) {
                visit.holdStill();
                visit.wait(3);
            }
            const char* name = kept == LobbyKept::AsItIs ? "lobby"
                               : kept == LobbyKept::Held ? "held_lobby"
                                                         : "turning_lobby";
            report(state, name,
                   loadOf(visit, kept == LobbyKept::Turning ? turnTheCarousel(visit)
                                                            : std::function<void()>([] {})));
        }
    });
}

/// As it is.
void stillLobby(benchmark::State& state) {
    lobbyAtPace(state, LobbyKept::AsItIs);
}
BENCHMARK(stillLobby)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

/// With every armature and particle system stopped: what a frame that draws little costs.
void heldLobby(benchmark::State& state) {
    lobbyAtPace(state, LobbyKept::Held);
}
BENCHMARK(heldLobby)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

/// With the carousel kept turning.
void turningLobby(benchmark::State& state) {
    lobbyAtPace(state, LobbyKept::Turning);
}
BENCHMARK(turningLobby)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace grumbleton
