/*
 * Shows a seat's equipment as icons that pop in and shrink away, and plays the armour's effect
 * when it is triggered. The subtype picks the slot, and the card id picks the picture and the
 * range from a table. Weapon and armour also have a backing that waits unseen and pops and shrinks
 * with the icon. An icon is made when its slot is first filled, reused when the card is replaced,
 * and removes itself after it has shrunk.
 */
#include "battle/panels/seat/SeatEquipment.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Log.h"
#include "battle/HeldPoses.h"
#include "battle/panels/seat/SeatWidgets.h"

namespace grumbleton {
namespace {

constexpr float kPopSeconds = 0.2F;
/// The weapon's picture has a margin, which reaches over the hit points.
constexpr float kWeaponTouchScale = 0.7F;
constexpr int kRangeTag = 54;
// Glints use 64 and 65, and the armour effect lies above them at 67 to 69.
constexpr int kGlintZ = 64;
constexpr int kArmourZ = 67;

// The number goes into the picture's file name, and a range of 0 means that no range label is
// shown.
struct IconLook {
    int number;
    int range; ///< Only weapons have one.
};
/// By card kind, from the first weapon on.
constexpr std::array<IconLook, 12> kIcons{{{21, 1},
                                           {22, 3},
                                           {24, 3},
                                           {25, 4},
                                           {26, 4},
                                           {23, 2},
                                           {29, 0},
                                           {27, 0},
                                           {28, 0},
                                           {30, 0},
                                           {31, 0},
                                           {32, 0}}};

struct ArmourLook {
    SkillIDS skill;
    const char* name;
};
constexpr std::array<ArmourLook, 4> kArmours{{{SkillExpiredCloakingDevice, "phantomail"},
                                              {SkillToiletPaper, "scavengercloak"},
                                              {SkillHardenedShield, "exoskeletonsuit"},
                                              {SkillCompanionCubeNew, "furyarmor"}}};

// Relies on the slot subtypes being consecutive, as do the lookups that subtract the first one.
bool isSlot(CardSubType slot) {
    return slot >= kEquipmentSlots.front() && slot <= kEquipmentSlots.back();
}

// Also halts a shrink that is still running on a backing, which would otherwise work against the
// pop.
void hideForPop(Node* node) {
    node->stopAllActions();
    node->setScale(0);
    node->setOpacity(0);
}

Action pop() {
    return spawn(fadeTo(kPopSeconds, 255), easeBackOut(scaleTo(kPopSeconds, 1)));
}

Action shrink() {
    return easeBackIn(scaleTo(kPopSeconds, 0));
}

} // namespace

// The entries must stand in the order of kEquipmentSlots, because find and icon index them by the
// distance from its first subtype.
SeatEquipment::SeatEquipment(HeroLayer& panel)
    : SeatPart(panel),
      slots_{{{&kSeatLayout.weapon, createUI(kSeatLayout.weaponBacking), {}},
              {&kSeatLayout.armour, createUI(kSeatLayout.armourBacking), {}},
              {&kSeatLayout.offensiveHorse, {}, {}},
              {&kSeatLayout.defensiveHorse, {}, {}}}} {
    for (const Slot& slot : slots_) {
        if (slot.backing) {
            slot.backing->setOpacity(0);
        }
    }
}

SeatEquipment::Slot* SeatEquipment::find(CardSubType slot) {
    return isSlot(slot) ? &slots_[slot - kEquipmentSlots.front()] : nullptr;
}

Equipment* SeatEquipment::icon(CardSubType slot) const {
    return isSlot(slot) ? slots_[slot - kEquipmentSlots.front()].icon.get() : nullptr;
}

void SeatEquipment::setEquipment(CardSubType subType, CardId id) {
    Slot* slot = find(subType);
    if (id == 0 || slot == nullptr) {
        return;
    }
    if (!isSlot(subTypeByCardId(id))) {
        logWarning("Card {} is no equipment", id);
        return;
    }
    // The kind TRASH gives index 0 and so picture 21 with range 1; the next kind gives picture 22
    // with range 3. A kind outside the table makes at() throw.
    const IconLook& look = kIcons.at(detailTypeById(id) - TRASH);
    const std::string picture = fmt::format("icon_equipsmall_{}.png", look.number);
    // A replaced card keeps the icon node with its callbacks and touch area, so those are set up
    // once.
    if (slot->icon) {
        slot->icon->setPicture(picture);
    } else {
        slot->icon = place(Equipment::create(picture), *slot->layout);
        slot->icon->setTouchRectScale(subType == CardSubTypeWeapon ? kWeaponTouchScale : 1);
        slot->icon->setHoldForTip(report(&SeatCallbacks::equipTouchBegan),
                                  report(&SeatCallbacks::equipTouchEnd));
    }
    slot->icon->setCardId(id);
    showRange(slot->icon, look.range);
    popIn(*slot);
    for (Node* glint : addGlints(slot->icon->getPosition())) {
        glint->setRotation(subType == CardSubTypeWeapon ? 90 : 0);
    }
}

void SeatEquipment::showRange(Equipment* icon, int range) const {
    // Goes first, so that an icon reused for another card does not keep the old number.
    icon->removeChildByTag(kRangeTag);
    if (range == 0) {
        return;
    }
    // The glyph strip starts at '1' with cells of 12 by 15, so it has no 0; that range has already
    // returned.
    auto* label = LabelAtlas::create(std::to_string(range), "icon_equipsmall_num.png", 12, 15, '1');
    label->setScaleX(facing());
    const Point position{icon->getWidth() / 15 + (isMirrored() ? 53.0F : 42.0F),
                         icon->getHeight() * 0.8F - 5};
    icon->addChildAt(label, position, 4, kRangeTag);
}

void SeatEquipment::popIn(const Slot& slot) const {
    const auto sparkle = [this](Node* icon) {
        burstParticles(&panel(), "ui_particle_equipsmall.plist", icon->getPosition() - Point{35, 0},
                       kSeatLayout.weaponBacking.z - 1);
    };
    hideForPop(slot.icon);
    slot.icon->runAction(sequence(pop(), call(this, sparkle)));
    if (slot.backing) {
        hideForPop(slot.backing);
        slot.backing->runAction(pop());
    }
}

std::array<Node*, 2> SeatEquipment::addGlints(Point position) const {
    return {burstParticles(&panel(), "particle_armor_launch_icon_01.plist", position, kGlintZ),
            holdPoses(burstParticles(&panel(), "particle_armor_launch_icon_02.plist", position,
                                     kGlintZ + 1))};
}

void SeatEquipment::removeEquipment(CardSubType subType) {
    Equipment* leaving = icon(subType);
    if (leaving == nullptr) {
        return;
    }
    Slot& slot = *find(subType);
    // Forgotten before the shrink runs, so equipping during those 0.2 seconds creates a new icon
    // rather than reusing one that is about to remove itself.
    slot.icon.reset();
    leaving->stopAllActions();
    leaving->runAction(
        sequence(shrink(), call(report(&SeatCallbacks::equipTouchEnd)), removeSelf()));
    if (slot.backing) {
        slot.backing->stopAllActions();
        slot.backing->runAction(spawn(fadeTo(kPopSeconds, 0), shrink()));
    }
}

void SeatEquipment::triggleArmorEquipmentAnimate(SkillIDS armourSkill) {
    const Point from = at(kSeatLayout.armour.offset);
    // The zero-length fades act as switches: the second burst is hidden for 0.2 seconds and then
    // shown at once.
    addGlints(from).back()->runAction(sequence(fadeOut(0), delay(0.2F), fadeIn(0)));

    const auto armour = std::ranges::find(kArmours, armourSkill, &ArmourLook::skill);
    if (armour == kArmours.end()) {
        return;
    }
    burstParticles(&panel(), fmt::format("particle_armor_launch_{}.plist", armour->name), at({}),
                   kArmourZ + 2, 0)
        ->runAction(sequence(delay(0.5F), scaleTo(0.3F, 0.7F)));
    // The same picture is drawn twice, the upper copy adding its light to the lower one.
    for (const bool additive : {false, true}) {
        Sprite* picture = addSprite(&panel(), fmt::format("armor_launch_{}.png", armour->name),
                                    from, {.scale = 0.35F, .z = kArmourZ + (additive ? 1 : 0)});
        picture->setOpacity(0);
        if (additive) {
            picture->setBlendFunc({BlendFactor::One, BlendFactor::One});
        }
        // The three sequences run in parallel. The picture sets off at 0.32 seconds, reaches the
        // hero point at 0.65, starts to fade at 1.68 and is removed at 2.38.
        picture->runAction(sequence(
            delay(0.32F), spawn(scaleTo(0.33F, 0.95F), fadeTo(0.33F, 200), moveTo(0.33F, at({})))));
        picture->runAction(sequence(delay(0.45F), scaleTo(1, 0.8F)));
        picture->runAction(sequence(delay(1.68F), fadeTo(0.7F, 0), removeSelf()));
    }
}

void SeatEquipment::removeBackings() {
    for (Slot& slot : slots_) {
        // Later pops and shrinks skip a missing backing, so the icons work on without it.
        removeAndForget(slot.backing);
    }
}

} // namespace grumbleton
