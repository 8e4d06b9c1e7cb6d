// The ranking boards and the 3v3 opponent search on a server with many accounts: what one request
// costs, at 10,000 accounts and at 65,533, the most that the player ids allow.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "base/Files.h"
#include "bench/ManyAccounts.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/RankingMessages.h"
#include "server/Server.h"
#include "server/topics/threev3/ThreeV3Account.h"
#include "tests/server/TestPeer.h"

namespace grumbleton::server {
namespace {

// With twenty samples, the median below is read at index 10, the eleventh smallest, and the
// slowest at index 19.
constexpr int kRequests = 20;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// Each board and the search, asked `kRequests` times in turn by one player with a nickname and a
/// team: the median and the slowest of each.
void boardsAndSearch(benchmark::State& state) {
    const TemporaryFolder folder;
    const int accounts = static_cast<int>(state.range(0));
    // One account fewer than the argument is filled in, and the guest login below makes up the
    // number: for 10,000, the folder holds 9,999 and the asker is the last. The folder is filled
    // before the server is started on it.
    fillWithAccounts(folder.path() / "accounts", accounts - 1);
    Server server({.database = folder.path() / "accounts"});
    const TestPeer player(server.port());
    player.logInAsGuest("asker");
    // Relies on ids being given in order from 1, so that the newest account's id equals the number
    // of accounts. If the filling or the login changed that, the edit below would reach another
    // account than the one that asks.
    const auto asker = static_cast<PlayerId>(accounts);
    // The account is edited directly on the server, before any timing begins. The loop puts heroes
    // 2, 3 and 4 in slots 1, 2 and 3.
    server.editAccount(asker, [](Account& account) {
        account.nickname = "Asker";
        account.gold = 1'000'000;
        ThreeV3Account& team = account.part<ThreeV3Account>();
        team.credit = 1500;
        for (std::uint16_t hero = 2; hero <= 4; ++hero) {
            team.team.push_back({.heroID = hero, .slot = static_cast<std::uint8_t>(hero - 1)});
        }
    });
    const std::pair<const char*, RankBoardKind> boards[] = {
        {"lordship", RankBoardKind::Lordship},
        {"pvp", RankBoardKind::PVP},
        {"team", RankBoardKind::Asynchronous3V3}};
    for (auto _ : state) {
        for (const auto& [name, kind] : boards) {
            std::vector<double> waits;
            for (int request = 0; request < kRequests; ++request) {
                const auto start = std::chrono::steady_clock::now();
                const auto reply = player.ask<GetRankInfoTaleResponse>(
                    ClientNoticeServerSendRankInfoRequest(kind));
                // A failed request counts as -1, which sorts before every real time. A median of
                // -1 therefore means that at least 11 of the 20 failed, and a slowest of -1 that
                // all of them did.
                waits.push_back(reply.failed() ? -1 : millisecondsSince(start));
            }
            std::ranges::sort(waits);
            state.counters[fmt::format("{}_median_ms", name)] = waits[waits.size() / 2];
            state.counters[fmt::format("{}_slowest_ms", name)] = waits.back();
        }
        std::vector<double> waits;
        for (int request = 0; request < kRequests; ++request) {
            const auto start = std::chrono::steady_clock::now();
            const auto reply = player.ask<ClientAsynchronous3V3SearchOppenentInfoResponse>(
                ClientAsynchronous3V3SearchOppenentInfoRequest(0));
            waits.push_back(reply.failed() ? -1 : millisecondsSince(start));
        }
        std::ranges::sort(waits);
        state.counters["search_median_ms"] = waits[waits.size() / 2];
        state.counters["search_slowest_ms"] = waits.back();
    }
}
// Each argument runs the function anew, with its own folder and server. Real time is used because
// the calling thread spends the requests waiting for replies, which its processor time would
// hardly show.
BENCHMARK(boardsAndSearch)
    ->Arg(10'000)
    ->Arg(65'533)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace grumbleton::server
