/*
 * Samples the process's resident memory from a background thread and keeps a row for each stretch
 * name with the highest sample seen. The run's thread changes the current stretch and battle
 * through atomics, the sampler reads them before each measurement, and the rows are shared under a
 * mutex. All of this lives in one static state, so only one PeakWatch may exist at a time.
 */
#include "bench/PeakWatch.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

namespace grumbleton::bench {
namespace {

constexpr double kMegabyte = 1e6;

struct Watching {
    std::atomic<const char*> stretch{"start"};
    std::atomic<int> battle{0};
    std::atomic<bool> running{false};
    std::mutex mutex;
    std::vector<PeakWatch::Most> most;
    std::thread thread;
};

Watching& watching() {
    static Watching state;
    return state;
}

double residentMegabytes(std::FILE* statm) {
    long mapped = 0;
    long resident = 0;
    // Going back and dropping the buffer makes the next scan read the file afresh instead of
    // repeating old numbers.
    std::rewind(statm);
    std::fflush(statm);
    if (std::fscanf(statm, "%ld %ld", &mapped, &resident) != 2) {
        return 0;
    }
    // The file counts pages: 25,000 pages of 4096 bytes give 102.4.
    return static_cast<double>(resident) * static_cast<double>(getpagesize()) / kMegabyte;
}

void note(const char* stretch, int battle, double megabytes) {
    Watching& state = watching();
    const std::lock_guard lock(state.mutex);
    auto found = std::ranges::find(state.most, stretch, &PeakWatch::Most::stretch);
    if (found == state.most.end()) {
        found = state.most.insert(found, {stretch});
    }
    // A failed reading comes as 0 and so never replaces a most.
    if (megabytes > found->megabytes) {
        found->megabytes = megabytes;
        found->battle = battle;
        // Asked only at a new most, as it walks the heap's lists under their locks.
        const auto heap = mallinfo2();
        // Blocks mapped on their own are not part of uordblks, so they are added.
        found->heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
        found->heapFree = static_cast<double>(heap.fordblks) / kMegabyte;
    }
}

void watch() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return;
    }
    while (watching().running.load()) {
        // Read the stretch first: what is resident then was reached in it or the one before.
        const char* stretch = watching().stretch.load();
        const int battle = watching().battle.load();
        note(stretch, battle, residentMegabytes(statm));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::fclose(statm);
}

} // namespace

PeakWatch::PeakWatch() {
    // Set before the thread starts, as watch would otherwise find it false and return at once.
    watching().running = true;
    watching().thread = std::thread(watch);
}

PeakWatch::~PeakWatch() {
    watching().running = false;
    watching().thread.join();
}

void PeakWatch::enter(const char* stretch) {
    watching().stretch.store(stretch);
}

void PeakWatch::beginBattle(int battle) {
    watching().battle.store(battle);
}

std::vector<PeakWatch::Most> PeakWatch::mostByStretch() const {
    const std::lock_guard lock(watching().mutex);
    return watching().most;
}

} // namespace grumbleton::bench
