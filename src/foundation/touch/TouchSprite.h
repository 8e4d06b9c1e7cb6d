#pragma once

#include <string_view>

#include "foundation/Engine.h"

namespace grumbleton {

/// A picture that turns touches into callbacks, each of which is passed the sprite. What a click
/// does is always up to the owner. Being hidden does not keep it from taking touches.
class TouchSprite : public Sprite {
public:
    /// A release this far from where the touch began, or farther, is no click.
    static constexpr float kClickDistance = 25;
    static constexpr float kLongPressSeconds = 1;

    CREATABLE(TouchSprite);
    static TouchSprite* createWithSpriteFrame(SpriteFrame* frame, int priority, bool swallows);

    /// Priority 0 stands for minus the z order with which the sprite enters the scene.
    TouchSprite(int priority, bool swallows);
    TouchSprite(std::string_view picture, int priority, bool swallows);

    void registTouchEventListener(NodeCallback began, NodeCallback moved, NodeCallback click,
                                  NodeCallback longPress);
    /// Fires on every move whose point lies outside the sprite.
    void registMoveOutEvent(NodeCallback callback) { movedOut_ = std::move(callback); }
    void setOnBegan(NodeCallback callback) { began_ = std::move(callback); }
    void setOnClick(NodeCallback callback) { click_ = std::move(callback); }

    /// Holds until the sprite next enters the scene.
    void setHandlerPriority(int priority) { setTouchPriority(priority); }

    /// A sprite that cannot be touched still claims the touches that begin on it.
    bool getIsCanTouch() const { return canTouch_; }
    void setIsCanTouch(bool canTouch) { canTouch_ = canTouch; }
    /// Makes the sprite follow the finger.
    void setIsCanMove(bool canMove) { canMove_ = canMove; }
    void setIsEventLongPress(bool enabled) { longPressEnabled_ = enabled; }
    /// When off, any release counts as a click, wherever it is.
    void setClickNearStartOnly(bool only) { clickNearStartOnly_ = only; }
    void setTouchRectScale(float scale) { touchRectScale_ = scale; }

    /// Whether the sprite has ever been dragged.
    bool getIsInMove() const { return inMove_; }
    /// Where the current touch began and where the last one ended, in world space.
    Point getStartPoint() const { return startPoint_; }
    void setStartPoint(Point point) { startPoint_ = point; }
    Point getCurrentClickedPointCoordinate() const { return endPoint_; }

    /// The touch area, in the sprite's space measured from its anchor.
    virtual Rect getRect() const;
    virtual bool containsTouchLocation(const Touch& touch) const;

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// Ends the touch like a release.
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Whether the game takes clicks at all, and this touch lies on the sprite.
    bool isHitBy(const Touch& touch) const;
    bool isNearStart(const Touch& touch) const;
    /// The content about the anchor, scaled.
    Rect contentRect(float scaleX, float scaleY) const;
    void checkLongPress();
    void cancelLongPress();

    NodeCallback began_;
    NodeCallback moved_;
    NodeCallback click_;
    NodeCallback longPress_;
    NodeCallback movedOut_;
    Point startPoint_;
    Point endPoint_;
    bool canMove_ = false;
    bool canTouch_ = true;
    bool longPressEnabled_ = false;
    bool clickNearStartOnly_ = true;
    bool pressed_ = true;
    bool inMove_ = false;
    int priority_;
    bool swallows_;
    float touchRectScale_ = 1;
};

/// A touch sprite that can be drawn in grey, which ignores its colour and opacity.
class GraySprite : public TouchSprite {
public:
    CREATABLE(GraySprite);
    static GraySprite* createWithSpriteFrame(SpriteFrame* frame, int priority, bool swallows);
    using TouchSprite::TouchSprite;

    bool getIsShowGray() const { return getShader() != Shader::Normal; }
    virtual void setIsShowGray(bool gray);
};

} // namespace grumbleton
