#pragma once

#include <cstdint>

#include "base/ArrayList.h"

namespace grumbleton {

/// Where a hero stands in the academy.
enum class HeroPracticeStatusInfo { Idle = 0, Practising = 1, Finished = 2 };

/// How a hero is obtained. Values without a name mean an ordinary purchase.
enum class HeroGotTheWayEnumInfo {
    Purchase = 0,
    Withheld = 1, ///< Kept out of galleries, purchase groups and the computer's pool.
    VipLevel = 3,
    Sale = 6,
    Gift = 7,
    Asynchronous3V3Reward = 8,
    TowerReward = 9,
    SignIn = 10,
};

/// The frame drawn around a hero.
enum class GameHeroBottomFrameEnumValue { None = 0, Ordinary = 1, Special = 2 };

/// What a hero level unlocks.
enum GameHeroLevelUnlockEnumInfo : int {
    HERO_LEVEL_UNLOCK_NONE = 0,
    HERO_LEVEL_UNLOCK_MAX_HP = 1,
    HERO_LEVEL_UNLOCK_RAGE_VALUE = 2,
    HERO_LEVEL_UNLOCK_RAGE_SKILL = 3,
    HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE = 4,
    HERO_LEVEL_UNLOCK_PORTRAIT = 5,
    HERO_LEVEL_UNLOCK_BASE_ABILITY = 6,
    HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO = 7,
    HERO_LEVEL_UNLOCK_SKIN = 8,
};

/// A rage skill that the player owns.
struct SingelRageSkillInfo {
    std::uint16_t rageSkillID = 0;
    bool enhanced = false;

    bool operator==(const SingelRageSkillInfo&) const = default;
};

/// A rage skill that a seat may choose before a game.
struct PlayerPossibleSelectRageAbilityInfo {
    bool unlocked = false; ///< The hero's level reaches the skill's unlock level.
    std::uint16_t rageSkillID = 0;
    bool enhanced = false;
    bool bought = false; ///< Known only on the device; false in a received offer.

    bool operator==(const PlayerPossibleSelectRageAbilityInfo&) const = default;
};

/// The player's state of one hero.
struct HeroCardInfoStruct {
    std::uint8_t practiceLevel = 0;
    std::uint32_t practiceExperience = 0;
    std::uint32_t practiceMaxExperience = 0;
    HeroPracticeStatusInfo practiceStatus{};
    HeroGotTheWayEnumInfo gotTheWay{};
    /// Bit 0: the second frame. Bits 2-4: starting-rage unlocks taken. Bits 5-7: life unlock taken.
    std::uint8_t basePropertyInfo = 0;
    ArrayList<SingelRageSkillInfo> rageSkills;
    bool boughtStatus = false;
};

/// What the server says about a skin beyond its id. The account leaves it empty.
struct HeroSkinInfoStruct {
    std::uint16_t value = 0;
};

/// The skin that a hero wears.
struct SingelHeroSkinInfo {
    std::uint16_t heroID = 0;
    std::uint16_t skinID = 0;
};

/// One hero's experience before and after a gain.
struct GameSingleHeroGotExpInfo {
    std::uint16_t heroID = 0;
    std::uint8_t levelledUpFlag = 0;
    std::uint8_t levelBefore = 0;
    std::uint32_t experienceBefore = 0;
    std::uint32_t maxExperienceBefore = 0;
    std::uint8_t levelAfter = 0;
    std::uint32_t experienceAfter = 0;
    std::uint32_t maxExperienceAfter = 0;

    bool operator==(const GameSingleHeroGotExpInfo&) const = default;
};

} // namespace grumbleton
