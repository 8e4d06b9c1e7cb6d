// The skills that weapons and armour lend their wearer.

#include "rules/cards/EquipCard.h"
#include "rules/skills/ReactiveSkill.h"

namespace grumbleton {
namespace {

// Goes by skill name, so both ids of the "TrayNewSkill" row pierce. Damage without a source gives
// a null attacker, which pierces nothing.
bool piercesArmor(const GamePlayer* attacker) {
    return attacker != nullptr && attacker->hasSkill("TrayNewSkill");
}

// Lets a reaction heard for every seat pick out the holder's own Bash. The damage may be null, as
// a seat can be dying without one.
bool isHoldersBash(const SkillRun& run, const DamageStruct* damage) {
    return damage != nullptr && damage->from == &run.holder && isBash(damage->card);
}

// Matches only while the lost card is still in the holder's armour slot, so the event has to fire
// before the slot is emptied.
bool isLosingOwnArmor(const SkillRun& run) {
    return run.use().card == run.holder.getArmor();
}

// Weapons.

/// Only says so: it is the armour that steps aside.
void trayPierces(SkillRun& run) {
    GamePlayer& target = *run.bash().to;
    // Toilet paper is left out because its skill works on discards and has nothing to pierce. The
    // piercing itself happens where the cloak and the shield call piercesArmor.
    if (run.bash().from == &run.holder && target.getArmor() != nullptr &&
        !target.wears(TOILETPAPER)) {
        run.announce({&target});
    }
}

// Heard for every dying seat, so the Bash must be traced back to the holder. An unwounded holder
// gets neither the heal nor the count.
void trayHealsOnKnockdown(SkillRun& run) {
    if (isHoldersBash(run, run.event.get<DyingStruct>().damage) && run.holder.wears(TRAY) &&
        run.holder.isWounded()) {
        run.show();
        run.heal(1);
        run.count(Tally::Hero, run.holder);
    }
}

void oldTrayForbidsRescue(SkillRun& run) {
    // The judgement stands last so that no card is turned unless the holder's Bash caused the
    // dying and a weapon is in place. It is made for the dying seat, but the flag goes on the
    // holder.
    if (isHoldersBash(run, run.event.get<DyingStruct>().damage) &&
        run.holder.getWeapon() != nullptr &&
        run.judge(SkillJudgeCard::LightningEnchanted, run.seat).good) {
        run.holder.addFlag(seatflag::kCastTray);
        run.announce({&run.seat});
    }
}

void barStoolForcesHit(SkillRun& run) {
    BashEffectStruct& bash = run.bash();
    // Only a holder with a weapon and an empty hand forces the hit.
    if (bash.from != &run.holder || run.holder.getWeapon() == nullptr ||
        run.holder.getHandCardsCount() > 0) {
        return;
    }
    run.announce({bash.to});
    // The hit is settled here, so the amount event must be fired by hand for skills that raise
    // damage to have their say. A RAGEBASH starts at 2 and any other Bash at 1; a skill that adds
    // one makes that 3 or 2.
    DamageStruct damage{bash.from, bash.to, bash.bash, isKind(bash.bash, RAGEBASH) ? 2 : 1};
    run.game.trigger(TriggerEvent::DamageAmountBySource, bash.from, &damage);
    run.game.resolver().bashResult(bash, {}, damage.amount);
    // Ends the normal step, which would otherwise resolve the same Bash again.
    run.stop();
}

void poolCueKnocksOffEquipment(SkillRun& run) {
    // Here run.seat is the one who was hurt. Without equipment there is nothing to choose, since
    // the request below rules out hand and judgement cards.
    if (!isHoldersBash(run, &run.damage()) || run.seat.getEquipCount() == 0) {
        return;
    }
    run.show({&run.seat});
    const CardList chosen = run.game.asker().askForCardChosen(
        run.holder, {.owner = &run.seat, .reason = "PoolCue", .judge = false, .hand = false});
    run.game.piles().throwAndShow(chosen, run.seat);
}

void dartPaysForDamage(SkillRun& run) {
    constexpr int kCost = 2;
    // Checked before asking, so that a holder who cannot pay is not offered the choice.
    if (run.holder.getWeapon() == nullptr || run.holder.getHandCardsCount() < kCost) {
        return;
    }
    const std::optional<SkillAnswer> answer = run.ask(run.damage().to);
    // Any other number of cards is taken as a refusal: nothing is thrown and the damage stays.
    // With exactly two, damage of 1 becomes 2.
    if (answer && countOf(answer->cards) == kCost) {
        run.announce({run.damage().to}, answer->cards);
        run.game.piles().throwCard(answer->cards, run.holder);
        ++run.damage().amount;
    }
}

// Unlike dartPaysForDamage this neither asks nor costs anything; an empty hand is the whole
// condition.
void oldDartRewardsEmptyHand(SkillRun& run) {
    if (isBash(run.damage().card) && run.holder.getHandCardsCount() == 0) {
        ++run.damage().amount;
        run.announce();
    }
}

// Has to run at DamageApplying, while givesRage can still influence the damage about to be
// applied.
void shankerDeniesRage(SkillRun& run) {
    if (isHoldersBash(run, &run.damage())) {
        run.damage().givesRage = false;
        run.announce({&run.seat});
    }
}

// Armour.

void cloakDodges(SkillRun& run) {
    auto& asked = run.event.get<CardAskedDataObject>();
    const bool againstBash = asked.answeredKind == BASH || asked.answeredKind == RAGEBASH;
    // Piercing matters only when the dodge answers a Bash; a dodge asked for by another card can
    // still come from the cloak.
    const bool pierced =
        againstBash && asked.from->getWeapon() != nullptr && piercesArmor(asked.from);
    if ((asked.kind != DODGE && asked.kind != SENIORDODGE) || pierced || asked.from->isDead() ||
        !run.holder.wears(EXPIREDCLOAKINGDEVICE)) {
        return;
    }
    // Counted before the judgement, so a failed attempt counts as well.
    run.count();
    if (run.judge(SkillJudgeCard::ExpiredCloakingDevice, run.holder).good) {
        run.show({});
        // A good judgement stands in for the dodge card. The attacker's skills must still hear of
        // the dodge, and stopping then keeps the holder from being asked for a real card.
        run.game.trigger(TriggerEvent::BashDodged, asked.from, &asked);
        run.stop();
    }
}

void toiletPaperHeals(SkillRun& run) {
    // Both counts must be at least two: discarding one card out of five heals nothing, discarding
    // two heals 2.
    if (run.holder.wears(TOILETPAPER) && run.discard().discardCount > 1 &&
        run.discard().handCount > 1 && run.holder.isWounded()) {
        run.announce();
        run.heal(2);
    }
}

void shieldCapsBash(SkillRun& run) {
    DamageStruct& damage = run.damage();
    // Heard at two events. Damage of 3 becomes 1 at the first, and the second then finds nothing
    // above 1, so it does not announce again unless the amount has risen in between.
    if (damage.to == &run.holder && isBash(damage.card) && damage.amount > 1 &&
        run.holder.wears(HARDENEDSHIELD) && !piercesArmor(damage.from)) {
        damage.amount = 1;
        run.announce({}, {run.holder.getArmor()});
    }
}

void shieldHealsWhenLost(SkillRun& run) {
    if (isLosingOwnArmor(run) && run.holder.isWounded()) {
        // The armour is still in its slot here, which is why it can be shown.
        run.announce({&run.holder}, {run.holder.getArmor()});
        run.heal(1);
    }
}

void cubeEnragesWounded(SkillRun& run) {
    // A full rage bar skips the gain and the announcement alike.
    if (run.holder.wears(COMPANIONCUBE) && run.holder.isWounded() && !run.holder.isRageFull()) {
        run.gainRage(2);
        run.announce();
    }
}

void oldCubeDrainsAttacker(SkillRun& run) {
    GamePlayer* source = run.damage().from;
    // Damage may have no source or come from the holder, and a source without rage has nothing to
    // lose; none of these is announced.
    if (source != nullptr && source != &run.holder && source->getCurrentRage() > 0) {
        run.game.resolver().loseRage(*source, ChangeByCompanionCube, 1);
        run.announce({source});
    }
}

void oldCubeEnragesWhenLost(SkillRun& run) {
    if (isLosingOwnArmor(run) && !run.holder.isRageFull()) {
        run.gainRage(1);
        run.announce();
    }
}

} // namespace

// Each row ties skill ids to a name, a slot and its reactions. A function under onAny is called
// for events of other seats too, so it must check the holder's part itself; one under onOwn need
// not.
SkillTable equipmentSkills() {
    using enum TriggerEvent;
    using enum Tally;
    // clang-format off
    return {
        {{SkillTrayNew, SkillRPGTrayNew}, "TrayNewSkill", Weapon,
         {onAny(BashEffectOnTarget, trayPierces), onAny(Dying, trayHealsOnKnockdown)}},
        {{SkillBarStool}, "BarStoolSkill", Weapon, {onAny(BashEffectOnTarget, barStoolForcesHit)}},
        {{SkillPoolCue}, "PoolCueSkill", Weapon, {onAny(DamageSuffered, poolCueKnocksOffEquipment)}},
        {{SkillDarkNew}, "DarkNewSkill", Weapon, {onOwn(DamageAmountBySource, dartPaysForDamage)}},
        {{SkillBarmanShanker}, "BarmanShankerSkill", Weapon,
         {onAny(DamageApplying, shankerDeniesRage)}},
        {{SkillExpiredCloakingDevice}, "ExpiredCloakingDeviceSkill", Armor,
         {onOwn(CardAsked, cloakDodges)}},
        {{SkillToiletPaper}, "ToiletPaperSkill", Armor, {onOwn(DiscardPhaseDone, toiletPaperHeals)}},
        {{SkillHardenedShield}, "HardenedShieldSkill", Armor,
         // The amount is settled at the source's event, the damage applied at the target's.
         {onAny(DamageAmountForTarget, shieldCapsBash), onOwn(DamageApplying, shieldCapsBash),
          onOwn(EquipRemoved, shieldHealsWhenLost)}},
        {{SkillCompanionCubeNew}, "CompanionCubeNewSkill", Armor,
         {atStartOf(GamePhaseFinish, cubeEnragesWounded)}},
        // No card carries these three; they reach a seat only through a list of skill ids.
        {{SkillTray}, "TraySkill", Weapon, {onAny(Dying, oldTrayForbidsRescue)}},
        {{SkillDark}, "DarkSkill", Weapon, {onOwn(DamageAmountBySource, oldDartRewardsEmptyHand)}},
        {{SkillCompanionCube}, "CompanionCubeSkill", Armor,
         {onOwn(DamageFinished, oldCubeDrainsAttacker), onOwn(EquipRemoved, oldCubeEnragesWhenLost)}},
    };
    // clang-format on
}

} // namespace grumbleton
