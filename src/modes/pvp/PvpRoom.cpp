/*
 * Holds the rules for the room record: which joined rooms are acceptable, how one replaces the
 * record, and how players enter and leave it. fitsMode judges a reply as a whole, while importRoom
 * checks just the players' seats. importRoom seats its players through seatJoinedPlayer, so a full
 * import and a later join obey the same seat rule. roomBattle reads the finished record to set up
 * the battle.
 */
#include "modes/pvp/PvpRoom.h"

#include <algorithm>
#include <set>

#include "base/Log.h"
#include "data/GameRoomAllPlayerInfo.h"

namespace grumbleton {
namespace {

constexpr int kOneVersusOneSeconds = 30;
constexpr int kRoundSeconds = 60;

bool isTaken(const GameRoomAllPlayerInfo& record, int seat) {
    return std::ranges::any_of(record.getGameRoomAllPlayerInfo(),
                               [seat](const auto& player) { return player.seatNumber == seat; });
}

} // namespace

bool isRoomSeat(const GameRoomAllPlayerInfo& record, int seat) {
    return seat >= 1 && seat <= static_cast<int>(record.getSeatStatusArray().size());
}

bool fitsMode(const GameRoomInfo& room, GameRoomMode asked) {
    const int seats = roomSeatCount(room.roomMode);
    const auto isSeat = [seats](int seat) { return seat >= 1 && seat <= seats; };
    // A mode without seats fits nothing. An owner seat of 0 means no host and passes, but the
    // player's own seat must be a real one.
    if (room.roomMode != asked || seats == 0 ||
        static_cast<int>(room.seatStatuses.size()) != seats || !isSeat(room.ownSeat) ||
        (room.ownerSeat != 0 && !isSeat(room.ownerSeat))) {
        return false;
    }
    std::set<int> taken;
    for (const GameRoomPlayerInfo& player : room.players) {
        // insert reports false for a seat already in the set, so two players in seat 2 make the
        // room unfit.
        if (!isSeat(player.seatNumber) || !taken.insert(player.seatNumber).second) {
            return false;
        }
    }
    return taken.contains(room.ownSeat);
}

void importRoom(const GameRoomInfo& room, GameRoomAllPlayerInfo& record) {
    record.setGameRoomID(room.roomID);
    record.setGameRoomName(room.roomName);
    record.setGameCurrentRoomMode(room.roomMode);
    record.setGameCurrentRoomLevel(room.roomLevel);
    record.setGameStartTime(room.playTime);
    record.setHomeownerSeatNumber(room.ownerSeat);
    record.setCurrentPlayerSeatNumber(room.ownSeat);
    record.setSeatStatusArray(room.seatStatuses);
    // The seat statuses must be set by now, because seatJoinedPlayer takes the number of seats
    // from them. The old players must be gone too, or their seats would count as taken.
    record.setGameRoomAllPlayerInfo({});
    for (const GameRoomPlayerInfo& player : room.players) {
        seatJoinedPlayer(record, player);
    }
    record.setCurrentPlayerIntegralInfo(room.ownScore);
    record.setCurrentPlayerRankInfo(room.ownRank);
}

bool seatJoinedPlayer(GameRoomAllPlayerInfo& record, const GameRoomPlayerInfo& player) {
    if (!isRoomSeat(record, player.seatNumber) || isTaken(record, player.seatNumber)) {
        logWarning("A room record names seat {}, which is no free seat of the room",
                   player.seatNumber);
        return false;
    }
    record.addSpecifiedPlayerInfoWithNewPlayerJoinRoom(player);
    return true;
}

bool unseatPlayer(GameRoomAllPlayerInfo& record, int seat, bool opensSeat) {
    if (!isRoomSeat(record, seat)) {
        logWarning("A room message names seat {}, which the room does not have", seat);
        return false;
    }
    // This comes before the search for a player, so an empty seat is opened as well, although the
    // result is then false.
    if (opensSeat) {
        record.updateSpecifiedSeatStatusBySeatNumber(seat, GameRoomInfo::kSeatOpen);
    }
    if (!isTaken(record, seat)) {
        return false;
    }
    record.deleteSpecifiedPlayerInfoFromGameRoomAllPlayerInfo(seat);
    return true;
}

RoomBattle roomBattle(const GameRoomAllPlayerInfo& record, PVPModeSelectRoomType type) {
    const int players = static_cast<int>(record.getGameRoomAllPlayerInfo().size());
    // The start time is a code from 1 to 3, which gives turns of 60 / 2 = 30, 60 / 3 = 20 or 60 /
    // 4 = 15 seconds. A code of 0 counts as 1, and a larger one as 3.
    const int turn = kRoundSeconds / (std::clamp<int>(record.getGameStartTime(), 1, 3) + 1);
    switch (record.getGameCurrentRoomMode()) {
    case GameRoomMode::OneVersusOne:
        return {kOneVersusOneSeconds,
                type == PVPModeSelectRoomType::OneVersusOneRank ? ModeType::OneVersusOneRank
                                                                : ModeType::OneVersusOneFree,
                2};
    case GameRoomMode::FivePlayers:
        return {turn, ModeType::FiveSeats, players};
    default:
        return {turn, ModeType::FullTable, players};
    }
}

} // namespace grumbleton
