/*
 * Carries the local player's input from a lifted card, a seat tap or a button to one call on the
 * host. A drop is handled by discard, play phase or ask, and each route either sends at once or
 * waits for more cards, a target or Confirm. The answer's progress lives in the shared
 * AnswerState, and every sending route ends in finishAnswer, which wipes it; whatever the host
 * needs must therefore be read before that. Each drop also saves a status entry, which outOfTemp
 * and putSkillAway count on when they step back.
 */
#include "battle/table/input/AnswerSender.h"

#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/choices/CardSelectInterface.h"
#include "battle/table/TableHost.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/input/AnswerState.h"
#include "battle/table/input/CardChoices.h"
#include "battle/table/input/DropHalos.h"
#include "battle/table/input/SeatTargeting.h"
#include "battle/table/input/SpecialCardControl.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleTexts.h"
#include "foundation/Build.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

const char* targetPromptOf(CARDDETAILTYPE kind) {
    switch (kind) {
    case SPLASHASHTRAY:
        return "TM_SPLASHASHTRAY";
    case PICKPOCKET:
        return "TM_PICKPOCKET";
    case ENRAGE:
        return "TM_ENRAGE";
    case SOOTHE:
        return "TM_SOOTHE";
    default:
        return "TM_CARD_TARGET";
    }
}

// Makes a list of one seat. The number is narrowed to a byte, so it has to lie within 0 to 255.
SeatNumbers seatOf(const HeroLayer& panel) {
    return {static_cast<std::uint8_t>(panel.getSeat())};
}

} // namespace

// Drops

void AnswerSender::onCardDropped() {
    // Read before the finger is taken away and the card is played, since both can change what it
    // depends on.
    const bool guided = state().guide.isGuiding() && tutorial().hasFinger();
    state().guide.raisedDrop = false;
    tutorial().delNaviAnim();
    halos().removeAllHaloAndReset();
    if (answer().isDiscarding()) {
        playInDISCARD();
    } else if (state().currentPhase == GamePhasePlay) {
        playInPLAY();
    } else {
        playInNOACTIVE();
    }
    // Saved after the drop has been handled, so the entry holds the buttons and marks that go with
    // this card. One entry per lifted card is what lets loadStatus take back one card at a time.
    prompts().saveStatus();
    if (guided && answer().sent) {
        tutorial().naviLocker(true);
        guideLock_ = layer().getChildByTag(table_tag::kGuideLock);
    }
}

// The reference is weak and is dropped here, so this can run at each phase that opens the local
// input, whether or not a lock was set.
void AnswerSender::liftGuideLock() {
    removeAndForget(guideLock_);
}

void AnswerSender::playInDISCARD() {
    prompts().showDiscardProgress();
    // With a discardCount of 3, the first two drops only update the progress text and the third
    // sends all three cards. The progress is shown first because finishAnswer sets the count back
    // to 0.
    if (zones().temporary().count() >= answer().discardCount) {
        host().funcPlayerDiscardList(toIdList(zones().temporary()));
        finishAnswer();
    }
}

void AnswerSender::playInPLAY() {
    // The turn cannot be ended while a card is lifted; outOfTemp gives the button back. Cancel is
    // offered only for a pressed skill, as it has nothing to undo for a plain card.
    buttons().setDiscardBtnEnable(false);
    buttons().setCancelBtnEnable(answer().hasSkill() &&
                                 state().guide.operation != GuideState::kAnyCard);
    if (answer().hasSkill()) {
        playSkillCard(skillUse(answer().skill));
    } else {
        playNormalCard();
    }
}

void AnswerSender::playInNOACTIVE() {
    const int given = zones().temporary().count();
    if (answer().hasSkill()) {
        if (given >= skillUse(answer().skill).cardCount) {
            skillSendMessage();
        }
        return;
    }
    const bool holdsDodge = std::ranges::any_of(toIdList(zones().hand()), isDodge, detailTypeById);
    // With two cards asked and one given, the answer waits for Confirm as long as a Dodge is left
    // in hand. With none left, or with a strengthened card, what has been lifted goes out at once,
    // even if it is fewer than asked.
    if (given >= answer().askedCount || answer().strengthened || !holdsDodge) {
        sendAskedCards();
    } else if (state().guide.step == GuideStep::SecondDodge) {
        tutorial().closeNaviLog();
        layer().scheduleOnce("guide the second dodge",
                             {&tutorial(), &TableTutorial::tutorialToDelayAFlash}, 0.4F);
    } else if (state().guide.operation != GuideState::kUnpromptedDodge) {
        buttons().setConfirmBtnEnable(true);
    }
}

