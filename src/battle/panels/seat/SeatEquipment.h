#pragma once

#include <array>

#include "battle/panels/seat/SeatPart.h"

namespace grumbleton {

class Equipment;

/// The icons of a seat's four equipment slots.
class SeatEquipment : public SeatPart {
public:
    explicit SeatEquipment(HeroLayer& panel);

    void setEquipment(CardSubType slot, CardId id);
    void removeEquipment(CardSubType slot);
    void triggleArmorEquipmentAnimate(SkillIDS armourSkill);
    void removeBackings();

    /// Null for an empty slot, and for a subtype that is no slot.
    Equipment* icon(CardSubType slot) const;

private:
    struct Slot {
        const UIData* layout = nullptr;
        WeakRef<Sprite> backing;
        WeakRef<Equipment> icon;
    };

    Slot* find(CardSubType slot);
    void showRange(Equipment* icon, int range) const;
    void popIn(const Slot& slot) const;
    std::array<Node*, 2> addGlints(Point position) const;

    std::array<Slot, kEquipmentSlots.size()> slots_;
};

} // namespace grumbleton
