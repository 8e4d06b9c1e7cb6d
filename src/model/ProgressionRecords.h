#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "base/ArrayList.h"
#include "model/Currency.h"

namespace grumbleton {

/// A medal that a player owns.
struct ServerSingleMedalInfo {
    std::uint8_t medalID = 0;
    std::uint8_t firstGotFlag = 0;    ///< 1 once the medal's first showing has been handled.
    std::uint8_t displayPosition = 0; ///< Its slot on the profile, from 1; 0 when not shown.
    std::string gotDateText;          ///< Year, month and day, as in "2016/03/09".
};

/// The key of a mission.
struct GameSingleMissionMarkInfo {
    std::uint8_t MissionType = 0;
    std::uint16_t MissionID = 0;

    auto operator<=>(const GameSingleMissionMarkInfo&) const = default;
};

/// The player's state of one daily or guide mission.
struct ServerSingleTaskInfo {
    std::uint8_t missionType = 0;
    std::uint16_t missionID = 0;
    std::uint8_t progress = 0;
    std::uint8_t completeStatus = 0; ///< 1 while the mission is open. At most 15.
    std::uint8_t submittedFlag = 0;  ///< At most 15.

    GameSingleMissionMarkInfo key() const { return {missionType, missionID}; }
    bool operator==(const ServerSingleTaskInfo&) const = default;
};

/// The player's state of one sub-achievement.
struct ServerAchievementInfo {
    std::uint16_t subAchievementID = 0;
    std::uint32_t progress = 0;
    bool gained = false;
    bool rewarded = false;
};

/// The reward of one day of the sign-in cycle.
struct SingleRegisterRewardInfo {
    GameRewardType rewardType{};
    std::uint16_t rewardID = 0; ///< A special card's id, or a speed-up item's minutes.
    std::uint16_t rewardNumber = 0;
};

/// The state of the daily sign-in.
struct GameServerPlayerRegisterInfo {
    std::uint8_t registeredDays = 0; ///< Rewards of the current cycle already taken.
    std::uint16_t cumulativeRegisterTimes = 0;
    std::uint8_t spareByteA = 0;
    std::uint16_t targetHeroId = 0; ///< The hero that the count runs toward; 0 for none.
    std::uint8_t spareByteB = 0;
    ArrayList<SingleRegisterRewardInfo> registerRewards;
    bool todayRegistered = false;
    bool runCloseCallback = false; ///< Closing the dialog runs the callback it was opened with.
};

} // namespace grumbleton
