/*
 * Keeps one slot per seat, in the order in which addIcons creates them, and lets the other methods
 * change the icons by role. A slot belongs to no particular seat: reveal and setRoleDeath take the
 * first one that fits, and do nothing when none does.
 */
#include "battle/table/opening/RoleBoard.h"

#include <algorithm>
#include <array>

#include "battle/RolePictures.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr std::array kDeathMarks{"gameui_icon_playerregion_role_lorddeath.png",
                                 "gameui_icon_playerregion_role_guarddeath.png",
                                 "gameui_icon_playerregion_role_traitordeath.png",
                                 "gameui_icon_playerregion_role_invaderdeath.png"};

} // namespace

void RoleBoard::addIcons(Node* table, int seatCount, int z) {
    constexpr int kPerRow = 4;
    const Point first{winWidth() - 146, winHeight() - 29};
    for (int index = 0; index < seatCount; ++index) {
        // Whole-number division gives the row and the remainder the column: index 5 lands in the
        // second place of the second row, 40 to the right and 39 down.
        const Point offset{index % kPerRow * 40, index / kPerRow * -39};
        slots_.add({addSprite(table, kRoleMarkers[GameRoleNone], first + offset,
                              {.scale = 1.3F, .z = z})});
    }
}

void RoleBoard::hideIcons() {
    for (const Slot& slot : slots_) {
        slot.icon->setVisible(false);
    }
}

void RoleBoard::showRoles(ArrayList<GameRole> roles) {
    std::ranges::sort(roles);
    // The shorter count sets the limit. Slots left over stay unknown, and surplus roles are
    // dropped.
    for (int index = 0; index < std::min(roles.count(), slots_.count()); ++index) {
        Slot& slot = slots_[index];
        slot.role = std::min(roles[index], GameRoleNone);
        slot.icon->setPicture(kRoleMarkers[slot.role]);
    }
}

void RoleBoard::reveal(GameRole role) {
    const auto slot = std::ranges::find(slots_, GameRoleNone, &Slot::role);
    if (slot == slots_.end() || role >= GameRoleNone) {
        return;
    }
    slot->role = role;
    slot->icon->setPicture(kRoleMarkers[role]);
}

void RoleBoard::setRoleDeath(GameRole role) {
    const auto slot = std::ranges::find_if(slots_, [role](const Slot& candidate) {
        // Fallen slots are passed over, so with two guards the second death marks the second
        // guard.
        return candidate.role == role && !candidate.dead;
    });
    // The unknown role has no death mark, so it is turned away here before the table is indexed.
    if (slot == slots_.end() || role >= kDeathMarks.size()) {
        return;
    }
    slot->dead = true;
    slot->icon->setColor(kGray);
    addSprite(slot->icon, kDeathMarks[role], slot->icon->getContentCenter(), {.scale = 0.7F});
}

} // namespace grumbleton
