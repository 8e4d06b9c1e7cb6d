#pragma once

#include <cstdint>

namespace grumbleton::server {

class Exchange;

/// A bought shield: its hours are added to the running shield, which then stays through the
/// player's own attacks. False, and no change, for an unknown shield or a short balance.
bool sellShield(Exchange& exchange, std::uint16_t shieldID);

} // namespace grumbleton::server
