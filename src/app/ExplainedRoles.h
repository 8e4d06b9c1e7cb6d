#pragma once

#include "base/ArrayList.h"
#include "model/GameEnums.h"

// The roles whose explanation the player has seen. The login reply carries the server's list, but
// no request tells the server of one seen since, so the device keeps them too, in its settings and
// by player id, and a login takes both lists together: each role is explained once to a player,
// not once a session.

namespace grumbleton {

class SettingsStore;

/// The roles kept for this player on this device.
ArrayList<GameRole> storedExplainedRoles(const SettingsStore& store, int playerID);

/// Keeps `roles` for this player, in place of what was kept.
void storeExplainedRoles(SettingsStore& store, int playerID, const ArrayList<GameRole>& roles);

/// `fromServer` with every kept role that it lacks.
ArrayList<GameRole> withStoredExplainedRoles(ArrayList<GameRole> fromServer,
                                             const SettingsStore& store, int playerID);

} // namespace grumbleton
