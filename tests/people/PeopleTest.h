#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Files.h"
#include "people/Process.h"
#include "server/store/Account.h"
#include "server/topics/pvp/Ladder.h"

namespace grumbleton {

/// The rest of the line of the text that begins with `start`; empty when there is none.
std::string lineAfter(const std::string& text, const std::string& start);
/// The last `count` lines of the text, or all of it when it has fewer.
std::string lastLines(const std::string& text, int count);
/// A client that played its game out: it saw its seat, nothing hidden, and the board; and its
/// table at the end showed what the server's rules let its seat see then.
void expectPlayedOut(const std::string& output, int player, const std::string& server);

/// One server and several clients, each a process of its own: the server program on the time of
/// day, and clients of the real game with no display, which play by touches. Everything that the
/// server stores is read after it has stopped, from its file. A test that failed prints the last
/// lines of the server's log and of each client's, so that a game that stopped tells where.
class PeopleTest : public ::testing::Test {
protected:
    void TearDown() override;

    struct Client {
        int player = 0;
        std::unique_ptr<Process> process;
    };

    /// Makes that many guests who may play every game against people, before the server starts.
    void makePlayers(int count);
    /// Starts the server program on the accounts of the players.
    void startServer(double matchWaitSeconds = 2, double heartbeatSeconds = 0.3);
    /// Ends it: by SIGTERM, or by SIGKILL as a crash would.
    void stopServer(bool kill = false);
    /// Stops its process for that long, as a machine that stalls would, and lets it go on.
    void holdServerStill(std::chrono::milliseconds duration);

    /// Starts the client of that player on a road (see grumbleton-client --help).
    Process& play(int index, const std::string& road, std::vector<std::string> more = {});
    /// Waits for every client that was started; each must end on its board, unless it left.
    void awaitEveryone(std::chrono::seconds patience = std::chrono::seconds(55));
    /// What the server logged, for failure messages and for what it saw of the seats.
    std::string serverOutput() const;
    /// The client's output, for failure messages.
    std::string outputOf(int index) const;

    /// What is stored for the players; the server must have stopped.
    std::vector<server::PvpStanding> standings() const;
    /// Each of the first `count` clients ended well and played its game out, and each person's
    /// game was settled once, with no escape: their standings.
    std::vector<server::PvpStanding> expectEachPlayedOutAndSettledOnce(int count) const;
    /// The players' accounts as stored, in the order of `clients_`.
    std::vector<server::Account> storedAccounts() const;

    std::vector<Client> clients_;

private:
    std::string device(int index) const;

    TemporaryFolder folder_;
    std::unique_ptr<Process> server_;
    std::uint16_t port_ = 0;
    std::uint32_t seed_ = 11;
};

} // namespace grumbleton
