/*
 * Gives the virtual cards made by skills their effects. Most override only `onEffect` and act on
 * one target at a time; those that must not simply be discarded override `use` and move their
 * sub-cards themselves.
 */
#include "rules/cards/SkillCards.h"

#include "rules/game/LocalGame.h"

namespace grumbleton {

void InspireCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    // The target counts as its own healer here, not the user who cast the skill.
    game.resolver().recoverHP(*effect.to, {.amount = 1, .who = effect.to, .card = this});
}

void TacticianCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    effect.to->shuffleHand();
    // The cards to take are fixed before the gift arrives, so the user can't get the same cards
    // back. The count is the smaller of the two: three given to a target with two in hand bring
    // back two.
    CardList taken = effect.to->getAllHandCards();
    taken.resize(std::min(taken.size(), getSubCards().size()));
    game.piles().moveCardFromPlayerToPlayer({this}, *effect.from, *effect.to);
    game.wait(0.5f);
    game.piles().moveCardFromPlayerToPlayer(taken, *effect.to, *effect.from);
}

void TheElderCard::use(LocalGame& game, GamePlayer& user, const SeatList& targets) {
    // One point is healed for every two cards given, counted across casts. Giving three heals (3 -
    // 0) / 2 = 1 and marks two as paid for; one more makes four, and (4 - 2) / 2 = 1 heals again.
    const int given = user.getMark(seatflag::kElderGiven) + countOf(getSubCards());
    const int paidFor = user.getMark(seatflag::kElderHealed);
    user.setMark(seatflag::kElderGiven, given);
    if (const int healing = (given - paidFor) / 2; healing > 0) {
        user.setMark(seatflag::kElderHealed, paidFor + 2 * healing);
        game.resolver().recoverHP(user, {.amount = healing, .who = &user, .card = this});
    }
    // Needs at least one target, and hands the cards over only after the healing.
    game.piles().handOver({this}, user, *targets.front());
}

void WeaponThrowCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    hurt(game, effect.from, *effect.to, 1);
}

void EquipmentPocketCard::use(LocalGame& game, GamePlayer& user, const SeatList& targets) {
    // Removed rather than thrown, so the piece waits out of play until EquipCard::use takes it
    // back for its new wearer.
    game.piles().removeCard(this, user);
    affectTargets(game, user, targets);
}

void EquipmentPocketCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    if (getSubCards().empty()) {
        return;
    }
    // The cast has already shown the piece going to its new owner.
    CardUseStruct use{.card = getSubCards().front(), .from = effect.to};
    use.broadcast = false;
    use.card->setIsStrength(false);
    game.resolver().useCard(use);
    effect.from->drawCards(2);
}

void TimeWarpCard::onEffect(LocalGame&, const CardEffectStruct& effect) {
    // A single card earns nothing; from two on, the user draws as many as were given up.
    if (getSubCards().size() >= 2) {
        effect.from->drawCards(countOf(getSubCards()));
    }
}

void GasAttackCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    // Targets are handled in turn, so the user may have died before this one is reached.
    if (effect.from->isDead()) {
        return;
    }
    const CardList chosen = game.asker().askForCardChosen(*effect.from, {effect.to, "GasAttack"});
    // Rage is paid only once a card has been chosen; an empty choice costs nothing.
    if (!chosen.empty()) {
        game.resolver().loseRage(*effect.from, ChangeBySkillCost, 1);
        game.piles().throwAndShow(chosen, *effect.to);
    }
}

void GorehowlCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    GamePlayer& user = *effect.from;
    // Remembered because the damage below may kill the user or change the hero. The two cards are
    // drawn only by a living user who still has the same hero.
    const HeroId hero = user.getHeroID();
    game.resolver().damage({.from = &user, .to = &user, .card = this, .amount = 1});
    game.getGameStatData().AddPlayerHeroAbilityCount(user);
    if (user.isAlive() && user.getHeroID() == hero) {
        user.drawCards(2);
    }
}

void RageGiftCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    game.resolver().recoverRage(*effect.to, {.amount = 2, .who = effect.to, .card = this});
}

} // namespace grumbleton
