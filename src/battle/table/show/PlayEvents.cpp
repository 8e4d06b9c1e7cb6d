// Cards that are played and skills that are used.

#include "base/Log.h"
#include "battle/SkillTraits.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/show/BattleSounds.h"
#include "battle/table/show/EventPresenter.h"
#include "battle/table/show/EventWords.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/show/TableEffects.h"
#include "battle/table/show/TableTutorial.h"
#include "foundation/Effects.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

/// The cards that stay announced by a banner while they are resolved.
constexpr std::array kAnnouncedKinds{SPLASHASHTRAY,
                                     PICKPOCKET,
                                     ARMWRESTLING,
                                     RUMMAGING,
                                     RELEASETHEHOUNDS,
                                     RAMPAGE,
                                     BEERFOREVERYONE,
                                     ROB,
                                     CHEATCARD_SPLASHASHTRAY,
                                     CHEATCARD_PICKPOCKET};

// Rests on the order of the enumeration: whatever stands from LAXATIVE to LUCKYLOTTERY, both
// included, counts as delayed. A new kind put between the two is then treated as delayed by
// PlayerPlayOneCard, which keeps it off the centre of the table.
bool isDelayed(CARDDETAILTYPE kind) {
    return kind >= LAXATIVE && kind <= LUCKYLOTTERY;
}

/// Whether the cards that come with the skill go to the centre as its price.
bool spendsItsCards(const SkillPlay& use) {
    // The skills listed here deal with their cards in another way. PlayerUseSkill hands those of
    // SkillTheElder to another seat, moveSkillCards has branches of its own for most of the rest,
    // and SkillHardenedShield only names the piece it comes from. A skill that gets such a branch
    // belongs in this list too, or its cards would also be sent to the centre.
    return !use.isAnyOf({SkillHardenedShield, SkillSoulCharge, SkillProphet, SkillTactician,
                         SkillTheElder, SkillEquipmentPocket, SkillTimeWarp, SkillRPGSoulCharge});
}

// Finds the piece that a skill text should name. SkillHardenedShield brings it as its first card;
// otherwise it is what the user wears now, the weapon for the skills listed and the armour for the
// others. The result is empty when that slot is, and describeEquipmentSkill then writes no text.
std::optional<CardId> equipmentBehind(const SkillPlay& use) {
    if (use.skill == SkillHardenedShield && !use.cards.empty()) {
        return use.cards.front();
    }
    const bool weapon = use.isAnyOf({SkillBarStool, SkillTray, SkillPoolCue, SkillDark,
                                     SkillBarmanShanker, SkillTrash, SkillTrayNew, SkillDarkNew});
    return use.user.equippedCard(weapon ? CardSubTypeWeapon : CardSubTypeArmour);
}

} // namespace

// Shows a played card from start to end. The first id alone decides kind, effect and record, while
// all the ids travel to the table when the card does not last. An unknown seat, an empty list or a
// masked first card ends it before any state changes, because everything below needs a panel and a
// known kind.
void EventPresenter::PlayerPlayOneCard(int seat, const CardIds& ids, const SeatNumbers& targets,
                                       bool enhanced) {
    HeroLayer* const panel = reportedPanel(seat);
    if (panel == nullptr || ids.empty() || !isKnownCard(ids.front())) {
        logWarning("Skipping a play of seat {} that the table cannot show", seat);
        return;
    }
    const CardId id = ids.front();
    const CARDDETAILTYPE kind = detailTypeById(id);
    const SeatNumbers seats = knownSeats(targets);
    state().lastSkill = kSkillNone;
    // The tutorial hears of the particular kind only when it did not take the general event, so
    // one play does not serve two steps.
    if (!tutorial().notify(GuideEvent::CardPlayed)) {
        tutorial().notify(GuideEvent::KindPlayed, kind);
    }
    if (std::ranges::count(kAnnouncedKinds, kind) > 0) {
        texts().PcsMsg("PM_SB__USE_AOE", EventWords(texts(), seat).kind(kind));
    }
    // Equipment and delayed cards stay in play at a seat, so they leave the hand without going to
    // the centre.
    if (typeByCardId(id) == CardTypeEquipment || isDelayed(kind)) {
        takeLastingCard(*panel, id);
    } else {
        cardFromHeroToTable(ids, seat);
    }
    // Set before the effects, and left set on return: while it holds, showBash draws no lines,
    // lights no seats and does not end the user's excitement.
    if (isAoe(kind)) {
        state().areaCardInProgress = true;
    }
    cardEffect(*panel, id, seats, enhanced);
    recordPlay(seat, id, seats, enhanced);
}

