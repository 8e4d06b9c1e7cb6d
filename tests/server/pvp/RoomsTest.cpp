/*
 * Runs a real server and talks to it as several logged-in guests, checking how rooms are joined,
 * filled, hosted, started and left. Each guest is a TestPeer with its own connection: `ask` sends
 * a request and returns its reply, while `expect` takes a message the server sent unasked.
 * Messages are read in the order they arrive, so a test must take every notice, even one it does
 * not care about, before it can read a later reply on that connection. Player ids and seats follow
 * the order of logins and joins, which is why the tests can name them as plain numbers.
 */
#include <gmock/gmock.h>
#include <poll.h>

#include <chrono>
#include <memory>
#include <vector>

#include "net/RoomMessages.h"
#include "tests/server/ServerTest.h"

namespace grumbleton::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;

// Gives each test a server whose matches wait only briefly for more people, and the means to log
// players in and seat them.
class RoomsTest : public ServerTest {
protected:
    RoomsTest() {
        // Set before the restart, so that the server runs with it. This is how long a match stays
        // open to people before the computer takes the empty seats; a longer wait would slow every
        // test that lets it run out.
        settings_.matchWait = 300ms;
        restart();
    }

    /// A logged-in player; the first is player 1.
    std::unique_ptr<TestPeer> player() {
        auto peer = std::make_unique<TestPeer>(server_->port());
        // A new device name makes a new account, so the ids come out as 1, 2, 3 in the order of
        // the calls. Logging in with a name used before would give the earlier player again.
        peer->logInAsGuest("device-" + std::to_string(++devices_));
        return peer;
    }

    // Returns the room as the reply describes it to the one who joined. Players already seated get
    // a JoinedRoomGotResponse instead, which the test has to read from their connections. A
    // refusal is not checked here.
    static GameRoomInfo join(const TestPeer& peer, GameRoomMode mode,
                             PVPModeSelectRoomType level = PVPModeSelectRoomType::MultiPlayer) {
        return peer.ask<QuickJoinRoomResponse>(QuickJoinRoomRequest(mode, level)).room;
    }

    int devices_ = 0;
};

TEST_F(RoomsTest, EachModeHasItsSeatsAndOnlyTheOfferedModesAreJoined) {
    const struct {
        GameRoomMode mode;
        PVPModeSelectRoomType level;
        std::size_t seats;
    } kModes[] = {
        {GameRoomMode::OneVersusOne, PVPModeSelectRoomType::OneVersusOneFree, 2},
        {GameRoomMode::FivePlayers, PVPModeSelectRoomType::MultiPlayer, 5},
        {GameRoomMode::SevenPlayers, PVPModeSelectRoomType::MultiPlayer, 7},
        {GameRoomMode::EightPlayers, PVPModeSelectRoomType::MultiPlayer, 8},
        {GameRoomMode::Custom, PVPModeSelectRoomType::MultiPlayer, 7},
    };
    const auto peer = player();
    // The same player goes from mode to mode. Each join gives up the room before, so the player is
    // alone in seat 1 every time.
    for (const auto& mode : kModes) {
        const GameRoomInfo room = join(*peer, mode.mode, mode.level);
        EXPECT_EQ(room.seatStatuses.size(), mode.seats);
        EXPECT_EQ(room.roomMode, mode.mode);
        ASSERT_EQ(room.players.size(), 1U);
        EXPECT_EQ(room.players.at(0).playerID, kPlayer);
        EXPECT_EQ(room.ownSeat, 1);
    }
    // Refused are a duel with a level meant for many players, a game for many with a duel's level,
    // and a mode that is not offered at all.
    for (const auto& [mode, level] :
         {std::pair{GameRoomMode::OneVersusOne, PVPModeSelectRoomType::MultiPlayer},
          std::pair{GameRoomMode::FivePlayers, PVPModeSelectRoomType::OneVersusOneRank},
          std::pair{GameRoomMode::DojoFivePlayers, PVPModeSelectRoomType::MultiPlayer}}) {
        EXPECT_TRUE(peer->ask<QuickJoinRoomResponse>(QuickJoinRoomRequest(mode, level)).failed());
    }
}

