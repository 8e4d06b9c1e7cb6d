#pragma once

#include <cstdint>

#include "base/Property.h"
#include "foundation/touch/LabelledButtons.h"
#include "model/HeroRecords.h"

namespace grumbleton {

class HeroCardInfo;

/// A hero's card in the carousel of the 3v3 choice. A drag does not move it: it calls the drag
/// callback of `registTouchEventListener`, and the screen moves all cards by `getdeltaPointX`.
class PvC3v3HeroCardSprite : public GameBtnSpriteEffect {
public:
    static constexpr int kPriority = -12;
    static constexpr int kProgressBarTag = 10;
    static constexpr int kLevelTag = 11;

    CREATABLE(PvC3v3HeroCardSprite);
    /// `create` gives null for no hero.
    explicit PvC3v3HeroCardSprite(HeroCardInfo* hero);
    bool init() override;

    HeroCardInfo* getHeroCardInfo() const { return hero_; }
    PROPERTY(std::uint32_t, SelectItemClickedTimes)
    PROPERTY(Point, TouchLocation)
    PROPERTY(std::uint16_t, InitialX)
    PROPERTY(float, deltaPointX) ///< The horizontal part of the last drag step.

    /// For a click on the picture, unless that is near the right edge of the window.
    void registPlayerImageClickDelegate(NodeCallback callback) { onPick_ = std::move(callback); }

    void updateHeroLevel(int level);
    void removeProgressBar() { removeChildByTag(kProgressBarTag); }
    static void resetExpProgressPercentage(ProgressTimer* bar) { bar->setPercentage(0); }

    void showCurrentSelectedParticleSystem(bool shown);
    /// A selected card is darkened and ticked.
    void updateCurrentPvC3v3HeroCardSpriteDisplaySelectedStatus(bool selected);
    /// For a hero who has just become available: takes the lock away.
    void updateCurrentPvC3v3HeroCardSpriteStatus();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    void addLevel();
    void setDarkened(bool darkened);
    void onPictureClicked();

    HeroCardInfo* hero_;
    NodeCallback onPick_;
    WeakRef<Sprite> frame_;
    WeakRef<TouchSprite> picture_;
    WeakRef<Node> lock_;
    WeakRef<Node> tick_;
    WeakRef<Node> sparkles_;
};

} // namespace grumbleton
