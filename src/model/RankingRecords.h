#pragma once

#include <cstdint>
#include <string>

#include "base/ArrayList.h"
#include "model/Asynchronous3V3Records.h"
#include "model/ProgressionRecords.h"
#include "model/StatisticsRecords.h"

namespace grumbleton {

/// What a ranking board ranks by.
enum class RankBoardKind : std::uint8_t { None = 0, Lordship = 1, PVP = 2, Asynchronous3V3 = 3 };

/// One row of a ranking board. Only the values of the row's own board are filled.
struct RankSinglePlayerInfoFromServer {
    std::uint16_t rankPlayerID = 0;
    std::string rankNickName;
    std::uint16_t rankPortraitID = 0;
    std::uint8_t rankPosition = 0;
    std::uint8_t rankSecondByte = 0; ///< No screen shows it.
    std::uint8_t rankLordshipLevel = 0;
    std::uint32_t rankLordshipValue = 0;
    std::uint16_t rankLordshipExtra = 0; ///< The number of heroes owned.
    float rankLordshipRate = 0;          ///< Their average level, to a tenth.
    std::uint32_t rankPVPScore = 0;
    std::uint32_t rank3V3Score = 0;
    float rank3V3Value2 = 0; ///< The share of attacks won, from 0 to 1.
    float rank3V3Value3 = 0; ///< The share of defences won.
    RankBoardKind rankKind{};
};

/// One ranking board with the local player's place on it.
struct RankAllInfoFromServer {
    RankBoardKind rankBoardKind{};
    std::uint32_t ownRankPosition = 0; ///< 0 when not ranked.
    std::uint32_t ownLordshipLevel = 0;
    std::uint32_t ownLordshipValue = 0;
    std::uint32_t ownPVPScore = 0;
    std::uint32_t own3V3Score = 0;
    std::uint8_t rankTailByte1 = 0; ///< The two numbers in the footer of the PVP and 3v3 boards.
    std::uint8_t rankTailByte2 = 0;
    ArrayList<RankSinglePlayerInfoFromServer> rankRows; ///< Best first.
    std::uint32_t rankClosingValue = 0;                 ///< Not sent by the server.
};

/// The profile of a ranked player.
struct RankModeSinglePlayerDetailInfo {
    std::uint8_t lordshipLevel = 0;
    std::uint32_t lordshipPoints = 0;
    ArrayList<ServerSingleMedalInfo> medals;
    PVPMultiModeGamePlayerInfo multiPlayerRecord;
    Asynchronous3V3ModeGamePlayerInfo asynchronous3V3Record;
    PVP1V1ModeGamePlayerInfo oneVersusOneRecords;
    std::uint16_t heroCount = 0;
    float averageHeroLevel = 0;
};

} // namespace grumbleton