TEST_F(RoomsTest, AMatchFillsWithTheComputerAndEverySeatIsToldBeforeTheStart) {
    const auto first = player();
    const auto second = player();
    join(*first, GameRoomMode::FivePlayers);
    // The second join lands in the room that is still waiting, not in a new one. It must come
    // within the match wait, or the computer would have taken the seats.
    const GameRoomInfo room = join(*second, GameRoomMode::FivePlayers);
    EXPECT_EQ(room.ownSeat, 2);
    EXPECT_EQ(room.players.size(), 2U);
    EXPECT_EQ(first->expect<JoinedRoomGotResponse>().player.playerID, 2);

    // Both connections must hear the same story: three computer players, then the start. The
    // computer players share one id, so only the seat number tells them apart, and the seats fill
    // in rising order.
    for (const TestPeer* peer : {first.get(), second.get()}) {
        std::vector<int> seats;
        for (int computer = 0; computer < 3; ++computer) {
            const auto joined = peer->expect<JoinedRoomGotResponse>();
            EXPECT_EQ(joined.player.playerID, kComputerPlayerId);
            seats.push_back(joined.player.seatNumber);
        }
        EXPECT_THAT(seats, ElementsAre(3, 4, 5));
        EXPECT_FALSE(peer->expect<StartedGameFromRoomGotResponse>().failed());
    }
}

TEST_F(RoomsTest, TheWaitOfAClosedRoomDoesNotStartTheRoomThatTakesItsIdLater) {
    constexpr auto kWait = 3s;
    // The wait must be long enough for all the joins below to fit in it, so the fixture's short
    // one is replaced and the server started again before anyone logs in.
    settings_.matchWait = kWait;
    restart();
    const auto peer = player();
    const auto start = std::chrono::steady_clock::now();
    const std::uint16_t firstId = join(*peer, GameRoomMode::FivePlayers).roomID;

    // Each join leaves the room before, which closes as it empties, so the ids go round until the
    // newest room has the first one's. Sent in batches, whose replies the server can hold.
    constexpr int kRooms = 65535;
    constexpr int kBatch = 500;
    const QuickJoinRoomRequest again(GameRoomMode::FivePlayers, PVPModeSelectRoomType::MultiPlayer);
    GameRoomInfo newest;
    // The first join took one id, and 65535 more come round to it again. That makes 131 full
    // batches and a last one of 35.
    for (int sent = 0; sent < kRooms; sent += kBatch) {
        // An early estimate, made once, after 2000 joins: the time so far is scaled by 65535 /
        // 2000, about 32.8, and must stay within 2.5 s. The first 2000 joins may thus take some 76
        // ms; a slower machine skips the test instead of failing it.
        if (sent == 4 * kBatch &&
            (std::chrono::steady_clock::now() - start) * kRooms / sent > kWait - 500ms) {
            GTEST_SKIP() << "the joins would outlast the first room's wait";
        }
        const int batch = std::min(kBatch, kRooms - sent);
        for (int each = 0; each < batch; ++each) {
            peer->send(again);
        }
        // All replies of a batch are read before the next is sent. The last one read describes the
        // room the player is in now.
        for (int each = 0; each < batch; ++each) {
            newest = peer->expect<QuickJoinRoomResponse>().room;
        }
    }
    // Without the same id in use again, the silence checked below would prove nothing.
    ASSERT_EQ(newest.roomID, firstId);
    const auto firstWaitEnds = start + kWait + 300ms;
    // The two margins of 300 ms cancel out, so this skips when more than the 3 s wait has passed
    // since the start. The first room's timer would then have fired before anyone was listening.
    if (std::chrono::steady_clock::now() + 300ms > firstWaitEnds) {
        GTEST_SKIP() << "the joins outlasted the first room's wait";
    }

    // The first room's wait runs out; the newest room's runs a whole wait after its join.
    pollfd heard{.fd = peer->descriptor(), .events = POLLIN};
    const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(
        firstWaitEnds - std::chrono::steady_clock::now());
    // Silence is what is expected, so the socket is polled instead of read: 0 means that the time
    // ran out with nothing to read. A computer player put into the room would send its join notice
    // and make the result 1.
    EXPECT_EQ(poll(&heard, 1, static_cast<int>(quiet.count())), 0) << "a computer joined early";
}

TEST_F(RoomsTest, ADuelStartsWithTheStartReplyToBothPlayers) {
    const auto first = player();
    const auto second = player();
    join(*first, GameRoomMode::OneVersusOne, PVPModeSelectRoomType::OneVersusOneFree);
    join(*second, GameRoomMode::OneVersusOne, PVPModeSelectRoomType::OneVersusOneFree);
    // Only the player who was already there is told of a join; the second one learned who sits
    // there from the reply to its own. The room is then full, and no computer player is announced
    // before the start.
    EXPECT_EQ(first->expect<JoinedRoomGotResponse>().player.playerID, 2);
    EXPECT_FALSE(first->expect<StartGaneFromRoomResponse>().failed());
    EXPECT_FALSE(second->expect<StartGaneFromRoomResponse>().failed());

    // The ranked level leads to another room, where nobody else comes. After the match wait the
    // computer takes seat 2, and the duel starts with the same reply.
    const auto alone = player();
    join(*alone, GameRoomMode::OneVersusOne, PVPModeSelectRoomType::OneVersusOneRank);
    EXPECT_EQ(alone->expect<JoinedRoomGotResponse>().player.seatNumber, 2);
    EXPECT_FALSE(alone->expect<StartGaneFromRoomResponse>().failed());
}

