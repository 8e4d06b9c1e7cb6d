// The heroes' skills that go off by themselves, or ask first. Those a player casts are in
// ViewAsSkill.cpp.

#include "rules/ai/TrustAI.h"
#include "rules/skills/ReactiveSkill.h"

namespace grumbleton {
namespace {

/// Tells the computer player that the holder chose to help or harm `target`.
void revealSide(const SkillRun& run, GamePlayer& target, AttackType type) {
    run.game.getTrustAi().setPlayerIdentityIntegral(run.holder, target, 5, type);
}

// Valid only for events that carry a PhaseChangeStruct, such as PhaseChanging.
bool isEntering(const SkillRun& run, GamePhase phase) {
    return run.event.get<PhaseChangeStruct>().to == phase;
}

/// A Beer or a Bluff is played in the middle of another card, which is then not yet over.
bool finishesAPlay(const SkillRun& run) {
    // Without this test, a tally kept over one card would be paid out when a Beer played during it
    // finishes.
    return !isKind(run.use().card, BEER) && !isKind(run.use().card, BLUFF);
}

void drawCounted(SkillRun& run) {
    // The counter is emptied before drawing, so events set off by the draw cannot pay it twice. A
    // counter of 3 draws three cards; a second call draws none.
    if (const int cards = std::exchange(run.skill.getCounter(), 0); cards > 0) {
        run.announce();
        run.draw(cards);
    }
}

// Drawing and discarding.

void haleAndHeartyDrawsForWounds(SkillRun& run) {
    // In a duel the normal draw is set to 1, wounded or not.
    if (run.game.getGameType() == GameTypeDuel) {
        run.number() = 1;
    }
    if (run.holder.isWounded()) {
        run.announce();
        // These cards are drawn at once and are not part of the number being adjusted. A holder
        // who has lost 2 HP gets two cards, and then the normal draw.
        run.draw(run.holder.getLostHP());
    }
}

// Gives up one card of the normal draw; the same row makes up for it with drawAmount at the end of
// the finish phase.
void spectreDrawsLess(SkillRun& run) {
    --run.number();
    run.show();
}

// Registered with onAny, so run.seat is whoever is about to draw, the holder or not. The two cards
// come on top of that seat's normal draw.
void redLightningDealsToAll(SkillRun& run) {
    run.seat.drawCards(2);
}

void mightyBlowTradesDraw(SkillRun& run) {
    // The flag and the smaller draw go together: refusing leaves both as they were.
    if (run.ask(&run.holder)) {
        run.holder.addFlag(seatflag::kMightyBlow);
        --run.number();
        run.announce();
    }
}

void mightyBlowWearsOff(SkillRun& run) {
    // Entering the finish phase is the point where the flag must go, or it would carry over into
    // later turns.
    if (isEntering(run, GamePhaseFinish)) {
        run.holder.removeFlag(seatflag::kMightyBlow);
    }
}

void kingsportStealsInsteadOfDrawing(SkillRun& run) {
    // Acts on the change into the draw phase, while that phase can still be skipped.
    if (!isEntering(run, GamePhaseDraw)) {
        return;
    }
    const std::optional<SkillAnswer> answer = run.ask(nullptr);
    // Declining, naming nobody or naming oneself leaves the normal draw phase in place.
    if (!answer || answer->targets.empty() || answer->targets.front() == &run.holder) {
        return;
    }
    GamePlayer& target = *answer->targets.front();
    run.announce({&target});
    revealSide(run, target, AttackType::Hostile);
    run.takeCardsOf(target, 2, "KingsportStyle");
    // Skipped only once a target has been robbed, as the theft replaces the draw.
    run.holder.skip(GamePhaseDraw);
}

void spaceCowboyRefillsHand(SkillRun& run) {
    // Fills the hand up to the current HP: 4 HP and one card draw three. A hand at or above the HP
    // gives zero or less and draws nothing.
    const int missing = run.holder.getCurrentHP() - run.holder.getHandCardsCount();
    if (missing > 0) {
        run.announce();
        run.draw(missing);
    }
}

void manipulatorKeepsTen(SkillRun& run) {
    // Needs a Bash count of zero and a hand larger than the current HP. With 4 HP and twelve
    // cards, the discard becomes 2 instead of following the HP.
    if (run.holder.getBashCount() == 0 && run.discard().handCount > run.holder.getCurrentHP()) {
        run.discard().discardCount = run.discard().handCount - 10;
        run.announce();
    }
}

void purifierTakesBlackDiscards(SkillRun& run) {
    // The event is heard for every seat, and the holder's own discards are not to be collected.
    if (&run.seat == &run.holder) {
        return;
    }
    // Picks out the black cards while the discard is still under way, so that they can move
    // straight from the discarding seat to the holder.
    const CardList black = run.intercept([](const GameCard* card) { return card->isBlack(); });
    if (!black.empty()) {
        run.game.wait(0.5f);
        run.announce();
        run.game.piles().moveCardFromPlayerToPlayer(black, run.seat, run.holder);
        run.game.wait(0.5f);
    }
}

void dirtyTricksRefillsEmptyHand(SkillRun& run) {
    // Listed under four events because a hand can run empty in several ways. Once three cards are
    // drawn the hand is no longer empty, so the next of these events does not draw again.
    if (run.holder.getHandCardsCount() == 0) {
        run.count(Tally::Hero, run.seat);
        run.show({&run.seat});
        run.draw(3);
    }
}

// Life and damage.

void beefinBeeDoublesBeer(SkillRun& run) {
    // Only recovery from a Beer is raised, for instance from 1 to 2; a heal from a skill or
    // another card passes unchanged.
    if (auto& recover = run.event.get<RecoverStruct>(); isKind(recover.card, BEER)) {
        ++recover.amount;
        run.announce();
    }
}

void freshMeatHealsOnHit(SkillRun& run) {
    // The wound check also keeps the skill from being announced when there is nothing to heal.
    if (isBash(run.damage().card) && run.holder.isWounded()) {
        run.announce();
        run.heal(1);
    }
}

void hatredStrikeHitsTheCalmer(SkillRun& run) {
    DamageStruct& damage = run.damage();
    // The target's rage must be strictly lower, and a strengthened Bash gets no bonus. Holder at 3
    // and target at 2 adds one; equal rage adds none.
    if (isBash(damage.card) && !damage.card->getIsStrength() &&
        damage.to->getCurrentRage() < run.holder.getCurrentRage()) {
        ++damage.amount;
        run.announce();
    }
}

void hatredStrikeHitsTheHealthier(SkillRun& run) {
    DamageStruct& damage = run.damage();
    // Compares HP instead of rage and, unlike the skill above, does not exclude a strengthened
    // Bash.
    if (isBash(damage.card) && run.holder.getCurrentHP() < damage.to->getCurrentHP()) {
        ++damage.amount;
        run.announce();
    }
}

void etherealAbsorbsByRage(SkillRun& run) {
    DamageStruct& damage = run.damage();
    // One of the two events is heard for any seat, so the target has to be checked here.
    if (damage.to == &run.holder && damage.amount > 1 && run.holder.getCurrentRage() > 0) {
        // Rage is read but not spent. Damage of 4 against 2 rage becomes 2, and damage of 3
        // against 5 rage stops at 1, so a hit is never absorbed completely.
        damage.amount = std::max(1, damage.amount - run.holder.getCurrentRage());
        run.show({});
    }
}

void inscrutableIgnoresBlackBash(SkillRun& run) {
    // Stopping ends the effect of this Bash on the holder and keeps later listeners from hearing
    // it.
    if (run.bash().bash->isBlack()) {
        run.stop();
    }
}

void resurrectGambles(SkillRun& run) {
    run.announce();
    const bool good = run.judge(SkillJudgeCard::Resurrect, run.holder).good;
    run.game.wait(1.0f);
    if (good) {
        // Brings the holder to exactly 1 HP however far life has fallen: from 0 it heals 1, from
        // -1 it heals 2.
        run.heal(1 - run.holder.getCurrentHP());
    }
}

void regenerationTurnsRageToLife(SkillRun& run) {
    const int rage = run.holder.getCurrentRage();
    // One point of rage is the price, so at least two are needed to heal anything. With 3 rage the
    // holder heals 2 and spends all 3.
    if (rage > 1 && run.holder.isWounded() && run.ask(&run.holder)) {
        run.heal(rage - 1);
        run.spendRage(rage);
        run.announce();
    }
}

// Answers to being hurt.

void lightningStrikesBack(SkillRun& run) {
    GamePlayer* source = run.damage().from;
    // Damage without a source, or from a seat that has died since, leaves nobody to strike, so the
    // holder is not asked.
    if (source == nullptr || source->isDead() || !run.ask(source)) {
        return;
    }
    run.announce({source});
    revealSide(run, *source, AttackType::Hostile);
    const JudgeStruct judgement = run.judge(SkillJudgeCard::LightningEnchanted, run.holder);
    // The order matters: the source is asked to discard only after a good judgement, and takes the
    // one damage only if that discard is not made.
    if (judgement.good &&
        !run.game.asker().askForDiscard(*source, {DiscardReasonLightning, 2, false, true})) {
        run.game.resolver().damage({.from = &run.holder,
                                    .to = source,
                                    .card = judgement.reason,
                                    .amount = 1,
                                    .givesRage = true});
    }
}

void soulChargeKeepsTheWeapon(SkillRun& run) {
    // Damage that no card caused leaves nothing to take back.
    if (run.damage().card == nullptr) {
        return;
    }
    SmallList<GameCard*, 4> kept;
    // The damaging card may stand for several real ones, so each is taken back by itself. Those
    // that cannot be taken are left out of the announcement, and if none can, nothing is
    // announced.
    for (GameCard* card : realCardsOf(run.damage().card)) {
        if (run.game.piles().takeBackToHand(card, run.holder)) {
            kept.push_back(card);
        }
    }
    if (!kept.empty()) {
        run.announce({&run.holder}, kept.view());
    }
}

void geneConnectionDealsCards(SkillRun& run) {
    const std::optional<SkillAnswer> answer = run.ask(nullptr);
    if (!answer) {
        return;
    }
    // Accepting counts as a use even when no target was named; the cards are then simply not
    // dealt.
    run.count();
    if (!answer->targets.empty()) {
        GamePlayer& target = *answer->targets.front();
        run.show({&target});
        revealSide(run, target, AttackType::Friendly);
        target.drawCards(run.amount());
    }
}

// Cards played and answered.

void drunkenfistCountsAnswers(SkillRun& run) {
    const auto& response = run.event.get<ResponsedStruct>();
    // Counts basic cards the holder answers with outside their own turn, except answers to a ROB.
    // They are only tallied here; drunkenfistDraws pays them out once the play is over.
    if (!run.isHoldersTurn() && response.answer->getCardType() == CardTypeBasic &&
        !isKind(response.answered, ROB)) {
        ++run.skill.getCounter();
    }
}

void drunkenfistDraws(SkillRun& run) {
    // The event type is tested first because finishesAPlay reads a card use, which a
    // RescueFinished event is not known to carry. Two answers given during one play bring two
    // cards at its end.
    const bool over = run.event.type == TriggerEvent::RescueFinished || finishesAPlay(run);
    if (over && !run.isHoldersTurn()) {
        drawCounted(run);
    }
}

void vengeanceMarksTheHealthier(SkillRun& run) {
    if (!isBash(run.use().card) || run.holder.getPhase() != GamePhasePlay) {
        return;
    }
    for (GamePlayer* target : run.use().to) {
        // Strictly more HP is needed, and each target is judged separately, so one Bash can be
        // undodgeable for some targets and not for others.
        if (target->getCurrentHP() > run.holder.getCurrentHP()) {
            target->addFlag(seatflag::kCannotDodge);
            run.show({target});
        }
    }
}

void vengeanceForcesHit(SkillRun& run) {
    BashEffectStruct& bash = run.bash();
    // The question goes to the target, so this is heard for every seat, and the flag set in
    // vengeanceMarksTheHealthier is what ties it to the holder's Bash.
    if (bash.to->hasFlag(seatflag::kCannotDodge)) {
        run.game.resolver().bashResult(bash, {}, bash.count);
        run.count(Tally::Hero, *bash.to);
        // The hit is already settled, so the dodge must not be asked for as well.
        run.stop();
    }
}

void vengeanceClearsMarks(SkillRun& run) {
    // Clears every target, marked or not; a flag left behind would make a later Bash undodgeable
    // too.
    for (GamePlayer* target : run.use().to) {
        target->removeFlag(seatflag::kCannotDodge);
    }
}

void presenceOfMindReplacesTricks(SkillRun& run) {
    const CARDTYPE type = run.use().card->getCardType();
    // Both kinds of trick count, but only on the holder's own turn, so one played in answer on
    // another's turn draws nothing.
    if (run.isHoldersTurn() && (type == CardTypeAbility || type == CardTypeDelayed)) {
        drawAmount(run);
    }
}

void swarmBeginsTally(SkillRun& run) {
    if (isKind(run.use().card, RELEASETHEHOUNDS)) {
        run.holder.addFlag(seatflag::kHeartOfTheSwarm);
        // Drops anything left from an earlier tally, so that only this play's damage is counted.
        run.skill.setCounter(0);
    }
}

void swarmTalliesDamage(SkillRun& run) {
    // While the flag is up, damage to any seat is added, the holder's included. Three seats hurt
    // for 1 each make a tally of 3.
    if (run.holder.hasFlag(seatflag::kHeartOfTheSwarm)) {
        run.skill.getCounter() += run.damage().amount;
    }
}

void swarmDrawsTally(SkillRun& run) {
    // A Beer or Bluff that finishes in between leaves the tally running. The flag goes down even
    // when no damage was done and nothing is drawn.
    if (finishesAPlay(run) && run.holder.hasFlag(seatflag::kHeartOfTheSwarm)) {
        drawCounted(run);
        run.holder.removeFlag(seatflag::kHeartOfTheSwarm);
    }
}

void spaceCowboyDrawsWhenBashed(SkillRun& run) {
    // Only the first target is looked at: a holder listed second in a Bash against several seats
    // draws nothing. The target list must not be empty.
    if (isBash(run.use().card) && run.use().to.front() == &run.holder) {
        drawAmount(run);
    }
}

// Judgements.

void deceiverSwapsJudgeCard(SkillRun& run) {
    JudgeStruct& judgement = run.judgement();
    // The swap is paid with a hand card, so an empty hand is not asked.
    if (run.holder.getHandCardsCount() == 0) {
        return;
    }
    const std::optional<SkillAnswer> answer = run.ask(judgement.who);
    if (!answer || answer->cards.empty()) {
        return;
    }
    // The chosen card becomes the judgement's card at once, and the replaced one is kept so that
    // it can go to the holder.
    GameCard* old = std::exchange(judgement.card, answer->cards.front());
    run.announce({}, {judgement.card});
    run.game.broadcaster().broadcastSelfPlayerDrawCardsForLocation(run.holder, {old},
                                                                   ListTypeTable);
    run.holder.addHistory(seatflag::kOperationCard);
    // The new card leaves the hand before the old one enters it, so the hand keeps its size: four
    // cards before, four after.
    run.game.piles().removeCard(judgement.card, run.holder);
    run.game.piles().takeBackToHand(old, run.holder);
}

void realmOfTerrorEndsRetouch(SkillRun& run) {
    // The event is heard for every seat, and a dead one cannot show a card.
    if (run.seat.isDead()) {
        return;
    }
    const CardList shown = run.game.asker().askForCard(ANYCARD, run.seat, run.seat, nullptr);
    // Showing a card of the same suit as the card that caused the judgement ends the step for
    // listeners further back. Showing none, or another suit, lets the retouch go on.
    if (!shown.empty() && shown.front()->getCardSuit() == run.judgement().reason->getCardSuit()) {
        run.stop();
    }
}

void prophetCollectsRedCards(SkillRun& run) {
    constexpr int kMostJudgements = 3;
    run.game.wait(1.5f);
    run.announce({});
    CardList turned;
    // Ends after three good judgements or at the first bad one, whose card is not collected: good,
    // good, bad leaves two cards.
    while (countOf(turned) < kMostJudgements) {
        const JudgeStruct judgement = run.judge(SkillJudgeCard::Prophet, run.holder);
        run.game.wait(1.0f);
        if (!judgement.good) {
            break;
        }
        turned.push_back(judgement.card);
    }
    // The test itself moves each card to the hand and removes from the list those that could not
    // be taken, so only cards really gained are shown below.
    std::erase_if(
        turned, [&](GameCard* card) { return !run.game.piles().takeBackToHand(card, run.holder); });
    if (!turned.empty()) {
        run.game.wait(0.5f);
        run.show({&run.holder}, turned);
    }
    // Runs even when nothing was collected, as the judgement cards have been laid out either way.
    run.game.broadcaster().broadcastClearCenterDeck();
}

} // namespace

// Some rows share functions and differ only in the amount. Both GeneConnection rows also share a
// name, so a lookup by name cannot tell the one that deals two cards from the one that deals one.
SkillTable heroSkills() {
    using enum TriggerEvent;
    using enum Tally;
    // Names the last value of a row. It follows the amount by position, so rows that set it must
    // give an amount too, even if it is 0.
    constexpr bool kSilentInTutorial = true;
    // clang-format off
    return {
        {{SkillHaleAndHearty, SkillRPGHaleAndHearty}, "HaleAndHeartySkill", Hero,
         {onOwn(DrawCountAdjust, haleAndHeartyDrawsForWounds)}},
        {{SkillGhost, SkillRPGGhost}, "GhostSkill", Hero,
         {onOwn(DrawCountAdjust, drawAmount)}, 1, kSilentInTutorial},
        {{SkillSpectre}, "SpectreSkill", Hero,
         {onOwn(DrawCountAdjust, spectreDrawsLess), atEndOf(GamePhaseFinish, drawAmount)}, 2},
        {{SkillRedLightning}, "RedLightningSkill", Hero,
         {onAny(DrawCountAdjust, redLightningDealsToAll)}},
        {{SkillMightyBlow}, "MightyBlowSkill", Hero,
         {onOwn(DrawCountAdjust, mightyBlowTradesDraw), onOwn(PhaseChanging, mightyBlowWearsOff)}},
        {{SkillKingsportStyle}, "KingsportStyleSkill", Hero,
         {onOwn(PhaseChanging, kingsportStealsInsteadOfDrawing)}},
        {{SkillNewSpaceCowboy}, "NewSpaceCowboySkill", Hero,
         {atEndOf(GamePhaseFinish, spaceCowboyRefillsHand)}},
        {{SkillManipulator}, "ManipulatorSkill", Hero,
         {onOwn(DiscardCountAdjust, manipulatorKeepsTen)}},
        {{SkillPurifier}, "PurifierSkill", Hero,
         {onAny(CardsDiscarding, purifierTakesBlackDiscards)}},
        {{SkillDirtyTricks}, "DirtyTricksSkill", Hero,
         {onAny(CardEffectBySource, dirtyTricksRefillsEmptyHand),
          onAny(CardLeftSeat, dirtyTricksRefillsEmptyHand),
          onAny(PlayFinished, dirtyTricksRefillsEmptyHand),
          onAny(DiscardPhaseDone, dirtyTricksRefillsEmptyHand)}},
        {{SkillBeefinBee, SkillRPGBeefinBee}, "BeefinBeeSkill", Hero,
         {onOwn(HpRecovering, beefinBeeDoublesBeer)}},
        {{SkillFreshMeat, SkillRPGFreshMeat}, "FreshMeatSkill", Hero,
         {onOwn(DamageDealt, freshMeatHealsOnHit)}},
        {{SkillHatredStrike}, "HatredStrikeSkill", Hero,
         {onOwn(DamageAmountBySource, hatredStrikeHitsTheCalmer)}},
        {{SkillHatredStrikeNew, SkillRPGHatredStrikeNew}, "HatredStrikeNewSkill", Hero,
         {onOwn(DamageAmountBySource, hatredStrikeHitsTheHealthier)}},
        {{SkillNewEthereal}, "NewEtherealSkill", Hero,
         // The amount is settled at the source's event, the damage applied at the target's.
         {onAny(DamageAmountForTarget, etherealAbsorbsByRage),
          onOwn(DamageApplying, etherealAbsorbsByRage)}},
        {{SkillInscrutable}, "InscrutableSkill", Hero,
         {onOwn(BashEffectOnTarget, inscrutableIgnoresBlackBash)}},
        {{SkillResurrect}, "ResurrectSkill", Hero, {onOwn(Dying, resurrectGambles)}},
        {{SkillRegeneration}, "RegenerationSkill", Hero,
         {atStartOf(GamePhasePrepare, regenerationTurnsRageToLife)}},
        {{SkillLightningEnchanted}, "LightningEnchantedSkill", Hero,
         {onDamaged(lightningStrikesBack)}},
        {{SkillSoulCharge, SkillRPGSoulCharge}, "SoulChargeSkill", Hero,
         {onDamaged(soulChargeKeepsTheWeapon)}},
        {{SkillGeneConnection, SkillRPGGeneConnection}, "GeneConnectionSkill", Hero,
         {onDamaged(geneConnectionDealsCards)}, 2},
        {{SkillRPGGeneConnectionSingle}, "GeneConnectionSkill", Hero,
         {onDamaged(geneConnectionDealsCards)}, 1},
        {{SkillDrunkenfist, SkillRPGDrunkenfist}, "DrunkenfistSkill", Hero,
         {onOwn(CardResponded, drunkenfistCountsAnswers), onAny(CardUseFinished, drunkenfistDraws),
          onAny(RescueFinished, drunkenfistDraws)}, 0, kSilentInTutorial},
        {{SkillVengeance}, "VengeanceSkill", Hero,
         {onOwn(CardUsing, vengeanceMarksTheHealthier), onAny(BashDodgeAsked, vengeanceForcesHit),
          onOwn(CardUseFinished, vengeanceClearsMarks)}, 0, kSilentInTutorial},
        {{SkillPresenceofMind}, "PresenceofMindSkill", Hero,
         {onOwn(CardUsed, presenceOfMindReplacesTricks)}, 1},
        {{SkillHeartoftheSwarm}, "HeartoftheSwarmSkill", Hero,
         {onOwn(CardUsed, swarmBeginsTally), onAny(DamageSuffered, swarmTalliesDamage),
          onOwn(CardUseFinished, swarmDrawsTally)}},
        {{SkillSalvage, SkillRPGSalvage}, "SalvageSkill", Hero, {onOwn(EquipRemoved, drawAmount)}, 2},
        {{SkillNewSpaceCowboySP}, "NewSpaceCowboySPSkill", Hero,
         {onAny(CardUsing, spaceCowboyDrawsWhenBashed)}, 1},
        {{SkillDeceiver}, "DeceiverSkill", Hero, {onOwn(JudgeRetouch, deceiverSwapsJudgeCard)}},
        {{SkillRealmOfTerror}, "RealmOfTerrorSkill", Hero,
         {onAny(JudgeRetouch, realmOfTerrorEndsRetouch)}},
        {{SkillProphet}, "ProphetSkill", Hero, {atStartOf(GamePhasePrepare, prophetCollectsRedCards)}},
    };
    // clang-format on
}

} // namespace grumbleton
