/*
 * Loads achievement steps, and the achievements that group them, from two plists, and finds the
 * achievement or level that belongs to a step. An achievement holds only step ids and a pointer to
 * the table's step map, and looks the records up on request. The two files can therefore be read
 * in either order, but both are needed before the steps are listed.
 */
#include "data/AchievementTable.h"

#include "data/DataSource.h"

namespace grumbleton {

ArrayList<SmallAchievement*> AchievementInfo::getSmallAchiList() const {
    ArrayList<SmallAchievement*> steps;
    for (const std::uint32_t id : StepIDs_) {
        // A missing record stays in the list as null, so positions here match those in the id
        // list.
        steps.add(findRecord(*steps_, id));
    }
    return steps;
}

void AchievementTable::readSubAchievementInfoByPlist(const DataSource& source) {
    using enum RewardStruct::Kind;
    for (const DataRow& row : source.rows("SubAchievementInfo.plist")) {
        const int id = row.integer("SubAchievementID");
        const auto [place, isNew] = steps_.try_emplace(static_cast<std::uint32_t>(id));
        SmallAchievement& step = place->second;
        step.setAch_Name(row.readStringForPlistKey("SubAchievementNameInfo"));
        step.setAch_description(row.readStringForPlistKey("SubAchievementDescribeInfo"));
        // A known id, from an earlier read or an earlier row of this file, gets only new texts.
        // Going on would reset its rewards, progress and gained state.
        if (!isNew) {
            continue;
        }
        step.setAchievement_ID(id);
        step.setRewardList(readRewards(row, {{"RewardExperienceNumber", Experience},
                                             {"RewardMasterPointNumber", MasterPoints},
                                             {"RewardGoldNumber", Gold},
                                             {"RewardDiamondNumber", Diamonds},
                                             {"RewardPortraitID", Portrait}}));
        step.setAch_current_process(row.integer("SubAchievementCurrentProcess"));
        step.setAch_Max_process(row.integer("SubAchievementMaxProcess"));
        // Both counts compare as unsigned: 3 of 5 is not gained, 0 of 0 is gained at once, and a
        // maximum of -1 counts as 4294967295.
        step.setAch_IsGained(static_cast<std::uint32_t>(step.getAch_current_process()) >=
                             static_cast<std::uint32_t>(step.getAch_Max_process()));
        step.setLocalSubAchievementMark(row.flag("LocalSubAchievementMark"));
    }
}

void AchievementTable::readLargeAchievementInfoByPlist(const DataSource& source) {
    for (const DataRow& row : source.rows("LargeAchievementInfo.plist")) {
        const int id = row.integer("LargeAchievementID");
        // The achievement keeps the address of this table's step map, so a copied table would
        // still point into the first one.
        const auto [place, isNew] =
            achievements_.try_emplace(static_cast<std::uint32_t>(id), steps_);
        AchievementInfo& achievement = place->second;
        achievement.setBigAchieveInfoName(row.readStringForPlistKey("LargeAchievementName"));
        if (!isNew) {
            continue;
        }
        achievement.setBigAchieveInfoID(id);
        achievement.setAchievementType(row.integer<AchievementType>("LargeAchievementType"));
        achievement.setCounter(parseProgressCounter(row.plainText("ProgressCounter")));
        achievement.setStepIDs(row.integers<std::uint32_t>("SubAchievementID"));
    }
}

std::uint32_t AchievementTable::getSpecifiedAchievementIDbySubAchievementID(
    std::uint16_t stepID) const {
    // The map runs in ascending id, so a step shared by several achievements gives the lowest id.
    for (const auto& [id, achievement] : achievements_) {
        if (achievement.getStepIDs().contains(stepID)) {
            return id;
        }
    }
    return 0;
}

int AchievementTable::getSpecifiedSubAchievementIndexValue(std::uint16_t stepID) const {
    int level = 1;
    for (const auto& [id, achievement] : achievements_) {
        if (const int position = achievement.getStepIDs().indexOf(stepID); position >= 0) {
            // Position 0 gives 2, which leaves 1 for a step that no achievement holds. The loop
            // runs on, so of several holders the highest id decides.
            level = position + 2;
        }
    }
    return level;
}

} // namespace grumbleton
