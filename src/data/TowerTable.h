#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "data/BattleReward.h"
#include "data/HeroCardInfo.h"
#include "data/RecordList.h"
#include "model/TowerRecords.h"

namespace grumbleton {

class DataSource;
class PagodaInitData;

/// How one floor strengthens its boss.
struct PagodaTowerInfo {
    ArrayList<bool> SkillOpen; ///< Whether the boss may use each skill of its list.
    int additionalRage = 0;
    int additionalHp = 0;
    int additionalCard = 0;
    bool OpenRage = false;
    int rageLevel = 0;
    int BossLevel = 0;
    int VarezoHeroRelivePrice = 0;
    int VarezoHeroRestructuringPrice = 0;
    std::uint16_t bossHeroID = 0;
    /// The supplies that a win of the floor offers, of which the player takes one; none taken.
    ArrayList<SingleFloorGameVarezoSupplyInfo> supplies;
};

/// A floor boss. Its level is in the practice level.
class PVCPagodaBossInfo : public HeroCardInfo {
    PROPERTY(std::uint16_t, BossDefaultRageSkillID)

    /// The skills that the floor, counted from 0, opens; none on an unknown floor.
    ArrayList<std::uint32_t> getSpecifiedHeroSkillIDList(std::uint8_t floorIndex) const;

    void setTower(const PagodaInitData* tower) { tower_ = tower; }

private:
    const PagodaInitData* tower_ = nullptr;
};

/// One of the heroes that the player takes into a tower battle.
class GamePagodoSelfHeroInfo {
    PROPERTY(std::uint16_t, GamePagodoSelfHeroID)
    PROPERTY(std::uint8_t, GamePagodoSelfHeroBloodValue) ///< The HP it has left.
};

/// The tower's floors and bosses. Both keep their addresses when the files are read again.
class PagodaInitData {
public:
    void read(const DataSource& source, HeroTable& heroes);

    const std::deque<PagodaTowerInfo>& getTowerInfo() const { return floors_; }
    /// Floors count from 0. Null when there is no such floor.
    const PagodaTowerInfo* getPagodaTowerInfo(int index) const;

    const RecordList<PVCPagodaBossInfo>& bosses() const { return bosses_; }
    /// Null for an unknown id.
    PVCPagodaBossInfo* getBossInfoForId(std::uint32_t id) { return bosses_.find(id); }
    const PVCPagodaBossInfo* getBossInfoForId(std::uint32_t id) const { return bosses_.find(id); }

private:
    void readBosses(const DataSource& source, HeroTable& heroes);

    std::deque<PagodaTowerInfo> floors_;
    RecordList<PVCPagodaBossInfo> bosses_;
};

/// What a floor pays, and its pictures on the tower screen.
struct TowerFloorDetail {
    BattleReward reward;
    std::string backgroundImageName;
    std::string bossBackgroundImageName;
};

/// Everything about the tower that is the same for every player.
class TowerTable {
public:
    /// Borrows the hero table, and lets it find the bosses.
    explicit TowerTable(HeroTable& heroes);

    void initCurrentGamePagodaDetailDataInfo(const DataSource& source);
    void readGameVarezoDetailInfoByPlist(const DataSource& source);

    /// Never null.
    PagodaInitData* getCurrentGamePagodaDetailDataInfo() { return &tower_; }
    const PagodaInitData* getCurrentGamePagodaDetailDataInfo() const { return &tower_; }

    /// Entry n - 1 is floor n.
    PROPERTY(ArrayList<TowerFloorDetail>, GameVarezoDetailInfoArray)

    /// What the first `passedFloors` floors pay together.
    BattleReward totalReward(int passedFloors) const;

private:
    HeroTable& heroes_;
    PagodaInitData tower_;
};

} // namespace grumbleton
