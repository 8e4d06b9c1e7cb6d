#pragma once

#include "base/ArrayList.h"
#include "foundation/Engine.h"
#include "model/GameEnums.h"

namespace grumbleton {

/// The markers in the top right corner, which show how many seats have each role and how many of
/// those have fallen, but not who they are.
class RoleBoard {
public:
    void addIcons(Node* table, int seatCount, int z);
    void hideIcons();
    /// Shows the roles that were dealt, the lord first.
    void showRoles(ArrayList<GameRole> roles);
    /// A role told as its seat fell takes the first marker still unknown.
    void reveal(GameRole role);
    /// Crosses out the first living marker of that role.
    void setRoleDeath(GameRole role);

private:
    struct Slot {
        WeakRef<Sprite> icon;
        GameRole role = GameRoleNone;
        bool dead = false;
    };

    ArrayList<Slot> slots_;
};

} // namespace grumbleton