TEST_F(RoomsTest, TheHostRunsTheRoomAndTheOthersHearOfIt) {
    const auto host = player();
    const auto guest = player();
    EXPECT_EQ(join(*host, GameRoomMode::Custom).ownerSeat, 1);
    const GameRoomInfo room = join(*guest, GameRoomMode::Custom);
    EXPECT_EQ(room.ownerSeat, 1);
    // A ready state of 2 means ready and 1 means not yet. The host counts as ready from the
    // beginning, so only the guest can hold up the start.
    EXPECT_THAT(room.players, ElementsAre(Field(&GameRoomPlayerInfo::readyState, 2),
                                          Field(&GameRoomPlayerInfo::readyState, 1)));
    // Takes the notice of the guest's join off the host's connection, so that the next `ask` reads
    // its own reply.
    host->expect<JoinedRoomGotResponse>();

    // Only the host may change the room, and not every change is allowed.
    EXPECT_TRUE(guest->ask<ChangeRoomPropertyResponse>(ChangeRoomPropertyRequest(2)).failed());
    EXPECT_TRUE(guest->ask<KickPlayerResponse>(KickPlayerRequest(1)).failed());
    // Each of these is refused although the host asks: a play time of 4, where 2 and 3 are
    // accepted in these tests, removing oneself, and seat 9 in a room of seven.
    EXPECT_TRUE(host->ask<ChangeRoomPropertyResponse>(ChangeRoomPropertyRequest(4)).failed());
    EXPECT_TRUE(host->ask<KickPlayerResponse>(KickPlayerRequest(1)).failed());
    EXPECT_TRUE(host->ask<ChangeSeatStatusResponse>(ChangeSeatStatusRepuest(9)).failed());
    EXPECT_TRUE(host->ask<StartGaneFromRoomResponse>(StartGaneFromRoomRequest()).failed())
        << "a guest is not ready";

    EXPECT_FALSE(guest->ask<ReadyInRoomResponse>(ReadyInRoomRequest()).failed());
    const auto ready = host->expect<ReadyInRoomGotResponse>();
    EXPECT_EQ(ready.seat, 2);
    EXPECT_EQ(ready.readyState, 2);

    // The guest was ready a moment ago. A new play time takes that back, so the start that follows
    // is refused for the same reason as the first.
    EXPECT_FALSE(host->ask<ChangeRoomPropertyResponse>(ChangeRoomPropertyRequest(3)).failed());
    EXPECT_EQ(guest->expect<RoomPropertyChangedGotResponse>().playTime, 3);
    EXPECT_TRUE(host->ask<StartGaneFromRoomResponse>(StartGaneFromRoomRequest()).failed())
        << "the new play time made the guest wait again";

    // Seats are closed and opened again; a taken seat is not closed.
    for (std::uint8_t seat = 3; seat <= 7; ++seat) {
        // One request both closes and opens: it flips the seat it names. The notice carries the
        // new state, 1 for closed and 2 for open, so asking for seat 7 again further down opens
        // it.
        EXPECT_FALSE(host->ask<ChangeSeatStatusResponse>(ChangeSeatStatusRepuest(seat)).failed());
        EXPECT_EQ(guest->expect<RoomSeatStatusChangeGotResponse>().seatStatus, 1);
    }
    EXPECT_TRUE(host->ask<ChangeSeatStatusResponse>(ChangeSeatStatusRepuest(2)).failed());
    EXPECT_FALSE(host->ask<ChangeSeatStatusResponse>(ChangeSeatStatusRepuest(7)).failed());
    EXPECT_EQ(guest->expect<RoomSeatStatusChangeGotResponse>().seatStatus, 2);

    // Removing the guest empties seat 2 but leaves it open, which the last two checks build on.
    EXPECT_FALSE(host->ask<KickPlayerResponse>(KickPlayerRequest(2)).failed());
    EXPECT_EQ(guest->expect<KickedPlayerGotResponse>().seat, 2);
    EXPECT_TRUE(guest->ask<ReadyInRoomResponse>(ReadyInRoomRequest()).failed())
        << "the removed player is in no room";

    // Seats 1, 2 and 7 are open: one more may close, and then two stay open.
    EXPECT_FALSE(host->ask<ChangeSeatStatusResponse>(ChangeSeatStatusRepuest(7)).failed());
    // Seat 2 was refused before because somebody sat there. It is empty now, and the refusal comes
    // from the other rule: only seats 1 and 2 are still open, and a room keeps at least two.
    EXPECT_TRUE(host->ask<ChangeSeatStatusResponse>(ChangeSeatStatusRepuest(2)).failed());
}

