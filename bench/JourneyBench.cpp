// The whole game in its window, with a server of its own: the lobby, and practice games from it.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>

#include "base/Memory.h"
#include "bench/LobbyVisit.h"
#include "bench/OwnHeap.h"
#include "bench/PeakWatch.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/window/WindowEvents.h"

namespace grumbleton {
namespace {

using bench::Visit;

constexpr int kLobbyFrames = 300;
constexpr int kBattles = 20;
constexpr std::size_t kTenth = 10;
constexpr std::size_t kStretch = 20;
constexpr double kMegabyte = 1e6;

/// Twenty battles unless `GRUMBLETON_BENCH_BATTLES` asks for more, to tell a cache that fills
/// from a leak.
int battlesToPlay() {
    const char* asked = std::getenv("GRUMBLETON_BENCH_BATTLES");
    const int battles = asked != nullptr ? std::atoi(asked) : kBattles;
    return std::max(battles, kBattles);
}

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

/// The pages of code that the software renderer's shader compiler made and keeps, in MB: each
/// drawing state it first meets costs a shader of its own, laid in pages that no file backs and
/// that are mapped to run, not to write. A cache of the driver's that fills as states are met.
double compiledCodeMegabytes() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    double bytes = 0;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, path;
        long inode = 0;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        const auto dash = range.find('-');
        if (permissions == "r-xp" && inode == 0 && path.empty() && dash != std::string::npos) {
            bytes += static_cast<double>(std::stoull(range.substr(dash + 1), nullptr, 16) -
                                         std::stoull(range.substr(0, dash), nullptr, 16));
        }
    }
    return bytes / kMegabyte;
}

/// The resident kilobytes of each file mapped, and of the heap and the other anonymous memory.
std::map<std::string, long> residentByMapping() {
    std::map<std::string, long> resident;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    std::string mapping;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "Rss:") {
            long kilobytes = 0;
            fields >> kilobytes;
            resident[mapping] += kilobytes;
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string permissions, offset, device, inode;
            fields >> permissions >> offset >> device >> inode;
            std::getline(fields >> std::ws, mapping);
            mapping = mapping.empty() ? "[anonymous]" : mapping;
        }
    }
    return resident;
}

/// Prints what each mapping holds more after the last battle than after the 2nd.
void printGrowthByMapping(const std::map<std::string, long>& second,
                          const std::map<std::string, long>& last) {
    constexpr long kWorthNaming = 16;
    std::printf("Resident growth from the 2nd battle to the last, in kB:\n");
    for (const auto& [mapping, kilobytes] : last) {
        const auto before = second.find(mapping);
        const long growth = kilobytes - (before != second.end() ? before->second : 0);
        if (std::abs(growth) >= kWorthNaming) {
            std::printf("%7ld %s\n", growth, mapping.c_str());
        }
    }
}

void lobbyDrawn(benchmark::State& state) {
    inWindow(state, [&state] {
        Visit visit;
        measureFrames(state, visit, showFrame);
    });
}
BENCHMARK(lobbyDrawn)->Unit(benchmark::kMillisecond)->Iterations(kLobbyFrames)->UseRealTime();

/// Prints each battle's reading less the one before, in kB: a cache that fills steps up at first
/// and then stays, a leak climbs by about the same at every battle.
void printEachBattle(const char* name, const std::vector<double>& megabytes) {
    std::printf("%s after each battle, kB more than after the one before:", name);
    for (std::size_t battle = 1; battle < megabytes.size(); ++battle) {
        std::printf(" %+.1f", (megabytes[battle] - megabytes[battle - 1]) * 1000);
    }
    std::printf("\n");
}

/// The slope of the line that fits `readings` best, by least squares: a reading for each battle,
/// per battle.
double fittedSlope(std::span<const double> readings) {
    const auto count = static_cast<double>(readings.size());
    double meanX = 0;
    double meanY = 0;
    for (std::size_t each = 0; each < readings.size(); ++each) {
        meanX += static_cast<double>(each) / count;
        meanY += readings[each] / count;
    }
    double covariance = 0;
    double variance = 0;
    for (std::size_t each = 0; each < readings.size(); ++each) {
        const double x = static_cast<double>(each) - meanX;
        covariance += x * (readings[each] - meanY);
        variance += x * x;
    }
    return variance > 0 ? covariance / variance : 0;
}

