#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class DataSource;
class MedalTable;

/// The privileges of one VIP level. Every "percentage" is a fraction: 0.1 is ten per cent.
class GamePlayerVIPLevelInfo {
public:
    using ExchangeBonuses = std::array<float, 4>;

    /// The extra gold of the exchanges of 300, 1000, 3000 and 5000 diamonds.
    PROPERTY(ExchangeBonuses, ExchangeBonuses)
    float get300DiamondConvertGoldAdditionPercentage() const { return ExchangeBonuses_[0]; }
    float get1000DiamondConvertGoldAdditionPercentage() const { return ExchangeBonuses_[1]; }
    float get3000DiamondConvertGoldAdditionPercentage() const { return ExchangeBonuses_[2]; }
    float get5000DiamondConvertGoldAdditionPercentage() const { return ExchangeBonuses_[3]; }

    PROPERTY(float, DailyTaskRewardAdditionPercentage)
    PROPERTY(float, GameAcademyExpRewardAdditionPercentage)
    PROPERTY(bool, GameManualCrossStageBuyHeroFlag)
    PROPERTY(bool, GameVarezoHeroRestructuringFlag)
    /// 0 when the level unlocks no hero.
    PROPERTY(std::uint16_t, GameManualUnlockHeroHeroID)
    PROPERTY(std::string, PlayerVIPImageName)
    PROPERTY(std::uint8_t, SpecifiedCardAdditionTimes)
    /// The VIP value that reaches this level.
    PROPERTY(std::uint32_t, PlayerVIPValue)
};

/// One lordship level and what it adds.
class LordshipLevelRewardInfo {
public:
    PROPERTY(std::uint8_t, LordshipLevel)
    /// The points that reach this level.
    PROPERTY(std::uint32_t, LordshipValue)
    PROPERTY(std::string, LordshipImageName)
    PROPERTY(std::string, LordshipRewardImageName)
    PROPERTY(std::uint16_t, LordshipRewardDiamondValue)
    /// These two are per cent.
    PROPERTY(std::uint16_t, LordshipRewardGoldValue)
    PROPERTY(std::uint16_t, LordshipRewardExpAdditionValue)
    PROPERTY(std::uint16_t, LordshipFirstWinRewardValue)
};

/// One reward band of a ranking. The rewards are diamonds.
class GameStandardRankingRewardInfo {
public:
    PROPERTY(int, RankingRangeMin, -1)
    /// 0 when the band is a single rank.
    PROPERTY(int, RankingRangeMax, -1)
    PROPERTY(int, EverydayRewards)
    PROPERTY(int, CompetitionSeasonOverRewards)
    /// 0 for no medal.
    PROPERTY(std::uint32_t, MedalID)
    PROPERTY(std::string, MedalImageName)
};

/// A reward that the settlement of a game against people can show.
class GamePVPModeRewardInfo {
public:
    PROPERTY(GameRoomMode, GamePVPModeEnumValue)
    PROPERTY(std::uint32_t, GamePVPModeRewardID)
    PROPERTY(std::string, GamePVPModeRewardImageInfo)
    PROPERTY(std::string, GamePVPModeRewardTipInfo)
};

/// What the player's standing is worth: VIP levels, lordship levels, ranks and settlements.
/// Lookups by pointer give null when there is no such record.
class StandingTable {
public:
    using RankingBands = std::vector<GameStandardRankingRewardInfo>;

    void readGamePlayerVIPLevelPrivilegeDescriptionInfoByPlist(const DataSource& source);
    void readGameLordshipLevelRewardDetailInfoByPlist(const DataSource& source);
    void readStandardRankingSeasonRewardInfoByPlist(const DataSource& source,
                                                    const MedalTable& medals);
    void readAsynchronous3v3RankModeSeasonRewardInfoByPlist(const DataSource& source,
                                                            const MedalTable& medals);
    void readGamePVPModeRewardInfoByPlist(const DataSource& source);

    /// Level 0, and any level beyond the table, has no privileges.
    GamePlayerVIPLevelInfo
    getSingleGamePlayerVIPLevelPrivilegeDescriptionInfoBySpecifiedVIPlevelValue(
        std::uint8_t level) const;
    const std::map<std::uint8_t, GamePlayerVIPLevelInfo>&
    getGamePlayerVIPLevelPrivilegeDescriptionInfo() const {
        return vipLevels_;
    }
    ArrayList<std::uint16_t> getVIPUnlockHeroIDArrayList() const;
    /// The lowest level that unlocks the hero, or 0.
    std::uint8_t getSpecifiedHeroUnlockNeedPlayerVIPLevel(std::uint16_t heroID) const;
    /// The lowest VIP level that may give up the tower's heroes for new ones; 0 when every level
    /// may.
    std::uint8_t towerRestructuringVipLevel() const;
    /// How many special-card uses a player of this VIP level can hold.
    std::uint8_t specialCardUseLimit(std::uint8_t vipLevel) const;

    const LordshipLevelRewardInfo* getGameSingleLordshipLevelRewardDetailInfoByLordshipLevel(
        int level) const;
    const std::map<std::uint8_t, LordshipLevelRewardInfo>& getGameLordshipLevelRewardDetailInfo()
        const {
        return lordshipLevels_;
    }
    /// The level's emblem, or the emblem of level 0 when the table has no such level.
    std::string lordshipImageName(int level) const;

    int getStandardRankingSeasonRewardCount() const {
        return static_cast<int>(standardBands_.size());
    }
    const GameStandardRankingRewardInfo* getStandardRankingSeasonRewardInfo(
        std::uint8_t index) const;
    int getAsynchrous3v3RankingSeasonRewardCount() const {
        return static_cast<int>(teamBands_.size());
    }
    const RankingBands& getAsynchrous3v3RankingSeasonRewardMapInfo() const { return teamBands_; }

    /// The band of a rank. The last band takes every rank that no other holds.
    const GameStandardRankingRewardInfo* getCurrentPlayerStandardRankingRewardInfo(int rank) const;
    const GameStandardRankingRewardInfo* getAsynchrous3v3PlayerStandardRankingRewardInfo(
        int rank) const;

    const GamePVPModeRewardInfo* getSingleGamePVPModeRewardInfoByRewardIDAndGameMode(
        GameRoomMode mode, std::uint32_t rewardID) const;

private:
    std::map<std::uint8_t, GamePlayerVIPLevelInfo> vipLevels_;
    std::map<std::uint8_t, LordshipLevelRewardInfo> lordshipLevels_;
    RankingBands standardBands_;
    RankingBands teamBands_;
    std::vector<GamePVPModeRewardInfo> settlementRewards_;
};

} // namespace grumbleton
