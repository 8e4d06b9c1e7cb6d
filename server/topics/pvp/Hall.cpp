/*
 * Seats players in rooms and turns a room into a running game. A join finds or makes a room; one
 * without a host begins when it is full or when its wait ends, one with a host when the host asks.
 * Both ways meet in begin, which copies the seats into a Lineup, closes the room and hands the
 * copy to HostedGames. The map of rooms and the map from player to room id must change together
 * with the seats, since the requests find their room through them.
 */
#include "server/topics/pvp/Hall.h"

#include <algorithm>
#include <limits>
#include <string>

#include "net/GameSetupMessages.h"
#include "net/RoomMessages.h"
#include "server/Exchange.h"
#include "server/Profile.h"
#include "server/topics/pvp/HostedGames.h"

namespace grumbleton::server {
namespace {

// Decides which pairs of mode and level may have a room. The join asks before roomFor runs, so no
// room is made for a pair that is turned down here.
bool isOffered(GameRoomMode mode, PVPModeSelectRoomType level) {
    switch (mode) {
    case GameRoomMode::OneVersusOne:
        return level == PVPModeSelectRoomType::OneVersusOneFree ||
               level == PVPModeSelectRoomType::OneVersusOneRank;
    case GameRoomMode::FivePlayers:
    case GameRoomMode::SevenPlayers:
    case GameRoomMode::EightPlayers:
    case GameRoomMode::Custom:
        return level == PVPModeSelectRoomType::MultiPlayer;
    default:
        return false;
    }
}

// Swaps 1 and 2, and turns anything else into 1. It serves both the ready state and the open or
// closed status of a seat.
std::uint8_t toggled(std::uint8_t value) {
    return value == 1 ? 2 : 1;
}

// Narrows to a wire field by stopping at its limits instead of wrapping round: for std::uint16_t,
// 70000 becomes 65535 and -5 becomes 0.
template <class Number>
Number clamped(std::int64_t value) {
    return static_cast<Number>(std::clamp<std::int64_t>(value, std::numeric_limits<Number>::min(),
                                                        std::numeric_limits<Number>::max()));
}

} // namespace

// Counts computer seats too, unlike humans().
int Room::people() const {
    return static_cast<int>(
        std::ranges::count_if(seats, [](const RoomSeat& seat) { return seat.isTaken(); }));
}

// In seat order. Computer seats hold player 0 and are left out, so pushes never go to them.
std::vector<PlayerId> Room::humans() const {
    std::vector<PlayerId> players;
    for (const RoomSeat& seat : seats) {
        if (seat.player != 0) {
            players.push_back(seat.player);
        }
    }
    return players;
}

// The lowest seat that is both open and empty. A closed seat is passed over, so -1 can also mean
// that the seats still empty are all closed.
int Room::freeSeat() const {
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        if (statuses[seat] == GameRoomInfo::kSeatOpen && !seats[seat].isTaken()) {
            return static_cast<int>(seat);
        }
    }
    return -1;
}

// The cast only shares the lookup; findRoomOf changes nothing in the hall.
const Room* Hall::roomOf(PlayerId player) const {
    return const_cast<Hall*>(this)->findRoomOf(player);
}

Room* Hall::findRoomOf(PlayerId player) {
    const auto found = roomsOfPlayers_.find(player);
    if (found == roomsOfPlayers_.end()) {
        return nullptr;
    }
    const auto room = rooms_.find(found->second);
    return room != rooms_.end() ? room->second.get() : nullptr;
}

// Takes the first room that fits in order of id, and makes one only when none has a seat left.
Room& Hall::roomFor(GameRoomMode mode, PVPModeSelectRoomType level) {
    for (auto& [id, room] : rooms_) {
        if (room->mode == mode && room->level == level && !room->isStarted &&
            room->freeSeat() >= 0) {
            return *room;
        }
    }
    auto room = std::make_unique<Room>();
    do {
        // The id has 16 bits, so 65535 is followed by 0, which is skipped, as is an id whose room
        // still exists.
        room->id = ++lastRoomId_;
    } while (room->id == 0 || rooms_.contains(room->id));
    room->mode = mode;
    room->level = level;
    const auto seats = static_cast<std::size_t>(roomSeatCount(mode));
    room->statuses.assign(seats, GameRoomInfo::kSeatOpen);
    room->seats.resize(seats);
    return *rooms_.emplace(room->id, std::move(room)).first->second;
}

