// Seats two or three guests of a real server at one of its games, which the server runs on the
// rules engine, and has them send moves, choices and answers made from the fuzzer's bytes, in any
// order and at any moment of the game. Besides not crashing:
// - every message that a seat gets decodes, and none shows it what the rules hide from it: another
//   seat's hand, cards passed face down between others, a role that is not shown;
// - the game ends, once the seats that are left hand their play to the computer, within the
//   patience;
// - the currencies never go negative.
//
// The game's pauses take no time, so a game runs to its end in a moment.

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include "FuzzPeer.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "net/AccountMessages.h"
#include "net/GameRequests.h"
#include "net/GameSetupMessages.h"
#include "net/RoomMessages.h"
#include "net/SettlementMessages.h"
#include "server/Server.h"
#include "server/store/Account.h"
#include "server/topics/Topics.h"
#include "support/RacingClock.h"
#include "tests/server/pvp/GameEnd.h"
#include "tools/harness/client/WireCheck.h"

namespace {

using namespace grumbleton;
using namespace grumbleton::server;
using fuzz::ByteReader;
using fuzz::FuzzPeer;
using fuzz::require;

struct Mode {
    GameRoomMode room;
    PVPModeSelectRoomType level;
    int people; ///< At most.
    bool rolesAreShown;
};

constexpr Mode kModes[] = {
    {GameRoomMode::OneVersusOne, PVPModeSelectRoomType::OneVersusOneFree, 2, true},
    {GameRoomMode::OneVersusOne, PVPModeSelectRoomType::OneVersusOneRank, 2, true},
    {GameRoomMode::FivePlayers, PVPModeSelectRoomType::MultiPlayer, 3, false},
    {GameRoomMode::SevenPlayers, PVPModeSelectRoomType::MultiPlayer, 3, false},
    {GameRoomMode::EightPlayers, PVPModeSelectRoomType::MultiPlayer, 3, false},
    {GameRoomMode::DojoFivePlayers, PVPModeSelectRoomType::PracticeDojo, 3, false},
    {GameRoomMode::DojoEightPlayers, PVPModeSelectRoomType::PracticeDojo, 3, false},
};

struct Harness {
    TemporaryFolder folder;
    ManualClock clock;
    RacingClock racing;
    std::optional<Server> server;
    /// The requests of a running game: those that some topic takes and that have no reply.
    std::vector<TELE_DETAIL_TYPE> moves;

    Harness() {
        ServerOptions options;
        options.database = folder.path() / "accounts";
        options.clock = &clock;
        options.settings.matchWait = std::chrono::milliseconds(20);
        options.settings.heartbeat = std::chrono::milliseconds(100);
        options.settings.loadingWait = std::chrono::seconds(2);
        options.settings.gameClock = &racing;
        options.settings.gameSeed = 5;
        server.emplace(options);
        for (const CatalogueEntry& entry : catalogue()) {
            if (entry.sender == Sender::Client && Topics::all().find(entry.type) != nullptr &&
                !hasReply(TelegramBase(entry.type))) {
                moves.push_back(entry.type);
            }
        }
    }

    void waitUntilClosed() { fuzz::waitUntilClosed(*server); }
};

struct Seat {
    std::unique_ptr<FuzzPeer> peer;
    PlayerId player = 0;
    WireCheck check;
    bool isSeated = false; ///< The game has started for it.
    bool hasLeft = false;
    bool hasQuit = false;
    bool hasEnded = false;
    TELE_DETAIL_TYPE lastHeard{};

    /// Takes in one message; false once the connection has closed.
    bool hear() {
        const auto message = peer->receive();
        if (message == nullptr) {
            hasLeft = true;
            return false;
        }
        lastHeard = message->getTeleType();
        if (const auto* start = message->as<GameStartGotResponse>()) {
            for (const auto& entry : start->players) {
                if (entry.playerID == player) {
                    check.setSeat(entry.seat);
                    isSeated = true;
                }
            }
        }
        if (message->as<StartedGameFromRoomGotResponse>() != nullptr ||
            message->as<StartGaneFromRoomResponse>() != nullptr) {
            isSeated = true;
        }
        check.hear(*message);
        for (const std::string& leak : check.settledLeaks()) {
            std::fprintf(stderr, "player %d at seat %d heard %s, in message %d\n", player,
                         check.seat(), leak.c_str(), static_cast<int>(message->getTeleType()));
        }
        require(check.settledLeaks().empty());
        hasEnded = hasEnded || isGameEnd(*message);
        return true;
    }

