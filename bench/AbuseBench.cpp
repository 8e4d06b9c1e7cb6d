// The server under attack from this machine: floods of new guests and of registrations, connections
// that never log in or stop half-way through a request, a burst of logins, and a flood of the
// requests that read many accounts. Each case is bounded
// in count and in time, talks to 127.0.0.1 only, and reports what a real player meets meanwhile.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <thread>

#include "base/Files.h"
#include "bench/ManyAccounts.h"
#include "net/AccountMessages.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/ProfileMessages.h"
#include "net/RankingMessages.h"
#include "server/Server.h"
#include "tests/server/TestPeer.h"

namespace grumbleton::server {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// The real player connects from another loopback address than the attacker.
constexpr const char* kPlayerAddress = "127.0.0.2";
constexpr const char* kPassword = "hunter2hunter";

void allowManyDescriptors() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

LoginDeviceTeleRequest emailLogin(const std::string& address) {
    return {address, kPassword, "", "Email", "99", "", false};
}

/// The real player's e-mail login, timed.
double realLogin(const Server& server) {
    const auto start = std::chrono::steady_clock::now();
    const TestPeer player(server.port(), kPlayerAddress);
    const bool admitted = !player.ask<LoginDeviceTeleResponse>(emailLogin("real@inn.org")).failed();
    return admitted ? millisecondsSince(start) : -1;
}

void registerRealPlayer(const Server& server) {
    TestPeer(server.port(), kPlayerAddress)
        .ask<ClientSendPlayerRegisterEmailLandInfoResponse>(
            ClientSendPlayerRegisterEmailLandInfoRequest("real@inn.org", kPassword, "", ""));
}

/// Eight connections ask for new guests for three seconds, as fast as they are answered.
void floodOfNewGuests(benchmark::State& state) {
    const TemporaryFolder folder;
    const Server server({.database = folder.path() / "accounts"});
    registerRealPlayer(server);
    std::atomic<int> created = 0;
    std::atomic<int> refused = 0;
    double login = 0;
    for (auto _ : state) {
        std::atomic<bool> stop = false;
        std::vector<std::jthread> attackers;
        for (int attacker = 0; attacker < 8; ++attacker) {
            attackers.emplace_back([&, attacker] {
                for (int guest = 0; !stop; ++guest) {
                    const TestPeer peer(server.port());
                    const auto reply =
                        peer.logInAsGuest(fmt::format("flood-{}-{}", attacker, guest));
                    ++(reply.failed() ? refused : created);
                }
            });
        }
        std::this_thread::sleep_for(1s);
        login = realLogin(server);
        std::this_thread::sleep_for(2s);
        stop = true;
    }
    state.counters["guests_made"] = created.load();
    state.counters["guests_refused"] = refused.load();
    state.counters["real_login_ms"] = login;
}
BENCHMARK(floodOfNewGuests)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// 500 connections that never log in, 500 that stop inside a frame, and 200 HTTP requests that
/// stop half-way; meanwhile a real player logs in and fetches the version file.
void idleAndHalfSentConnections(benchmark::State& state) {
    allowManyDescriptors();
    const TemporaryFolder folder;
    writeFile(folder.path() / "package.zip", "PK");
    const Server server({.database = folder.path() / "accounts",
                         .package = folder.path() / "package.zip",
                         .connections = {.loginDeadline = 3s}});
    registerRealPlayer(server);
    const std::string url = server.versionUrl();
    const auto httpPort = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    double login = 0;
    double version = 0;
    int closed = 0;
    for (auto _ : state) {
        std::deque<TestPeer> attackers;
        const std::string halfHttp = "GET /version HTTP/1.1\r\nHost: 127";
        for (int peer = 0; peer < 500; ++peer) {
            attackers.emplace_back(server.port());
            attackers.emplace_back(server.port()).sendBytes({0, 40, 0});
        }
        for (int peer = 0; peer < 200; ++peer) {
            attackers.emplace_back(httpPort).sendBytes(Bytes(halfHttp.begin(), halfHttp.end()));
        }
        std::this_thread::sleep_for(200ms);
        login = realLogin(server);

        const auto start = std::chrono::steady_clock::now();
        const TestPeer fetch(httpPort);
        const std::string whole = "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        fetch.sendBytes(Bytes(whole.begin(), whole.end()));
        std::array<std::uint8_t, 12> status{};
        version = recv(fetch.descriptor(), status.data(), status.size(), MSG_WAITALL) == 12
                      ? millisecondsSince(start)
                      : -1;

        // All of them are closed by the login's deadline; wait a little past it.
        std::this_thread::sleep_for(4s);
        for (std::size_t peer = 0; peer < 1000; ++peer) {
            closed += attackers[peer].receive() == nullptr ? 1 : 0;
        }
    }
    state.counters["real_login_ms"] = login;
    state.counters["version_file_ms"] = version;
    state.counters["game_peers_closed_of_1000"] = closed;
}
BENCHMARK(idleAndHalfSentConnections)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Two hundred registrations at once, and a real player's login during them.
void registrationFlood(benchmark::State& state) {
    const TemporaryFolder folder;
    const Server server({.database = folder.path() / "accounts"});
    registerRealPlayer(server);
    double login = 0;
    int refused = 0;
    for (auto _ : state) {
        std::deque<TestPeer> flood;
        for (int peer = 0; peer < 200; ++peer) {
            flood.emplace_back(server.port())
                .send(ClientSendPlayerRegisterEmailLandInfoRequest(
                    fmt::format("flood{}@inn.org", peer), kPassword, "", ""));
        }
        login = realLogin(server);
        for (const TestPeer& peer : flood) {
            const auto reply = peer.receive();
            refused += reply && reply->failed() ? 1 : 0;
        }
    }
    state.counters["real_login_ms"] = login;
    state.counters["registrations_refused_of_200"] = refused;
}
BENCHMARK(registrationFlood)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// 2,000 guests that exist log in at once, on fifty threads, while a player changes a portrait
/// again and again: the largest waits for a reply.
void burstOfLogins(benchmark::State& state) {
    allowManyDescriptors();
    constexpr int kGuests = 2000;
    constexpr int kThreads = 50;
    const TemporaryFolder folder;
    const Server server(
        {.database = folder.path() / "accounts",
         .admission = {.newAccountsPerAddress = kGuests, .newAccounts = kGuests + 1}});
    for (int guest = 0; guest < kGuests; ++guest) {
        TestPeer(server.port()).logInAsGuest(fmt::format("burst-{}", guest));
    }
    std::vector<double> waits(kGuests);
    std::deque<TestPeer> peers;
    for (int guest = 0; guest < kGuests; ++guest) {
        peers.emplace_back(server.port());
    }
    const TestPeer writer(server.port(), kPlayerAddress);
    writer.logInAsGuest("writer");
    double largestWrite = 0;
    for (auto _ : state) {
        std::atomic<bool> isOver = false;
        std::jthread writes([&] {
            for (int change = 0; !isOver; ++change) {
                const auto start = std::chrono::steady_clock::now();
                writer.send(SetPlayerPortaintRequest(change % 2 == 0 ? 1 : 3));
                for (auto reply = writer.receive();
                     reply && reply->as<SetPlayerPortaintResponse>() == nullptr;
                     reply = writer.receive()) {
                }
                largestWrite = std::max(largestWrite, millisecondsSince(start));
            }
        });
        std::vector<std::jthread> threads;
        for (int first = 0; first < kThreads; ++first) {
            threads.emplace_back([&, first] {
                for (int guest = first; guest < kGuests; guest += kThreads) {
                    const auto start = std::chrono::steady_clock::now();
                    const bool admitted =
                        !peers[guest].logInAsGuest(fmt::format("burst-{}", guest)).failed();
                    waits[guest] = admitted ? millisecondsSince(start) : -1;
                }
            });
        }
        for (std::jthread& thread : threads) {
            thread.join();
        }
        isOver = true;
    }
    std::ranges::sort(waits);
    state.counters["refused"] = static_cast<double>(std::ranges::count(waits, -1.0));
    state.counters["largest_wait_ms"] = waits.back();
    state.counters["p99_wait_ms"] = waits[kGuests * 99 / 100];
    state.counters["largest_write_ms"] = largestWrite;
}
BENCHMARK(burstOfLogins)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// 200 players change their portraits as fast as their replies come back, 20 changes each: how
/// many changes the server stores a second, how many writes to the disk that took, and the
/// slowest reply.
void burstOfWrites(benchmark::State& state) {
    allowManyDescriptors();
    constexpr int kPlayers = 200;
    constexpr int kChanges = 20;
    const TemporaryFolder folder;
    Server server({.database = folder.path() / "accounts",
                   .admission = {.newAccountsPerAddress = kPlayers, .newAccounts = kPlayers}});
    std::deque<TestPeer> peers;
    for (int player = 0; player < kPlayers; ++player) {
        peers.emplace_back(server.port()).logInAsGuest(fmt::format("writer-{}", player));
    }
    std::vector<double> slowest(kPlayers);
    const std::uint64_t writesBefore = server.diskWrites();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<std::jthread> threads;
        for (int player = 0; player < kPlayers; ++player) {
            threads.emplace_back([&, player] {
                for (int change = 0; change < kChanges; ++change) {
                    const auto sent = std::chrono::steady_clock::now();
                    peers[player].ask<SetPlayerPortaintResponse>(
                        SetPlayerPortaintRequest(change % 2 == 0 ? 3 : 1));
                    slowest[player] = std::max(slowest[player], millisecondsSince(sent));
                }
            });
        }
    }
    const double seconds = millisecondsSince(start) / 1000;
    state.counters["changes_per_s"] = kPlayers * kChanges / seconds;
    state.counters["disk_writes"] = static_cast<double>(server.diskWrites() - writesBefore);
    state.counters["slowest_reply_ms"] = std::ranges::max(slowest);
}
BENCHMARK(burstOfWrites)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// On a server of 10,000 accounts, four players ask for the boards and search for 3v3 opponents as
/// fast as they are answered, for three seconds; meanwhile another asks for its profile: how long
/// it waits, and how many of the four's requests were answered.
void floodOfBoardsAndSearches(benchmark::State& state) {
    constexpr int kFlooders = 4;
    const TemporaryFolder folder;
    fillWithAccounts(folder.path() / "accounts", 10'000);
    Server server({.database = folder.path() / "accounts"});
    std::deque<TestPeer> flooders;
    for (int flooder = 0; flooder < kFlooders; ++flooder) {
        flooders.emplace_back(server.port()).logInAsGuest(fmt::format("flooder-{}", flooder));
        server.editAccount(static_cast<PlayerId>(10'001 + flooder), [&](Account& account) {
            account.nickname = fmt::format("Flooder{}", flooder);
            account.gold = 1'000'000;
            for (std::uint16_t hero = 2; hero <= 4; ++hero) {
                account.part<ThreeV3Account>().team.push_back(
                    {.heroID = hero, .slot = static_cast<std::uint8_t>(hero - 1)});
            }
        });
    }
    const TestPeer player(server.port(), kPlayerAddress);
    player.logInAsGuest("real");
    std::atomic<int> answered = 0;
    std::vector<double> waits;
    for (auto _ : state) {
        std::atomic<bool> stop = false;
        std::vector<std::jthread> threads;
        for (const TestPeer& flooder : flooders) {
            threads.emplace_back([&] {
                for (int request = 0; !stop; ++request) {
                    if (request % 2 == 0) {
                        flooder.ask<GetRankInfoTaleResponse>(
                            ClientNoticeServerSendRankInfoRequest(RankBoardKind::Lordship));
                    } else {
                        flooder.ask<ClientAsynchronous3V3SearchOppenentInfoResponse>(
                            ClientAsynchronous3V3SearchOppenentInfoRequest(0));
                    }
                    ++answered;
                }
            });
        }
        const auto start = std::chrono::steady_clock::now();
        while (millisecondsSince(start) < 3000) {
            const auto sent = std::chrono::steady_clock::now();
            player.profile();
            waits.push_back(millisecondsSince(sent));
            std::this_thread::sleep_for(100ms);
        }
        stop = true;
    }
    std::ranges::sort(waits);
    state.counters["flood_answered_per_s"] = answered.load() / 3.0;
    state.counters["profile_median_ms"] = waits[waits.size() / 2];
    state.counters["profile_slowest_ms"] = waits.back();
}
BENCHMARK(floodOfBoardsAndSearches)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace grumbleton::server
