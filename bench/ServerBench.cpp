/*
 * Measures how long profile requests wait while many connections are open. Guests log in to a
 * server on a temporary folder, then threads share out the requests, each writing its wait into a
 * slot of its own, so no lock is needed.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <deque>
#include <thread>

#include "base/Clock.h"
#include "base/Files.h"
#include "server/Server.h"
#include "tests/server/TestPeer.h"

namespace grumbleton::server {
namespace {

constexpr int kConnections = 1000;
constexpr int kAskingAtOnce = 50;
constexpr int kRounds = 10;

// Lifts the soft limit to the hard one, which needs no privilege. It must come before the peers
// connect, as open connections take descriptors.
void allowManyDescriptors() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// A thousand players are logged in, and fifty of them at a time ask for their profiles.
void profileRequests(benchmark::State& state) {
    allowManyDescriptors();
    const TemporaryFolder folder;
    const Server server(
        {.database = folder.path() / "accounts",
         .admission = {.newAccountsPerAddress = kConnections, .newAccounts = kConnections}});
    std::deque<TestPeer> peers;
    for (int player = 1; player <= kConnections; ++player) {
        peers.emplace_back(server.port()).logInAsGuest(std::to_string(player));
    }

    std::vector<Clock::Duration> waits(kConnections * kRounds);
    for (auto _ : state) {
        std::vector<std::jthread> askers;
        for (std::size_t first = 0; first < kAskingAtOnce; ++first) {
            askers.emplace_back([&, first] {
                // The stride divides the number of peers, so no two threads share one: thread 3
                // asks through peers 3, 53 and so on to 953, then 3 again.
                for (std::size_t request = first; request < waits.size();
                     request += kAskingAtOnce) {
                    const Clock::Duration start = Clock::system().now();
                    peers[request % kConnections].profile();
                    waits[request] = Clock::system().now() - start;
                }
            });
        }
    }
    // The jthreads joined at the end of the loop's body, so the waits are complete here.
    std::ranges::sort(waits);
    state.counters["p99_ms"] = static_cast<double>(waits[waits.size() * 99 / 100].count()) / 1000;
    state.SetItemsProcessed(std::ssize(waits));
}
BENCHMARK(profileRequests)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace grumbleton::server