// A snapshot of the account at the time of joining. It is kept in the seat, so a later change of
// nickname or score does not show in the room.
GameRoomPlayerInfo Hall::recordOf(const Account& account, std::uint8_t seat,
                                  std::uint8_t readyState) const {
    GameRoomPlayerInfo record;
    record.playerID = account.playerID;
    record.nickName = account.nickname;
    record.portraitID = account.portraitID;
    record.level = account.level;
    record.seatNumber = seat;
    record.readyState = readyState;
    const PvpStanding& standing = account.part<PvpStanding>();
    record.modeRank = ladder_.rankOf(account.playerID);
    record.modeScore = clamped<std::uint16_t>(standing.score);
    record.multiPlayerRecord = {.bestRank = clamped<std::int32_t>(standing.bestRank),
                                .bestScore = standing.bestScore,
                                .careerRecords = roomRecords(standing),
                                .currentRank = clamped<std::int32_t>(record.modeRank),
                                .currentScore = standing.score,
                                .seasonRecords = roomRecords(standing)};
    record.oneVersusOneRecords = duelRecords(standing);
    record.lordshipPoints = account.lordshipPoints;
    record.lordshipLevel = lordshipOf(thread_.world().tables, account.lordshipPoints).level;
    record.heroCount = clamped<std::uint16_t>(static_cast<std::int64_t>(account.heroes.size()));
    return record;
}

// Statuses are listed for every seat but records only for taken ones, so a record is matched to
// its seat by seatNumber and not by its place in the list.
GameRoomInfo Hall::describe(const Room& room, PlayerId player) const {
    GameRoomInfo info;
    info.roomID = room.id;
    info.roomName = std::to_string(room.id);
    info.roomMode = room.mode;
    info.roomLevel = room.level;
    info.playTime = room.playTime;
    info.ownerSeat = room.ownerSeat;
    for (std::size_t seat = 0; seat < room.seats.size(); ++seat) {
        info.seatStatuses.add(room.statuses[seat]);
        if (room.seats[seat].isTaken()) {
            GameRoomPlayerInfo record = room.seats[seat].record;
            // The stored record keeps the ready state of the join; the seat holds the present one.
            record.readyState = room.seats[seat].readyState;
            info.players.add(record);
        }
        if (room.seats[seat].player == player) {
            info.ownSeat = static_cast<std::uint8_t>(seat + 1);
            info.ownRank = room.seats[seat].record.modeRank;
            // The own score is signed here, so a modeScore of 40000 is sent as 32767.
            info.ownScore = clamped<std::int16_t>(room.seats[seat].record.modeScore);
        }
    }
    return info;
}

// A sender of 0 matches nobody in humans(), so the message then goes to every person in the room.
void Hall::pushToOthers(Exchange& exchange, const Room& room, PlayerId sender,
                        const TelegramBase& message) const {
    for (const PlayerId player : room.humans()) {
        if (player != sender) {
            exchange.push(player, message);
        }
    }
}

// All refusals come before the player leaves a present room, so a join that is turned down costs
// no seat.
void Hall::join(Exchange& exchange, const QuickJoinRoomRequest& request) {
    const Account& account = exchange.account();
    const PlayerId player = account.playerID;
    if (!isOffered(request.roomMode, request.roomLevel)) {
        exchange.refuse();
        return;
    }
    if (exchange.service<HostedGames>().isPlaying(player)) {
        exchange.refuse();
        return;
    }
    if (const Room* current = findRoomOf(player)) {
        if (current->isStarted) {
            exchange.refuse();
            return;
        }
        leave(exchange, player, false); // Another room is asked for: "swap room".
    }
    Room& room = roomFor(request.roomMode, request.roomLevel);
    const int seat = room.freeSeat();
    // Asked before the newcomer is seated; afterwards humans() would no longer be empty and nobody
    // would become host.
    const bool isHost = room.hasHost() && room.humans().empty();
    if (isHost) {
        room.ownerSeat = static_cast<std::uint8_t>(seat + 1);
    }
    const std::uint8_t ready =
        !room.hasHost() || isHost ? GameRoomPlayerInfo::kReady : GameRoomPlayerInfo::kWaiting;
    room.seats[seat] = {player, false, ready,
                        recordOf(account, static_cast<std::uint8_t>(seat + 1), ready)};
    // Has to be set along with the seat: without it findRoomOf would not find the player, and
    // leaving would do nothing.
    roomsOfPlayers_[player] = room.id;

    exchange.reply(QuickJoinRoomResponse(describe(room, player)));
    pushToOthers(exchange, room, player, JoinedRoomGotResponse(room.seats[seat].record));
    if (room.hasHost()) {
        return;
    }
    if (room.freeSeat() < 0) {
        // No request asked for this start, so host is 0 and every player gets a push. The room is
        // gone after the call.
        begin(exchange, room, 0);
    } else {
        armWait(room);
    }
}

