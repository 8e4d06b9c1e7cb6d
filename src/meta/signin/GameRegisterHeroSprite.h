#pragma once

#include <string>

#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "model/ProgressionRecords.h"

namespace grumbleton {

class ExLabelBMFont;
class HeroCardInfo;

/// A sign-in hero in the dialog's list: the hero's picture, with a bar that counts the sign-ins
/// while the count runs towards it, a lock while it is further ahead, and a mark once owned.
class GameRegisterHeroSprite : public ZoomInOutButtonSprite {
public:
    static constexpr int kProgressBarTag = 1;
    static constexpr float kPictureScale = 1.2F;

    static GameRegisterHeroSprite* create(int heroId, const GameServerPlayerRegisterInfo& state);
    GameRegisterHeroSprite(int heroId, const GameServerPlayerRegisterInfo& state);
    ~GameRegisterHeroSprite() override;
    bool init() override;

    int getHeroId() const { return heroId_; }
    Armature* getUnlockHeroarmature() const { return lock_; }
    void setUnlockHeroarmature(Armature* lock) { lock_ = lock; }

    /// A bar at `count` of the hero's condition, in place of the lock.
    void createHeroProgressBar(const HeroCardInfo* hero, int count);
    /// Moves the bar from the last percentage shown to `percent`, over 0.15 s.
    void updateHeroRegisterProgressBar(float percent, const std::string& text);
    void removeHeroProgressBar();
    void showGotHeroSprite();
    /// The count has reached the hero.
    void playGetRegisterHeroAnimation();
    /// The count has moved on.
    void playCumulativeRegisterAnimation();
    /// The count now runs towards this hero: the lock opens.
    void successUnlockHeroPlayAnimation();

    bool hasProgressBar() const { return getChildByTag(kProgressBarTag) != nullptr; }
    float getShownPercentage() const { return shownPercent_; }
    std::string getProgressText() const;

private:
    int heroId_;
    GameServerPlayerRegisterInfo state_;
    WeakRef<ProgressTimer> bar_;
    WeakRef<ExLabelBMFont> label_;
    float shownPercent_ = 0;
    WeakRef<Armature> lock_;
};

/// Text 81 of the dialog's texts with the count and the condition.
std::string signInCountText(int count, int condition);

} // namespace grumbleton
