#pragma once

#include "battle/panels/seat/SeatPart.h"

namespace grumbleton {

class HeroCardInfo;
class HeroImage;
class Wreckage;

/// The hero in its rim: the still picture or the animation, the name, and adrenaline.
class SeatPortrait : public SeatPart {
public:
    explicit SeatPortrait(HeroLayer& panel);

    /// A skin id of 0, or an unknown one, is the hero's default skin.
    void show(const HeroCardInfo& hero, std::uint16_t skinId);
    void HeroPlayerAnimation(std::string_view movement);
    /// Knocks the animation aside, or without one the whole panel.
    void flinch();
    void excitement(bool on);

    /// Leaves the still picture in a broken rim, after `wait` seconds.
    void breakApart(const Wreckage& wreckage, float wait);
    void clear();

    const std::string& pictureName() const { return pictureName_; }
    HeroImage* image() const;
    Armature* armature() const { return armature_; }
    Node* nameBar() const { return nameBar_; }
    /// The rim round the hero, there from the start.
    Node* rim() const { return rim_; }
    bool isExcited() const { return static_cast<bool>(adrenaline_); }

private:
    void createImage(bool animated);
    void showName(const std::string& name);
    void HeroAnimation();
    void standStill();
    void funcAllWaveActionEndAndAddBrokenEffect();

    WeakRef<Sprite> rim_;
    WeakRef<HeroImage> image_;
    WeakRef<Armature> armature_;
    WeakRef<Node> nameBar_;
    WeakRef<Node> name_;
    WeakRef<Node> adrenaline_;
    std::string pictureName_;
    std::string movement_;
    Point restPosition_;
    bool firstPortrait_ = true;
};

} // namespace grumbleton