    /// Takes in messages until `done` holds or the connection closes. A running game's heartbeats
    /// keep each receive within the patience, so the wait as a whole is held to it too.
    template <class Done>
    void hearUntil(const char* what, Done done) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(FuzzPeer::kPatienceSeconds);
        int heard = 0;
        while (!hasLeft && !done() && hear()) {
            ++heard;
            if (std::chrono::steady_clock::now() >= deadline) {
                std::fprintf(stderr,
                             "player %d waited %d s for %s, and heard %d messages, the last "
                             "of type %d\n",
                             player, FuzzPeer::kPatienceSeconds, what, heard,
                             static_cast<int>(lastHeard));
                require(false);
            }
        }
    }

    /// Whatever has come so far.
    void hearWaiting() {
        while (!hasLeft && peer->hasWaiting() && hear()) {
        }
    }
};

Bytes frameOf(TELE_DETAIL_TYPE type, std::span<const std::uint8_t> body) {
    const auto header = TelegramBase(type).make_header_stream_tosend(body.size());
    Bytes frame(header.begin(), header.end());
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

void play(Harness& harness, ByteReader& input) {
    const Mode& mode = kModes[input.byte() % std::size(kModes)];
    const int people = 2 + input.byte() % (mode.people - 1);
    std::vector<Seat> seats;
    for (int index = 0; index < people; ++index) {
        Seat seat{std::make_unique<FuzzPeer>(harness.server->port()), 0,
                  WireCheck(mode.rolesAreShown)};
        require(
            seat.peer->send(LoginDeviceTeleRequest("Default", "Default", "", "GuestMode", "99.0.0",
                                                   "seat-" + std::to_string(index), false)));
        const auto login = seat.peer->receive();
        require(login != nullptr && login->as<LoginDeviceTeleResponse>() != nullptr);
        seat.player = login->as<LoginDeviceTeleResponse>()->account.playerID;
        seats.push_back(std::move(seat));
    }
    for (Seat& seat : seats) {
        require(seat.peer->send(QuickJoinRoomRequest(mode.room, mode.level)));
        while (!seat.hasLeft) {
            const auto message = seat.peer->receive();
            require(message != nullptr);
            if (message->getTeleType() == QuickJoinRoomResponse::kType) {
                if (message->failed()) {
                    return; // this mode is closed to the account, as it may be
                }
                break;
            }
        }
    }
    for (Seat& seat : seats) {
        seat.hearUntil("its seat", [&] { return seat.isSeated; });
        require(seat.isSeated);
        require(seat.peer->send(ClientNoticeServerLoadingEndAndGameStartRequest()));
    }

    while (!input.atEnd()) {
        const std::uint8_t choice = input.byte();
        Seat& seat = seats[choice % people];
        const int kind = choice / people % 16;
        if (seat.hasLeft || seat.hasQuit) {
            continue;
        }
        if (kind < 12) {
            const TELE_DETAIL_TYPE type = harness.moves[input.byte() % harness.moves.size()];
            const auto body = input.take(input.byte());
            const Bytes frame = frameOf(type, body);
            const auto decoded = decodeFrame(Sender::Client, frame);
            seat.hasQuit = type == ClientNoticeServerCurrentPlayerQuitGameRequest::kType;
            if (!seat.peer->sendBytes(frame) || decoded == nullptr) {
                seat.hearWaiting();
                seat.hearUntil("the close after a malformed frame", [] { return false; });
            }
        } else if (kind < 14) {
            seat.peer->send(PlayerTrusteeshipRequest(kind == 12));
        } else if (kind == 14) {
            seat.peer->send(ClientNoticeServerLoadingEndAndGameStartRequest());
        } else {
            seat.peer->send(ClientNoticeServerCurrentPlayerQuitGameRequest());
            seat.hasQuit = true;
        }
        for (Seat& each : seats) {
            each.hearWaiting();
        }
    }

    // The computer plays on for everybody, and the game comes to its end.
    for (Seat& seat : seats) {
        if (!seat.hasLeft) {
            seat.peer->send(PlayerTrusteeshipRequest(true));
        }
    }
    for (Seat& seat : seats) {
        seat.hearUntil("the end of the game", [&] { return seat.hasQuit || seat.hasEnded; });
        seat.hearWaiting();
    }
    for (const Seat& seat : seats) {
        const Account account = harness.server->account(seat.player);
        require(account.gold >= 0 && account.diamonds >= 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    ByteReader input({data, size});
    play(harness, input);
    harness.waitUntilClosed();
    return 0;
}
