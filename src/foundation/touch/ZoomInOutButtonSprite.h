#pragma once

#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

/// A button that shrinks while it is pressed. Its touch area keeps the size of its picture in the
/// parent's space, whatever the button's own scale. One that cannot be touched lets touches by.
class ZoomInOutButtonSprite : public GraySprite {
public:
    CREATABLE(ZoomInOutButtonSprite);

    /// With `releaseInsideOnly` a release anywhere on the button clicks; without, one near where
    /// the touch began.
    ZoomInOutButtonSprite(std::string_view picture, int priority, bool releaseInsideOnly,
                          bool swallows);

    /// A tip button does not shrink, its touch area follows its scale, and it reports a click
    /// wherever the finger is lifted.
    void setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(bool isTip) { isTip_ = isTip; }

    /// Makes this a tip button that calls `show` on a press and `hide` when the press ends.
    void setHoldForTip(NodeCallback show, NodeCallback hide);

    void setScaleFactor(float pressFactor) { pressFactor_ = pressFactor; }
    /// The horizontal scale that the current press will return to.
    void setScaleFactorX(float scaleX) { restingScale_.x = scaleX; }

    Rect getRect() const override;
    bool containsTouchLocation(const Touch& touch) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    virtual void onResponseGameBtnSpriteClickedBeginEffect() {}
    virtual void onResponseGameBtnSpriteClickedEndEffect() {}

private:
    void restoreScale();

    Point restingScale_{1, 1};
    float pressFactor_ = 0.87F;
    bool isTip_ = false;
    bool releaseInsideOnly_;
    NodeCallback hideTip_;
};

/// Brightens a pressed picture by drawing it over itself again. Returns the overlay, a child.
Sprite* addPressHighlight(Sprite* pressed, SpriteFrame* frame);

} // namespace grumbleton
