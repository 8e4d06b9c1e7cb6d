#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "data/RPGStageInfo.h"

namespace grumbleton {

/// A task's stars from before it was played, so that the map can animate what changed.
class SavedTaskInfo {
    PROPERTY(int, StageID)
    PROPERTY(int, TaskID)
    PROPERTY(bool, IsFirstStarFinished)
    PROPERTY(bool, IsSecondStarFinished)
    PROPERTY(bool, IsThirdStarFinished)
    PROPERTY(bool, IsChangedByNextButton)

    int getStarCount() const;
    bool getIsFinished() const { return getStarCount() > 0; }
};

/// One story map with a player's progress on it. A copy is independent, so the server can work out
/// any account's progress on one. Stage and task ids count from 1.
class RPGSharedMemory {
public:
    /// Takes the stages from the root of a map file. Stages and tasks that stay keep their stars
    /// and their addresses.
    void read(const DataRow& file);

    std::deque<RPGStageInfo>& getStageList() { return stages_; }
    const std::deque<RPGStageInfo>& getStageList() const { return stages_; }

    /// Null for unknown ids.
    RPGStageInfo* getStageInfoByID(int stageID);
    const RPGStageInfo* getStageInfoByID(int stageID) const;
    RPGTaskInfo* getTaskInfoByID(int stageID, int taskID);
    const RPGTaskInfo* getTaskInfoByID(int stageID, int taskID) const;

    /// False, with the outputs unchanged, after the last task and in an unknown stage.
    bool getNextStageIDAndTaskID(int stageID, int taskID, int* nextStageID, int* nextTaskID) const;
    /// The first open stage that a closed one follows, else the last; 1 on an empty map.
    int getNewestStageID() const;
    /// The task before the stage's first closed one; 1 when all are open.
    int getNewestTaskIDInNewestStage(int stageID) const;
    /// The task's position over the whole map, from 1.
    std::uint16_t getGameRPGTaskIndexValue(int stageID, int taskID) const;
    /// 1 when no stage holds the task.
    int getTaskInfoStageID(const RPGTaskInfo* task) const;

    /// The number of stages that have been beaten.
    int getOpenedRPGStageCount() const;
    int getRPGGottenStarCount() const;
    /// The stars that count toward unlocks: a task's highest star stands for those before it too.
    std::uint16_t starsTowardUnlocks() const;
    int maxStarCount() const;

    /// One save digit per task, in map order.
    std::string getRPGStatusForSave() const;
    /// Tasks beyond the end of the text lose their stars.
    void updateRPGStatusFromString(std::string_view progress);
    /// Opens what the stars have earned and closes the rest. Call it after setting stars directly.
    void updateOpenedStatus();

    void saveTaskStatusWhenPlay(int stageID, int taskID, bool first, bool second, bool third);
    /// Null when nothing is saved.
    SavedTaskInfo* getSavedTaskStatus() { return savedTask_ ? &*savedTask_ : nullptr; }
    void deleteSavedTaskStatus() { savedTask_.reset(); }

private:
    int stageCount() const { return static_cast<int>(stages_.size()); }

    std::deque<RPGStageInfo> stages_;
    std::optional<SavedTaskInfo> savedTask_;
};

} // namespace grumbleton