double mean(std::span<const double> readings) {
    double sum = 0;
    for (const double reading : readings) {
        sum += reading;
    }
    return readings.empty() ? 0 : sum / static_cast<double>(readings.size());
}

/// The readings of the battles from `from` on, at most a stretch of them; none before the 2nd.
std::span<const double> stretchFrom(const std::vector<double>& megabytes, std::size_t from) {
    from = std::max<std::size_t>(from, 1);
    return std::span(megabytes).subspan(from, std::min(kStretch, megabytes.size() - from));
}

/// The last stretch of battles, from the 2nd battle on where fewer were played.
std::span<const double> lastStretch(const std::vector<double>& megabytes) {
    return std::span(megabytes).last(std::min(kStretch, megabytes.size() - 1));
}

/// Prints where each stretch of twenty battles stands above the 2nd battle, on average over its
/// readings, in kB: a cache that fills levels off, a leak climbs by about the same each stretch.
void printByStretch(const char* name, const std::vector<double>& megabytes) {
    std::printf("%s in each stretch of %zu battles, kB above the 2nd battle:", name, kStretch);
    for (std::size_t from = 0; from < megabytes.size(); from += kStretch) {
        std::printf(" %+.1f", (mean(stretchFrom(megabytes, from)) - megabytes[1]) * 1000);
    }
    std::printf("\n");
}

/// Reports how much of what `megabytes` read after each battle was still there after the last:
/// `<name>_growth_kb` from the 2nd battle, `<name>_per_late_battle_b` a battle from the 10th;
/// `<name>_last_stretch_kb` how much the last twenty battles added, and `<name>_level_kb` where
/// they stand above the 2nd battle: a cache that fills adds nothing late, at a level that stays.
void reportGrowth(benchmark::State& state, const std::string& name,
                  const std::vector<double>& megabytes) {
    state.counters[name + "_growth_kb"] = (megabytes.back() - megabytes[1]) * 1000;
    // From the 10th battle on, once every cache that a first few battles fill is full: what is
    // still kept there, a battle, is what never stops growing. Each battle's reading wanders by
    // some kilobytes either way with what its game showed, so the figure is the slope of the
    // line through all of them, not the difference of two.
    state.counters[name + "_per_late_battle_b"] =
        fittedSlope(std::span(megabytes).subspan(kTenth - 1)) * kMegabyte;
    const auto last = lastStretch(megabytes);
    // To the byte: readings that stay put fit a line whose rise is a rounding error.
    state.counters[name + "_last_stretch_kb"] =
        std::round(fittedSlope(last) * static_cast<double>(last.size()) * kMegabyte) / 1000;
    state.counters[name + "_level_kb"] = (mean(last) - megabytes[1]) * 1000;
}

/// Splits what the heap's blocks gained from the 2nd battle to the last, less the program's own
/// where they are counted, between the battles in which the renderer compiled a shader and the
/// others, in kB: a cache of shaders that fills grows in the first and leaves the others flat.
void reportHeapByCompiling(benchmark::State& state, const std::vector<double>& heap,
                           const std::vector<double>& own, const std::vector<double>& code) {
    double withNewCode = 0;
    double without = 0;
    int compiling = 0;
    for (std::size_t battle = 2; battle < heap.size(); ++battle) {
        double gained = heap[battle] - heap[battle - 1];
        if (!own.empty()) {
            gained -= own[battle] - own[battle - 1];
        }
        if (code[battle] > code[battle - 1]) {
            withNewCode += gained;
            ++compiling;
        } else {
            without += gained;
        }
    }
    std::printf(
        "%s, kB gained in the %d battles after the 2nd that compiled shaders: %+.1f; in "
        "the %zu others: %+.1f\n",
        own.empty() ? "The heap" : "The heap less the program's own", compiling, withNewCode * 1000,
        heap.size() - 2 - compiling, without * 1000);
    state.counters["heap_compiling_kb"] = withNewCode * 1000;
    state.counters["heap_elsewhere_kb"] = without * 1000;
    state.counters["battles_compiling"] = compiling;
}

