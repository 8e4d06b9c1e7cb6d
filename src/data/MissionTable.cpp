/*
 * Reads missions into a deque, identified by type and id together, and hands out pointers to the
 * stored records. The reader looks each key up first, builds a record with its rules only if there
 * is none, and then sets the texts in either case, so progress and completion states are untouched
 * by another read.
 */
#include "data/MissionTable.h"

#include "data/DataSource.h"
#include "data/Lookup.h"

namespace grumbleton {
namespace {

// Builds the part of a mission that is read only once. Name and description are left to the
// caller, which sets them for old and new records alike.
GameMissionInfo readMission(const DataRow& row, GameSingleMissionMarkInfo key) {
    using enum RewardStruct::Kind;
    GameMissionInfo mission;
    mission.setMissionType(key.MissionType);
    mission.setMissionID(key.MissionID);
    mission.setSignleMissionRewardinfoList(
        readRewards(row, {{"MissionRewardExperienceValue", Experience},
                          {"MissionRewardGoldValue", Gold},
                          {"MissionRewardDiamondValue", Diamonds},
                          {"RewardMasterPointNumber", MasterPoints},
                          {"MissionRewardHeroIDValue", Hero},
                          {"MissionRewardPortraitID", Portrait}}));
    mission.setMissionMaxProgress(row.integer<std::uint16_t>("CurrentMissionMaxProgress"));
    mission.setMissionRapidEntryLayerEnumValue(
        row.integer<std::uint32_t>("MissionRapidEntryLayerEnumValue"));
    mission.setCounter(parseProgressCounter(row.plainText("ProgressCounter")));
    return mission;
}

auto hasKey(GameSingleMissionMarkInfo key) {
    // Captures the key by value, since the predicate is used after this function has returned.
    return [key](const GameMissionInfo& mission) { return mission.key() == key; };
}

} // namespace

void MissionTable::readGameMissionInfoByPlist(const DataSource& source) {
    for (const DataRow& row : source.rows("GameMissionInfo.plist")) {
        const GameSingleMissionMarkInfo key{row.integer<std::uint8_t>("MissionType"),
                                            row.integer<std::uint16_t>("MissionID")};
        GameMissionInfo* mission = getSingleGameMissionDetailInfo(key);
        if (mission == nullptr) {
            // A deque keeps references to its elements valid when it grows at the end, so mission
            // pointers handed out earlier survive this append. A vector would not guarantee that.
            mission = &missions_.emplace_back(readMission(row, key));
        }
        mission->setMissionName(row.readStringForPlistKey("MissionName"));
        mission->setMissionDescribeInfo(row.readStringForPlistKey("MissionDescribeInfo"));
    }
}

GameMissionInfo* MissionTable::getSingleGameMissionDetailInfo(GameSingleMissionMarkInfo key) {
    return findRecordIf(missions_, hasKey(key));
}

const GameMissionInfo* MissionTable::getSingleGameMissionDetailInfo(
    GameSingleMissionMarkInfo key) const {
    return findRecordIf(missions_, hasKey(key));
}

ArrayList<GameMissionInfo*> MissionTable::getGameMissionInfoArrayList() {
    ArrayList<GameMissionInfo*> missions;
    for (GameMissionInfo& mission : missions_) {
        missions.add(&mission);
    }
    return missions;
}

ArrayList<GameMissionInfo*> MissionTable::getAllGuideMissionInfoArray() {
    ArrayList<GameMissionInfo*> missions = getGameMissionInfoArrayList();
    // Removes pointers from the local list only; the missions themselves stay in the table.
    missions.removeIf([](const GameMissionInfo* mission) {
        return mission->getMissionType() != GameMissionInfo::kGuideType;
    });
    return missions;
}

} // namespace grumbleton