// Takes a card that will last from the hand. The count falls for any seat, but only the local hand
// has a sprite to remove, so for other seats, or when the hand does not hold the id, nothing else
// happens.
void EventPresenter::takeLastingCard(HeroLayer& panel, CardId id) {
    panel.updateCardNumber(-1);
    CardSprite* const card = isLocalSeat(panel.getSeat()) ? zones().takeLocalCard(id) : nullptr;
    if (card == nullptr) {
        return;
    }
    // The card has been taken out by now, so the hand is laid out without it.
    zones().updateHandCard(0.1F);
    if (typeByCardId(id) != CardTypeEquipment) {
        card->removeFromParent();
        return;
    }
    // Ends whatever move the card was still making, which would pull against the flight below. The
    // card then shrinks to a fifth while it flies to 20 left of the panel, and removes itself on
    // arrival.
    card->stopAllActions();
    card->runAction(sequence(spawn(moveTo(0.4F, panel.getPosition() - Point{20, 0}),
                                   scaleTo(0.4F, 0.2F), rotateTo(0.4F, 270)),
                             removeSelf()));
}

void EventPresenter::cardEffect(HeroLayer& panel, CardId id, const SeatNumbers& targets,
                                bool enhanced) {
    const int seat = panel.getSeat();
    const CARDDETAILTYPE kind = detailTypeById(id);
    state().pushPerPlay(kind, enhanced, targets, seat);
    effects().cardEffectByType(seat, kind, targets, enhanced);
    if (enhanced) {
        zones().strongCardAnimate(id);
    }
    if (subTypeByCardId(id) != CardSubTypeBash) {
        playSound(battle_sound::kEquip);
        playEquipment(panel, id);
    } else if (kind == LAXATIVE || kind == RUSSIANROULETTE) {
        if (kind == LAXATIVE) {
            effects().drawLine(seat, targets);
        }
        playSound(battle_sound::kCurse);
        judgements().addJudgeCard(targets.empty() ? seat : targets.front(), kind, id, enhanced);
    }
}

// Writes the play to the record, with the first target alone as the other seat. An aimed card
// without a target falls to the second branch and is recorded as a plain play. Equipment that is
// neither aimed nor enhanced gets no line here.
void EventPresenter::recordPlay(int seat, CardId id, const SeatNumbers& targets, bool enhanced) {
    EventWords words(texts(), seat);
    words.card(id);
    // An enhanced RUSSIANROULETTE names its target even if the card does not count as a target
    // card by itself: enhanced and sent to seat 3, it is recorded with R5_HERO_PLAY_TO_ENH and
    // seat 3.
    const bool aimed =
        isTargetCard(Card(id)) || (enhanced && detailTypeById(id) == RUSSIANROULETTE);
    if (aimed && !targets.empty()) {
        texts().record(enhanced ? "R5_HERO_PLAY_TO_ENH" : "R5_HERO_PLAY_TO",
                       words.other(targets.front()));
    } else if (enhanced || typeByCardId(id) != CardTypeEquipment) {
        texts().record(enhanced ? "R5_HERO_PLAY_ENH" : "R5_HERO_PLAY", words);
    }
}