/// The peak is that of the process, so run this one by itself.
void memoryOverBattles(benchmark::State& state) {
    inWindow(state, [&state] {
        bench::countOwnHeap();
        const bench::PeakWatch watch;
        Visit visit;
        visit.openPractice();
        // Room for every battle from the start, so that the figures do not count their own growth.
        std::vector<double> afterBattle;
        std::vector<double> heapAfterBattle;
        std::vector<double> ownHeapAfterBattle;
        std::vector<double> codeAfterBattle;
        std::map<std::string, long> residentAfterSecond;
        for (auto* readings :
             {&afterBattle, &heapAfterBattle, &ownHeapAfterBattle, &codeAfterBattle}) {
            readings->reserve(state.max_iterations);
        }
        for ([[maybe_unused]] auto battle : state) {
            const auto number = afterBattle.size() + 1;
            bench::PeakWatch::beginBattle(static_cast<int>(number));
            visit.playPractice(number);
            // The renderer holds its last batch, the blocks it binned the lobby's last frame in
            // (64 kB each, more for a frame that drew more), until it draws again: what is read
            // is then what the program keeps, not the size of the frame it drew last.
            engine::GraphicsDevice::letGoOfLastBatch();
            returnFreeMemory(); // Or holes in the heap, which vary by 20 MB, would hide a leak.
            afterBattle.push_back(residentMegabytes());
            if (afterBattle.size() == 2) {
                residentAfterSecond = residentByMapping();
            }
            heapAfterBattle.push_back(heapInUseMegabytes());
            codeAfterBattle.push_back(compiledCodeMegabytes());
            if (const auto own = bench::ownHeapBytes()) {
                ownHeapAfterBattle.push_back(static_cast<double>(*own) / kMegabyte);
            }
        }
        state.counters["peak_mb"] = peakMegabytes();
        std::printf(
            "Most resident in each stretch of the battles, and the heap then, in MB, and the "
            "battle it was seen in:\n"
            "resident  in use   free battle\n");
        for (const auto& most : watch.mostByStretch()) {
            std::printf("%8.1f %7.1f %6.1f %6d %s\n", most.megabytes, most.heapInUse, most.heapFree,
                        most.battle, most.stretch.c_str());
        }
        printGrowthByMapping(residentAfterSecond, residentByMapping());
        printEachBattle("Resident", afterBattle);
        printEachBattle("Heap in use", heapAfterBattle);
        if (bench::isOwnHeapCounted()) {
            printEachBattle("The program's own heap", ownHeapAfterBattle);
        }
        printEachBattle("The renderer's compiled code", codeAfterBattle);
        printByStretch("Resident", afterBattle);
        printByStretch("Heap in use", heapAfterBattle);
        if (bench::isOwnHeapCounted()) {
            printByStretch("The program's own heap", ownHeapAfterBattle);
        }
        printByStretch("The renderer's compiled code", codeAfterBattle);
        state.counters["second_mb"] = afterBattle[1];
        state.counters["last_mb"] = afterBattle.back();
        state.counters["growth_percent"] = (afterBattle.back() / afterBattle[1] - 1) * 100;
        // All the blocks of the process; with GRUMBLETON_BENCH_OWN_HEAP, those of its own C++
        // code as well, without the graphics driver's, which keeps some of what it compiles.
        reportGrowth(state, "heap", heapAfterBattle);
        if (bench::isOwnHeapCounted()) {
            reportGrowth(state, "own_heap", ownHeapAfterBattle);
        }
        reportGrowth(state, "resident", afterBattle);
        // The driver's cache of shaders, which a state first met late adds to.
        reportGrowth(state, "compiled_code", codeAfterBattle);
        state.counters["compiled_code_kb"] = codeAfterBattle.back() * 1000;
        reportHeapByCompiling(state, heapAfterBattle, ownHeapAfterBattle, codeAfterBattle);
        // What is held after a battle stands at one of several levels where a renderer keeps
        // textures that the game let go of: the last two battles alone may not show it.
        const auto [least, most] =
            std::minmax_element(heapAfterBattle.begin() + 1, heapAfterBattle.end());
        state.counters["heap_spread_kb"] = (*most - *least) * 1000;
        // The window's queue keeps each event until it is taken, some hundred bytes each: none
        // should be left between frames, as the frame loop takes them all.
        // The pictures the display keeps for the lobby after the last battle: one that outlived
        // its screen or its parts' way of being kept would show here.
        state.counters["layer_targets_alive"] = engine::LayerTarget::countAlive();
        state.counters["window_events_waiting"] =
            static_cast<double>(engine::windowEventsWaiting());
    });
}
BENCHMARK(memoryOverBattles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(battlesToPlay())
    ->UseRealTime();

} // namespace
} // namespace grumbleton
