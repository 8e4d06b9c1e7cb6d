// The skills that story tasks and practice buffs add.

#include "rules/ai/SeatQueries.h"
#include "rules/cards/GameCardCreater.h"
#include "rules/skills/ReactiveSkill.h"

namespace grumbleton {
namespace {

// At the start and the end of the turn.

void gainRageAmount(SkillRun& run) {
    // With a full bar the skill is neither counted nor shown. The amount comes from the row, which
    // lets two skills share this handler with 1 and 3.
    if (!run.holder.isRageFull()) {
        run.announce();
        run.gainRage(run.amount());
    }
}

void healthiestLosesLife(SkillRun& run) {
    const GamePlayer* rival = ai::getAiTargetForMaxLife(run.game.getOtherPlayers(run.holder));
    // A tie spares the holder: at 4 life against a rival's 4 nothing happens, against 3 the holder
    // is hurt. With no rival to compare, the holder is hurt as well.
    if (rival != nullptr && rival->getCurrentHP() >= run.holder.getCurrentHP()) {
        return;
    }
    run.announce();
    // Damage here needs a card to name as its means, so one is made without a suit and handed to
    // the piles. The ability id set on it ties the damage to this skill.
    GameCard* card =
        run.game.piles().adopt(GameCardCreater::create(BUYONEGETONE, CardSuitNone, CardNumAce));
    card->setAbilityID(SkillFinishLoseHp);
    // The holder is both source and target, and the damage gives rage like an ordinary hit.
    run.game.resolver().damage(
        {.from = &run.holder, .to = &run.holder, .card = card, .amount = 1, .givesRage = true});
}

void startTurnDrunk(SkillRun& run) {
    // Only shown, not counted.
    run.show();
    run.holder.addFlag(seatflag::kStimpack);
}

void restHeals(SkillRun& run) {
    // Being wounded is not enough: an operation card marked as used by the holder forfeits the
    // healing.
    if (run.holder.isWounded() && !run.holder.hasUsed(seatflag::kOperationCard)) {
        run.heal(1);
        run.announce();
    }
}

// Drawing and discarding.

void drawForArmament(SkillRun& run) {
    if (const int cards = armamentCount(run.holder); cards > 0) {
        // Draws right away, 1 or 2 cards, and leaves the draw count in the payload as it was.
        run.draw(cards);
        run.announce();
    }
}

void keepOneCardFewer(SkillRun& run) {
    DiscardGameObject& discard = run.discard();
    // A count below zero is room to spare that another skill has made.
    const bool atLimit =
        discard.discardCount == 0 && discard.handCount == run.holder.getCurrentHP();
    // At 4 life, 5 cards mean 1 discard, which becomes 2; exactly 4 cards mean 0, which becomes 1.
    // With 3 cards the holder is below the limit and the count stays 0.
    if (discard.discardCount > 0 || atLimit) {
        ++discard.discardCount;
        run.announce();
    }
    // Stops on every path, even when the count did not change, so listeners behind this skill no
    // longer get to adjust the limit.
    run.stop();
}

// Deaths.

void healAtADeath(SkillRun& run) {
    // Reacts to the death of any seat, and only when the holder has life to regain.
    if (run.holder.isWounded()) {
        run.heal(2);
        run.announce();
    }
}

void forbidRescue(SkillRun& run) {
    // Any seat's dying fires this, but only during the holder's turn. The flag goes on the holder,
    // not on the dying seat.
    if (run.isHoldersTurn()) {
        run.holder.addFlag(seatflag::kSkipDying);
        run.announce();
    }
}

// Damage.

void capBashAmount(SkillRun& run) {
    // This event is heard for any seat, so the target has to be checked here. The cap is silent;
    // capDamage announces only when it still finds more than 1.
    if (run.damage().to == &run.holder) {
        run.damage().amount = 1;
    }
}

void capDamage(SkillRun& run) {
    if (run.damage().amount > 1) {
        run.damage().amount = 1;
        // The empty list picks the overload with targets, so the cast is shown aimed at nobody,
        // whereas announce() would aim it at the holder.
        run.announce({});
    }
}

void woundsEnrage(SkillRun& run) {
    // The flag cancels the rage for one hit and is used up by it: the next hit that gives rage
    // enrages again.
    if (run.holder.hasFlag(seatflag::kRescueOver)) {
        run.holder.removeFlag(seatflag::kRescueOver);
    } else if (run.damage().givesRage) {
        run.announce();
        run.gainRage(1);
    }
}

// Playing cards.

void equipmentEnrages(SkillRun& run) {
    // The bar is checked before the gain, so a holder who is already full triggers no
    // announcement.
    if (!run.holder.isRageFull() && involvesEquipment(*run.use().card)) {
        run.gainRage(1);
        run.announce();
    }
}

void equipmentHeals(SkillRun& run) {
    // Uses the same test for equipment as equipmentEnrages, so cards made by the
    // equipment-spending skills heal too.
    if (run.holder.isWounded() && involvesEquipment(*run.use().card)) {
        run.heal(1);
        run.announce();
    }
}

// Waives every cause from First to Last inclusive, by their order in ChangesType. A new value
// placed between the two would become free as well, and reordering them changes what is waived.
// The holder's rage plays no part.
template <ChangesType First, ChangesType Last>
void waiveCost(SkillRun& run) {
    if (run.loss().cause >= First && run.loss().cause <= Last) {
        run.loss().amount = 0;
    }
}

} // namespace

// The number closing some rows is the amount that gainRageAmount or drawAmount reads. A row
// without reactions, like the last one, still yields a skill, but one that listens to no event.
SkillTable storySkills() {
    using enum TriggerEvent;
    using enum Tally;
    // clang-format off
    return {
        {{SkillAddRageForFinish}, "AddRageForFinishSkill", Hero,
         {atEndOf(GamePhaseFinish, gainRageAmount)}, 1},
        {{SkillAddThreeRageForFinish}, "AddRageForFinishSkill", Hero,
         {atEndOf(GamePhaseFinish, gainRageAmount)}, 3},
        {{SkillRPGSpectre}, "RPGSpectreSkill", Hero, {atEndOf(GamePhaseFinish, drawAmount)}, 1},
        {{SkillFinishLoseHp}, "FinishLoseHpSkill", Hero,
         {atEndOf(GamePhaseFinish, healthiestLosesLife)}},
        {{SkillRPGLordofTerror}, "RPGLordofTerrorSkill", Hero,
         {atStartOf(GamePhasePrepare, startTurnDrunk)}},
        {{SkillRPGJustice}, "RPGJusticeSkill", Rage, {atStartOf(GamePhaseFinish, restHeals)}},
        {{SkillRPGDrawCards}, "RPGDrawCardsSkill", Hero, {onOwn(DrawCountAdjust, drawForArmament)}},
        {{SkillRPGHandCardMaximum}, "RPGHandCardMaximumSkill", Hero,
         {onOwn(HandLimitAdjust, keepOneCardFewer)}},
        {{SkillRPGPurifier}, "SkillRPGPurifierSkill", Hero, {onAny(AfterDeath, drawAmount)}, 3},
        {{SkillRPGShieldOfAiur}, "SkillRPGShieldOfAiurSkill", Hero,
         {onAny(AfterDeath, healAtADeath)}},
        {{SkillRPGSkipDying}, "SkillRPGSkipDyingSkill", Rage, {onAny(Dying, forbidRescue)}},
        {{SkillRPGHardenedShield}, "RPGHardenedShieldSkill", Armor,
         {onAny(DamageAmountForTarget, capBashAmount), onOwn(DamageApplying, capDamage)}},
        {{SkillAddRageForDamage}, "AddRageForDamageSkill", Hero,
         {onDamaged(woundsEnrage)}},
        {{SkillRPGRestoreRageForPlayEquipCard}, "RPGRestoreRageForPlayEquipCardSkill", Rage,
         {onOwn(CardUsed, equipmentEnrages)}},
        {{SkillRPGRestoreHpForPlayEquipCard}, "RPGRestoreHpForPlayEquipCardSkill", Rage,
         {onOwn(CardUsed, equipmentHeals)}},
        {{SkillRPGNoBrainStrengthBasis}, "SkillRPGNoBrainStrengthBasisSkill", Hero,
         {onOwn(RageLosing, waiveCost<ChangeByEnhancedBash, ChangeByEnhancedBasic>)}},
        {{SkillRPGNoBrainStrengthSkill}, "SkillRPGNoBrainStrengthSkillSkill", Hero,
         {onOwn(RageLosing, waiveCost<ChangeByEnhancedSingleTarget, ChangeByEnhancedDelayed>)}},
        {{SkillShortTemper2}, "SkillShortTemper2Skill"},
    };
    // clang-format on
}

} // namespace grumbleton
