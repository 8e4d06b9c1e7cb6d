/*
 * Keeps the local player's input in step with the phase: it shuts or opens the means of answering,
 * drops unfinished answers and sets up the play-phase prompt. onPhaseEntered clears at once but
 * leaves the play prompt to a short timer that runs playPhaseUpdate. That prompt becomes the
 * bottom entry of the status stack; AnswerSender saves on top of it and loads to step back. Both
 * classes work on the same AnswerState, so what is reset here is gone there too.
 */
#include "battle/table/input/AnswerPrompts.h"

#include "base/SettingsStore.h"
#include "battle/SkillTraits.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/TableMenu.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerSender.h"
#include "battle/table/input/AnswerState.h"
#include "battle/table/input/CardChoices.h"
#include "battle/table/input/DropHalos.h"
#include "battle/table/input/SeatTargeting.h"
#include "battle/table/input/SpecialCardControl.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"

// Phases and the status stack. AnswerAsks.cpp has the prompts that come as messages of their own.

namespace grumbleton {
namespace {

constexpr const char* kPlayPromptTimer = "play prompt";

} // namespace

void AnswerPrompts::onPhaseEntered(int seat, GamePhase phase) {
    // The play prompt comes 0.12 seconds after its phase is entered. A phase that follows sooner
    // has to cancel it, or playPhaseUpdate would open the input in the wrong phase.
    layer().unschedule(kPlayPromptTimer);
    specialCards().closePopup();
    const bool local = isLocalSeat(seat);
    if (phase == GamePhasePlay || (local && phase == GamePhaseDiscard)) {
        choices().closeCardPopup();
    }
    // A guided step may have come ahead of its prompt, and has set the buttons and cards already.
    if (!local || !state().guide.isGuiding() || phase == GamePhaseFinish) {
        closeInput();
    }
    // The cards of a sent answer wait for its announcement, which other seats' answers may precede.
    if (local || phase != GamePhaseInactive || !answer().sent) {
        abandonAnswer();
    }
    if (local && (phase == GamePhaseStart || phase == GamePhaseFinish)) {
        answer().turn = {};
    }
    if (phase != GamePhaseInactive) {
        answer().specialUsedInAnswer = false;
    }
    if (!local ||
        (phase != GamePhasePlay && phase != GamePhaseDiscard && phase != GamePhaseInactive)) {
        return;
    }
    sender().liftGuideLock();
    // The play phase stays shut here until playPhaseUpdate has built its prompt.
    setCanPlayCard(phase == GamePhaseInactive);
    if (phase == GamePhasePlay) {
        layer().scheduleOnce(kPlayPromptTimer, {this, &AnswerPrompts::playPhaseUpdate}, 0.12F);
    }
}

// Unlike AnswerSender::decline, this tells the host nothing. startAfresh also clears `sent`, so
// the seat can answer again.
void AnswerPrompts::abandonAnswer() {
    clearStatus();
    answer().startAfresh();
    zones().cardFromTempToHero();
    targeting().targetCancel();
}

// Leaves the answer's progress and the status stack alone, so finishAnswer can call it after
// setting `sent`.
void AnswerPrompts::closeInput() {
    setCanPlayCard(false);
    buttons().setSwitches({});
    buttons().setHeroAbilityEnable(false);
    localPanel().setAbilityButtonActive(false);
    targeting().targetCancel();
    halos().removeAllHaloAndReset();
    marker().grayOfAll();
}

void AnswerPrompts::setAutoPlay(bool on) {
    state().autoPlay = on;
    if (on) {
        closeInput();
        abandonAnswer();
    }
    menu().showAutoPlayStrip(on);
}

void AnswerPrompts::playPhaseUpdate() {
    clearStatus();
    const GuideState& guide = state().guide;
    if (guide.allowsEndingTurn()) {
        buttons().setDiscardBtnEnable(true);
    }
    if (guide.allowsAnyPlay()) {
        marker().reFreshByPLAY();
    }
    const bool hasCard = marker().hasCardForPlayPhase();
    if (!hasCard) {
        buttons().sparkleDiscardButton();
    }
    texts().tipMsg(hasCard ? "TM_PLAY_PHASE" : "TM_PLAY_PHASE_NOT");
    // The entry is read back from the tip, buttons and marks, so it is saved after all three are
    // set. `canPlay` and the special card button are not part of it; code that loads an entry has
    // to set them itself.
    saveStatus();
    setCanPlayCard(true);
    pointOutSpecialCards();
}

void AnswerPrompts::pointOutSpecialCards() {
    const Node* button = specialCards().button();
    SettingsStore& store = SettingsStore::shared();
    if (state().gameType == GameType::Tower && button != nullptr && specialCards().isAvailable() &&
        gameData().cards().getCurrentSpecifiedCardSurplusNumber() != 0 &&
        !store.getBoolForKey(SpecialCardControl::kIntroducedKey)) {
        store.setBoolForKey(SpecialCardControl::kIntroducedKey, true);
        tutorial().playTouchNaviAnim(button->getPosition());
    }
}

// The two directions differ: false always turns the special card button off, while true turns it
// on only if every condition holds and otherwise leaves it as it was.
void AnswerPrompts::setCanPlayCard(bool can, bool allowSpecial) {
    answer().canPlay = can;
    if (!can) {
        specialCards().setExCardBtnEnable(false);
    } else if (allowSpecial && state().currentPhase == GamePhasePlay &&
               !answer().turn.specialUsed && !answer().hasSkill()) {
        specialCards().setExCardBtnEnable(true);
    }
}

void AnswerPrompts::saveStatus() {
    statusStack_.push_back({texts().lastTip(), buttons().switches(), marker().marking()});
}

void AnswerPrompts::loadStatus(int steps) {
    // With a prompt, a pressed skill and two lifted cards there are 4 entries, and 3 steps leave
    // the prompt alone. The signed size lets too many steps come out below zero and be raised to 0
    // instead of wrapping around.
    statusStack_.resize(std::max<std::ptrdiff_t>(0, std::ssize(statusStack_) - steps));
    if (statusStack_.empty()) {
        return;
    }
    const StatusData status = statusStack_.back();
    buttons().setSwitches(status.buttons);
    texts().tipMsg(status.msg.key, status.msg.keywords);
    marker().restore(status.marking);
}

void AnswerPrompts::initFreeRageSk(HeroLayer* panel, SkillIDS skill, bool enhanced) {
    constexpr auto kNoRageSkill = static_cast<SkillIDS>(0);
    // A threshold above 0 means the skill has to be earned with rage, so nothing is opened here.
    if (panel == nullptr || skill == kNoRageSkill ||
        rageCondition(skill).threshold(enhanced) != 0) {
        return;
    }
    panel->setRageAbility(skill);
    panel->setRageButton(true, panel->isRageSkillEnhanced());
    texts().evtMsg("EM_SB__RAGE_ACTIVITIED", {{"player1", texts().coloredHero(panel->getSeat())},
                                              {"rage1", getColorStringForRageSkill(skill)}});
}

} // namespace grumbleton
