#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "model/RoomRecords.h"
#include "net/TelegramBase.h"
#include "server/Services.h"
#include "server/store/Account.h"
#include "server/topics/pvp/Ladder.h"

namespace grumbleton {
struct QuickJoinRoomRequest;
}

namespace grumbleton::server {

class Exchange;

/// The longest line of chat that is passed on, in bytes.
constexpr std::size_t kLongestChatLine = 240;

/// One seat of a room. Seats count from 1 on the wire and from 0 here.
struct RoomSeat {
    PlayerId player = 0; ///< 0 for nobody, or for the computer.
    bool isComputer = false;
    std::uint8_t readyState = GameRoomPlayerInfo::kWaiting;
    GameRoomPlayerInfo record; ///< As the others were told of it.

    bool isTaken() const { return player != 0 || isComputer; }
};

struct Room {
    std::uint16_t id = 0;
    GameRoomMode mode{};
    PVPModeSelectRoomType level{};
    std::uint8_t playTime = 1;
    std::uint8_t ownerSeat = 0; ///< From 1; 0 in a room without a host.
    std::vector<std::uint8_t> statuses;
    std::vector<RoomSeat> seats;
    bool isStarted = false;
    /// The number of the wait armed last, so that one armed before it does nothing.
    std::uint64_t wait = 0;

    bool hasHost() const { return mode == GameRoomMode::Custom; }
    int people() const;
    std::vector<PlayerId> humans() const;
    /// From 0; -1 when the room is full.
    int freeSeat() const;
};

/// Who plays in a game that began in a room: one entry per seat, in seat order.
struct Lineup {
    GameRoomMode mode{};
    PVPModeSelectRoomType level{};
    std::uint8_t playTime = 1;
    std::vector<RoomSeat> seats;
};

/// The rooms of the server and the players in them: matching, rooms with a host, and the start
/// of their games. It lives on the server's thread.
class Hall {
public:
    explicit Hall(ServerThread& thread) : thread_(thread) {}

    // The requests. Each checks its sender and its seat, and refuses what it may not do.
    void join(Exchange& exchange, const QuickJoinRoomRequest& request);
    void leave(Exchange& exchange, PlayerId player, bool dropped);
    void changePlayTime(Exchange& exchange, std::uint8_t playTime);
    void kick(Exchange& exchange, std::uint8_t seat);
    void start(Exchange& exchange);
    void toggleReady(Exchange& exchange);
    void toggleSeat(Exchange& exchange, std::uint8_t seat);
    /// A line for everybody in the speaker's room, the speaker included; false when the speaker is
    /// in none.
    bool chat(Exchange& exchange, const std::string& text);

    const Room* roomOf(PlayerId player) const;
    Ladder& ladder() { return ladder_; }

private:
    Room* findRoomOf(PlayerId player);
    Room& roomFor(GameRoomMode mode, PVPModeSelectRoomType level);
    GameRoomPlayerInfo recordOf(const Account& account, std::uint8_t seat,
                                std::uint8_t readyState) const;
    GameRoomInfo describe(const Room& room, PlayerId player) const;
    /// Waits for more players, then gives the empty seats to the computer and starts.
    void armWait(Room& room);
    void fillWithComputer(Exchange& exchange, Room& room);
    void begin(Exchange& exchange, Room& room, PlayerId host);
    void pushToOthers(Exchange& exchange, const Room& room, PlayerId sender,
                      const TelegramBase& message) const;
    void close(Room& room);

    ServerThread& thread_;
    std::map<std::uint16_t, std::unique_ptr<Room>> rooms_;
    std::map<PlayerId, std::uint16_t> roomsOfPlayers_;
    std::uint16_t lastRoomId_ = 0;
    /// Counts the waits of all rooms: a room's id is taken again once the ids have gone round, and
    /// a wait armed for the room that had it must not start the new one.
    std::uint64_t lastWait_ = 0;
    Ladder ladder_;
};

} // namespace grumbleton::server
