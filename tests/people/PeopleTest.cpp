/*
 * Runs games between separate server and client processes that share one temporary folder of logs
 * and a database. Accounts are first written through a server inside the test's process; then the
 * server program opens the same database, and the clients are pointed at the port it reports. Once
 * the processes have ended, the database is opened in the test again to read what was stored. A
 * client is known by its index throughout, so makePlayers and startServer must both come before
 * play.
 */
#include "people/PeopleTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <thread>

#include "server/Server.h"
#include "tests/server/TestPeer.h"

namespace grumbleton {

// Gives the rest of the line after the first match, which may lie in mid-line: "seat " in "seat 2
// of 7" gives "2 of 7". A last line without a break runs to the end of the text, and no match
// gives an empty string.
std::string lineAfter(const std::string& text, const std::string& start) {
    const std::size_t found = text.find(start);
    if (found == std::string::npos) {
        return {};
    }
    const std::size_t begin = found + start.size();
    return text.substr(begin, text.find('\n', begin) - begin);
}

std::string lastLines(const std::string& text, int count) {
    if (count <= 0) {
        return {};
    }
    // From the break before the first of them; the break that ends the text ends no line.
    std::size_t begin = text.ends_with('\n') ? text.size() - 1 : text.size();
    // Each step goes back one break. For "a\nb\nc\n" and a count of 2, begin goes from 5 to 3 to
    // 1, and the result is "b\nc\n".
    for (int line = 0; line < count; ++line) {
        // At 0 there is nothing further back, and begin - 1 would wrap round and search from the
        // end again.
        begin = begin == 0 ? std::string::npos : text.rfind('\n', begin - 1);
        if (begin == std::string::npos) {
            return text;
        }
    }
    return text.substr(begin + 1);
}

void expectPlayedOut(const std::string& output, int player, const std::string& server) {
    EXPECT_THAT(output, testing::HasSubstr("seat "));
    EXPECT_THAT(output, testing::HasSubstr("wire: looked at"));
    EXPECT_THAT(output, testing::HasSubstr("leaks: none"));
    EXPECT_THAT(output, testing::HasSubstr("board: "));
    const std::string seen = lineAfter(server, fmt::format("player {} sees ", player));
    // Without this check, a line missing on both sides would compare as two equal empty strings.
    EXPECT_FALSE(seen.empty()) << "the server told nothing of player " << player;
    EXPECT_EQ(lineAfter(output, "table: "), seen);
}

namespace {

/// Enough heroes for every game against people, and the story far enough.
constexpr int kHeroesOwned = 12;

// The server is built straight in the caller's variable and lasts as long as that does.
server::Server openStore(const std::filesystem::path& database) {
    return server::Server(server::ServerOptions{.database = database});
}

/// The clients play at once, so the computer's pauses are what a game waits on.
constexpr double kGamePace = 20;
/// A person's time to answer passes this many times faster on the server, and on the clients'
/// tables while they are asked, so that both count it down together.
constexpr double kAnswerPace = 4;

/// Enough of a log to show what its program did last, without flooding the failure.
constexpr int kTailLines = 40;

} // namespace

void PeopleTest::TearDown() {
    // The logs are printed only for a failed test. Players who were given no process are passed
    // over.
    if (!HasFailure()) {
        return;
    }
    std::string tails =
        fmt::format("The server's last lines:\n{}", lastLines(serverOutput(), kTailLines));
    for (std::size_t index = 0; index < clients_.size(); ++index) {
        if (clients_[index].process != nullptr) {
            tails += fmt::format("Client {}'s last lines:\n{}", index + 1,
                                 lastLines(outputOf(static_cast<int>(index)), kTailLines));
        }
    }
    std::fputs(tails.c_str(), stdout);
}

// Only the latest server's log: a test that starts another must copy the earlier output first.
std::string PeopleTest::serverOutput() const {
    return server_ != nullptr ? server_->output() : "";
}

std::string PeopleTest::device(int index) const {
    // The account is made and later played under this same string, which ties a client to its
    // player. Index 9 ends in 0A.
    return fmt::format("02-00-00-00-00-{:02X}", index + 1);
}

// Call it once per test: indices start at 0 each time, while clients_ only grows.
void PeopleTest::makePlayers(int count) {
    server::Server store = openStore(folder_.path() / "accounts.sqlite");
    for (int index = 0; index < count; ++index) {
        const int player =
            server::TestPeer(store.port()).logInAsGuest(device(index)).account.playerID;
        ASSERT_NE(player, 0);
        store.editAccount(static_cast<std::uint16_t>(player), [index](server::Account& account) {
            account.storyProgress = "777";
            account.nickname = fmt::format("Guest {}", index + 1);
            for (std::uint16_t hero = 1; hero <= kHeroesOwned; ++hero) {
                // A hero that the account already owns is left as it is.
                account.heroes.try_emplace(hero);
            }
        });
        clients_.push_back({.player = player});
    }
}

void PeopleTest::startServer(double matchWaitSeconds, double heartbeatSeconds) {
    // Every start takes a new seed, which also names the log.
    const std::uint32_t seed = seed_++;
    server_ = std::make_unique<Process>(
        std::vector<std::string>{SERVER_PROGRAM, "--port", "0", "--http-port", "0", "--database",
                                 (folder_.path() / "accounts.sqlite").string(), "--match-wait",
                                 fmt::format("{}", matchWaitSeconds), "--heartbeat",
                                 fmt::format("{}", heartbeatSeconds), "--game-seed",
                                 std::to_string(seed), "--game-pace", fmt::format("{}", kGamePace),
                                 "--answer-pace", fmt::format("{}", kAnswerPace)},
        // A log of its own, so that the lines of a server before it are not taken for its own.
        folder_.path() / fmt::format("server-{}.log", seed),
        std::vector<std::string>{"GRUMBLETON_LOG=info"});
    // Port 0 leaves the choice to the system, so the real port is known only from this line. The
    // digits after the last colon are the port.
    ASSERT_TRUE(server_->waitForLine("listening on", std::chrono::seconds(20)))
        << server_->output();
    const std::string address = server_->lineAfter("listening on ");
    port_ = static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
}

// A killed server has no exit status worth checking, but one asked to stop must end with 0. The
// process object stays, so its output can still be read.
void PeopleTest::stopServer(bool kill) {
    server_->signal(kill ? SIGKILL : SIGTERM);
    ASSERT_TRUE(server_->waitFor(std::chrono::seconds(20))) << "the server does not stop";
    if (!kill) {
        EXPECT_EQ(server_->status(), 0) << server_->output();
    }
}

void PeopleTest::holdServerStill(std::chrono::milliseconds duration) {
    // A stopped process keeps its sockets open, so the clients meet silence and not a closed
    // connection.
    server_->signal(SIGSTOP);
    std::this_thread::sleep_for(duration);
    server_->signal(SIGCONT);
}

// The reference stays good until the same index is played again, which replaces the process. An
// index without a player throws.
Process& PeopleTest::play(int index, const std::string& road, std::vector<std::string> more) {
    std::vector<std::string> arguments{CLIENT_PROGRAM, "--port",      std::to_string(port_),
                                       "--device",     device(index), "--road",
                                       road,           "--seed",      std::to_string(index + 1)};
    arguments.insert(arguments.end(), {"--answer-pace", fmt::format("{}", kAnswerPace)});
    arguments.insert(arguments.end(), more.begin(), more.end());
    Client& client = clients_.at(static_cast<std::size_t>(index));
    client.process = std::make_unique<Process>(
        arguments, folder_.path() / fmt::format("client-{}.log", index + 1));
    return *client.process;
}

void PeopleTest::awaitEveryone(std::chrono::seconds patience) {
    // One deadline serves all: with 120 s of patience, a first client that takes 90 s leaves 30 s
    // for the others.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (std::size_t index = 0; index < clients_.size(); ++index) {
        Process* process = clients_[index].process.get();
        if (process == nullptr) {
            continue;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A client whose turn comes after the deadline gets a wait of zero, not a negative one,
        // and the loop goes on so that each one still playing is named.
        EXPECT_TRUE(process->waitFor(std::max(left, std::chrono::milliseconds(0))))
            << "client " << index + 1 << " is still playing:\n"
            << process->output();
    }
}

std::string PeopleTest::outputOf(int index) const {
    const Process* process = clients_.at(static_cast<std::size_t>(index)).process.get();
    return process != nullptr ? process->output() : "";
}

std::vector<server::PvpStanding> PeopleTest::standings() const {
    std::vector<server::PvpStanding> found;
    // The order is that of clients_, so an index means the same player in both.
    for (const server::Account& account : storedAccounts()) {
        found.push_back(account.part<server::PvpStanding>());
    }
    return found;
}

std::vector<server::Account> PeopleTest::storedAccounts() const {
    server::Server store = openStore(folder_.path() / "accounts.sqlite");
    std::vector<server::Account> found;
    for (const Client& client : clients_) {
        found.push_back(store.account(static_cast<std::uint16_t>(client.player)));
    }
    return found;
}

// Each of the first count players must have been given a process, and the latest server must be
// the one that ran their games, since its log is what their tables are compared with.
std::vector<server::PvpStanding> PeopleTest::expectEachPlayedOutAndSettledOnce(int count) const {
    const std::vector<server::PvpStanding> stored = standings();
    for (int index = 0; index < count; ++index) {
        SCOPED_TRACE(outputOf(index));
        EXPECT_EQ(clients_[index].process->status(), 0);
        expectPlayedOut(outputOf(index), clients_[index].player, serverOutput());
        EXPECT_EQ(stored[index].gamesSettled, 1U);
        EXPECT_EQ(stored[index].escapes, 0);
    }
    return stored;
}

} // namespace grumbleton
