/*
 * Carries out the Bash, Dodge and drink cards. A Bash only describes itself in a BashEffectStruct
 * and leaves the outcome to the triggers, first on the attacker's side and then on the target's.
 * The drinks act at once, except that a Stimpack may leave a flag on its user, which the next Bash
 * reads and removes.
 */
#include "rules/cards/BasicCards.h"

#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

/// Shows the skills that let the attacker bash as it does.
void announceAllowance(LocalGame& game, GamePlayer& attacker, GamePlayer& target) {
    Broadcaster& table = game.broadcaster();
    // A second Bash needs a skill to allow it. One is shown at most: either form of the assassin
    // skill goes before SkillTrash, which is shown with its target.
    if (attacker.getBashCount() > 1) {
        const GameSkill* assassin = attacker.findSkillByID(SkillDarkAssassin);
        if (assassin == nullptr) {
            assassin = attacker.findSkillByID(SkillRPGDarkAssassin);
        }
        if (assassin != nullptr) {
            table.broadcastPlayerCastedAbility(attacker, *assassin);
        } else if (const GameSkill* trashCan = attacker.findSkillByID(SkillTrash)) {
            table.broadcastPlayerCastedAbility(attacker, *trashCan, {}, {&target});
        }
    }
    // Shown from 3 rage upwards, whatever was shown above.
    if (attacker.getRageSkillLevel(SkillStrength) > 0 && attacker.getCurrentRage() > 2) {
        table.broadcastPlayerCastedAbility(attacker, *attacker.getRageSkill());
    }
}

} // namespace

void BashCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    GamePlayer& attacker = *effect.from;
    BashEffectStruct bash{.bash = this,
                          .from = &attacker,
                          .to = effect.to,
                          .nature = getCardDetailType() == RAGEBASH ? 1 : 0,
                          .drunk = attacker.hasFlag(seatflag::kStimpack)};
    announceAllowance(game, attacker, *effect.to);
    // If the trigger on the attacker returns true, the Bash is settled and the target's trigger is
    // not run.
    if (!game.trigger(TriggerEvent::BashEffectBySource, &attacker, &bash)) {
        game.trigger(TriggerEvent::BashEffectOnTarget, effect.to, &bash);
    }
    // Removed only after both triggers, whatever their result, so the flag holds while they run
    // and does not carry over to a later Bash.
    attacker.removeFlag(seatflag::kStimpack);
    game.broadcaster().broadcastPhaseEndOnPlayingCard(PhaseEndAsk);
}

void disarmAttacker(LocalGame& game, GamePlayer& dodger, GamePlayer& attacker,
                    std::string_view reason) {
    game.getGameStatData().AddPlayerStrengthCardCount(dodger, GameStatData::StrengthDodge);
    // The dodger chooses and the attacker loses the cards. Rampage comes here too, and `reason`
    // tells the chooser which card it was.
    game.piles().throwAndShow(game.asker().askForCardChosen(dodger, {&attacker, reason}), attacker);
}

void DodgeCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    // In this effect `from` is the seat that dodged and `to` the attacker. A dodger that has died
    // can no longer choose a card.
    if (getIsStrength() && effect.from->isAlive()) {
        disarmAttacker(game, *effect.from, *effect.to, "Dodge");
    }
}

void SeniorDodgeCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    // The attacker loses the rage even when the card is not enhanced; only the loss of a card
    // depends on the mark.
    game.resolver().loseRage(*effect.to, ChangeByDodge, 1);
    DodgeCard::onEffect(game, effect);
}

void BeerCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    const bool enhanced = getIsStrength();
    if (enhanced) {
        game.getGameStatData().AddPlayerStrengthCardCount(*effect.to, GameStatData::StrengthDrink);
        // The cards are drawn before the healing. The amount healed is 1 in both forms.
        effect.to->drawCards(2);
    }
    game.resolver().recoverHP(*effect.to, {1, enhanced, effect.from, this});
}

void StimpackCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    // For a dying seat the drink is a rescue and heals 1. Otherwise it heals nothing and sets the
    // flag that BashCard::onEffect turns into `drunk`.
    if (effect.to->hasFlag(seatflag::kDying)) {
        game.resolver().recoverHP(*effect.to, {.amount = 1, .who = effect.from, .card = this});
    } else {
        effect.from->addFlag(seatflag::kStimpack);
    }
    if (getIsStrength()) {
        game.getGameStatData().AddPlayerStrengthCardCount(*effect.to, GameStatData::StrengthDrink);
        effect.from->drawCards(2);
    }
}

} // namespace grumbleton
