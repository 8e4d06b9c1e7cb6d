/*
 * Packs a player's roles into one integer of the settings store, role number r as bit r, and
 * unpacks them again. The merge reads the stored roles and appends those that the server's list
 * lacks, leaving the server's order alone.
 */
#include "app/ExplainedRoles.h"

#include <string>

#include "base/SettingsStore.h"

namespace grumbleton {
namespace {

/// Holds one bit per role, the lord's lowest.
std::string keyOf(int playerID) {
    return "PlayerExplainedRoles_" + std::to_string(playerID);
}

} // namespace

ArrayList<GameRole> storedExplainedRoles(const SettingsStore& store, int playerID) {
    const auto mask = static_cast<unsigned>(store.getIntegerForKey(keyOf(playerID)));
    ArrayList<GameRole> roles;
    for (int role = GameRoleLord; role < GameRoleNone; ++role) {
        // The shift binds tighter than the `&`: a mask of 5, binary 101, passes for role numbers 0
        // and 2.
        if ((mask >> role & 1U) != 0) {
            roles.add(static_cast<GameRole>(role));
        }
    }
    return roles;
}

void storeExplainedRoles(SettingsStore& store, int playerID, const ArrayList<GameRole>& roles) {
    unsigned mask = 0;
    for (const GameRole role : roles) {
        // GameRoleNone and anything above it gets no bit, as the reading loop stops there too. A
        // role listed twice sets the same bit and comes back once.
        if (role < GameRoleNone) {
            mask |= 1U << role;
        }
    }
    store.setIntegerForKey(keyOf(playerID), mask);
}

ArrayList<GameRole> withStoredExplainedRoles(ArrayList<GameRole> fromServer,
                                             const SettingsStore& store, int playerID) {
    for (const GameRole role : storedExplainedRoles(store, playerID)) {
        if (!fromServer.contains(role)) {
            fromServer.add(role);
        }
    }
    return fromServer;
}

} // namespace grumbleton