void AnswerSender::playNormalCard() {
    const CardId card = zones().temporary().front()->getCardId();
    // One plain card is the whole play, so no second one may be dropped while its target is
    // chosen.
    prompts().setCanPlayCard(false);
    const std::optional<int> targetCount = targeting().cardTarget(card);
    // No value means that the card takes no target and can go out now. A value of 0 means that it
    // needs a target and none can be chosen, so it stays lifted until it is taken back.
    if (!targetCount) {
        sendCard({});
        return;
    }
    buttons().setHeroAbilityEnable(false);
    marker().grayOfAll();
    texts().tipMsg(targetPromptOf(detailTypeById(card)), {{"card1", getColorStringForCard(card)}});
    const GuideStep step = state().guide.step;
    if (*targetCount == 0) {
        targeting().showNotCanPlayCard();
    } else if (step == GuideStep::TargetAtOnce || step == GuideStep::WrestleTarget) {
        aimAsGuided();
    } else {
        aimAtOnlyTarget();
    }
}

void AnswerSender::aimAsGuided() {
    // The step is used up before anything is sent, so it aims one card only. The caller has
    // already dealt with a count of 0, so there is a first target to take.
    const GuideStep step = std::exchange(state().guide.step, GuideStep::None);
    if (step == GuideStep::WrestleTarget && isDemonstration()) {
        zones().temporary().front()->setIsCanTouch(false);
        tutorial().naviOperation(static_cast<int>(step));
    } else {
        funcHeroClickedOperation(targeting().selectableTargets().front());
    }
}

void AnswerSender::aimAtOnlyTarget() {
    const ArrayList<HeroLayer*>& offered = targeting().selectableTargets();
    // Both counts matter: with three heroes at the table, a single possible target still has to be
    // tapped.
    if (seatLayer().getHeros().count() == 2 && offered.count() == 1) {
        funcHeroClickedOperation(offered.front());
    }
}

void AnswerSender::playSkillCard(const SkillUse& skill) {
    const CardSprites& lifted = zones().temporary();
    if (skill.cardCount == SkillUse::kAnyCount) {
        gatherSkillCards(skill);
    } else if (lifted.count() < skill.cardCount) {
        marker().refreshBySkill();
    } else if (skill.cards == SkillUse::Cards::BashForDodge &&
               isBash(detailTypeById(lifted.front()->getCardId()))) {
        skillSendMessage();
    } else {
        skillSelectTarget(skill);
    }
}

void AnswerSender::gatherSkillCards(const SkillUse& skill) {
    const CardSprites& lifted = zones().temporary();
    // The limit is one card more than the current rage: with 2 rage, a fourth card sends the one
    // lifted just before it back to the hand. loadStatus drops one entry to match, and
    // onCardDropped then saves one for the new card, so the stack still has one entry per lifted
    // card.
    if (skill.id == SkillTactician && lifted.count() > localPanel().getCurrentRage() + 1) {
        zones().tempToHand(lifted[lifted.count() - 2]);
        prompts().loadStatus();
    }
    if (skill.aimsAt) {
        targeting().specialTarget(*skill.aimsAt);
    } else {
        // Set after loadStatus, which would otherwise put back the older button state.
        buttons().setConfirmBtnEnable(lifted.count() >= 2);
    }
}

void AnswerSender::skillSelectTarget(const SkillUse& skill) {
    std::optional<int> targetCount;
    if (skill.aimsLike) {
        targetCount = targeting().cardTarget(*skill.aimsLike);
    } else if (skill.aimsAt) {
        targetCount = targeting().specialTarget(*skill.aimsAt);
    }
    // A skill with neither kind of aim has no target to wait for.
    if (!targetCount) {
        skillSendMessage();
        return;
    }
    prompts().setCanPlayCard(false);
    marker().grayOfAll();
    if (*targetCount == 0) {
        // playInPLAY has just turned this button off. With no target to choose, the player must
        // still be able to end the turn.
        buttons().setDiscardBtnEnable(true);
        return;
    }
    const CARDDETAILTYPE kind = skill.aimsLike ? detailTypeById(*skill.aimsLike) : ANYCARD;
    if (kind == BASH || kind == SPLASHASHTRAY || kind == LAXATIVE) {
        texts().tipMsg("TM_CARD_TARGET", {{"card1", getColorStringForCard(kind)}});
    } else if (skill.namesTarget) {
        texts().tipMsg("TM_ABILITY_TARGET", {{"ability1", getColorStringForAbility(skill.id)}});
    }
    // Gifts and throws are always aimed by hand.
    if (skill.aimsLike || !skill.namesTarget) {
        aimAtOnlyTarget();
    }
}

