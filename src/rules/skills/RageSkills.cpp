// The rage skills. Each has a normal and an enhanced level.

#include "rules/skills/ReactiveSkill.h"

namespace grumbleton {
namespace {

// Handlers that compare this call it afresh, so a test made after a gain or a loss sees the new
// value.
int rageOf(const SkillRun& run) {
    return run.holder.getCurrentRage();
}

// The rage bar.

void shortBarUnlessEnhanced(SkillRun& run) {
    // MaxRageAdjust carries the bar's length as a number, so the handler changes it in place: a
    // bar of 5 becomes 4 at the normal level and stays 5 when enhanced.
    run.number() -= run.skill.isEnhanced() ? 0 : 1;
}

void longBarWhenEnhanced(SkillRun& run) {
    run.number() += run.skill.isEnhanced() ? 2 : 0;
}

void longBar(SkillRun& run) {
    run.number() += 2;
}

void oneMoreLife(SkillRun& run) {
    ++run.number();
}

// The price of enhanced cards.

void strengthWaivesBash(SkillRun& run) {
    // The threshold follows the level of whatever skill fills the holder's rage slot, which is
    // looked up anew and may be absent. Without one nothing is waived. At the normal level 2 rage
    // is enough, while an enhanced skill asks for 3.
    const GameSkill* rageSkill = run.holder.getRageSkill();
    if (run.loss().cause == ChangeByEnhancedBash && rageSkill != nullptr &&
        rageOf(run) > (rageSkill->isEnhanced() ? 2 : 1)) {
        // RageLosing comes with the loss still open to change, so a zero here makes the enhanced
        // Bash free.
        run.loss().amount = 0;
    }
}

void announceMagicianOnce(SkillRun& run) {
    // The flag on the holder is shared by magicianWaivesTricks and magicianReachesFar, so
    // whichever comes first announces and the other stays quiet until magicianRests takes the flag
    // off.
    if (!run.holder.hasFlag(seatflag::kMagicianShown)) {
        run.holder.addFlag(seatflag::kMagicianShown);
        run.announce();
    }
}

void magicianWaivesTricks(SkillRun& run) {
    const ChangesType cause = run.loss().cause;
    // Area and delayed tricks are waived only by the enhanced skill; single-target ones are waived
    // at both levels. Either way the holder must have at least 2 rage.
    const bool wider = cause == ChangeByEnhancedArea || cause == ChangeByEnhancedDelayed;
    if (rageOf(run) > 1 &&
        (cause == ChangeByEnhancedSingleTarget || (wider && run.skill.isEnhanced()))) {
        run.loss().amount = 0;
        announceMagicianOnce(run);
    }
}

/// The Magician picks pockets at any distance, which the table should see.
void magicianReachesFar(SkillRun& run) {
    const GameCard* card = run.use().card;
    if (rageOf(run) > 1 && (isKind(card, PICKPOCKET) || isKind(card, CHEATCARD_PICKPOCKET))) {
        announceMagicianOnce(run);
    }
}

void magicianRests(SkillRun& run) {
    if (rageOf(run) > 1) {
        run.holder.removeFlag(seatflag::kMagicianShown);
    }
}

// Draws one card for each point of the loss as it stands in the payload, so a loss of 2 draws 2.
// The use is shown but not counted.
void temperanceDrawsForRage(SkillRun& run) {
    if (rageOf(run) > 0) {
        run.show();
        run.draw(run.loss().amount);
    }
}

// Drawing and the hand limit.

void emperorDrawsMore(SkillRun& run) {
    if (rageOf(run) > 0) {
        run.number() += rageOf(run);
        run.announce();
    }
}

// Rage raises the number of cards to discard. A count above zero simply grows by it. At zero the
// hand may still have room under the limit, so the excess is worked out again: 3 cards, 4 life and
// 2 rage give 2 + 3 - 4 = 1. With 5 life the result is 0. A count below zero is left alone.
void emperorKeepsLess(SkillRun& run) {
    int& count = run.discard().discardCount;
    const int before = count;
    if (count > 0) {
        count += rageOf(run);
    } else if (count == 0 && rageOf(run) > 0) {
        count = std::max(0, rageOf(run) + run.discard().handCount - run.holder.getCurrentHP());
    }
    // Rage may leave the count as it was, and then the skill is neither counted nor shown.
    if (count != before) {
        run.announce();
    }
}

void wheelEnragesByDiscards(SkillRun& run) {
    if (run.discard().discardCount > 0) {
        // The tally is named here because announce() would count the use under the row's own,
        // which is Hero.
        run.count(Tally::Armor, run.holder);
        run.show();
        run.gainRage(run.discard().discardCount);
    }
}

void wheelKeepsMore(SkillRun& run) {
    if (run.skill.isEnhanced() && rageOf(run) > 0) {
        // The count may drop below zero: 1 discard and 3 rage give -2. Other handlers at
        // HandLimitAdjust read such a value as spare room, so it must not be cut off at zero here.
        run.discard().discardCount -= rageOf(run);
        run.announce();
    }
}

void moonDrawsForArms(SkillRun& run) {
    if (const int worn = armamentCount(run.holder); worn > 0) {
        // The cards are drawn at once and the draw count in the payload stays untouched. With both
        // a weapon and an armour the enhanced level draws 2, the normal one 1.
        run.draw(run.skill.isEnhanced() ? worn : 1);
        run.announce();
    }
}

void starRefillsEmptyHand(SkillRun& run) {
    if (run.holder.getHandCardsCount() > 0) {
        return;
    }
    run.announce();
    run.draw(2);
    if (run.skill.isEnhanced()) {
        run.gainRage(1);
    }
}

// Gains of life and rage.

void loversHeal(SkillRun& run) {
    // Two rage are needed although the price is only 1, and the enhanced level keeps even that. A
    // holder at full life pays nothing.
    if (rageOf(run) < 2 || !run.holder.isWounded()) {
        return;
    }
    run.announce();
    run.heal(1);
    if (!run.skill.isEnhanced()) {
        run.spendRage(1);
    }
}

void justiceRewardsPeace(SkillRun& run) {
    // A Bash in the holder's count rules the reward out at both levels. A full bar stops only the
    // normal level, since the enhanced one still has a card to draw.
    if (run.holder.getBashCount() > 0 || (run.holder.isRageFull() && !run.skill.isEnhanced())) {
        return;
    }
    run.announce();
    run.gainRage(2);
    if (run.skill.isEnhanced()) {
        run.draw(1);
    }
}

void hangedManFeelsNothing(SkillRun& run) {
    // Changes the damage itself, so handlers that test givesRage, as chariotEnragesTwice does, see
    // that this hit yields none.
    run.damage().givesRage = false;
    run.announce();
}

void hangedManBroods(SkillRun& run) {
    if (run.holder.isWounded() && !run.holder.isRageFull()) {
        run.announce();
        // Asks for one rage per point of life lost, so a holder who is 3 below full life asks for
        // 3.
        run.gainRage(run.holder.getLostHP());
    }
}

// Bound to both GameStarted and HeroChanged, so each of these events gives the 3 rage anew. The
// normal level gets nothing.
void hermitStartsAngry(SkillRun& run) {
    if (run.skill.isEnhanced()) {
        run.gainRage(3);
        run.announce();
    }
}

void hermitWatchesOthersFall(SkillRun& run) {
    // The reaction listens to any seat, the holder's included, so the holder's own dying has to be
    // told apart by identity.
    if (&run.seat != &run.holder) {
        run.announce();
        run.gainRage(1);
    }
}

void chariotEnragesTwice(SkillRun& run) {
    const GamePlayer* source = run.damage().from;
    // Damage may have no source, hence the null test before its equipment is looked at. A source
    // wearing the Barmanshanker denies the rage except during the holder's own turn.
    const bool shanked = source != nullptr && source->wears(BARMANSHANKER) && !run.isHoldersTurn();
    if (run.damage().givesRage && !shanked) {
        run.announce();
        run.gainRage(1);
    }
}

// Serves two rows, at EquipRemoved and at CardUsed, so both events must carry a CardUseStruct with
// a card in it.
void enrageByEquipment(SkillRun& run) {
    if (involvesEquipment(*run.use().card) && !run.holder.isRageFull()) {
        run.announce();
        run.gainRage(1);
    }
}

// Cards taken.

void sunTakesDiscardedArms(SkillRun& run) {
    if (&run.seat == &run.holder || !run.skill.isEnhanced()) {
        return;
    }
    // Intercepting takes the weapons and armours out of the pending discard before they are moved;
    // left in the list, they would be both discarded and handed over. The lambda must capture
    // nothing, because intercept takes a plain function pointer.
    const CardList arms = run.intercept([](const GameCard* card) {
        return card->getCardSubType() == CardSubTypeWeapon ||
               card->getCardSubType() == CardSubTypeArmour;
    });
    if (!arms.empty()) {
        run.game.wait(0.5f);
        run.game.piles().moveCardFromPlayerToPlayer(arms, run.seat, run.holder);
        run.count(Tally::Hero, run.holder);
        run.show();
    }
}

void empressTakesTribute(SkillRun& run) {
    GamePlayer* source = run.damage().from;
    // The source must exist, be another seat, be alive and own a card, or there is nothing to
    // choose from. At 3 rage or more a hit of 2 yields up to 2 cards when enhanced, otherwise 1.
    if (source != nullptr && source != &run.holder && source->isAlive() && source->isHaveCards() &&
        rageOf(run) > 2) {
        run.announce({source});
        run.takeCardsOf(*source, run.skill.isEnhanced() ? run.damage().amount : 1, "Empress");
    }
}

void hierophantKeepsJudgeCard(SkillRun& run) {
    GameCard* card = run.judgement().card;
    // The test itself moves the card: takeBackToHand runs only after a good judgement, and the
    // skill is announced only if it succeeds.
    if (run.judgement().good && run.game.piles().takeBackToHand(card, run.holder)) {
        run.announce();
        run.game.broadcaster().broadcastSelfPlayerDrawCardsForLocation(run.holder, {card},
                                                                       ListTypeTable);
    }
}

void deathDrawsOnOthersFall(SkillRun& run) {
    if (&run.seat != &run.holder) {
        run.draw(1);
        // The cast is aimed at the player whose turn it is, not at the one who is dying.
        run.announce({run.game.getCurrent()});
    }
}

void deathLootsTheDead(SkillRun& run) {
    // Uses find, which gives a pointer to test, because a death need not come with damage. The
    // dead player's cards go to the source of that damage, provided it is alive.
    const auto* damage = run.event.find<DamageStruct>();
    if (damage != nullptr && damage->from != nullptr && damage->from->isAlive() &&
        run.skill.isEnhanced() && run.isHoldersTurn()) {
        run.game.piles().moveCardFromPlayerToPlayer(run.seat.getAllCards(), run.seat,
                                                    *damage->from);
        run.announce();
    }
}

void devilDrawsOnHit(SkillRun& run) {
    if (rageOf(run) > 0 && isBash(run.damage().card)) {
        run.announce();
        // The enhanced level draws a card per point of damage, so a Bash for 2 draws 2; the normal
        // level draws 1 whatever the amount.
        run.draw(run.skill.isEnhanced() ? run.damage().amount : 1);
    }
}

// A stronger next Bash.

void worldRewardsFullHand(SkillRun& run) {
    if (run.holder.getHandCardsCount() > run.holder.getCurrentHP()) {
        run.show();
        run.holder.addFlag(seatflag::kStimpack);
    }
}

void judgementBearsGrudge(SkillRun& run) {
    if (run.isHoldersTurn()) {
        return;
    }
    run.show();
    // Tests the flag before setting it, so the first hit only sets it and a further hit while it
    // still stands draws a card. Setting it first would make every hit draw.
    if (run.skill.isEnhanced() && run.holder.hasFlag(seatflag::kStimpack)) {
        run.draw(1);
    }
    run.holder.addFlag(seatflag::kStimpack);
}

} // namespace

// Each handler must fit the payload of the event it is bound to: those that use number() belong at
// events carrying an IntGameObject. ReactiveSkill::trigger runs only the first reaction that
// matches, so a second one in the same row for the same event and phase would never run. The tally
// after the name is what announce() counts under.
SkillTable rageSkills() {
    using enum TriggerEvent;
    using enum Tally;
    // clang-format off
    return {
        {{SkillMagician}, "MagicianSkill", Rage,
         {onOwn(RageLosing, magicianWaivesTricks), onOwn(CardUsed, magicianReachesFar),
          onOwn(PlayFinished, magicianRests)}},
        {{SkillHighPriestess}, "HighPriestessSkill", Rage, {onOwn(EquipRemoved, enrageByEquipment)}},
        {{SkillEmpress}, "EmpressSkill", Rage, {onDamaged(empressTakesTribute)}},
        {{SkillEmperor}, "EmperorSkill", Hero,
         {onOwn(DrawCountAdjust, emperorDrawsMore), onOwn(HandLimitAdjust, emperorKeepsLess),
          onOwn(MaxRageAdjust, shortBarUnlessEnhanced)}},
        {{SkillHierophant}, "HierophantSkill", Rage, {onOwn(JudgeDone, hierophantKeepsJudgeCard)}},
        {{SkillLovers}, "LoversSkill", Rage, {atStartOf(GamePhasePrepare, loversHeal)}},
        {{SkillChariot}, "ChariotSkill", Hero,
         {onDamaged(chariotEnragesTwice), onOwn(MaxRageAdjust, longBarWhenEnhanced)}},
        {{SkillStrength, SkillStrengthTwin}, "StrengthSkill", Rage,
         {onOwn(RageLosing, strengthWaivesBash)}},
        {{SkillHermit}, "HermitSkill", Rage,
         {onOwn(GameStarted, hermitStartsAngry), onOwn(HeroChanged, hermitStartsAngry),
          onAny(Dying, hermitWatchesOthersFall), onOwn(MaxRageAdjust, longBar)}},
        {{SkillNewWheelOfFortune}, "NewWheelOfFortuneSkill", Hero,
         {onOwn(DiscardPhaseDone, wheelEnragesByDiscards), onOwn(HandLimitAdjust, wheelKeepsMore)}},
        {{SkillJustice}, "JusticeSkill", Rage, {atStartOf(GamePhaseFinish, justiceRewardsPeace)}},
        {{SkillHangedMan}, "HangedManSkill", Rage,
         {onOwn(DamageApplying, hangedManFeelsNothing), atStartOf(GamePhaseJudge, hangedManBroods),
          onOwn(MaxRageAdjust, longBar)}},
        {{SkillDeath}, "DeathSkill", Rage,
         {onAny(Dying, deathDrawsOnOthersFall), onAny(Death, deathLootsTheDead)}},
        {{SkillTemperance}, "TemperanceSkill", Rage,
         {onOwn(RageLosing, temperanceDrawsForRage), onOwn(MaxRageAdjust, shortBarUnlessEnhanced)}},
        {{SkillRageDevil}, "RageDevilSkill", Hero, {onOwn(DamageDealt, devilDrawsOnHit)}},
        {{SkillRageTower}, "RageTowerSkill", Rage,
         {onOwn(MaxRageAdjust, shortBarUnlessEnhanced), onOwn(MaxHpAdjust, oneMoreLife)}},
        {{SkillRageStar}, "RageStarSkill", Hero, {atEndOf(GamePhaseFinish, starRefillsEmptyHand)}},
        {{SkillRageMoon}, "RageMoonSkill", Hero, {onOwn(DrawCountAdjust, moonDrawsForArms)}},
        // The World goes by the Moon's name.
        {{SkillRageWorld}, "RageMoonSkill", Rage,
         {onOwn(MaxRageAdjust, shortBarUnlessEnhanced),
          atStartOf(GamePhasePrepare, worldRewardsFullHand)}},
        {{SkillRageJudgement}, "RageJudgementSkill", Rage,
         {onDamaged(judgementBearsGrudge)}},
        {{SkillRageSun}, "RageSunSkill", Rage,
         {onOwn(CardUsed, enrageByEquipment), onAny(CardsDiscarding, sunTakesDiscardedArms)}},
    };
    // clang-format on
}

} // namespace grumbleton
