#pragma once

#include "rules/game/TriggerEvent.h"

/// When the computer spends rage on the enhanced form of a card.
namespace grumbleton::ai {

/// Whether the seat is entitled to enhance that kind, rage apart.
bool isCanEnhancement(CARDDETAILTYPE kind, const GamePlayer& seat);
/// Whether it is, and has the rage.
bool canAffordEnhancement(CARDDETAILTYPE kind, const GamePlayer& seat);
/// Whether an enhanced Bash on that target is worth the rage.
bool IsStrengthToTargets(const GamePlayer& seat, const GamePlayer& target);
/// Sets or clears the enhanced mark of the play's card. An enhanced Rummaging gets a new target.
void CardIsStrength(GamePlayer& seat, CardUseStruct& use);

} // namespace grumbleton::ai
