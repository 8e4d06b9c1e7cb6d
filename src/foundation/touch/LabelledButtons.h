#pragma once

#include <string>

#include "base/Property.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {

class ExLabelBMFont;

/// A zoom button with a centred label and an optional badge.
class ZoomInOutPlusLabelButtonSprite : public ZoomInOutButtonSprite {
public:
    static constexpr int kLabelTag = 8001;
    static constexpr int kBadgeTag = 8002;
    static constexpr const char* kExclamationBadge = "ui_icon_push_exclamation.png";

    CREATABLE(ZoomInOutPlusLabelButtonSprite);

    /// An empty text gives no label. A button that swallows touches clicks on a release inside it;
    /// one that does not, on a release near where the touch began.
    ZoomInOutPlusLabelButtonSprite(std::string_view picture, std::string_view text, bool showBadge,
                                   int priority, bool swallows,
                                   std::string_view badgePicture = kExclamationBadge);

    void registSubButtonClickDelegate(NodeCallback callback) { subClick_ = std::move(callback); }

    /// Null when the button has no label.
    ExLabelBMFont* getZoomInOutPlusButtonLabel() const;
    void updateLabelDisplayContentInfo(std::string_view text);
    void setLabelSpriteOpacity(int opacity);
    /// Sets the label's scale and moves it by an offset.
    void setLabelSpritePosition(float scale, float dx, float dy);

    /// Null when the button has no badge.
    Sprite* getBtnBandageNumberSprite() const { return getChildByTag<Sprite>(kBadgeTag); }
    void setBtnBandageNumberSpriteVisible(bool visible);
    /// Moves the badge by an offset.
    void setBtnBandageNumberSpriteCoordinate(float dx, float dy);

private:
    void OnSubButtonClickCallFun(Node* sender) { subClick_(sender); }

    NodeCallback subClick_;
};

/// A labelled zoom button that also lights up while it is pressed.
class GameBtnSpriteEffect : public ZoomInOutPlusLabelButtonSprite {
public:
    /// A sprite that the owner adds with this tag lights up in the button's place.
    static constexpr int kFaceTag = 1;
    /// A sprite that the owner adds with this tag lights up as well, more faintly.
    static constexpr int kSecondFaceTag = 1025;

    CREATABLE(GameBtnSpriteEffect);
    using ZoomInOutPlusLabelButtonSprite::ZoomInOutPlusLabelButtonSprite;

protected:
    void onResponseGameBtnSpriteClickedBeginEffect() override;
    void onResponseGameBtnSpriteClickedEndEffect() override;

private:
    std::vector<WeakRef<Sprite>> overlays_;
};

/// A labelled zoom button that shows another picture while it is pressed.
class ZoomInOutLabelAddSwichButtonFrameSprite : public ZoomInOutPlusLabelButtonSprite {
public:
    CREATABLE(ZoomInOutLabelAddSwichButtonFrameSprite);
    using ZoomInOutPlusLabelButtonSprite::ZoomInOutPlusLabelButtonSprite;

    /// `ended` follows every release, a click or not.
    void registerClickButtonEvent(NodeCallback began, NodeCallback ended);
    void registerTouchCurrentButtonEvent(NodeCallback callback) { touched_ = std::move(callback); }
    const NodeCallback& getTouchCurrentButtonEvent() const { return touched_; }

    /// An empty name leaves the picture as it is.
    void setClickImageName(std::string name) { pressedPicture_ = std::move(name); }
    void setNorMalImageName(std::string name) { normalPicture_ = std::move(name); }

    PROPERTY(bool, IsInTouchBtn)
    PROPERTY(bool, IsBtnLock)
    PROPERTY(bool, IsClickBtnScale)

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void showIfNamed(const std::string& picture);

    std::string pressedPicture_;
    std::string normalPicture_;
    NodeCallback pressBegan_;
    NodeCallback pressEnded_;
    NodeCallback touched_;
};

} // namespace grumbleton
