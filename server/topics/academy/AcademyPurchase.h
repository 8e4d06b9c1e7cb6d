#pragma once

#include <cstdint>

namespace grumbleton::server {

class Exchange;

/// A slot is bought as a product paid in diamonds, whose id is the slot's; the ids of slots, of
/// gold exchanges and of skins never meet.
bool isAcademySlot(const Exchange& exchange, std::uint16_t productID);

/// Opens a slot that is sold for diamonds. False, and no change, when it is not for sale, is open
/// already or the diamonds do not cover it.
bool buyAcademySlot(Exchange& exchange, std::uint16_t slotID);

} // namespace grumbleton::server