// Each join that leaves a seat free arms a new wait, so the time runs from the latest join. If the
// first join arms 7 and the second 8, the end of wait 7 finds 8 in the room and does nothing.
void Hall::armWait(Room& room) {
    room.wait = ++lastWait_;
    // The room is captured by id and looked up again, since it may have closed before the wait
    // ends.
    thread_.after(thread_.world().settings.matchWait, [this, id = room.id, wait = room.wait] {
        thread_.act([&](Exchange& exchange) {
            const auto found = rooms_.find(id);
            if (found == rooms_.end() || found->second->isStarted || found->second->wait != wait) {
                return;
            }
            fillWithComputer(exchange, *found->second);
            begin(exchange, *found->second, 0);
        });
    });
}

// Ends because each pass takes the seat that freeSeat returned. Closed seats stay empty. The seat
// keeps player 0 while its record carries kComputerPlayerId.
void Hall::fillWithComputer(Exchange& exchange, Room& room) {
    for (int seat = room.freeSeat(); seat >= 0; seat = room.freeSeat()) {
        GameRoomPlayerInfo record;
        record.playerID = kComputerPlayerId; // As the game's start and its end name it.
        record.seatNumber = static_cast<std::uint8_t>(seat + 1);
        record.readyState = GameRoomPlayerInfo::kReady;
        room.seats[seat] = {0, true, GameRoomPlayerInfo::kReady, record};
        pushToOthers(exchange, room, 0, JoinedRoomGotResponse(record));
    }
}

/// `host` is the player who asked for the start, who hears the reply; everybody else the push.
void Hall::begin(Exchange& exchange, Room& room, PlayerId host) {
    room.isStarted = true;
    for (const PlayerId player : room.humans()) {
        if (player == host) {
            exchange.reply(StartGaneFromRoomResponse());
        } else if (room.mode == GameRoomMode::OneVersusOne) {
            exchange.push(player, StartGaneFromRoomResponse());
        } else {
            exchange.push(player, StartedGameFromRoomGotResponse(0));
        }
    }
    // The seats are copied because close destroys the room. Empty seats drop out and the rest move
    // up: with seats 1, 2 and 4 taken, the lineup has three entries.
    Lineup lineup{room.mode, room.level, room.playTime, {}};
    for (const RoomSeat& seat : room.seats) {
        if (seat.isTaken()) {
            lineup.seats.push_back(seat);
        }
    }
    close(room);
    exchange.service<HostedGames>().start(exchange, std::move(lineup));
}

// The players are unlinked first, as humans() reads the seats that the second erase destroys. The
// caller's reference is dead afterwards.
void Hall::close(Room& room) {
    for (const PlayerId player : room.humans()) {
        roomsOfPlayers_.erase(player);
    }
    rooms_.erase(room.id);
}

// Returns quietly when there is nothing to leave; it does not refuse, and sends the leaver no
// reply.
void Hall::leave(Exchange& exchange, PlayerId player, bool dropped) {
    Room* room = findRoomOf(player);
    if (room == nullptr || room->isStarted) {
        return;
    }
    const auto seat = static_cast<std::size_t>(
        std::ranges::find(room->seats, player, &RoomSeat::player) - room->seats.begin());
    // Emptied before anything is pushed, so the leaver is no longer among humans().
    room->seats[seat] = {};
    roomsOfPlayers_.erase(player);
    const auto seatNumber = static_cast<std::uint8_t>(seat + 1);
    if (dropped) {
        pushToOthers(exchange, *room, player, PlayerLevelUpResponse(seatNumber));
    } else {
        pushToOthers(exchange, *room, player, PlayerExitedGotResponse(seatNumber));
    }
    const std::vector<PlayerId> left = room->humans();
    if (left.empty()) {
        close(*room);
        return;
    }
    // The host's place passes to the lowest seat with a person: if seat 1 leaves and people sit in
    // 3 and 5, seat 3 takes over. The search cannot fail, since an empty room was closed above.
    // The new host is made ready because start asks it of every taken seat and a host cannot
    // toggle.
    if (room->hasHost() && room->ownerSeat == seatNumber) {
        const auto next = std::ranges::find_if(
            room->seats, [](const RoomSeat& other) { return other.player != 0; });
        room->ownerSeat = static_cast<std::uint8_t>(next - room->seats.begin() + 1);
        next->readyState = GameRoomPlayerInfo::kReady;
        pushToOthers(exchange, *room, 0, SetedPlayerAsRoomerGotResponse(room->ownerSeat));
    }
}

/// The room of the asker when the asker is its host and it has not started; otherwise refused.
static Room* hostedRoom(Exchange& exchange, Room* room) {
    // The order matters: ownerSeat is 0 in a room without a host, and would index before the first
    // seat if hasHost were not tested first.
    if (room == nullptr || room->isStarted || !room->hasHost() ||
        room->seats[room->ownerSeat - 1].player != exchange.account().playerID) {
        exchange.refuse();
        return nullptr;
    }
    return room;
}

