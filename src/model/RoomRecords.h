#pragma once

#include <cstdint>
#include <string>

#include "base/ArrayList.h"
#include "model/Asynchronous3V3Records.h"
#include "model/GameEnums.h"
#include "model/ModeEnums.h"
#include "model/ProgressionRecords.h"
#include "model/ShopRecords.h"
#include "model/StatisticsRecords.h"

namespace grumbleton {

/// One player seated in a room.
struct GameRoomPlayerInfo {
    static constexpr std::uint8_t kOwner = 1;
    static constexpr std::uint8_t kGuest = 2;
    static constexpr std::uint8_t kWaiting = 1;
    static constexpr std::uint8_t kReady = 2;

    std::uint16_t playerID = 0;

    // Filled in while a game runs; the room messages do not carry these.
    GameRole role{};
    std::uint8_t gameResult = 0; ///< 0 fled, 1 lost, 2 won.
    std::uint16_t rewardGold = 0;
    std::uint16_t rewardDiamonds = 0;
    std::uint16_t heroID = 0;
    std::uint8_t heroLevel = 0;

    std::string nickName;
    std::uint16_t portraitID = 0;
    std::uint8_t level = 0;
    std::uint8_t seatNumber = 0; ///< From 1.
    std::uint8_t ownerMark = 0;  ///< kOwner or kGuest.
    std::uint8_t readyState = 0; ///< kWaiting or kReady.
    ArrayList<ServerSingleMedalInfo> medals;
    std::uint32_t modeRank = 0;
    std::uint16_t modeScore = 0;
    std::uint8_t vipGrade = 0;
    GamePlayerMemberShipRole membership{};
    std::int32_t lordshipLevel = 0;
    std::uint32_t lordshipPoints = 0;
    std::uint16_t heroCount = 0;
    float averageHeroLevel = 0;
    PVPMultiModeGamePlayerInfo multiPlayerRecord;
    PVP1V1ModeGamePlayerInfo oneVersusOneRecords;
    Asynchronous3V3ModeGamePlayerInfo asynchronous3V3Record;
};

/// A room as the server describes it to a player who joins.
struct GameRoomInfo {
    static constexpr std::uint8_t kSeatClosed = 1;
    static constexpr std::uint8_t kSeatOpen = 2;

    std::uint16_t roomID = 0;
    std::string roomName;
    GameRoomMode roomMode{};
    PVPModeSelectRoomType roomLevel{};
    std::uint8_t playTime = 0;
    std::uint8_t ownerSeat = 0;
    std::uint8_t ownSeat = 0;
    std::uint32_t ownRank = 0;
    std::int16_t ownScore = 0;
    ArrayList<std::uint8_t> seatStatuses; ///< One per seat of the mode, seat 1 first.
    ArrayList<GameRoomPlayerInfo> players;
};

} // namespace grumbleton
