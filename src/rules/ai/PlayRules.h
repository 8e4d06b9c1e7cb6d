#pragma once

#include "rules/game/RulesTypes.h"

/// Whether the computer would play a card. These weigh sense as well as legality, and may roll.
namespace grumbleton::ai {

class TargetRanking;

/// Leaves a flag on the user when a Pickpocket would reach the target only if enhanced.
bool isCanPlayerToPlayerPlayCard(GamePlayer& user, GamePlayer& target, CARDDETAILTYPE kind,
                                 CARDCOLOUR colour = CardColourNone);
bool isCanPlayerToPlayerPlayCard(GamePlayer& user, GamePlayer& target, const GameCard& card);

/// For a kind that takes no target and is not equipment.
bool queryAiPlayNoTargetCard(GamePlayer& seat, CARDDETAILTYPE kind);
/// For any card that takes no target.
bool queryAiPlayNoTargetCard(GamePlayer& seat, const GameCard& card, const TargetRanking& ranking);

} // namespace grumbleton::ai
