#pragma once

#include "model/ModeEnums.h"
#include "model/RoomRecords.h"

// The room record as the server's room messages change it. Seat numbers and records come from
// outside: one that names no seat of the room is logged and skipped.

namespace grumbleton {

class GameRoomAllPlayerInfo;

/// Whether a join's reply describes a room of the mode that was asked for: the seats of that mode,
/// each player in a seat of its own, the player among them, and the host's seat one of the room's
/// or none. Any other room would be shown with seats and players that it cannot have.
bool fitsMode(const GameRoomInfo& room, GameRoomMode asked);

/// Replaces the record with the room that a join reply describes.
void importRoom(const GameRoomInfo& room, GameRoomAllPlayerInfo& record);

/// Whether the seat is one of the room's (seats count from 1).
bool isRoomSeat(const GameRoomAllPlayerInfo& record, int seat);

/// A player joined; false when the record names no free seat of the room.
bool seatJoinedPlayer(GameRoomAllPlayerInfo& record, const GameRoomPlayerInfo& player);

/// A player left; `opensSeat` also marks the seat open. False when the seat had nobody.
bool unseatPlayer(GameRoomAllPlayerInfo& record, int seat, bool opensSeat);

/// What the battle of the room starts with.
struct RoomBattle {
    int turnSeconds = 30;
    ModeType mode = ModeType::FullTable;
    int players = 2;
};
RoomBattle roomBattle(const GameRoomAllPlayerInfo& record, PVPModeSelectRoomType type);

} // namespace grumbleton
