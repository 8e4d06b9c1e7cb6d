#pragma once

#include "rules/cards/GameCard.h"
#include "rules/game/GamePlayer.h"

namespace grumbleton {

/// A weapon, an armour or a horse. It stays in its user's slot and lends its skill while worn.
class EquipCard final : public GameCard {
public:
    using GameCard::GameCard;

    EquipSlot cardplace() const;
    /// A weapon's attack range.
    int getRange() const { return traits().reach; }
    /// What a horse adds to a distance.
    int getCorrect() const { return traits().reach; }

    /// Replaces what the user wears in this card's slot.
    void use(LocalGame& game, GamePlayer& user, const SeatList& targets) override;
    void onInstall(GamePlayer& seat);
    /// Called while the card is still in its slot.
    void onUninstall(GamePlayer& seat);
};

} // namespace grumbleton
