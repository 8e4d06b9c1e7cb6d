#pragma once

#include <cstdint>

#include "foundation/Engine.h"

namespace grumbleton {

class GamePlayerVIPLevelInfo;

/// The lowest VIP level, from 1, whose record has the privilege of a lock note's kind; 0 when
/// none has.
std::uint8_t lowestVipLevelWith(int kind);

/// A note that a privilege needs a VIP level: the level and the word for "required". Its plate
/// widens to hold the word at its size unless `widenToWord` is false, where the word shrinks to
/// the plate instead.
Node* createVipLockNote(std::uint8_t level, bool widenToWord = true);

/// What a page needs of the tab that shows it.
struct VipPageHooks {
    NodeCallback heroPressed; ///< Passed the hero's button, whose tag is the hero's id.
    NodeCallback heroReleased;
};

/// The framed page of one VIP level's privileges, centred in a window-sized node. The caller
/// places it.
Node* createVipPrivilegePage(std::uint8_t level, const VipPageHooks& hooks);

} // namespace grumbleton
