/*
 * Puts a piece of equipment into its slot and ties the skill it lends to the wearer. Use clears
 * the slot, moves the card there and then installs it; removal runs the other way, with the event
 * first and the skill detached last.
 */
#include "rules/cards/EquipCard.h"

#include "rules/game/LocalGame.h"

namespace grumbleton {

EquipSlot EquipCard::cardplace() const {
    switch (getCardSubType()) {
    case CardSubTypeWeapon:
        return EquipSlot::Weapon;
    case CardSubTypeArmour:
        return EquipSlot::Armor;
    case CardSubTypeOffensiveHorse:
        return EquipSlot::AttackHorse;
    default:
        return EquipSlot::DefenseHorse;
    }
}

void EquipCard::use(LocalGame& game, GamePlayer& user, const SeatList&) {
    // The old piece must go first, since a slot holds one card.
    if (EquipCard* worn = user.getEquipment(cardplace())) {
        game.piles().throwCard(worn, user);
    }
    // Equipment handed over by a skill waits out of play, not in the new wearer's hand.
    if (user.removeHandCard(this) || game.piles().takeBack(this)) {
        user.equip(*this);
        onInstall(user);
    }
}

void EquipCard::onInstall(GamePlayer& seat) {
    // A horse stops here: it has no skill to lend, and EquipInstalled is not fired for it.
    if (!traits().skill) {
        return;
    }
    // Made once and kept, so wearing the card again in the same game reuses the skill. The reset
    // between games clears the pointer.
    if (lentSkill_ == nullptr) {
        lentSkill_ = seat.getLocalGame().skills().createSkill(*traits().skill);
    }
    seat.acquireSkill(*lentSkill_);
    CardUseStruct use{.card = this, .from = &seat};
    seat.getLocalGame().trigger(TriggerEvent::EquipInstalled, &seat, &use);
}

// The event comes before the detaching, so the lent skill is still on the seat while EquipRemoved
// is handled.
void EquipCard::onUninstall(GamePlayer& seat) {
    CardUseStruct use{.card = this, .from = &seat};
    seat.getLocalGame().trigger(TriggerEvent::EquipRemoved, &seat, &use);
    if (lentSkill_ != nullptr) {
        seat.detachSkill(*lentSkill_);
    }
}

} // namespace grumbleton