TEST_F(RoomsTest, AStartedRoomFillsItsOpenSeatsBeforeTheHostHearsTheStart) {
    const auto host = player();
    const auto guest = player();
    join(*host, GameRoomMode::Custom);
    join(*guest, GameRoomMode::Custom);
    host->expect<JoinedRoomGotResponse>();
    // Closing seats 3 to 6 leaves 7 as the only open seat without a player, so exactly one
    // computer player must appear, and in that seat.
    for (std::uint8_t seat = 3; seat <= 6; ++seat) {
        host->ask<ChangeSeatStatusResponse>(ChangeSeatStatusRepuest(seat));
        guest->expect<RoomSeatStatusChangeGotResponse>();
    }
    guest->ask<ReadyInRoomResponse>(ReadyInRoomRequest());
    host->expect<ReadyInRoomGotResponse>();

    // Sent without waiting for the reply, because the computer player's join notice reaches the
    // host first. The host then gets the reply to its request, while the guest is told of the
    // start by a different message.
    host->send(StartGaneFromRoomRequest());
    EXPECT_EQ(host->expect<JoinedRoomGotResponse>().player.seatNumber, 7);
    EXPECT_FALSE(host->expect<StartGaneFromRoomResponse>().failed());
    EXPECT_EQ(guest->expect<JoinedRoomGotResponse>().player.seatNumber, 7);
    EXPECT_FALSE(guest->expect<StartedGameFromRoomGotResponse>().failed());
}

TEST_F(RoomsTest, WhenTheHostLeavesTheNextPlayerHostsAndADropIsTold) {
    const auto host = player();
    const auto guest = player();
    auto third = player();
    join(*host, GameRoomMode::Custom);
    join(*guest, GameRoomMode::Custom);
    join(*third, GameRoomMode::Custom);
    // The host was there for both later joins and has two notices to take, the guest one, and the
    // third player none.
    host->expect<JoinedRoomGotResponse>();
    host->expect<JoinedRoomGotResponse>();
    guest->expect<JoinedRoomGotResponse>();

    host->send(PlayerExitFromRoomRequest());
    // The order matters to those who stay: first the seat that emptied, then the seat that hosts
    // from now on, which is the next one taken. Nobody moves up, so the guest is still in seat 2.
    EXPECT_EQ(guest->expect<PlayerExitedGotResponse>().seat, 1);
    EXPECT_EQ(guest->expect<SetedPlayerAsRoomerGotResponse>().seat, 2);
    EXPECT_EQ(third->expect<PlayerExitedGotResponse>().seat, 1);
    EXPECT_EQ(third->expect<SetedPlayerAsRoomerGotResponse>().seat, 2);
    // Only a host may do this, so its success shows that the role has really passed on. The new
    // host gets just the reply; the notice goes to the third player.
    EXPECT_FALSE(guest->ask<ChangeRoomPropertyResponse>(ChangeRoomPropertyRequest(2)).failed());
    third->expect<RoomPropertyChangedGotResponse>();

    // Destroying the peer closes its connection without a request to leave. The room hears of that
    // through PlayerLevelUpResponse, not the PlayerExitedGotResponse of an orderly exit, and it
    // names seat 3, which the third player has kept.
    third.reset();
    EXPECT_EQ(guest->expect<PlayerLevelUpResponse>().seat, 3);
}

TEST_F(RoomsTest, ChatReachesEverybodyInTheRoomTheSpeakerIncluded) {
    const auto host = player();
    const auto guest = player();
    const auto outsider = player();
    join(*host, GameRoomMode::Custom);
    join(*guest, GameRoomMode::Custom);
    host->expect<JoinedRoomGotResponse>();

    // Of these three lines only the first may arrive: the second speaker is in no room, and the
    // third line, at 1000 characters, is not passed on.
    guest->send(PlayerChatInputInfoRequest(0, "cheers"));
    outsider->send(PlayerChatInputInfoRequest(0, "nobody hears this"));
    guest->send(PlayerChatInputInfoRequest(0, std::string(1000, 'a')));
    for (const TestPeer* peer : {host.get(), guest.get()}) {
        const auto line = peer->expect<OtherPlayerChatInputInfoGotResponse>();
        EXPECT_EQ(line.playerID, 2);
        EXPECT_EQ(line.message, "cheers");
    }
    // Nothing else came: the next reply is the answer to this.
    EXPECT_FALSE(host->ask<ChangeRoomPropertyResponse>(ChangeRoomPropertyRequest(2)).failed());
    // The guest's next message is the notice of the host's change, so neither of the other two
    // lines reached the guest before it.
    EXPECT_EQ(guest->expect<RoomPropertyChangedGotResponse>().playTime, 2);
}

} // namespace
} // namespace grumbleton::server
