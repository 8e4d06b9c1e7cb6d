#pragma once

#include "foundation/Engine.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class RPGTaskInfo;
class ZoomInOutButtonSprite;

/// The flag of one task on the map, with its number and its stars.
class RPGTaskSprite : public Sprite {
public:
    /// Null for a task that is not on the map. `click` is passed the sprite.
    static RPGTaskSprite* createWithTaskInfo(GameType gameType, int stageID, int taskID,
                                             NodeCallback click);
    RPGTaskSprite(GameType gameType, int stageID, int taskID, NodeCallback click);
    bool init() override;

    int getStageID() const { return stageID_; }
    int getTaskID() const { return taskID_; }
    ZoomInOutButtonSprite* getCurrentClickedFlagSprite() const;

    /// Remembers the task's stars, so that new ones can be celebrated, and reports the click.
    void taskClickedFunc();

private:
    void addFlag(const RPGTaskInfo& task);
    void runFlagMoveDownAnimation();
    void runFlagRotatoLRAnimation();
    void runOtherFlagAnimation();
    void runGetStarAnimation();
    void removeGetStarAnimation();

    GameType gameType_;
    int stageID_;
    int taskID_;
    NodeCallback click_;
    WeakRef<ZoomInOutButtonSprite> flag_;
    WeakRef<ParticleSystem> starParticles_;
};

} // namespace grumbleton
