#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

class ExLabelBMFont;
class GraySprite;
class HeroCardInfo;

/// One hero of the gallery, which shows at a glance whether the hero is owned, for sale, locked
/// behind the number of heroes owned, or earned in another way.
class ManualSceneHeroCardSprite : public Sprite {
public:
    static constexpr int kFrameTag = 1;
    static constexpr int kPictureTag = 1025;
    static constexpr int kBadgeTag = 1026;
    static constexpr int kCannotBuyTag = 50;
    static constexpr int kPriority = -23;

    CREATABLE(ManualSceneHeroCardSprite);
    explicit ManualSceneHeroCardSprite(HeroCardInfo* hero) : hero_(hero) {}
    bool init() override;

    std::uint16_t getHeroCardID() const;
    HeroCardInfo* getHeroCardInfo() const { return hero_; }
    Point getCurrentClickedPointCoordinate() const { return touchedAt_; }
    void registPlayerImageClickDelegate(NodeCallback callback) { onClick_ = std::move(callback); }

    void setBtnBandageNumberSpriteVisibleOnManualSceneHeroCardSprite(bool visible);
    void setHeroCardSpriteGray();
    void showHeroCannotBuyStatusEffect();
    /// After the hero was bought.
    void removeCardUnlockedBackgroundSprite();
    void playUnlockAnimationWithHeroCardSprite();
    void playParticleSystemWithWithHeroCardSprite();
    void updateHeroSkinStatusInfo();
    void updateHeroBottomFrameSprite();

    GraySprite* picture() const { return picture_.get(); }
    bool showsLock() const { return lock_ && lock_->isVisible(); }
    std::string lockPicture() const;

private:
    void responseHeroCardClickedEnd(Node* picture);
    Color nameColor() const;

    HeroCardInfo* hero_;
    NodeCallback onClick_;
    Point touchedAt_;
    WeakRef<GraySprite> frame_;
    WeakRef<GraySprite> picture_;
    WeakRef<ExLabelBMFont> name_;
    WeakRef<Sprite> lock_;
};

/// The hero tab of the manual: the heroes grouped by how many others the player must own before
/// each group is sold, in a box per group. It is rebuilt after a purchase.
class HeroCardImageLayer : public Layer {
public:
    static constexpr float kViewWidth = 844;

    CREATABLE(HeroCardImageLayer);
    HeroCardImageLayer() = default;
    bool init() override;

    void updayeCurrentHeroCardImageLayerWhenHeroBuySucceed();
    void registerHeroCardSpriteClickedDelegate(NodeCallback callback) {
        onClick_ = std::move(callback);
    }
    ManualSceneHeroCardSprite* getFirstCreatedSprite() const;
    ManualSceneHeroCardSprite* getManualSceneHeroCardSpriteByHeroCardID(std::uint16_t heroId) const;
    /// By gallery position, from 1; null beyond the tiles.
    ManualSceneHeroCardSprite* tileAt(int position) const;
    const std::vector<WeakRef<ManualSceneHeroCardSprite>>& getCardSpriteArray() const {
        return tiles_;
    }
    Size getViewSize() const { return viewSize_; }

private:
    void clickedHeroCardSpriteResponseOnHeroCardImageLayer(Node* tile);
    float addGroup(std::uint16_t requirement, std::uint16_t nextRequirement, bool isLast,
                   bool isSecondLast, float top, int listed);

    Size viewSize_;
    NodeCallback onClick_;
    std::vector<WeakRef<ManualSceneHeroCardSprite>> tiles_;
    int nextTag_ = 1;
    bool crossStage_ = false;
    int vipUnlockLevel_ = 0;
};

/// The heroes that the gallery shows and the manual pages through.
bool isShownInGallery(const HeroCardInfo& hero);
/// The rule of the hero page's buy row: the VIP level lifts the owned-hero rule.
bool vipLiftsHeroCountRule();

} // namespace grumbleton
