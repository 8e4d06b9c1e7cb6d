/*
 * Turns the story's stage rules into star flags on a task and into the name of the task's plist
 * file.
 */
#include "data/StoryRules.h"

#include <fmt/core.h>

#include "data/LayoutTable.h"
#include "data/StoryTable.h"

namespace grumbleton {

void awardStars(RPGTaskInfo& task, GameType type, int stage, int difficulty) {
    // Stage 2 of the normal story sets every star, while stage 5 at difficulty 2 sets two and
    // leaves the third as it was.
    const int stars = hasDifficulties(type, stage) ? difficulty : RPGTaskInfo::kMaxStars;
    task.setIsFristStarFinished(task.getIsFristStarFinished() || stars >= 1);
    task.setIsSecondStarFinished(task.getIsSecondStarFinished() || stars >= 2);
    task.setIsThirdStarFinished(task.getIsThirdStarFinished() || stars >= 3);
}

std::string storyTaskFile(const LayoutTable& layouts, GameType type, int stage, int task,
                          int difficulty) {
    // Normal stage 4, task 2, difficulty 3 gives task_4_2_3.plist.
    const std::string prefix =
        type == GameType::FestivalStory
            ? layouts.getGameNodeInfoById(StoryTable::kFestivalFilesRow).labelText(0)
            : "task";
    return fmt::format("{}_{}_{}_{}.plist", prefix, stage, task, difficulty);
}

} // namespace grumbleton
