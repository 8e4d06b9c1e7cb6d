#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <thread>

#include "people/PeopleTest.h"

namespace grumbleton {
namespace {

using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;

/// A whole game, with the computer's pauses shortened and the people answering at once; the
/// clients end on their own before the test gives up on them. A five-seat game beside five other
/// clients lasts about twice as long on a busy machine, and longer still under the sanitizers.
const std::vector<std::string> kLimit{"--limit", "110"};
constexpr auto kPatience = 120s;
/// What the server logs when a person's time to answer runs out.
constexpr const char* kRanOut = "let its time to answer run out";

std::vector<std::string> withLimit(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), kLimit.begin(), kLimit.end());
    return arguments;
}

TEST_F(PeopleTest, ARankDuelAMatchAndARoomArePlayedAtOnceAndEachSettledOnce) {
    makePlayers(6);
    startServer();
    play(0, "rank", kLimit);
    play(1, "rank", kLimit);
    play(2, "five", kLimit);
    play(3, "five", kLimit);
    Process& host = play(4, "host", withLimit({"--people", "2", "--seats", "3"}));
    // The first to join a room holds it, so the guest comes once the host's room is there.
    ASSERT_TRUE(host.waitForLine("host of the room", kPatience)) << host.output();
    play(5, "guest", kLimit);
    awaitEveryone(kPatience);
    stopServer();

    const std::vector<server::PvpStanding> stored = expectEachPlayedOutAndSettledOnce(6);
    // Only a person who won a game between people trains the hero they played; in the five-seat
    // match every winner does.
    const std::vector<server::Account> accounts = storedAccounts();
    for (int index = 2; index < 6; ++index) {
        const bool trained = std::ranges::any_of(accounts[index].heroes, [](const auto& hero) {
            return hero.second.level > 1 || hero.second.experience > 0;
        });
        EXPECT_TRUE(!trained || stored[index].wins > 0) << index;
        if (index < 4) {
            EXPECT_EQ(trained, stored[index].wins > 0) << index;
        }
    }
    EXPECT_THAT(outputOf(4), HasSubstr("started the room with 2 people"));
    EXPECT_THAT(serverOutput(), Not(HasSubstr(kRanOut)));
}

TEST_F(PeopleTest, LeaversAreSettledAsEscapesAndAServerKilledMidGameKeepsWhatItSettled) {
    makePlayers(5);
    startServer();
    play(0, "five", withLimit({"--leave", "quit", "--leave-after", "3"}));
    Process& killed = play(1, "five", kLimit);
    play(2, "five", kLimit);
    ASSERT_TRUE(killed.waitForLine("in play", kPatience)) << killed.output();
    std::this_thread::sleep_for(3s);
    killed.signal(SIGKILL);
    Process& stayer = *clients_[2].process;
    ASSERT_TRUE(stayer.waitForLine("board: ", kPatience)) << stayer.output();
    const std::string told = serverOutput();
    // A duel is under way when the server dies as a crash would.
    Process& first = play(3, "free", kLimit);
    Process& second = play(4, "free", kLimit);
    ASSERT_TRUE(first.waitForLine("in play", kPatience)) << first.output();
    ASSERT_TRUE(second.waitForLine("in play", kPatience)) << second.output();
    std::this_thread::sleep_for(1s);
    ASSERT_FALSE(first.lineAfter("board: ").size() > 0 && second.lineAfter("board: ").size() > 0)
        << "the duel ended before the server could be killed";
    stopServer(true);
    // What the duel's clients do without their server is not looked at here.
    first.signal(SIGKILL);
    second.signal(SIGKILL);
    awaitEveryone(30s);
    // It starts again on what it had stored, and stops as it should.
    startServer();
    stopServer();

    const std::vector<server::PvpStanding> stored = standings();
    EXPECT_THAT(outputOf(0), HasSubstr("quit"));
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(outputOf(index));
        EXPECT_EQ(stored[index].gamesSettled, 1U) << "settled once";
        EXPECT_EQ(stored[index].escapes, index < 2 ? 1 : 0);
    }
    for (int index = 3; index < 5; ++index) {
        SCOPED_TRACE(outputOf(index));
        EXPECT_EQ(stored[index].gamesSettled, 0U) << "an unfinished game settles nothing";
        EXPECT_EQ(stored[index].escapes, 0);
    }
    expectPlayedOut(outputOf(2), clients_[2].player, told);
    EXPECT_THAT(told, Not(HasSubstr(kRanOut)));
}

// The server waits 30 s of the time of day for every table to load, and a table that has loaded
// waits 40 s of its game time for the start: a seat whose table loads late on a busy machine holds
// the start for everyone, and the others wait for it. Here one table stands still for 15 s before
// it loads, while the other loads at once.
TEST_F(PeopleTest, ATableThatLoadsLateHoldsTheStartForEveryone) {
    makePlayers(2);
    startServer();
    play(0, "free", kLimit);
    play(1, "free", withLimit({"--load-late", "15"}));
    awaitEveryone(kPatience);
    stopServer();

    expectEachPlayedOutAndSettledOnce(2);
    EXPECT_THAT(serverOutput(), Not(HasSubstr(kRanOut)));
}

// A table takes 70 s of its game time without a heartbeat for a lost server, and the clients' game
// time runs a hundred times the time of day: a heartbeat that comes late by a moment must not cut
// the connection. Here each comes more than a second after the last, all game long.
TEST_F(PeopleTest, ATableKeepsItsServerThroughHeartbeatsThatComeSeldom) {
    makePlayers(2);
    startServer(2, 1.5);
    play(0, "free", kLimit);
    play(1, "free", kLimit);
    awaitEveryone(kPatience);
    stopServer();

    expectEachPlayedOutAndSettledOnce(2);
    for (int index = 0; index < 2; ++index) {
        EXPECT_THAT(outputOf(index), Not(HasSubstr("No heartbeat"))) << outputOf(index);
    }
}

// The clients' game time runs faster than the time of day, and a request that has no answer after
// 10 s of it is taken for lost: a server that stands still for a few seconds as the players come
// into the lobby must not leave them before a prompt that they cannot answer.
TEST_F(PeopleTest, PlayersWhoseServerStandsStillAfterTheirLoginStillPlayTheirDuel) {
    makePlayers(2);
    startServer();
    for (int index = 0; index < 2; ++index) {
        Process& client = play(index, "free", kLimit);
        ASSERT_TRUE(client.waitForLine("logged in as player", kPatience)) << client.output();
    }
    holdServerStill(6s);
    awaitEveryone(kPatience);
    stopServer();

    expectEachPlayedOutAndSettledOnce(2);
}

} // namespace
} // namespace grumbleton
