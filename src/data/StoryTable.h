#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "data/RPGSharedMemory.h"
#include "model/Currency.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class CardTable;
class DataSource;
class HeroTable;
class LayoutTable;
class ModeTable;

/// What story stars open.
enum class RPGUnlockGameModeEnum {
    None = 0,
    PracticeFivePlayers = 1,
    PracticeOneVersusOne = 2,
    Tower = 3, ///< Its lock flag is PVP5PeopLeModeClockLevelFlag.
    OneVersusOne = 4,
    DailyTasks = 5,
    SpecialCards = 6,
    Hero = 7,      ///< The hero named by the row's first reward value.
    RageSkill = 8, ///< The rage skill named by the row's first reward value.
    Manual = 9,
    Asynchronous3V3 = 10,
    Academy = 11,
    MultiPlayer = 12,
    Story = 13,
};

/// One star milestone.
class RPGUnlockRewardInfo {
    PROPERTY(std::uint16_t, RPGStarNumber)
    PROPERTY(bool, RewardUnlockOrFlag)         ///< True gives a reward, false opens modes.
    PROPERTY(bool, RewardOrUnlockCompleteFlag) ///< The player's stars have reached it.
    PROPERTY(ArrayList<RPGUnlockGameModeEnum>, UnLockModeEnumValueArrayList)
    PROPERTY(GameRewardType, RPGRewardType)
    PROPERTY(ArrayList<std::uint16_t>, RPGRewardValue) ///< Amounts or ids.
    PROPERTY(std::uint16_t, RPGRewardID)
    PROPERTY(std::string, RPGRewardImage)
    PROPERTY(float, RPGRewardImageScale, 1.0f)
    PROPERTY(std::string, RPGRewardText)

    bool opens(RPGUnlockGameModeEnum mode) const;
    bool gives(GameRewardType type) const;
    /// 0 when the row has no reward value.
    std::uint16_t firstRewardValue() const;
};

/// The two story maps with the local player's progress, and what their stars unlock. Unless it says
/// otherwise, an operation takes any game type but FestivalStory to mean the normal story.
class StoryTable {
public:
    using Milestones = std::map<std::uint16_t, RPGUnlockRewardInfo>;

    /// The layout row whose extra texts name the festival's task prefix, map and milestone file.
    static constexpr std::string_view kFestivalFilesRow = "wxrpkvyycr";

    /// Borrows all four.
    StoryTable(HeroTable& heroes, CardTable& cards, ModeTable& modes, const LayoutTable& layouts)
        : heroes_(heroes), cards_(cards), modes_(modes), layouts_(layouts) {}

    void readRPGUnlockRewardInfoByPlist(const DataSource& source);
    /// Builds the maps, at first with the local progress texts and later with the stars they have.
    void RPGStageInfoVectorInit(const DataSource& source);

    PROPERTY(std::string, LocalRPGProgressInfo)
    PROPERTY(std::string, LocalFestivalRPGProgressInfo)

    /// Never null; a map has no stages until it is built.
    RPGSharedMemory* getRPGSharedMemory(GameType type) { return &story(type).map; }
    const RPGSharedMemory* getRPGSharedMemory(GameType type) const { return &story(type).map; }

    /// Load and give the progress text. Types other than the two stories have none.
    void updateRPGProcessInfo(std::string_view progress, GameType type);
    std::string getRPGProcessInfo(GameType type) const;

    /// The stars that the player has won.
    std::uint16_t starCount(GameType type) const { return story(type).map.starsTowardUnlocks(); }
    /// The stars that the normal story offers.
    std::uint16_t getGameRPGAllTaskStarTotalNumber() const;

    /// By star number.
    const Milestones& milestones(GameType type) const { return story(type).milestones; }
    std::map<std::uint16_t, RPGUnlockRewardInfo*> getAllRPGUnlockRewardInfo(GameType type);
    /// The milestones not yet marked complete that the player's stars and `extraStars` reach.
    ArrayList<RPGUnlockRewardInfo*> getRewardOrUnlockNodeInfoByCurrentPlayerGotStarNumber(
        GameType type, std::uint32_t extraStars);

    /// Marks each milestone of both stories complete or not, by the player's stars.
    void markReachedMilestones();
    /// Opens what the normal story's stars have reached and marks those milestones. Gives no
    /// rewards.
    void updateRPGUnlockRewardCompleteStatusByLatestRPGProgressInfo();
    /// Sets every mode lock flag from the player's stars and heroes.
    void checkCurrentGameModeBtnSpriteUnLockStatus();

    // The stars of the last milestone of the normal story that brings the thing; 0 when none does.
    std::uint16_t getSpecifiedGameModeNeedRPGStarNumber(RPGUnlockGameModeEnum mode) const;
    std::uint16_t getHeroUnlockNeedStarNumberByHeroID(std::uint16_t hero) const;
    std::uint16_t getCardEnhanceNeedStarNumberByGeneralCardID(std::uint16_t kind) const;
    std::uint16_t getRageSkillUnlockNeedStarNumberByRageSkillID(std::uint16_t rageSkillID) const;

private:
    struct Story {
        RPGSharedMemory map;
        Milestones milestones;
    };

    Story& story(GameType type) { return type == GameType::FestivalStory ? festival_ : normal_; }
    const Story& story(GameType type) const {
        return type == GameType::FestivalStory ? festival_ : normal_;
    }
    /// Empty when the layout tables name no festival.
    std::string festivalFile(std::size_t label) const;
    std::uint16_t starsOfLast(const std::function<bool(const RPGUnlockRewardInfo&)>& matches) const;
    void open(RPGUnlockGameModeEnum mode, std::uint16_t id);

    HeroTable& heroes_;
    CardTable& cards_;
    ModeTable& modes_;
    const LayoutTable& layouts_;
    Story normal_;
    Story festival_;
    bool mapsAreBuilt_ = false;
};

} // namespace grumbleton
