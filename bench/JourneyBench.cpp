// The whole game in its window, with a server of its own: the lobby, and practice games from it.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>

#include "base/Memory.h"
#include "bench/LobbyVisit.h"

namespace grumbleton {
namespace {

using bench::Visit;

constexpr int kLobbyFrames = 300;
constexpr int kBattles = 20;
constexpr double kMegabyte = 1e6;

double residentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * getpagesize() / kMegabyte;
}

/// What the heap's blocks in use hold, without the free pages kept among them: a figure that the
/// heap's layout does not move, unlike the resident size, which wanders by some hundred kilobytes.
double heapInUseMegabytes() {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
#else
    return 0;
#endif
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;
}

void lobbyDrawn(benchmark::State& state) {
    inWindow(state, [&state] {
        Visit visit;
        measureFrames(state, visit, showFrame);
    });
}
BENCHMARK(lobbyDrawn)->Unit(benchmark::kMillisecond)->Iterations(kLobbyFrames)->UseRealTime();

/// The peak is that of the process, so run this one by itself.
void memoryOverBattles(benchmark::State& state) {
    inWindow(state, [&state] {
        Visit visit;
        visit.openPractice();
        std::vector<double> afterBattle;
        std::vector<double> heapAfterBattle;
        for ([[maybe_unused]] auto battle : state) {
            visit.playPractice(afterBattle.size() + 1);
            returnFreeMemory(); // Or holes in the heap, which vary by 20 MB, would hide a leak.
            afterBattle.push_back(residentMegabytes());
            heapAfterBattle.push_back(heapInUseMegabytes());
        }
        state.counters["peak_mb"] = peakMegabytes();
        state.counters["second_mb"] = afterBattle[1];
        state.counters["last_mb"] = afterBattle.back();
        state.counters["growth_percent"] = (afterBattle.back() / afterBattle[1] - 1) * 100;
        state.counters["heap_growth_kb"] = (heapAfterBattle.back() - heapAfterBattle[1]) * 1000;
        // What is held after a battle stands at one of several levels where a renderer keeps
        // textures that the game let go of: the last two battles alone may not show it.
        const auto [least, most] =
            std::minmax_element(heapAfterBattle.begin() + 1, heapAfterBattle.end());
        state.counters["heap_spread_kb"] = (*most - *least) * 1000;
    });
}
BENCHMARK(memoryOverBattles)->Unit(benchmark::kMillisecond)->Iterations(kBattles)->UseRealTime();

} // namespace
} // namespace grumbleton
