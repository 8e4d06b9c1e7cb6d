// What the client costs while it shows the lobby and a battle, each figure as a multiple of what a
// bare fill of the window costs on the same display in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/Battles.h"
#include "bench/LeanFrames.h"
#include "bench/LobbyVisit.h"
#include "engine/window/Display.h"

namespace grumbleton {
namespace {

using namespace bench;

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
