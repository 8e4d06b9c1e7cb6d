#pragma once

#include <vector>

#include "data/HeroLevelTable.h"
#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {

class HeroCardInfo;
class UnlockIcon;

/// A hero's card after a battle: its experience bar fills, and on a new level the things that are
/// unlocked pop up below it.
class VarezoHeroCardSprite : public GameBtnSpriteEffect {
public:
    using Unlocks = ArrayList<GameSingleHeroSingleLevelUnlockInfo>;

    CREATABLE(VarezoHeroCardSprite);

    /// `onPictureClick` is passed the hero's picture, whose tag is the hero's id. The picture takes
    /// no clicks until it is made touchable.
    VarezoHeroCardSprite(const HeroCardInfo& hero, const GameSingleHeroGotExpInfo& gain,
                         NodeCallback onPictureClick, int priority);

    const HeroCardInfo& getHeroCardInfo() const { return hero_; }
    GraySprite* getHeroCardImageSprite() const { return picture_; }
    int getUnlockIconCount() const { return static_cast<int>(icons_.size()); }

    /// The badge counts these, and goes when there are none.
    const Unlocks& getHeroLevelUnlockInfoArrayList() const { return unlocks_; }
    void setHeroLevelUnlockInfoArrayList(Unlocks unlocks);

    void removeProgressBar();

    /// Pops the icons up one after another, then calls the first of the callbacks below.
    void playUnlockSpriteAnimation();
    /// Flies them back into the card, then calls the second.
    void playUnlockIconDisappearAnimation();
    void registerShowContinueBtnEvent(NodeCallback callback) { allShown_ = std::move(callback); }
    void registerContinueBtnClickAnimationOverCallEvent(NodeCallback callback) {
        allGone_ = std::move(callback);
    }

    void updateCurrentVarezoHeroCardSpriteDisplaySelectedStatus(bool selected);
    void updateCurrentVarezoHeroCardSpriteStatus();
    void showCurrentSelectedParticleSystem(bool shown);

private:
    void addFrameAndPicture(NodeCallback onPictureClick);
    void addExperience(const GameSingleHeroGotExpInfo& gain);
    void showLevel(int level);
    void playGrowthParticles(Node* bar);
    void endUnlockIcons();

    const HeroCardInfo& hero_;
    Unlocks unlocks_;
    WeakRef<Sprite> frame_;
    WeakRef<GraySprite> picture_;
    WeakRef<Sprite> badge_;
    WeakRef<Label> level_;
    WeakRef<Sprite> selectionMark_;
    WeakRef<ParticleSystem> selectionParticles_;
    std::vector<WeakRef<UnlockIcon>> icons_;
    std::size_t iconsShown_ = 0;
    NodeCallback allShown_;
    NodeCallback allGone_;
};

} // namespace grumbleton
