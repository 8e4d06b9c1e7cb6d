// The whole game in its window, with a server of its own: the lobby, and practice games from it.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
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
        for ([[maybe_unused]] auto battle : state) {
            visit.playPractice(afterBattle.size() + 1);
            returnFreeMemory(); // Or holes in the heap, which vary by 20 MB, would hide a leak.
            afterBattle.push_back(residentMegabytes());
        }
        state.counters["peak_mb"] = peakMegabytes();
        state.counters["second_mb"] = afterBattle[1];
        state.counters["last_mb"] = afterBattle.back();
        state.counters["growth_percent"] = (afterBattle.back() / afterBattle[1] - 1) * 100;
    });
}
BENCHMARK(memoryOverBattles)->Unit(benchmark::kMillisecond)->Iterations(kBattles)->UseRealTime();

} // namespace
} // namespace grumbleton
