#pragma once

#include <string>

#include "foundation/Engine.h"

namespace grumbleton {

class DataRow;

/// What the positions of a guide step are measured from.
enum class PlayerGuideAlignment { Left = 1, Center = 2, Right = 3 };

/// The overlay of a forced tutorial step. It dims all but the control to be pressed, points a
/// finger at it, swallows every touch and calls back once, on a touch in the step's rectangle.
/// The screen removes it. What it shows is the step's entry in "GameGuideLayerInfo.plist".
class PlayerGuideLayer : public ColorLayer {
public:
    CREATABLE(PlayerGuideLayer);
    PlayerGuideLayer(std::string name, NodeCallback callback, int priority);
    ~PlayerGuideLayer() override;

    /// Where the touch must land, in world space.
    Rect getResponseRect() const { return responseRect_; }
    Point getPointByPlayerGuideAlignment(PlayerGuideAlignment alignment, Point point) const;

    bool onTouchBegan(const Touch& touch) override;

private:
    Point positionOf(const DataRow& step, std::string_view key) const;
    void addDimming(const DataRow& step);
    void addFinger(const DataRow& step);
    void showPlayerGuideLayerPromptFrameSprite(const DataRow& step);
    void animitionAfterCallBackFunction();
    void animitionAfterFingerAnimationApertureCallBackFunction();

    std::string name_;
    NodeCallback callback_;
    PlayerGuideAlignment alignment_;
    Rect responseRect_;
    WeakRef<Sprite> aperture_;
    bool clicked_ = false;
};

} // namespace grumbleton
