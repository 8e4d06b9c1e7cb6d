#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "data/Lookup.h"
#include "data/ProgressCounter.h"
#include "data/RewardStruct.h"

namespace grumbleton {

class DataSource;

/// One step of an achievement, with the player's progress.
class SmallAchievement {
public:
    PROPERTY(int, Achievement_ID)
    PROPERTY(std::string, Ach_Name)
    PROPERTY(bool, Ach_IsGained)
    PROPERTY(bool, Ach_IsRewarded)
    PROPERTY(std::string, Ach_description)
    PROPERTY(int, Ach_Max_process)
    PROPERTY(int, Ach_current_process)
    PROPERTY(ArrayList<RewardStruct>, RewardList)
    PROPERTY(bool, LocalSubAchievementMark)

    /// Appends a reward.
    void setRewardList(RewardStruct reward) { RewardList_.add(reward); }
};

/// The tab that lists an achievement; any other value is listed under both.
enum class AchievementType { Online = 1, Offline = 2 };

/// A group of steps.
class AchievementInfo {
public:
    using Steps = std::map<std::uint32_t, SmallAchievement>;

    explicit AchievementInfo(Steps& steps) : steps_(&steps) {}

    PROPERTY(int, BigAchieveInfoID)
    PROPERTY(AchievementType, AchievementType)
    PROPERTY(std::string, BigAchieveInfoName)
    PROPERTY(ProgressCounter, Counter)
    PROPERTY(ArrayList<std::uint32_t>, StepIDs)

    /// Appends a step.
    void setSmallAchiList(std::uint32_t stepID) { StepIDs_.add(stepID); }
    /// The steps in order, with null for an id that has no record.
    ArrayList<SmallAchievement*> getSmallAchiList() const;

private:
    Steps* steps_;
};

/// Achievements and their steps. Reading again replaces the texts and keeps the player's progress.
class AchievementTable {
public:
    AchievementTable() = default;
    AchievementTable(const AchievementTable&) = delete;
    AchievementTable& operator=(const AchievementTable&) = delete;

    void readSubAchievementInfoByPlist(const DataSource& source);
    void readLargeAchievementInfoByPlist(const DataSource& source);

    // Null for an unknown id.
    SmallAchievement* getSingleSubAchievementInfo(std::uint32_t id) {
        return findRecord(steps_, id);
    }
    const SmallAchievement* getSingleSubAchievementInfo(std::uint32_t id) const {
        return findRecord(steps_, id);
    }
    const AchievementInfo* getSingleAchievementInfo(std::uint32_t id) const {
        return findRecord(achievements_, id);
    }

    std::map<std::uint32_t, AchievementInfo*> getAllLargeAchievementInfo() {
        return addressesOf(achievements_);
    }
    const std::map<std::uint32_t, AchievementInfo>& all() const { return achievements_; }

    /// The achievement that holds a step, or 0.
    std::uint32_t getSpecifiedAchievementIDbySubAchievementID(std::uint16_t stepID) const;
    /// 2 for an achievement's first step, 3 for its second, and so on; 1 for an unknown step.
    int getSpecifiedSubAchievementIndexValue(std::uint16_t stepID) const;

private:
    AchievementInfo::Steps steps_;
    std::map<std::uint32_t, AchievementInfo> achievements_;
};

} // namespace grumbleton
