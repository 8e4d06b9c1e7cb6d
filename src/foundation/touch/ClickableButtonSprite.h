#pragma once

#include <string>

#include "foundation/Build.h"
#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

struct ClickableButtonLabelStyle {
    std::string text;
    std::string font = kFontCaption;
    float scale = 1;
    std::string icon; ///< A picture to the left of the text; empty for none.
};

/// The picture-and-text button of the dialogs. It dips and lights up while it is pressed.
class ClickableButtonSprite : public GraySprite {
public:
    static constexpr int kLabelTag = 2001;
    static constexpr int kIconTag = 2002;

    CREATABLE(ClickableButtonSprite);

    /// The clicked picture, if one is named, shows from the first press on. With
    /// `releaseInsideOnly` a release anywhere on the button clicks; without, one near where the
    /// touch began.
    ClickableButtonSprite(std::string_view normalPicture, const ClickableButtonLabelStyle& style,
                          std::string_view clickedPicture, int priority, bool swallows,
                          bool releaseInsideOnly);

    void registTouchEventListener(NodeCallback began, NodeCallback click,
                                  NodeCallback movedOutside);

    ExLabelBMFont* getLabel() const { return getChildByTag<ExLabelBMFont>(kLabelTag); }
    void setLabelPosition(float x, float y);
    void setLabelPositionOffset(float dx, float dy);
    void setClickedbtnLabelAlignment(TextAlignment alignment);
    void setImagePosition(float x, float y);
    void setImageScale(float scale);

    /// Switches the press effect.
    void setIsCanScale(bool canScale) { showsPress_ = canScale; }

    /// An empty name changes nothing.
    void updateButtonSpriteBackGroundImage(std::string_view picture);

    /// An empty text keeps the old one. The icon's scale is multiplied by the factor.
    void replaceClickedLabelContent(std::string_view text, Color color, float labelScale,
                                    float iconScaleFactor);

    /// Makes the button touchable again; fit to be a timer's target.
    void setCurrentBtnSpriteDelayCanResponseClickedEvent(float /*seconds*/) { canTouch_ = true; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void beginPressEffect();
    void endPressEffect();

    std::string normalPicture_;
    std::string clickedPicture_;
    WeakRef<Sprite> highlight_;
    Point restingScale_{1, 1};
    bool showsPress_ = true;
    bool releaseInsideOnly_;
};

} // namespace grumbleton
