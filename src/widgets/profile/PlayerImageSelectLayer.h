#pragma once

#include <string_view>
#include <vector>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

class PortraitInfo;

/// One portrait of the picker. Its tag is the portrait's id.
class PlayerPortraitSprite : public GraySprite {
public:
    CREATABLE(PlayerPortraitSprite);
    /// The record must outlive the sprite.
    explicit PlayerPortraitSprite(const PortraitInfo& portrait);

    const PortraitInfo& getPortrait() const { return portrait_; }
    /// Its place on its page, from 1.
    PROPERTY(int, CurrentPlayerPortraitSpriteIndex)
    /// How far the last touch travelled.
    float getMovedDistanceValue() const { return startPoint_.distanceTo(endPoint_); }

    void setHightFrameIsVisibel(bool visible);
    void setNewPortraitFlagVisibel(bool visible);
    /// The unlock animation.
    void portraitSpritePlayAnimition();
    void deleteLockSpriteCallBack();
    void afterPlayAnimitionCallBack();

    /// A tint, not the grey shader.
    void setIsShowGray(bool gray) override;

private:
    const PortraitInfo& portrait_;
};

/// The pages of portraits to choose from. It only marks the player's pick: the owner asks the
/// server, and tells it the outcome.
class PlayerImageSelectLayer : public Layer {
public:
    using Portraits = ArrayList<PortraitInfo*>;

    CREATABLE(PlayerImageSelectLayer);
    PlayerImageSelectLayer(const Portraits& portraits, int currentPortraitId);

    void updateScreenDisplayOnPlayerImageSelectLayer(const Portraits& portraits,
                                                     int currentPortraitId);
    Size getViewSize() const;
    int getPageCount() const { return pageCount_; }

    /// A locked portrait is being pressed; an unlocked one was chosen. Both pass its sprite.
    void registClickTipShowPortraitShowLayerDelegate(NodeCallback hint) { hint_ = std::move(hint); }
    void registClickPortraitEndShowLayerDelegate(NodeCallback chosen) {
        chosen_ = std::move(chosen);
    }

    /// Where the hint goes, so that it stays put while the pages scroll.
    void setHintParent(Node* parent) { hintParent_ = parent; }
    /// Shown until the finger is lifted.
    void showCurrentClockPortraitTipOnPlayerImageSelectLayer(std::string_view text);

    void replaceCurrentSettedPortraitWhenSetPortraitSucceed();
    void setPreviousSettedPortraitHightLightWhenSetPortraitFail() { highlightOnly(current_); }
    void setPlayerSelectedPortraitSpriteHightLight() { highlightOnly(picked_); }

private:
    void addPortrait(const PortraitInfo& portrait, int place);
    void onPortraitClickedBegin(PlayerPortraitSprite* sprite);
    void onPortraitClickedEnd(PlayerPortraitSprite* sprite);
    void highlightOnly(const PlayerPortraitSprite* chosen);

    std::vector<WeakRef<PlayerPortraitSprite>> sprites_;
    WeakRef<PlayerPortraitSprite> current_;
    WeakRef<PlayerPortraitSprite> picked_;
    WeakRef<Node> hintParent_;
    WeakRef<Node> hintFrame_;
    NodeCallback hint_;
    NodeCallback chosen_;
    int pageCount_ = 0;
};

} // namespace grumbleton