void AnswerSender::outOfTemp(CardSprite* card) {
    zones().tempToHand(card);
    const bool nothingLifted = zones().temporary().empty();
    // A skill with a free number of cards stays aimed while some are still lifted; otherwise the
    // target went with the card.
    if (nothingLifted || skillUse(answer().skill).cardCount != SkillUse::kAnyCount) {
        targeting().targetCancel();
    }
    prompts().loadStatus();
    // A guided prompt was saved without these, and its guide has gone with the drop.
    if (nothingLifted && state().currentPhase == GamePhasePlay) {
        buttons().setDiscardBtnEnable(state().guide.allowsEndingTurn());
    } else if (nothingLifted && state().currentPhase == GamePhaseInactive) {
        buttons().setCancelBtnEnable(state().guide.allowsCancel());
    }
    prompts().setCanPlayCard(true);
}

// Seats

void AnswerSender::funcHeroClicked(HeroLayer* panel) {
    tutorial().notify(GuideEvent::SeatClicked, panel->getSeat());
    // While a seat tip is open, a tap only closes it and chooses no target.
    if (layer().getChildByTag(table_tag::kSeatTip) != nullptr) {
        layer().removeChildByTag(table_tag::kSeatTip);
    } else if (targeting().selectableTargets().contains(panel) &&
               panel->getChildByTag(HeroLayer::kTargetHighlightTag) != nullptr) {
        funcHeroClickedOperation(panel);
    }
}

void AnswerSender::funcHeroClickedOperation(HeroLayer* panel) {
    tutorial().delNaviAnim();
    if (answer().hasSkill()) {
        skillSendMessage(seatOf(*panel));
    } else if (!zones().temporary().empty()) {
        sendCard(seatOf(*panel));
    }
}

// Buttons

void AnswerSender::funcReleaseAbilityButton() {
    if (layer().getChildByTag(table_tag::kSkillTip) != nullptr) {
        layer().removeChildByTag(table_tag::kSkillTip);
        return;
    }
    if (!localPanel().isAbilityButtonAvailable() || answer().sent) {
        return;
    }
    const SkillUse& skill = skillUse(localPanel().getAbilityId());
    answer().skill = skill.id;
    // Needs neither cards nor a target, so the press itself is the answer.
    if (skill.cardCount == 0 && !skill.aimsAt) {
        skillSendMessage();
        return;
    }
    marker().grayOfAll();
    marker().refreshBySkill();
    buttons().setHeroAbilityEnable(false);
    specialCards().setExCardBtnEnable(false);
    localPanel().setAbilityButtonActive(true);
    buttons().setCancelBtnEnable(true);
    texts().onSkMsg(skill.id);
    if (skill.cardCount == 0) {
        targeting().specialTarget(*skill.aimsAt);
        prompts().setCanPlayCard(false);
    }
    // This entry sits between the prompt and the skill's cards; putSkillAway counts it as its
    // extra step.
    prompts().saveStatus();
}

void AnswerSender::sendConfirm() {
    tutorial().notify(GuideEvent::Confirmed);
    playSound(sounds::kButton);
    localPanel().removeProgressBar();
    texts().del_TipMsg();
    tutorial().delNaviAnim();
    CardSelectInterface* const popup = choices().cardPopup();
    if (popup != nullptr && popup->getTag() == table_tag::kPickCardPopup) {
        popup->sendHandCard();
    } else if (popup != nullptr && buttons().isConfirmingExchange()) {
        opening().sendBANCards();
    } else if (answer().hasSkill()) {
        // An offered skill is confirmed without a target. A pressed one names the local seat, and
        // a target makes skillSendMessage take its first branch in any phase.
        skillSendMessage(answer().skillAsked ? SeatNumbers{} : seatOf(localPanel()));
    } else if (answer().askedCount > 0) {
        sendAskedCards();
    }
    buttons().setConfirmBtnEnable(false);
}

void AnswerSender::sendCancel() {
    tutorial().notify(GuideEvent::Cancelled);
    playSound(sounds::kButton);
    tutorial().delNaviAnim();
    resetCardAndStatus();
}