void Hall::changePlayTime(Exchange& exchange, std::uint8_t playTime) {
    Room* room = hostedRoom(exchange, findRoomOf(exchange.account().playerID));
    if (room == nullptr) {
        return;
    }
    if (playTime < 1 || playTime > 3) {
        exchange.refuse();
        return;
    }
    room->playTime = playTime;
    // Every guest has to declare ready again before a start, even if the time sent equals the old
    // one.
    for (std::size_t seat = 0; seat < room->seats.size(); ++seat) {
        if (seat + 1 != room->ownerSeat) {
            room->seats[seat].readyState = GameRoomPlayerInfo::kWaiting;
        }
    }
    exchange.reply(ChangeRoomPropertyResponse());
    pushToOthers(exchange, *room, exchange.account().playerID,
                 RoomPropertyChangedGotResponse(playTime));
}

// The push goes out before the seat is emptied, the reverse of leave, so that the kicked player is
// still in the room to hear it.
void Hall::kick(Exchange& exchange, std::uint8_t seat) {
    const PlayerId host = exchange.account().playerID;
    Room* room = hostedRoom(exchange, findRoomOf(host));
    if (room == nullptr) {
        return;
    }
    if (seat < 1 || seat > room->seats.size() || seat == room->ownerSeat ||
        room->seats[seat - 1].player == 0) {
        exchange.refuse();
        return;
    }
    const PlayerId kicked = room->seats[seat - 1].player;
    exchange.reply(KickPlayerResponse());
    pushToOthers(exchange, *room, host, KickedPlayerGotResponse(seat));
    room->seats[seat - 1] = {};
    roomsOfPlayers_.erase(kicked);
}

void Hall::start(Exchange& exchange) {
    const PlayerId host = exchange.account().playerID;
    Room* room = hostedRoom(exchange, findRoomOf(host));
    if (room == nullptr) {
        return;
    }
    // Empty seats count as ready, and the host's seat is kept ready throughout, so only guests can
    // hold up the start.
    const bool everyGuestReady = std::ranges::all_of(room->seats, [](const RoomSeat& seat) {
        return !seat.isTaken() || seat.readyState == GameRoomPlayerInfo::kReady;
    });
    if (room->people() < 2 || !everyGuestReady) {
        exchange.refuse();
        return;
    }
    // Every seat record of the game goes out before its start, the host's reply included.
    thread_.act([&](Exchange& now) { fillWithComputer(now, *room); });
    // Has to come last, as begin destroys the room.
    begin(exchange, *room, host);
}

// The host is refused, which keeps the host's seat ready at all times.
void Hall::toggleReady(Exchange& exchange) {
    const PlayerId player = exchange.account().playerID;
    Room* room = findRoomOf(player);
    if (room == nullptr || room->isStarted || !room->hasHost() ||
        room->seats[room->ownerSeat - 1].player == player) {
        exchange.refuse();
        return;
    }
    const auto seat = std::ranges::find(room->seats, player, &RoomSeat::player);
    seat->readyState = toggled(seat->readyState);
    exchange.reply(ReadyInRoomResponse());
    pushToOthers(exchange, *room, player,
                 ReadyInRoomGotResponse(static_cast<std::uint8_t>(seat - room->seats.begin() + 1),
                                        seat->readyState));
}

void Hall::toggleSeat(Exchange& exchange, std::uint8_t seat) {
    const PlayerId host = exchange.account().playerID;
    Room* room = hostedRoom(exchange, findRoomOf(host));
    if (room == nullptr) {
        return;
    }
    if (seat < 1 || seat > room->seats.size() || room->seats[seat - 1].isTaken()) {
        exchange.refuse();
        return;
    }
    // Counts taken seats as well, since they are open too. With three open, one may be closed; the
    // next is refused. Opening a seat is not limited.
    const auto open = std::ranges::count(room->statuses, GameRoomInfo::kSeatOpen);
    std::uint8_t& status = room->statuses[seat - 1];
    if (status == GameRoomInfo::kSeatOpen && open <= 2) {
        exchange.refuse(); // At least two seats stay open.
        return;
    }
    status = toggled(status);
    exchange.reply(ChangeSeatStatusResponse());
    pushToOthers(exchange, *room, host, RoomSeatStatusChangeGotResponse(seat, status));
}

// True means only that the speaker is in a room: an empty line, or one over the limit, is dropped
// and still gives true.
bool Hall::chat(Exchange& exchange, const std::string& text) {
    const PlayerId speaker = exchange.account().playerID;
    const Room* room = findRoomOf(speaker);
    if (room == nullptr) {
        return false;
    }
    if (!text.empty() && text.size() <= kLongestChatLine) {
        pushToOthers(exchange, *room, 0, OtherPlayerChatInputInfoGotResponse(speaker, text));
    }
    return true;
}

} // namespace grumbleton::server
