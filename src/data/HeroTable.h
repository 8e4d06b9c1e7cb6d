#pragma once

#include <cstdint>
#include <map>

#include "data/HeroCardInfo.h"
#include "data/RecordList.h"

namespace grumbleton {

class DataSource;
class PagodaInitData;

/// Heroes, their skills and their skins. Reading a file again refreshes only the texts of records
/// that exist. Lookups of unknown ids give null.
class HeroTable {
public:
    void readHeroCardInfoByPlist(const DataSource& source);
    void readHeroSkillInfoByPlist(const DataSource& source);
    void readHeroSkinInfoByPlist(const DataSource& source);

    /// Where the ids beyond the hero list are looked up. Borrowed.
    void setTowerData(PagodaInitData* tower) { tower_ = tower; }

    /// In file order.
    const RecordList<HeroCardInfo>& all() const { return heroes_; }
    ArrayList<HeroCardInfo*> getAllHeroDetailInfo() { return heroes_.pointers(); }
    const RecordList<HeroSkillInfo>& allSkills() const { return skills_; }
    const RecordList<HeroSkinInfo>& allSkins() const { return skins_; }
    std::map<std::uint32_t, HeroSkinInfo*> getAllHeroSkinDetailInfo() {
        return skins_.pointersById();
    }

    /// Every id greater than the number of heroes names a tower boss.
    bool isTowerBoss(std::uint32_t id) const { return id > heroes_.size(); }

    /// A hero or a tower boss.
    HeroCardInfo* getSingleHeroDetailInfo(std::uint32_t id);
    const HeroCardInfo* getSingleHeroDetailInfo(std::uint32_t id) const;
    HeroSkillInfo* getHeroSingleSkillInfo(std::uint32_t id) { return skills_.find(id); }
    const HeroSkillInfo* getHeroSingleSkillInfo(std::uint32_t id) const { return skills_.find(id); }
    HeroSkinInfo* getHeroSingleSkinInfo(std::uint32_t id) { return skins_.find(id); }
    const HeroSkinInfo* getHeroSingleSkinInfo(std::uint32_t id) const { return skins_.find(id); }

    /// The rage skill of a tower boss; 0 for any other id.
    std::uint16_t bossRageSkill(std::uint16_t id) const;

    /// A boss has the special frame from level 30, a hero once the player has bought that talent.
    GameHeroBottomFrameEnumValue getSpecifiedGameHeroBottomFrameEnumValue(std::uint16_t id,
                                                                          std::uint8_t level) const;

    /// The first hero that lists the skin; hero 1 when none does.
    std::uint16_t getSingleHeroIDBySpecifiedHeroSkinID(std::uint16_t skin) const;

    /// The heroes that go on sale once the player owns `count` heroes.
    ArrayList<std::uint32_t> getTheSameLevelHeroArrayListBySpecifiedHeroBoughtNumber(
        std::uint16_t count) const;

    /// 0 when the mode has no reward hero.
    std::uint16_t getGameAsynchronous3V3ModeRewardHeroID() const;
    std::uint16_t getGameVarezoModeRewardHeroID() const;

    // The local player's collection.
    int getAlreadyPurchaseHeroCountNumber() const;
    /// 0 when no hero is owned.
    float getAlreadyPurchaseHeroAverageLevelNumber() const;
    /// Owned heroes that are below the top level and not practising.
    int getCanPracticeHeroCountNumber() const;
    bool getSpecifiedHeroSepcifiedRageSkillIDWhetherBuy(std::uint16_t hero,
                                                        std::uint16_t rageSkillID) const;
    bool getSpecifiedHeroSepcifiedRageSkillIDWhetheEnhance(std::uint16_t hero,
                                                           std::uint16_t rageSkillID) const;

private:
    std::uint16_t firstHeroObtainedBy(HeroGotTheWayEnumInfo way) const;
    const SingelRageSkillInfo* findOwnedRageSkill(std::uint16_t hero,
                                                  std::uint16_t rageSkillID) const;

    RecordList<HeroCardInfo> heroes_;
    RecordList<HeroSkillInfo> skills_;
    RecordList<HeroSkinInfo> skins_;
    PagodaInitData* tower_ = nullptr;
};

} // namespace grumbleton
