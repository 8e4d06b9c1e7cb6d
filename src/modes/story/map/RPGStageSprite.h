#pragma once

#include <vector>

#include "foundation/touch/TouchSprite.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class RPGStageImageEffect;
class RPGStageInfo;
class RPGStageParticleSystemEffect;
class RPGTaskSprite;

/// The island of one stage. It is dark and bare until its tasks are shown.
class RPGStageSprite : public GraySprite {
public:
    /// Null for a stage that is not on the map. `taskClick` is passed an RPGTaskSprite.
    static RPGStageSprite* createWithStageID(GameType gameType, int stageID, NodeCallback taskClick,
                                             NodeCallback stageClick);
    RPGStageSprite(GameType gameType, int stageID, NodeCallback taskClick, NodeCallback stageClick);
    bool init() override;

    /// Lights the island and adds, once, a lock for every task and a flag for every open one.
    void showTaskSprites();

    /// The flags, in the order of their tasks.
    const std::vector<WeakRef<RPGTaskSprite>>& getTaskSpriteList() const { return flags_; }
    /// The nodes that may have an action running.
    const std::vector<WeakRef<Node>>& getCurrentAllRunningActionSprite() const { return moving_; }

private:
    const RPGStageInfo* stage() const;
    void addEffect(const RPGStageParticleSystemEffect& effect, int z);
    void addEffect(const RPGStageImageEffect& effect, int z);
    void fadeInAt(Node* node, Point position);
    void loopStageParticleEffect(Node* particles);
    void onStageClicked();

    GameType gameType_;
    int stageID_;
    NodeCallback taskClick_;
    NodeCallback stageClick_;
    bool showsTasks_ = false;
    WeakRef<Sprite> background_;
    std::vector<WeakRef<RPGTaskSprite>> flags_;
    std::vector<WeakRef<Node>> moving_;
};

} // namespace grumbleton
