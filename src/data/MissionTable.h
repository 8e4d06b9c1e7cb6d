#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "data/ProgressCounter.h"
#include "data/RewardStruct.h"
#include "model/ProgressionRecords.h"

namespace grumbleton {

class DataSource;

/// A daily or guide mission, with the player's progress.
class GameMissionInfo {
public:
    static constexpr std::uint8_t kGuideType = 0;

    static constexpr std::uint8_t kOpen = 1; ///< The two completion states.
    static constexpr std::uint8_t kComplete = 2;
    static constexpr std::uint8_t kNotSubmitted = 1; ///< The two submission states.
    static constexpr std::uint8_t kSubmitted = 2;

    PROPERTY(std::uint16_t, MissionID)
    PROPERTY(std::uint8_t, MissionType)
    PROPERTY(std::string, MissionName)
    PROPERTY(std::uint16_t, MissionCurrentProgress)
    PROPERTY(std::uint16_t, MissionMaxProgress)
    PROPERTY(std::string, MissionDescribeInfo)
    PROPERTY(std::uint8_t, TaskCompleteStatus, kOpen)
    PROPERTY(ArrayList<RewardStruct>, SignleMissionRewardinfoList)
    /// The screen that the mission's shortcut button opens.
    PROPERTY(std::uint32_t, MissionRapidEntryLayerEnumValue)
    PROPERTY(bool, MarkMissionWhetherRefreshedFlag)
    PROPERTY(std::uint8_t, CurrentGameMissionWhetherSubmittedFlag, kNotSubmitted)
    PROPERTY(ProgressCounter, Counter)

    /// Appends a reward.
    void setSignleMissionRewardinfoList(RewardStruct reward) {
        SignleMissionRewardinfoList_.add(reward);
    }

    GameSingleMissionMarkInfo key() const { return {MissionType_, MissionID_}; }
};

/// The missions in file order. Reading again replaces the texts and keeps the player's progress.
class MissionTable {
public:
    void readGameMissionInfoByPlist(const DataSource& source);

    /// Null for an unknown key.
    GameMissionInfo* getSingleGameMissionDetailInfo(GameSingleMissionMarkInfo key);
    const GameMissionInfo* getSingleGameMissionDetailInfo(GameSingleMissionMarkInfo key) const;

    ArrayList<GameMissionInfo*> getGameMissionInfoArrayList();
    ArrayList<GameMissionInfo*> getAllGuideMissionInfoArray();
    const std::deque<GameMissionInfo>& all() const { return missions_; }

private:
    std::deque<GameMissionInfo> missions_;
};

} // namespace grumbleton
