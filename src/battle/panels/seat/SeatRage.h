#pragma once

#include "battle/panels/seat/SeatPart.h"

namespace grumbleton {

class RageIcon;
class Wreckage;

/// The rage bar along the rim, and the rage skill at its foot.
class SeatRage : public SeatPart {
public:
    explicit SeatRage(HeroLayer& panel);

    void refreshFrame();
    void showUnknownSkill();
    /// A skill id of 0, or an unknown one, shows that the skill is not known.
    void updateRage(std::uint16_t skillId, int current, int max, bool enhanced);
    void setCurrentRage(int rage);
    void setRageButton(bool on, bool enhanced);
    void playTriggleRangeAnimation();

    void breakApart(const Wreckage& wreckage);
    /// Makes room for the side's next hero.
    void clear();

    PROPERTY(SkillIDS, RageAbility)
    int current() const { return current_; }
    int max() const { return max_; }
    RageIcon* icon() const;
    Sprite* button() const { return button_; }
    Sprite* pipe() const { return pipe_; }
    Sprite* fill() const { return fill_; }
    Sprite* rim() const { return rim_; }

private:
    bool drawRageAbility(std::uint16_t skillId, bool enhanced);
    void drawPointer();
    void drawDivisions();
    int frameOf(int rage) const;
    void openRageAnimate();
    void closeRageAnimate();
    void addLaunchParts();
    void startLaunchShine();
    void endLaunch();

    WeakRef<Sprite> pipe_;
    WeakRef<Sprite> rim_;
    WeakRef<Sprite> fill_;
    WeakRef<Sprite> button_;
    WeakRef<Sprite> pointer_;
    WeakRef<RageIcon> icon_;
    WeakRef<Sprite> flames_;
    WeakRef<Node> sparkle_;
    /// Holds everything of a launch, and exists only while one plays.
    WeakRef<Node> launch_;
    WeakRef<Node> launchShine_;
    int current_ = 0;
    int max_ = 0;
    bool open_ = false;
};

} // namespace grumbleton
