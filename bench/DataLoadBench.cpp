#include <benchmark/benchmark.h>

#include "data/GameTables.h"

namespace grumbleton {
namespace {

/// Every data file, into empty tables. The budget is 150 ms.
void loadAllData(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        GameTables tables(GameTables::packagedLoader());
        tables.loadAllData();
    }
}
BENCHMARK(loadAllData)->Unit(benchmark::kMillisecond);

/// What every new scene pays once the files have been read.
void loadDataForAnotherScene(benchmark::State& state) {
    GameTables tables(GameTables::packagedLoader());
    tables.loadAllData();
    for ([[maybe_unused]] auto iteration : state) {
        tables.loadStartupData();
    }
}
BENCHMARK(loadDataForAnotherScene)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace grumbleton
