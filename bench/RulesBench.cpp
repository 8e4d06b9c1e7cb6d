#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <thread>

#include "base/Clock.h"
#include "data/GameTables.h"
#include "rules/hosts/LocalGameServer.h"
#include "tools/sim/GameMaker.h"
#include "tools/sim/Simulation.h"

namespace grumbleton {
namespace {

constexpr float kPlaySeconds = 15;

const GameTables& tables() {
    static const auto loaded = [] {
        auto tables = std::make_unique<GameTables>(GameTables::packagedLoader());
        tables->loadAllData();
        return tables;
    }();
    return *loaded;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Whole five-seat rage games with the computer on every seat and no waits, one after another on
/// one core. The peak memory after a thousand games and after all of them shows whether it grows.
void rageGames(benchmark::State& state) {
    const GameMaker maker(tables(), GameMaker::variants().at("rage5"), "", 0);
    constexpr int kGames = 1000;
    std::uint32_t seed = 1;
    double afterFirstBatch = 0;
    for (auto _ : state) {
        const SimulationResult result = simulate(maker, {.games = kGames, .seed = seed});
        if (result.failure) {
            state.SkipWithError(result.failure->c_str());
            return;
        }
        seed += kGames;
        if (afterFirstBatch == 0) {
            afterFirstBatch = peakMegabytes();
        }
    }
    state.SetItemsProcessed(state.iterations() * kGames);
    state.counters["peak_mb_first_1000"] = afterFirstBatch;
    state.counters["peak_mb_last"] = peakMegabytes();
}
BENCHMARK(rageGames)->Iterations(20)->Unit(benchmark::kSecond);

/// Whole games one after another on one core, without the signature, for two, five and eight
/// seats: with every decision at random among the legal answers, which measures the rules alone,
/// and with the computer on every seat.
void playedGames(benchmark::State& state, const char* variant, Policy policy) {
    const GameMaker maker(tables(), GameMaker::variants().at(variant), "", 0);
    constexpr int kGames = 200;
    std::uint32_t seed = 1;
    std::uint64_t decisions = 0;
    for (auto _ : state) {
        const SimulationResult result = simulate(maker, {.games = kGames,
                                                         .seed = seed,
                                                         .policy = policy,
                                                         .signature = false,
                                                         .coverage = false});
        if (result.failure) {
            state.SkipWithError(result.failure->c_str());
            return;
        }
        seed += kGames;
        decisions += result.decisions;
    }
    state.SetItemsProcessed(state.iterations() * kGames);
    state.counters["games_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kGames), benchmark::Counter::kIsRate);
    state.counters["decisions_per_s"] =
        benchmark::Counter(static_cast<double>(decisions), benchmark::Counter::kIsRate);
    state.counters["decisions_per_game"] =
        static_cast<double>(decisions) / static_cast<double>(state.iterations() * kGames);
}
BENCHMARK_CAPTURE(playedGames, random2, "duel", Policy::Random)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playedGames, random5, "standard5", Policy::Random)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playedGames, random8, "standard8", Policy::Random)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playedGames, computer2, "duel", Policy::Computer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playedGames, computer5, "rage5", Policy::Computer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playedGames, computer8, "standard8", Policy::Computer)
    ->Unit(benchmark::kMillisecond);

/// Hosted games on the real clock, with their pauses, stopped at moments spread over the first
/// seconds of play: how long `stopGame` and the join take. In every other game the human seat is
/// left to its mailbox, which nobody fills, so the stop often comes while it waits for an answer.
void stopHostedGame(benchmark::State& state) {
    const GameMaker maker(tables(), GameMaker::variants().at("rage5"), "", 0);
    std::vector<Clock::Duration> stops;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        GameEnvironment environment;
        environment.clock = &Clock::system();
        if (seed % 2 == 0) {
            environment.controllerFor = [](LocalGame& game, GamePlayer& seat) -> SeatController* {
                return seat.isAI() ? nullptr : &game.getMailbox();
            };
        }
        std::unique_ptr<LocalGame> game = maker.make(seed, std::move(environment));
        game->setPlayTime(kPlaySeconds);
        auto host = std::make_unique<LocalGameServer>(std::move(game), maker.seatCount());
        host->startGame();
        std::this_thread::sleep_for(std::chrono::milliseconds((seed * 397) % 3000));
        const Clock::Duration start = Clock::system().now();
        host->stopGame();
        host.reset();
        stops.push_back(Clock::system().now() - start);
        ++seed;
    }
    std::ranges::sort(stops);
    state.counters["median_ms"] = static_cast<double>(stops[stops.size() / 2].count()) / 1000;
    state.counters["max_ms"] = static_cast<double>(stops.back().count()) / 1000;
}
BENCHMARK(stopHostedGame)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace grumbleton
