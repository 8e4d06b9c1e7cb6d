#pragma once

#include <string>

#include "foundation/touch/TouchSprite.h"
#include "model/ProgressionRecords.h"

// The touchable pieces of the medal screens. They only report touches; their owner decides.

namespace grumbleton {

/// A medal that can be clicked, long-pressed and dragged. A drag does not move it: the owner hears
/// of each step and of the drop.
class MedalTouchSprite : public TouchSprite {
public:
    CREATABLE(MedalTouchSprite);
    MedalTouchSprite(std::string_view picture, int priority, bool swallow)
        : TouchSprite(picture, priority, swallow) {}
    static MedalTouchSprite* createWithSpriteFrameName(std::string_view name, int priority,
                                                       bool swallow);

    void registTouchEventListener(NodeCallback began, NodeCallback moved, NodeCallback dragEnded,
                                  NodeCallback longPress);
    void registClickEvent(NodeCallback click) { click_ = std::move(click); }
    /// Whether a drag is reported.
    void setIsCanMove(bool canMove) { canDrag_ = canMove; }
    bool getIsCanMove() const { return canDrag_; }

    Point getTouchLocation() const { return touchAt_; }
    Point getPreviousTouchLocation() const { return previousTouchAt_; }

    ServerSingleMedalInfo getMedalInfo() const { return medal_; }
    void setMedalInfo(ServerSingleMedalInfo medal) { medal_ = std::move(medal); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    void checkMedalLongPress();

    NodeCallback dragEnded_;
    ServerSingleMedalInfo medal_;
    Point touchAt_;
    Point previousTouchAt_;
    bool canDrag_ = true;
    bool isPressed_ = false;
    bool hasMoved_ = false;
};

/// An invisible slot of the display grid.
class ClickMedalButtonSprite : public TouchSprite {
public:
    CREATABLE(ClickMedalButtonSprite);
    explicit ClickMedalButtonSprite(std::string_view name, int priority)
        : TouchSprite(name, priority, false) {}

    int getMedalID() const { return slot_; }
    void setMedalID(int slot) { slot_ = slot; }
    bool getMedalAlreadyExsited() const { return isTaken_; }
    void setMedalAlreadyExsited(bool taken) { isTaken_ = taken; }
    float getMovedDistanceValue() const { return movedDistance_; }

    void onTouchEnded(const Touch& touch) override;

private:
    int slot_ = -1;
    bool isTaken_ = false;
    float movedDistance_ = 0;
};

/// The popup about one medal. It closes itself when touched, once it has opened.
class PlayerMedalClickShowDescriptionLayer : public TouchSprite {
public:
    static constexpr int kPriority = -278;

    CREATABLE(PlayerMedalClickShowDescriptionLayer);
    PlayerMedalClickShowDescriptionLayer(ServerSingleMedalInfo medal, Point origin,
                                         std::string ownerName);
    bool init() override;

    void setIsCanTouch(bool touchable) { isTouchable_ = touchable; }
    bool isTouchable() const { return isTouchable_; }
    void removeDiscriptionLayer(Node* popup);
    void onTouchEnded(const Touch& touch) override;

private:
    void addFrame(Node* content);
    void startBackEffect();

    ServerSingleMedalInfo medal_;
    Point origin_;
    std::string ownerName_;
    WeakRef<Node> content_;
    WeakRef<Sprite> ribbon_;
    WeakRef<Sprite> glow_;
    bool isTouchable_ = false;
};

} // namespace grumbleton
