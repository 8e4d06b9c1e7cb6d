#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "base/ArrayList.h"
#include "data/DataRow.h"
#include "model/Currency.h"
#include "model/GameEnums.h"
#include "model/HeroRecords.h"

namespace grumbleton {

class CardTable;
class DataSource;
class HeroTable;
class ModeTable;
enum class GeneralCardEnhanceStatusNeum;

/// One thing that a hero level unlocks.
struct GameSingleHeroSingleLevelUnlockInfo {
    std::uint16_t heroId = 0;
    std::uint16_t level = 0;
    GameRewardType priceType{};
    std::uint32_t priceValue = 0;  ///< For a skin, its id.
    std::uint32_t unlockValue = 0; ///< An amount, or the id of a rage skill, portrait or card kind.
    GameHeroLevelUnlockEnumInfo unlockKind{};

    bool operator==(const GameSingleHeroSingleLevelUnlockInfo&) const = default;
};

/// What hero levels unlock, and the rules that follow from it. A tower boss has no unlocks.
class HeroLevelTable {
public:
    using Unlock = GameSingleHeroSingleLevelUnlockInfo;
    using RageSkillOptions = ArrayList<PlayerPossibleSelectRageAbilityInfo>;

    /// Borrows all three.
    HeroLevelTable(const HeroTable& heroes, const CardTable& cards, const ModeTable& modes)
        : heroes_(heroes), cards_(cards), modes_(modes) {}

    void readGameHeroLevelUnlockInfoByPlist(const DataSource& source);
    void readGameHeroGrooveUnlockInfoByPlist(const DataSource& source);

    /// The hero's rows, in file order.
    std::span<const Unlock> unlocksOf(std::uint16_t hero) const;
    ArrayList<Unlock> getSpecifiedHeroSpecifiedUnlockEnumValueInfoDetailInfo(
        std::uint16_t hero, GameHeroLevelUnlockEnumInfo kind) const;
    ArrayList<Unlock> getGameSingleHeroGeneralCardUnlockInfo(std::uint16_t hero) const;
    ArrayList<Unlock> getGameSingleHeroSpecifiedLevelUnlockInfo(std::uint16_t hero,
                                                                std::uint8_t level) const;

    /// What the levels above `fromLevel` up to `toLevel` bring, with the skins that come on sale.
    ArrayList<Unlock> getSpecifiedHeroSingleLevelUnlockInfo(std::uint16_t hero,
                                                            std::uint8_t fromLevel,
                                                            std::uint8_t toLevel) const;

    /// 0 when the hero has no such row.
    std::uint16_t getRageSkillUnlockLevelByRageSkillID(std::uint16_t rageSkillID,
                                                       std::uint16_t hero) const;
    std::uint16_t getGeneralCardUnlockLevelByGeneralCardIDAndHeroID(std::uint16_t kind,
                                                                    std::uint16_t hero) const;

    GeneralCardEnhanceStatusNeum getGeneralCardEnhanceStatusNeumByGeneralCardIDAndHeroID(
        std::uint16_t kind, std::uint16_t hero, std::uint8_t level) const;

    // A person's hero has what was bought for it. These three serve any account.
    std::uint8_t maxHpWithTalents(std::uint16_t hero, std::uint8_t baseProperty) const;
    std::uint8_t startRageWithTalents(std::uint16_t hero, std::uint8_t baseProperty) const;
    RageSkillOptions rageSkillOptions(std::uint16_t hero, std::uint8_t level,
                                      const ArrayList<SingelRageSkillInfo>& owned) const;

    // The same for the local player, from the hero records.
    std::uint8_t getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(std::uint16_t hero) const;
    std::uint8_t getSpecifiedHeroAlreadyUnlockMaxRageInitValue(std::uint16_t hero) const;
    RageSkillOptions getSpecifiedHeroAllPossibleSelectRageAbilityInfo(std::uint16_t hero,
                                                                      std::uint8_t level) const;

    // A computer's hero has whatever its level unlocks.
    std::uint8_t getSpecifiedAIHeroAlreadyUnlockMaxLimitBloodValue(std::uint16_t hero,
                                                                   std::uint8_t level) const;
    std::uint8_t getSpecifiedAIHeroAlreadyUnlockMaxRageInitValue(std::uint16_t hero,
                                                                 std::uint8_t level) const;
    RageSkillOptions getSpecifiedGameAIHeroAllPossibleSelectRageAbilityInfo(
        std::uint16_t hero, std::uint8_t level) const;

    /// The level that the local player's hero would reach; 0 for an unknown hero.
    std::uint8_t getHeroCanLevelUpNumberBySpecifiedHeroIDAndGotExpValue(
        std::uint16_t hero, std::uint32_t gainedExperience) const;

    const DataRow& getGameHeroGrooveUnlockInfoDictionary() const { return slotUnlocks_; }
    /// The owned heroes that open each further slot of the hero choice, or of the tower team.
    ArrayList<int> heroSlotRequirements(int seatCount, GameRole role) const;
    ArrayList<int> towerSlotRequirements() const;

private:
    /// Null when the hero has no such row.
    const Unlock* findUnlock(std::uint16_t hero, GameHeroLevelUnlockEnumInfo kind,
                             std::uint32_t value) const;
    /// One entry per rage skill, with only its id and whether the level unlocks it.
    RageSkillOptions listRageSkills(std::uint16_t hero, std::uint8_t level) const;
    RageSkillOptions bossRageSkills(std::uint16_t boss) const;
    std::uint32_t baseHp(std::uint16_t hero) const;
    std::uint8_t localTalents(std::uint16_t hero) const;

    const HeroTable& heroes_;
    const CardTable& cards_;
    const ModeTable& modes_;
    std::map<std::uint16_t, std::vector<Unlock>> unlocksByHero_;
    DataRow slotUnlocks_;
};

} // namespace grumbleton
