#pragma once

#include <cstdint>
#include <string>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "model/Currency.h"
#include "model/HeroRecords.h"

namespace grumbleton {

class HeroTable;

/// The texts of a hero skill, an equipment skill, a buff or a rage skill.
class HeroSkillInfo {
    PROPERTY(std::string, HeroSkillType)
    PROPERTY(std::uint32_t, HeroSkillID)
    PROPERTY(std::string, HeroSkillName)
    PROPERTY(std::string, HeroRageSkillImageName)
    PROPERTY(std::uint32_t, HeroSkillUnlockLv)
    PROPERTY(int, NameIsVisible)
    PROPERTY(std::string, HeroSkillDescriptionList)

    void clearCurrentHeroSkillInfoDescribeList() { HeroSkillDescriptionList_.clear(); }
};

enum class HeroSkinGotWayEnumType { None = 0, Purchase = 1, Promotion = 2 };

/// One look of a hero or a boss, and whether the player owns it.
class HeroSkinInfo {
    PROPERTY(bool, HeroSkinBoughtStatus)
    PROPERTY(std::uint32_t, HeroSkinID)
    PROPERTY(std::uint32_t, HeroSkinCoinPrice) ///< In the skin's own currency.
    PROPERTY(std::string, HeroSkinName)
    PROPERTY(std::string, HeroSkinImageName)
    PROPERTY(std::string, HeroCardSkinTachieImageName) ///< The standing picture.
    PROPERTY(GameRewardType, HeroSkinGameCurrencyType)
    PROPERTY(std::uint16_t, HeroSkinBuyNeedHeroLevel)
    PROPERTY(std::string, HeroSkinNotBuyReasonInfo)
    PROPERTY(HeroSkinGotWayEnumType, GameHeroSkinGotWayEnumType, HeroSkinGotWayEnumType::Purchase)
    PROPERTY(bool, IsHeroSkinHasArmatrue)
};

/// A hero as the data files describe it, with the local player's state of that hero.
class HeroCardInfo {
public:
    /// The purchase requirement of a hero that is never listed or dealt.
    static constexpr std::uint16_t kUnobtainable = 999;
    /// The purchase requirement of the manual's last group: heroes that are earned.
    static constexpr std::uint16_t kEarnedOnly = 998;
    static constexpr std::uint32_t kFirstLevelExperience = 250;

    PROPERTY(bool, HeroBoughtStatus)
    PROPERTY(std::uint32_t, HeroCardID)
    PROPERTY(std::uint32_t, HeroMaxHp)
    PROPERTY(std::uint32_t, HeroCardCoinPrice)      ///< In diamonds.
    PROPERTY(std::uint32_t, HeroCardSoftMoneyPrice) ///< In gold.
    PROPERTY(std::uint32_t, HeroDefaultSkinID)      ///< The skin in use.
    PROPERTY(std::string, HeroCardName)
    PROPERTY(std::string, HeroShortName)
    PROPERTY(std::string, HeroCardImageName)
    PROPERTY(std::string, HeroCardBackgroundInfo)
    PROPERTY(std::string, HeroCardSkillImageName)
    PROPERTY(ArrayList<std::uint32_t>, HeroSkillIDList)
    PROPERTY(ArrayList<std::string>, CurrentHeroOtherInfo)
    PROPERTY(ArrayList<std::uint32_t>, HeroCardSkinInfoIDList)
    PROPERTY(std::uint16_t, HeroPurchaseCountRequireValue) ///< Heroes to own before this is sold.
    PROPERTY(std::uint16_t, HeroStatusAttackValue)         ///< The ratings run from 0 to 10.
    PROPERTY(std::uint16_t, HeroStatusDefenseValue)
    PROPERTY(std::uint16_t, HeroStatusDrawCardsValue)
    PROPERTY(std::uint16_t, HeroStatusDiffcultyValue)
    PROPERTY(std::uint32_t, MarkCurrentHeroWhetherFirstBoughtFlag)
    PROPERTY(std::uint8_t, CurrentHeroPracticeLevel, 1)
    PROPERTY(std::uint32_t, CurrentHeroPracticeExperience)
    PROPERTY(std::uint32_t, CurrentHeroPracticeMaxExperience, kFirstLevelExperience)
    PROPERTY(HeroPracticeStatusInfo, CurrentHeroWhetherPracticeStatusFlag)
    PROPERTY(std::uint32_t, HeroGotNeedConditionInfo) ///< The floor, credit or days that earn it.
    PROPERTY(HeroGotTheWayEnumInfo, CurrentHeroGotTheWayEnumInfo)
    PROPERTY(std::uint8_t, CurrentHeroBasePropertyInfo) ///< See HeroTalents.
    PROPERTY(ArrayList<SingelRageSkillInfo>, CurrentHeroRageSkillArrayList)

    void setHeroSetSkinID(std::uint32_t id) { setHeroDefaultSkinID(id); }
    void clearHeroCardBackgroundInfo() { HeroCardBackgroundInfo_.clear(); }

    /// Whether the hero is shown in galleries and may be dealt to a computer seat.
    bool isObtainable() const;

    /// Takes over the player's state of this hero, as the account reply gives it.
    void applyPlayerState(const HeroCardInfoStruct& state);

    /// The standing picture of the skin in use; empty when that skin has no record.
    std::string getHeroCardTachieImageName() const;

    /// The records of the hero's skills or skins, in order. Ids without a record are left out.
    ArrayList<HeroSkillInfo*> getCurrentHeroSkillInfo() const;
    ArrayList<HeroSkinInfo*> getCurrentHeroSkinInfo() const;

    /// Names the table that holds the hero's skills and skins. Without one there are none.
    void setTable(HeroTable* table) { table_ = table; }

private:
    HeroTable* table_ = nullptr;
};

/// The talents bought for a hero, which travel packed into its base property byte.
struct HeroTalents {
    bool specialFrame = false;
    bool portrait = false;
    int rageSteps = 0; ///< 0 to 7.
    int hpSteps = 0;   ///< 0 to 7.

    static constexpr HeroTalents unpack(std::uint8_t bits) {
        return {(bits & 1) != 0, (bits & 2) != 0, bits >> 2 & 7, bits >> 5};
    }

    constexpr std::uint8_t pack() const {
        return static_cast<std::uint8_t>((specialFrame ? 1 : 0) | (portrait ? 2 : 0) |
                                         (rageSteps & 7) << 2 | (hpSteps & 7) << 5);
    }
};

} // namespace grumbleton