// Shows a used skill in a fixed order: the flourish, the texts, the cards it moves, and last the
// effect of the skill itself. The bound on the skill keeps numbers outside the enumeration away
// from the lookups that follow.
void EventPresenter::PlayerUseSkill(int seat, SkillIDS skill, const CardIds& ids,
                                    const SeatNumbers& targets, bool enhanced) {
    HeroLayer* const panel = reportedPanel(seat);
    if (panel == nullptr || skill >= kSkillCount) {
        logWarning("Skipping the use of skill {} by seat {}", static_cast<int>(skill), seat);
        return;
    }
    // From here on the cards and seats are the filtered ones, so the steps below may read card
    // details. The raw ids are used once more, for SkillTheElder.
    const SkillPlay use{skill, *panel, knownCards(ids), knownSeats(targets), enhanced};
    tutorial().notify(GuideEvent::SkillUsed, skill);
    state().lastSkill = skill;
    effects().useSkillPlayerCardEffect(use);
    describeSkill(use);
    if (use.isAnyOf({SkillQueenOfTheSwarm, SkillQueenOfTheSwarmOnce})) {
        state().areaCardInProgress = true;
    }
    if (skill == SkillTheElder && !use.targets.empty()) {
        // Cards that pass between two other seats arrive masked, and still count.
        cardFromHeroToHero(ids, seat, use.targets.front());
    } else if (spendsItsCards(use)) {
        cardFromHeroToTable(use.cards, seat);
    }
    moveSkillCards(use);
    effects().skillEffect(use);
}

// Picks the wording by the class of the skill. Equipment and active skills have functions of their
// own; passive ones share the two lines at the end.
void EventPresenter::describeSkill(const SkillPlay& use) {
    EventWords words(texts(), use.user.getSeat());
    switch (skillType(use.skill)) {
    case SkillClass::Equipment:
        describeEquipmentSkill(use);
        return;
    case SkillClass::Active:
    case SkillClass::Asked:
        describeActiveSkill(use);
        return;
    case SkillClass::Passive:
        words.ability(use.skill);
        break;
    case SkillClass::Rage:
        if (use.skill != SkillHighPriestess) {
            texts().evtMsg("EM_SB__RAGE_TRIGGERED", words.rage(use.skill));
            texts().record("R3_HERO_RAGE_TRIGGED", words);
            return;
        }
        // SkillHighPriestess is a rage skill told as an ability: its coloured rage name fills the
        // ability1 slot of the shared texts below.
        words.with("ability1", getColorStringForRageSkill(use.skill));
        break;
    }
    texts().evtMsg(use.enhanced ? "EM_SB__ABILITY_TRIGGERED_ENH" : "EM_SB__ABILITY_TRIGGERED",
                   words);
    texts().record(use.enhanced ? "R8_HERO_ABILITY_TRIGGED_ENH" : "R8_HERO_ABILITY_TRIGGED", words);
}

void EventPresenter::describeEquipmentSkill(const SkillPlay& use) {
    if (const std::optional<CardId> piece = equipmentBehind(use)) {
        const Keywords words = EventWords(texts(), use.user.getSeat()).card(*piece);
        // A piece that its owner chose to use is recorded as used, any other as triggered. The
        // message on the table is the same for both.
        const bool chosen = use.isAnyOf({SkillExpiredCloakingDevice, SkillBarStool, SkillDarkNew});
        texts().evtMsg("EM_SB__USE_EQUIP", words);
        texts().record(chosen ? "R7_HERO_USE_EQUIP" : "R7_HERO_EQUIP_TRIGGED", words);
    }
    // Stands outside the block above, so the choice begins even when no weapon was found to name.
    // The wielder's time runs for the answer time, and the first target's bar goes.
    if (use.skill == SkillPoolCue) {
        use.user.enterPhase(kPhaseChoosing, state().answerTime);
        texts().fitBackingToTip();
        if (!use.targets.empty()) {
            heroBySeat(use.targets.front())->removeProgressBar();
        }
    }
}