void AnswerSender::resetCardAndStatus() {
    // A skill offered by the prompt is not put away but declined. In the play phase without a
    // pressed skill, Cancel does nothing.
    if (answer().hasSkill() && !answer().skillAsked) {
        putSkillAway();
    } else if (state().currentPhase == GamePhaseInactive) {
        decline();
    }
}

void AnswerSender::sendDiscard() {
    tutorial().notify(GuideEvent::TurnEnded);
    playSound(sounds::kButton);
    tutorial().delNaviAnim();
    // Ending the turn goes to the host as the same call as refusing an ask.
    decline();
}

void AnswerSender::putSkillAway() {
    // Counted before the cards go back: two lifted cards and the skill make 3 steps, which leaves
    // the prompt on top.
    const int steps = zones().temporary().count() + 1;
    // Cleared before setCanPlayCard(true), which gives the special card button back only when no
    // skill is set.
    answer().skill = kSkillNone;
    zones().cardFromTempToHero();
    targeting().targetCancel();
    halos().removeAllHaloAndReset();
    localPanel().setAbilityButtonActive(false);
    buttons().setHeroAbilityEnable(true);
    prompts().loadStatus(steps);
    prompts().setCanPlayCard(true);
    // setCanPlayCard turns this button on in the play phase only, so an ask has to do it here.
    if (answer().askedKind && !answer().specialUsedInAnswer) {
        specialCards().setExCardBtnEnable(true);
    }
}

void AnswerSender::timeOutCallBack(HeroLayer* panel) {
    if (panel != &localPanel() || panel->getHeroID() == 0 || answer().sent || !state().inPlay) {
        return;
    }
    zones().cardFromTempToHero();
    // Marks the prompt as answered although nothing was sent, so a late press of the ability
    // button is ignored.
    finishAnswer();
    texts().del_TipMsg();
    panel->removeProgressBar();
    specialCards().closePopup();
    if (SpecialCardShop* shop = host().specialCardShop()) {
        shop->handleSpecifiedCardInfoLayerTimeOutEvent();
    }
}

// Answers

void AnswerSender::sendCard(const SeatNumbers& targets) {
    const CardId card = zones().temporary().front()->getCardId();
    if (isBash(detailTypeById(card))) {
        ++answer().turn.bashCount;
    }
    host().funcPlayerPlayOneCard(answer().strengthened, card, targets);
    finishAnswer();
}

void AnswerSender::sendAskedCards() {
    state().guide.step = GuideStep::None;
    host().funcPlayerPlayedOneCardOnAsked(answer().strengthened, toIdList(zones().temporary()));
    finishAnswer();
}

// In the play phase, or with a target, the skill is cast as the player's own move. Otherwise an
// offered skill goes out without its id, and a pressed one is named as the answer to the ask.
void AnswerSender::skillSendMessage(const SeatNumbers& targets) {
    const SkillUse& skill = skillUse(answer().skill);
    const CardIds cards = toIdList(zones().temporary());
    const bool strengthened = answer().strengthened && !cards.empty();
    if (state().currentPhase == GamePhasePlay || !targets.empty()) {
        host().funcPlayerCastedInitiativeAbility(skill.id, strengthened, targets, cards);
    } else if (answer().skillAsked) {
        host().funcPlayerCastedPassivityAbility(strengthened, {}, cards);
    } else {
        host().funcPlayerCastedInitiativeAbilityOnAsked(strengthened, skill.id, cards);
    }
    // Kept true once set, so a later skill without the limit does not clear it; onPhaseEntered
    // resets it at the start and finish of the local turn.
    answer().turn.abilityUsed = answer().turn.abilityUsed || skill.oncePerTurn;
    // The same skill sent without a target, as when answering an ask, does not use up a Bash.
    if (skill.countsAsBash && !targets.empty()) {
        ++answer().turn.bashCount;
    }
    if (skill.endsExcitement && !targets.empty()) {
        localPanel().excitement(false);
    }
    finishAnswer();
}

void AnswerSender::decline() {
    // finishAnswer leaves lifted cards where they are, so they are put back first.
    zones().cardFromTempToHero();
    host().funcPlayerClickedCancelOnAsked();
    finishAnswer();
}

void AnswerSender::finishAnswer() {
    answer().startAfresh();
    // Has to follow startAfresh, which sets it to false with the rest of the progress.
    // specialUsedInAnswer lies outside that part and needs its own reset.
    answer().sent = true;
    answer().specialUsedInAnswer = false;
    prompts().closeInput();
}

} // namespace grumbleton
