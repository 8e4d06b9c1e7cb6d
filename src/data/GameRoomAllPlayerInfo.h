#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "model/ModeEnums.h"
#include "model/RoomRecords.h"

namespace grumbleton {

class PlayerInfo;

/// The room that the player is in, or was in last. Seats are numbered from 1. A lookup that finds
/// nothing gives an empty record, and an update that finds nothing does nothing.
class GameRoomAllPlayerInfo {
public:
    /// As a seat status or ready state: switch to the other one.
    static constexpr std::uint8_t kToggle = 255;

    PROPERTY(std::uint16_t, GameRoomID)
    PROPERTY(GameRoomMode, GameCurrentRoomMode, GameRoomMode::FivePlayers)
    PROPERTY(PVPModeSelectRoomType, GameCurrentRoomLevel)
    /// The play-time setting.
    PROPERTY(std::uint8_t, GameStartTime, 1)
    PROPERTY(std::uint8_t, HomeownerSeatNumber)
    PROPERTY(std::uint32_t, CurrentPlayerRankInfo)
    PROPERTY(std::int16_t, CurrentPlayerIntegralInfo)
    PROPERTY(std::uint8_t, CurrentPlayerSeatNumber)
    /// GameRoomInfo::kSeatClosed or kSeatOpen, seat 1 first.
    PROPERTY(ArrayList<std::uint8_t>, SeatStatusArray)
    /// In the order of arrival; a record that is updated moves to the end.
    PROPERTY(ArrayList<GameRoomPlayerInfo>, GameRoomAllPlayerInfo)

    const std::string& getGameRoomName() const { return name_; }
    /// Names the room after its id; the server's name for it is not shown.
    void setGameRoomName(const std::string& serverName);

    /// 0 for a seat that the room does not have.
    std::uint8_t getSingleGameRoomSeatOpenOrCloseInfoBySeatNumber(int seat) const;
    int getAreadyCloseSeatCountNumber() const;
    void updateSpecifiedSeatStatusBySeatNumber(int seat, std::uint8_t status);

    GameRoomPlayerInfo getSingleGameRoomPlayerInfoBySeatNumber(int seat) const;
    GameRoomPlayerInfo getSingleGameRoomPlayerInfoByPlayerID(int playerID) const;
    void addSpecifiedPlayerInfoWithNewPlayerJoinRoom(GameRoomPlayerInfo player);
    /// Seats the local player in the room's own seat.
    void addCurrentPlayerInfoWithGameRoomAllPlayerInfo(const PlayerInfo& profile);
    void deleteSpecifiedPlayerInfoFromGameRoomAllPlayerInfo(int seat);

    void updateSpecifiedPlayerReadyStatusBySeatNumber(int seat, std::uint8_t state);
    /// Which record each seat of a starting game is, from its players in seat order. The game
    /// numbers its seats from 0, from its first person on round the room's seats; every computer
    /// carries the same player id, so the computers are matched by that order.
    void bindGameSeats(const ArrayList<std::uint16_t>& playersBySeat);
    /// The room seat of each of the game's players, listed in its seat order as at its start and
    /// its end, by the same matching as `bindGameSeats`; 0 for one that the room does not have.
    ArrayList<std::uint8_t> roomSeatsOf(const ArrayList<std::uint16_t>& playersBySeat) const;
    /// `gameSeat` tells the computer seats apart; a seat that was not bound goes by the player id.
    void setSpecifiedPlayerRole(int playerID, int gameSeat, GameRole role);
    void setSpecifiedPlayerUsingHeroID(int playerID, int gameSeat, std::uint16_t heroID,
                                       std::uint8_t heroLevel);
    void setSpecifiedplayerWinOrLoseInfo(int playerID, std::uint8_t result);
    void setSpecifiedPlayerRewardGoldValue(int playerID, std::uint16_t gold,
                                           std::uint16_t diamonds);

    /// False for a lone player, and while anyone is waiting.
    bool getCurrentGameRoomWhetherCanStartGame() const;

private:
    GameRoomPlayerInfo* recordOf(int playerID, int gameSeat);

    std::string name_;
    std::map<int, int> roomSeatOfGameSeat_;
};

} // namespace grumbleton
