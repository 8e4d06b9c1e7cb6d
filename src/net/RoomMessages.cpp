/*
 * Describes the bodies of the room and chat messages. The largest is the answer to joining: it
 * gives the room, the state of its seats and the players in it, and then works out who the owner
 * is from the seat numbers. The notices that follow while the room is open are small and mostly
 * name a seat. A player has the same layout in the room's list and when he joins later.
 */
#include "net/RoomMessages.h"

#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void QuickJoinRoomRequest::layout(Wire& wire) {
    wire(roomMode, roomLevel);
}

static void layout(Wire& wire, GameRoomPlayerInfo& player) {
    wire(player.playerID, player.nickName, player.portraitID, player.level, player.seatNumber,
         player.readyState);
    ownedMedals(wire, player.medals);
    wire(player.modeRank, player.modeScore, player.vipGrade, player.membership);
    wire.as<std::uint8_t>(player.lordshipLevel);
    wire(player.lordshipPoints, player.heroCount);
    wire.tenths(player.averageHeroLevel);
    oneVersusOneRecords(wire, player.oneVersusOneRecords);
    wire(player.multiPlayerRecord, player.asynchronous3V3Record);
    // Ownership is not part of a player's bytes. Each starts as a guest, and so does one who
    // arrives through JoinedRoomGotResponse; the room's layout marks the owner afterwards.
    wire.assign(player.ownerMark, GameRoomPlayerInfo::kGuest);
}

void QuickJoinRoomResponse::layout(Wire& wire) {
    wire(room.roomID, room.roomName, room.roomMode, room.roomLevel, room.playTime, room.ownerSeat,
         room.ownSeat, room.ownRank, room.ownScore);
    // The number of seats follows from the mode and is not taken from the list, so roomMode has to
    // be passed through the wire before this line.
    wire.fixedList(room.seatStatuses, static_cast<std::size_t>(roomSeatCount(room.roomMode)));
    wire.list<std::uint16_t>(room.players);
    // Has to come after the list, because the player layout sets each mark to kGuest and would
    // undo this one. If nobody sits in ownerSeat, all of them stay guests.
    for (GameRoomPlayerInfo& player : room.players) {
        if (player.seatNumber == room.ownerSeat) {
            wire.assign(player.ownerMark, GameRoomPlayerInfo::kOwner);
        }
    }
}

void ChangeRoomPropertyRequest::layout(Wire& wire) {
    wire(playTime);
}

void KickPlayerRequest::layout(Wire& wire) {
    wire(seat);
}

void ChangeSeatStatusRepuest::layout(Wire& wire) {
    wire(seat);
}

void PlayerLevelUpResponse::layout(Wire& wire) {
    wire(seat);
}

void JoinedRoomGotResponse::layout(Wire& wire) {
    wire(player);
}

void RoomSeatStatusChangeGotResponse::layout(Wire& wire) {
    wire(seat, seatStatus);
}

void ReadyInRoomGotResponse::layout(Wire& wire) {
    wire(seat, readyState);
}

// The start of the game is told by the message type; the byte has to be passed through all the
// same, as it is part of the body.
void StartedGameFromRoomGotResponse::layout(Wire& wire) {
    wire(spareByte);
}

void SetedPlayerAsRoomerGotResponse::layout(Wire& wire) {
    wire(seat);
}

void PlayerExitedGotResponse::layout(Wire& wire) {
    wire(seat);
}

void KickedPlayerGotResponse::layout(Wire& wire) {
    wire(seat);
}

void RoomPropertyChangedGotResponse::layout(Wire& wire) {
    wire(playTime);
}

void PlayerChatInputInfoRequest::layout(Wire& wire) {
    wire(playerID, message);
}

void OtherPlayerChatInputInfoGotResponse::layout(Wire& wire) {
    wire(playerID, message);
}

} // namespace grumbleton
