/*
 * Holds a story map as stages of tasks and works out from the tasks' stars which stages and tasks
 * are open, where the player stands and what the save text says. The map has to be read before a
 * save is applied, because the save carries no ids: its digits are dealt out to the tasks in map
 * order. Both steps end in updateOpenedStatus, since the open flags are not saved but follow from
 * the stars.
 */
#include "data/RPGSharedMemory.h"

#include <algorithm>

#include "data/DataRow.h"

namespace grumbleton {

int SavedTaskInfo::getStarCount() const {
    return int{getIsFirstStarFinished()} + int{getIsSecondStarFinished()} +
           int{getIsThirdStarFinished()};
}

void RPGSharedMemory::read(const DataRow& file) {
    // Each key of the root counts as a stage, but rows are fetched by name from stage_1 up, so the
    // numbering must have no gaps.
    stages_.resize(file.keys().size());
    int stageID = 0;
    for (RPGStageInfo& stage : stages_) {
        stage.setStageID(++stageID);
        stage.read(file.row("stage_" + std::to_string(stageID)));
    }
    updateOpenedStatus();
}

RPGStageInfo* RPGSharedMemory::getStageInfoByID(int stageID) {
    return stageID >= 1 && stageID <= stageCount() ? &stages_[stageID - 1] : nullptr;
}

const RPGStageInfo* RPGSharedMemory::getStageInfoByID(int stageID) const {
    return stageID >= 1 && stageID <= stageCount() ? &stages_[stageID - 1] : nullptr;
}

RPGTaskInfo* RPGSharedMemory::getTaskInfoByID(int stageID, int taskID) {
    RPGStageInfo* stage = getStageInfoByID(stageID);
    return stage ? stage->getTaskInfoByID(taskID) : nullptr;
}

const RPGTaskInfo* RPGSharedMemory::getTaskInfoByID(int stageID, int taskID) const {
    const RPGStageInfo* stage = getStageInfoByID(stageID);
    return stage ? stage->getTaskInfoByID(taskID) : nullptr;
}

bool RPGSharedMemory::getNextStageIDAndTaskID(int stageID, int taskID, int* nextStageID,
                                              int* nextTaskID) const {
    const RPGStageInfo* stage = getStageInfoByID(stageID);
    if (!stage) {
        return false;
    }
    // A task id past the end counts as the last task. In a stage of 5 tasks, task 3 leads to task
    // 4, and task 5 leads to task 1 of the next stage.
    const bool endsStage = taskID >= stage->getTaskCount();
    if (endsStage && stageID == stageCount()) {
        return false;
    }
    *nextStageID = endsStage ? stageID + 1 : stageID;
    *nextTaskID = endsStage ? 1 : taskID + 1;
    return true;
}

int RPGSharedMemory::getNewestStageID() const {
    // Stopping one short of the last stage keeps the lookup of stageID + 1 from being null.
    for (int stageID = 1; stageID < stageCount(); ++stageID) {
        if (getStageInfoByID(stageID)->getIsOpen() && !getStageInfoByID(stageID + 1)->getIsOpen()) {
            return stageID;
        }
    }
    return std::max(stageCount(), 1);
}

int RPGSharedMemory::getNewestTaskIDInNewestStage(int stageID) const {
    // The loop ends at the null that follows the last task. If tasks 1 to 3 are open and 4 is
    // closed, the result is 3; if task 1 is closed, it is 0.
    for (int taskID = 1; const RPGTaskInfo* task = getTaskInfoByID(stageID, taskID); ++taskID) {
        if (!task->getIsOpened()) {
            return taskID - 1;
        }
    }
    return 1;
}

std::uint16_t RPGSharedMemory::getGameRPGTaskIndexValue(int stageID, int taskID) const {
    // With stages of 5 and 6 tasks, task 2 of stage 3 gets 2 + 5 + 6 = 13.
    int index = taskID;
    for (const RPGStageInfo& stage : stages_) {
        if (stage.getStageID() < stageID) {
            index += stage.getTaskCount();
        }
    }
    return static_cast<std::uint16_t>(index);
}

int RPGSharedMemory::getTaskInfoStageID(const RPGTaskInfo* task) const {
    for (const RPGStageInfo& stage : stages_) {
        // Addresses are compared because task ids start again at 1 in each stage.
        if (task && stage.getTaskInfoByID(task->getTaskId()) == task) {
            return stage.getStageID();
        }
    }
    return 1;
}

int RPGSharedMemory::getOpenedRPGStageCount() const {
    return static_cast<int>(std::ranges::count_if(stages_, &RPGStageInfo::getIsOpened));
}

int RPGSharedMemory::getRPGGottenStarCount() const {
    int stars = 0;
    for (const RPGStageInfo& stage : stages_) {
        stars += stage.getStageGottenStar();
    }
    return stars;
}

std::uint16_t RPGSharedMemory::starsTowardUnlocks() const {
    int stars = 0;
    for (const RPGStageInfo& stage : stages_) {
        for (const RPGTaskInfo& task : stage.getTasklist()) {
            // A task with only its second star adds 2 here, but 1 in getRPGGottenStarCount.
            stars += std::max({3 * int{task.getIsThirdStarFinished()},
                               2 * int{task.getIsSecondStarFinished()},
                               int{task.getIsFristStarFinished()}});
        }
    }
    return static_cast<std::uint16_t>(stars);
}

int RPGSharedMemory::maxStarCount() const {
    int stars = 0;
    for (const RPGStageInfo& stage : stages_) {
        stars += stage.getStageMaxStar();
    }
    return stars;
}

std::string RPGSharedMemory::getRPGStatusForSave() const {
    std::string progress;
    for (const RPGStageInfo& stage : stages_) {
        for (const RPGTaskInfo& task : stage.getTasklist()) {
            progress += task.getSaveFlag();
        }
    }
    return progress;
}

void RPGSharedMemory::updateRPGStatusFromString(std::string_view progress) {
    for (RPGStageInfo& stage : stages_) {
        for (RPGTaskInfo& task : stage.getTasklist()) {
            // On an empty view substr gives an empty flag instead of throwing, so a short save is
            // no error: "73" over three tasks gives 3, 2 and 0 stars.
            const std::string_view saveFlag = progress.substr(0, 1);
            task.updateTaskStatus(saveFlag);
            progress.remove_prefix(saveFlag.size());
        }
    }
    updateOpenedStatus();
}

void RPGSharedMemory::updateOpenedStatus() {
    bool previousStageWon = true;
    // This one carries over from stage to stage, so a stage's first task depends on the last task
    // of the stage before.
    bool previousTaskWon = true;
    for (RPGStageInfo& stage : stages_) {
        stage.setIsOpen(previousStageWon);
        // Reset only after its use above, so that the inner loop can gather whether all tasks of
        // this stage have a star. With 3, 0 and 1 stars, task 2 is open, task 3 is closed and so
        // is the next stage.
        previousStageWon = true;
        for (RPGTaskInfo& task : stage.getTasklist()) {
            task.setIsOpened(previousTaskWon);
            previousTaskWon = task.getStarCount() > 0;
            previousStageWon = previousStageWon && previousTaskWon;
        }
    }
}

void RPGSharedMemory::saveTaskStatusWhenPlay(int stageID, int taskID, bool first, bool second,
                                             bool third) {
    // Replaces an earlier snapshot whole, so IsChangedByNextButton goes back to its default too.
    SavedTaskInfo& saved = savedTask_.emplace();
    saved.setStageID(stageID);
    saved.setTaskID(taskID);
    saved.setIsFirstStarFinished(first);
    saved.setIsSecondStarFinished(second);
    saved.setIsThirdStarFinished(third);
}

} // namespace grumbleton
