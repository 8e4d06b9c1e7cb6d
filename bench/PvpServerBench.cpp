/*
 * Measures how long profile requests take on a server that is busy with many games. Server,
 * players and askers all run in this one process. The games are started first, each with a thread
 * that drains its messages; then the askers send requests side by side for a fixed time, and the
 * waits of all of them are merged and sorted for the 99th percentile. Shutdown has a fixed order:
 * read the counters, stop the server, then join the readers.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <optional>
#include <thread>

#include "base/Clock.h"
#include "base/Files.h"
#include "net/GameRequests.h"
#include "net/RoomMessages.h"
#include "server/Server.h"
#include "tests/server/TestPeer.h"

namespace grumbleton::server {
namespace {

using namespace std::chrono_literals;

constexpr int kAskers = 20;
constexpr auto kMeasured = 5s;

/// Eight-seat games of one player each, filled by the computer and played to their end at the
/// pace of the real clock, while other players ask for their profiles: how long the replies take.
void concurrentGames(benchmark::State& state) {
    // Both ends of a connection are open in this process, so 1024 games and 20 askers need 2088
    // descriptors for those alone; the soft limit is raised to the hard one.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);

    const auto games = static_cast<int>(state.range(0));
    const TemporaryFolder folder;
    ServerSettings settings;
    settings.matchWait = 1ms;
    std::optional<Server> running;
    running.emplace(
        ServerOptions{.database = folder.path() / "accounts",
                      .admission = {.newAccountsPerAddress = 1'000'000, .newAccounts = 1'000'000},
                      .settings = settings});
    const Server& server = *running;

    // The readers keep references to their peers, and a deque leaves those valid as it grows at
    // the end.
    std::deque<TestPeer> seated;
    std::vector<std::jthread> readers;
    std::atomic<int> ended = 0;
    for (int game = 0; game < games; ++game) {
        TestPeer& peer = seated.emplace_back(server.port());
        peer.logInAsGuest("seat-" + std::to_string(game));
        peer.ask<QuickJoinRoomResponse>(
            QuickJoinRoomRequest(GameRoomMode::EightPlayers, PVPModeSelectRoomType::MultiPlayer));
        while (const auto message = peer.receive()) {
            if (message->as<StartedGameFromRoomGotResponse>() != nullptr) {
                break;
            }
        }
        peer.send(PlayerTrusteeshipRequest(true));
        peer.send(ClientNoticeServerLoadingEndAndGameStartRequest());
        readers.emplace_back([&peer, &ended](std::stop_token stop) {
            while (!stop.stop_requested()) {
                const auto message = peer.receive();
                if (!message ||
                    message->getTeleType() == TELE_DETAIL_TYPE::GamePVPCustomModeOverResponse) {
                    ++ended;
                    return;
                }
            }
        });
    }

    std::deque<TestPeer> askers;
    for (int asker = 0; asker < kAskers; ++asker) {
        askers.emplace_back(server.port()).logInAsGuest("asker-" + std::to_string(asker));
    }
    // Sized beforehand, with one list for each asker's thread, so they write without a lock.
    std::vector<std::vector<Clock::Duration>> waits(kAskers);
    for (auto _ : state) {
        const Clock::Duration until = Clock::system().now() + kMeasured;
        // Joined at the end of the iteration, so the lists are complete before they are merged.
        std::vector<std::jthread> asking;
        for (int asker = 0; asker < kAskers; ++asker) {
            asking.emplace_back([&, asker] {
                while (Clock::system().now() < until) {
                    const Clock::Duration start = Clock::system().now();
                    askers[static_cast<std::size_t>(asker)].profile();
                    waits[static_cast<std::size_t>(asker)].push_back(Clock::system().now() - start);
                    std::this_thread::sleep_for(10ms);
                }
            });
        }
    }
    std::vector<Clock::Duration> all;
    for (const auto& asker : waits) {
        all.insert(all.end(), asker.begin(), asker.end());
    }
    std::ranges::sort(all);
    // Of 1000 sorted waits this takes index 990, the 991st shortest.
    state.counters["p99_ms"] = static_cast<double>(all[all.size() * 99 / 100].count()) / 1000;
    // Read before the server stops: a reader also adds one when its connection closes.
    state.counters["games_ended"] = ended.load();
    state.SetItemsProcessed(std::ssize(all));
    running.reset(); // The readers see their connections close.
    // Joins the readers while ended still exists. They notice a stop only between messages, so the
    // connections have to close first.
    readers.clear();
}
BENCHMARK(concurrentGames)
    ->Arg(16)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Arg(1024)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace grumbleton::server
