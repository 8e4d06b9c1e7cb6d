#pragma once

#include "base/ArrayList.h"
#include "battle/panels/choices/DoubleTap.h"
#include "model/HeroRecords.h"

namespace grumbleton {

class GameRageSkillInfo;
class RageAbilityIcon;

/// The popup in which the local player chooses a rage skill. It only calls back, with itself, and
/// is removed by its owner.
class RageSkInterface : public Layer {
public:
    using Skills = ArrayList<PlayerPossibleSelectRageAbilityInfo>;

    CREATABLE(RageSkInterface);
    /// `complete` is for an offer from the server, which leaves out what only the device knows:
    /// the hero's other skills, and which of them the player owns.
    RageSkInterface(Skills skills, std::uint16_t heroId, bool complete);

    /// `oneTap` follows every first tap.
    void registTouchEventListener(NodeCallback confirm, NodeCallback oneTap);
    /// The skill tapped last, even one that cannot be chosen.
    int getCurrentRageAbilityId() const { return skillId_; }
    bool getRageSkillWhetherEnhancedFlag() const { return enhanced_; }
    const ArrayList<RageAbilityIcon*>& getIcons() const { return icons_; }

private:
    void addSkill(const PlayerPossibleSelectRageAbilityInfo& skill, std::uint16_t heroId,
                  int count);
    void rageAbilityTouched(Node* sender);
    void rageAbilityOKButton(const RageAbilityIcon& icon);
    void describe(const GameRageSkillInfo& skill);

    ArrayList<RageAbilityIcon*> icons_;
    int skillId_ = 0;
    bool enhanced_ = false;
    NodeCallback confirm_;
    NodeCallback oneTap_;
    WeakRef<ChoiceHint> hint_;
    FocusSparkle sparkle_;
    WeakRef<Node> description_;
};

} // namespace grumbleton