void EventPresenter::describeActiveSkill(const SkillPlay& use) {
    EventWords words(texts(), use.user.getSeat());
    words.ability(use.skill);
    texts().evtMsg(use.enhanced ? "EM_SB__USE__ABILITY_ENH" : "EM_SB__USE__ABILITY", words);
    if (use.isAnyOf({SkillQueenOfTheSwarm, SkillGreedIsGood, SkillSeaforiumCharge, SkillRampager,
                     SkillQueenOfTheSwarmOnce})) {
        texts().PcsMsg("PM_SB__USE_AOE_ABILITY", words);
    }
    // These three skills are recorded without a target even when they bring some. For the others
    // the first target stands for all.
    if (use.targets.empty() || use.isAnyOf({SkillReaper, SkillGreedIsGood, SkillEarthshaker})) {
        texts().record(use.enhanced ? "R8_HERO_USE_ABILITY_ENH" : "R8_HERO_USE_ABILITY", words);
    } else {
        texts().record(use.enhanced ? "R8_HERO_USE_ABILITY_TO_ENH" : "R8_HERO_USE_ABILITY_TO",
                       words.other(use.targets.front()));
    }
}

// Moves the cards of those skills that do not simply pay with them, and does the side effects that
// belong to that step. The cards that are a price have already gone to the centre.
void EventPresenter::moveSkillCards(const SkillPlay& use) {
    const int seat = use.user.getSeat();
    // The number is fixed at two and does not come from the cards of the use.
    if (use.skill == SkillDarkNew) {
        playSound(battle_sound::kDiscard);
        texts().record("R9_HERO_DISCARD", EventWords(texts(), seat).number(2));
    }
    // A Hierophant's cast just after a judgement of its own that took effect keeps the card
    // turned for it; the other passes its roulette on.
    if (use.skill == SkillHierophant && seat == state().turnSeat &&
        !judgements().lastTookEffect(seat)) {
        judgements().passRouletteUnjudged(seat);
    }
    // What stands above must also happen for a skill that comes without cards, as a Hierophant's
    // cast may. Everything below reads the first card, so it needs at least one.
    if (use.cards.empty()) {
        return;
    }

    const CardId first = use.cards.front();
    HeroLayer* const target = use.targets.empty() ? nullptr : heroBySeat(use.targets.front());
    // The record names two cards at most, though all of them fly to the seat: with three cards it
    // uses R4_HERO_DRAW_2 and names the first two.
    if (use.isAnyOf({SkillSoulCharge, SkillRPGSoulCharge})) {
        EventWords words(texts(), seat);
        words.card(first);
        if (use.cards.count() > 1) {
            words.with("card2", getColorStringForCard(use.cards[1]))
                .with("suit_number2", getColorStringForSuitNumber(use.cards[1]));
        }
        texts().record(use.cards.count() > 1 ? "R4_HERO_DRAW_2" : "R4_HERO_DRAW", words);
        zones().cardFromTableToHeroOrPoint(use.cards, seat, false, false);
    } else if (use.skill == SkillProphet) {
        playSound(battle_sound::kDraw);
        zones().cardFromTableToHeroOrPoint(use.cards, seat, false, false);
    } else if (use.skill == SkillTimeWarp) {
        PlayerDisCard(seat, use.cards);
    } else if (use.skill == SkillAlcoholism && target != nullptr) {
        // The card is laid as LAXATIVE whatever its own kind is, and counts on the seat at once.
        judgements().addJudgeCard(target->getSeat(), LAXATIVE, first, use.enhanced);
    } else if (use.skill == SkillEquipmentPocket && target != nullptr) {
        // The card leaves the user's hand but is put on by the target, who may be another seat.
        // The count falls for any user; only the local player has a sprite to take away.
        if (CardSprite* const card = isLocalSeat(seat) ? zones().takeLocalCard(first) : nullptr) {
            card->removeFromParent();
            zones().updateHandCard(0.1F);
        }
        use.user.updateCardNumber(-1);
        playEquipment(*target, first);
    }
}

} // namespace grumbleton
