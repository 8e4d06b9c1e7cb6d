#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "people/PeopleTest.h"

namespace grumbleton {
namespace {

using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;

/// One person of a kind of game: the road the client takes and what it does there.
struct Person {
    std::string road;
    std::vector<std::string> more = {};
};

/// A kind of game between people, reached as a person reaches it, with the seats the server's
/// engine deals: the computer takes every seat that no person took once the wait is over.
struct Kind {
    const char* name;
    std::vector<Person> people;
    int seats;
    double matchWait = 2;
    /// An eight-seat game lasts about twice as long as the others on a busy machine.
    int limitSeconds = 55;
};

Person host(int people, int seats) {
    return {"host", {"--people", std::to_string(people), "--seats", std::to_string(seats)}};
}

std::vector<Person> times(int count, const std::string& road) {
    return std::vector<Person>(static_cast<std::size_t>(count), Person{road});
}

const Kind kKinds[] = {
    {"FreeDuel", times(2, "free"), 2},
    // The wait counts from the last person who came, so both sit at one table.
    {"SevenSeatMatch", times(2, "seven"), 7, 6},
    {"EightSeatMatch", times(2, "eight"), 8, 6, 110},
    {"RoomOfTwo", {host(2, 2), {"guest"}}, 2},
    {"FullRoomWithComputerSeats", {host(2, 0), {"guest"}}, 7},
    // Eight clients at once: the wait outlasts eight logins on a busy machine.
    {"EightPeopleAtOneTable", times(8, "eight"), 8, 15, 110},
};

/// The client stops on its own this long before the test gives up on it.
constexpr auto kGrace = 5s;
constexpr const char* kRanOut = "let its time to answer run out";

/// The game in which the server told what the player's seat saw at its end; empty when none.
std::string gameOf(const std::string& server, int player) {
    const std::size_t found = server.find(fmt::format(": player {} sees ", player));
    const std::size_t game = server.rfind("game ", found);
    return found == std::string::npos || game == std::string::npos
               ? std::string()
               : server.substr(game, found - game);
}

class EveryKindOfGame : public PeopleTest, public testing::WithParamInterface<Kind> {};

TEST_P(EveryKindOfGame, IsPlayedOutByEachPersonAndSettledOnce) {
    const Kind& kind = GetParam();
    const int count = static_cast<int>(kind.people.size());
    makePlayers(count);
    startServer(kind.matchWait);
    const auto begun = std::chrono::steady_clock::now();
    for (int index = 0; index < count; ++index) {
        std::vector<std::string> more = kind.people[index].more;
        more.insert(more.end(), {"--limit", std::to_string(kind.limitSeconds)});
        Process& person = play(index, kind.people[index].road, more);
        // The first to join a room holds it, so the guests come once the host's room is there.
        if (kind.people[index].road == "host") {
            ASSERT_TRUE(person.waitForLine("host of the room", kind.limitSeconds * 1s))
                << person.output();
        }
    }
    awaitEveryone(std::chrono::seconds(kind.limitSeconds) + kGrace);
    stopServer();
    fmt::print(
        "{}: {} s\n", kind.name,
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - begun)
            .count());

    const std::string server = serverOutput();
    const std::vector<server::PvpStanding> stored = standings();
    std::set<std::string> games;
    std::set<std::string> seats;
    for (int index = 0; index < count; ++index) {
        const std::string output = outputOf(index);
        const int player = clients_[index].player;
        SCOPED_TRACE(output);
        EXPECT_EQ(clients_[index].process->status(), 0);
        const std::string seat = lineAfter(output, "seat ");
        EXPECT_THAT(seat, testing::EndsWith(fmt::format(" of {}", kind.seats)));
        seats.insert(seat);
        EXPECT_THAT(output, HasSubstr("leaks: none"));
        EXPECT_THAT(output, HasSubstr("board: "));
        EXPECT_EQ(lineAfter(output, "hero choice: "), "own time bar hidden");
        // Its table at rest is what the server's rules let its seat see at the end.
        const std::string seen = lineAfter(server, fmt::format("player {} sees ", player));
        EXPECT_FALSE(seen.empty()) << "the server told nothing of player " << player;
        EXPECT_EQ(lineAfter(output, "table: "), seen);
        games.insert(gameOf(server, player));
        EXPECT_EQ(stored[index].gamesSettled, 1U);
        EXPECT_EQ(stored[index].escapes, 0);
    }
    EXPECT_EQ(games.size(), 1U) << "everyone sat at one table";
    EXPECT_EQ(seats.size(), static_cast<std::size_t>(count)) << "each on a seat of their own";
    if (kind.people.front().road == "host") {
        EXPECT_THAT(outputOf(0), HasSubstr(fmt::format("started the room with {} people", count)));
    }
    std::string everyone;
    for (int index = 0; index < count; ++index) {
        everyone += fmt::format("client {}:\n{}\n", index + 1, outputOf(index));
    }
    EXPECT_THAT(server, Not(HasSubstr(kRanOut))) << everyone;
}

std::string nameOf(const testing::TestParamInfo<Kind>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(People, EveryKindOfGame, testing::ValuesIn(kKinds), nameOf);

} // namespace
} // namespace grumbleton
