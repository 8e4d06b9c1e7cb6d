/*
 * Declares the messages for joining a room, for acting in it and for hearing what others do there.
 * Requests that act on the sender himself, such as leaving or getting ready, have no body, while
 * the notices about a player carry his seat so that the receiver can find him in its copy of the
 * room. The answers to room actions are empty, and the resulting change has a notice type of its
 * own. A receiver therefore keeps a GameRoomInfo from the join and applies the notices to it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/RoomRecords.h"
#include "net/TelegramBase.h"

// Joining and running a room, and typed chat. Seats are numbered from 1 here.

namespace grumbleton {

// Has no fields; its type is the whole content.
struct SendLobbyModeResponse : Telegram<TELE_DETAIL_TYPE::SendLobbyModeResponse> {};

// Names a kind of room and not a particular one; the room itself becomes known from
// QuickJoinRoomResponse.
struct QuickJoinRoomRequest : Telegram<TELE_DETAIL_TYPE::QuickJoinRoomRequest> {
    QuickJoinRoomRequest() = default;
    QuickJoinRoomRequest(GameRoomMode roomMode, PVPModeSelectRoomType roomLevel)
        : roomMode(roomMode), roomLevel(roomLevel) {}

    // The braces give the zero value of the enum, so a default-made request still needs both
    // fields set.
    GameRoomMode roomMode{};
    PVPModeSelectRoomType roomLevel{};

private:
    void layout(Wire& wire) override;
};

struct QuickJoinRoomResponse : Telegram<TELE_DETAIL_TYPE::QuickJoinRoomResponse> {
    QuickJoinRoomResponse() = default;
    explicit QuickJoinRoomResponse(GameRoomInfo room) : room(std::move(room)) {}

    // The full picture of the room, with its lists of seat states and players. The owner's mark on
    // a player is worked out by layout, so it agrees with ownerSeat and need not be set by the
    // sender.
    GameRoomInfo room;

private:
    void layout(Wire& wire) override;
};

struct ChangeRoomPropertyRequest : Telegram<TELE_DETAIL_TYPE::ChangeRoomPropertyRequest> {
    ChangeRoomPropertyRequest() = default;
    explicit ChangeRoomPropertyRequest(std::uint8_t playTime) : playTime(playTime) {}

    // The one property of a room that can be changed through this message. It comes back to the
    // players in RoomPropertyChangedGotResponse.
    std::uint8_t playTime = 0;

private:
    void layout(Wire& wire) override;
};

struct ChangeRoomPropertyResponse : Telegram<TELE_DETAIL_TYPE::ChangeRoomPropertyResponse> {};

struct KickPlayerRequest : Telegram<TELE_DETAIL_TYPE::KickPlayerRequest> {
    KickPlayerRequest() = default;
    explicit KickPlayerRequest(std::uint8_t seat) : seat(seat) {}

    // The player is named by his seat and not by his id. The default of 0 is no seat, as they
    // count from 1.
    std::uint8_t seat = 0;

private:
    void layout(Wire& wire) override;
};

struct KickPlayerResponse : Telegram<TELE_DETAIL_TYPE::KickPlayerResponse> {};

// Carries no seat: it concerns the sender himself.
struct PlayerExitFromRoomRequest : Telegram<TELE_DETAIL_TYPE::PlayerExitFromRoomRequest> {};

struct PlayerExitFromRoomResponse : Telegram<TELE_DETAIL_TYPE::PlayerExitFromRoomResponse> {};

struct StartGaneFromRoomRequest : Telegram<TELE_DETAIL_TYPE::StartGaneFromRoomRequest> {};

struct StartGaneFromRoomResponse : Telegram<TELE_DETAIL_TYPE::StartGaneFromRoomResponse> {};

// Does not say which state is wanted. The state that results is given by ReadyInRoomGotResponse,
// together with the seat.
struct ReadyInRoomRequest : Telegram<TELE_DETAIL_TYPE::ReadyInRoomRequest> {};

struct ReadyInRoomResponse : Telegram<TELE_DETAIL_TYPE::ReadyInRoomResponse> {};

/// Opens a closed seat or closes an open one.
struct ChangeSeatStatusRepuest : Telegram<TELE_DETAIL_TYPE::ChangeSeatStatusRepuest> {
    ChangeSeatStatusRepuest() = default;
    explicit ChangeSeatStatusRepuest(std::uint8_t seat) : seat(seat) {}

    // Only the seat is sent and not the state it should have; the new state comes in
    // RoomSeatStatusChangeGotResponse.
    std::uint8_t seat = 0;

private:
    void layout(Wire& wire) override;
};

struct ChangeSeatStatusResponse : Telegram<TELE_DETAIL_TYPE::ChangeSeatStatusResponse> {};

/// Despite its name: a player has left the room of his own accord.
struct PlayerLevelUpResponse : Telegram<TELE_DETAIL_TYPE::PlayerLevelUpResponse> {
    PlayerLevelUpResponse() = default;
    explicit PlayerLevelUpResponse(std::uint8_t seat) : seat(seat) {}

    // The seat he has left. The notice has no name or id, so a receiver that wants to show who it
    // was must look him up before it clears the seat.
    std::uint8_t seat = 0;

private:
    void layout(Wire& wire) override;
};

// Brings the complete record of one new player, in the same form as in the room's list, so it can
// be added there as it is. His seat number is inside the record, and he is marked as a guest.
struct JoinedRoomGotResponse : Telegram<TELE_DETAIL_TYPE::JoinedRoomGotResponse> {
    JoinedRoomGotResponse() = default;
    explicit JoinedRoomGotResponse(GameRoomPlayerInfo player) : player(std::move(player)) {}

    GameRoomPlayerInfo player;

private:
    void layout(Wire& wire) override;
};

// Gives the state that the seat has now and not a change to apply, so applying the same notice
// twice does no harm.
struct RoomSeatStatusChangeGotResponse
    : Telegram<TELE_DETAIL_TYPE::RoomSeatStatusChangeGotResponse> {
    RoomSeatStatusChangeGotResponse() = default;
    RoomSeatStatusChangeGotResponse(std::uint8_t seat, std::uint8_t seatStatus)
        : seat(seat), seatStatus(seatStatus) {}

    std::uint8_t seat = 0;
    std::uint8_t seatStatus = 0;

private:
    void layout(Wire& wire) override;
};

// Like the seat notice, it holds the resulting state. A receiver should store readyState rather
// than flip its own value.
struct ReadyInRoomGotResponse : Telegram<TELE_DETAIL_TYPE::ReadyInRoomGotResponse> {
    ReadyInRoomGotResponse() = default;
    ReadyInRoomGotResponse(std::uint8_t seat, std::uint8_t readyState)
        : seat(seat), readyState(readyState) {}

    std::uint8_t seat = 0;
    std::uint8_t readyState = 0;

private:
    void layout(Wire& wire) override;
};

struct StartedGameFromRoomGotResponse : Telegram<TELE_DETAIL_TYPE::StartedGameFromRoomGotResponse> {
    StartedGameFromRoomGotResponse() = default;
    explicit StartedGameFromRoomGotResponse(std::uint8_t spareByte) : spareByte(spareByte) {}

    // Passed along by layout without being interpreted here.
    std::uint8_t spareByte = 0;

private:
    void layout(Wire& wire) override;
};

/// The room has a new owner.
struct SetedPlayerAsRoomerGotResponse : Telegram<TELE_DETAIL_TYPE::SetedPlayerAsRoomerGotResponse> {
    SetedPlayerAsRoomerGotResponse() = default;
    explicit SetedPlayerAsRoomerGotResponse(std::uint8_t seat) : seat(seat) {}

    // The new owner's seat. The ownerMark of the players is worked out only when a whole room is
    // laid out, so after this notice a receiver has to move the mark itself, along with ownerSeat.
    std::uint8_t seat = 0;

private:
    void layout(Wire& wire) override;
};

// Has the same content as PlayerLevelUpResponse and KickedPlayerGotResponse, a lone seat. The
// message type is what tells the three apart, so they cannot be merged without losing the reason.
struct PlayerExitedGotResponse : Telegram<TELE_DETAIL_TYPE::PlayerExitedGotResponse> {
    PlayerExitedGotResponse() = default;
    explicit PlayerExitedGotResponse(std::uint8_t seat) : seat(seat) {}

    std::uint8_t seat = 0;

private:
    void layout(Wire& wire) override;
};

struct KickedPlayerGotResponse : Telegram<TELE_DETAIL_TYPE::KickedPlayerGotResponse> {
    KickedPlayerGotResponse() = default;
    explicit KickedPlayerGotResponse(std::uint8_t seat) : seat(seat) {}

    // The seat that was emptied. It may be the receiver's own, so it should be compared with
    // ownSeat.
    std::uint8_t seat = 0;

private:
    void layout(Wire& wire) override;
};

// The counterpart of ChangeRoomPropertyRequest, with the same single field; it holds the new value
// itself.
struct RoomPropertyChangedGotResponse : Telegram<TELE_DETAIL_TYPE::RoomPropertyChangedGotResponse> {
    RoomPropertyChangedGotResponse() = default;
    explicit RoomPropertyChangedGotResponse(std::uint8_t playTime) : playTime(playTime) {}

    std::uint8_t playTime = 0;

private:
    void layout(Wire& wire) override;
};

// A typed line on its way out. It has the same two fields, in the same order, as the message that
// brings a line in, but the id means something different in each.
struct PlayerChatInputInfoRequest : Telegram<TELE_DETAIL_TYPE::PlayerChatInputInfoRequest> {
    PlayerChatInputInfoRequest() = default;
    PlayerChatInputInfoRequest(std::uint16_t playerID, std::string message)
        : playerID(playerID), message(std::move(message)) {}

    std::uint16_t playerID = 0; ///< 0 from the lobby.
    std::string message;

private:
    void layout(Wire& wire) override;
};

struct OtherPlayerChatInputInfoGotResponse
    : Telegram<TELE_DETAIL_TYPE::OtherPlayerChatInputInfoGotResponse> {
    OtherPlayerChatInputInfoGotResponse() = default;
    OtherPlayerChatInputInfoGotResponse(std::uint16_t playerID, std::string message)
        : playerID(playerID), message(std::move(message)) {}

    // An id and not a seat, unlike the room notices, so the speaker is found among the players by
    // playerID.
    std::uint16_t playerID = 0; ///< The speaker.
    std::string message;

private:
    void layout(Wire& wire) override;
};

} // namespace grumbleton
