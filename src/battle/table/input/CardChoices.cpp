/*
 * Opens the card popups, reports the chosen cards to the host and takes the popups down again. A
 * pick from a seat is kept in waiting_ until the judgement queue is idle, and is then built from
 * what that seat's panel shows at that moment; a shared pick is built at once and locked or
 * unlocked by playerSelectAG as the turn passes. Both go through present, which closes the
 * previous popup and the other input before storing the new one in the shared choicePopup.
 */
#include "battle/table/input/CardChoices.h"

#include <utility>

#include "base/Log.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/choices/CardSelectInterface.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/show/EventPresenter.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleTexts.h"
#include "foundation/Build.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

constexpr int kPickCardZ = 600;
constexpr int kSharedCardsZ = 500;
/// The Rummaging's own effect plays first.
constexpr float kSharedCardsDelay = 1.3F;

/// How often a seat's cards waiting on the judgements' shows look again.
constexpr float kShownPoll = 0.1F;
constexpr const char* kShownTimer = "seat cards after the judgements";

constexpr Color kTakenTint{200, 200, 200};
constexpr Color kWaitingTint{150, 150, 150};

// Empty slots are skipped, so the list can be shorter than the number of slots, or empty.
CardIds equipmentOf(const HeroLayer& panel) {
    CardIds ids;
    for (const CardSubType slot : kEquipmentSlots) {
        if (const std::optional<CardId> id = panel.equippedCard(slot)) {
            ids.add(*id);
        }
    }
    return ids;
}

} // namespace

void CardChoices::displayCardSelectInterface(int seat, bool equipment, bool judge, bool hand,
                                             int count, const CardIds& shownHand) {
    // The rules pass a delayed card on at once, and the table shows the pass only after the
    // judgement before it: until those shows are over, the seat's delayed cards are not yet the
    // ones on offer, and a popup without them could ask for more cards than it holds.
    waiting_ = SeatPick{seat, equipment, judge, hand, count, shownHand};
    offerWhenShown();
}

void CardChoices::offerWhenShown() {
    // This runs both directly and from the timer, so a pending run is dropped first. If the shows
    // last another 0.25 seconds, the looks at about 0.1 and 0.2 seconds wait again and the third
    // opens the popup.
    layer().unschedule(kShownTimer);
    if (!waiting_) {
        return;
    }
    if (!judgements().isIdle()) {
        layer().scheduleOnce(kShownTimer, {this, &CardChoices::offerWhenShown}, kShownPoll);
        return;
    }
    // The request is moved out before use, because present calls closeCardPopup, which resets
    // waiting_. Passing references into waiting_ itself would leave them dangling halfway through.
    const SeatPick pick = *std::exchange(waiting_, std::nullopt);
    offerSeatCards(pick.seat, pick.equipment, pick.judge, pick.hand, pick.count, pick.shownHand);
}

void CardChoices::offerSeatCards(int seat, bool equipment, bool judge, bool hand, int count,
                                 const CardIds& shownHand) {
    const HeroLayer* owner = reportedPanel(seat);
    if (owner == nullptr) {
        return;
    }
    const Keywords words{{"player1", texts().coloredHero(seat)},
                         {"number1", getColorStringForNumber(count)}};
    const char* prompt = hand ? "TM_GET_FOR_SPLASHASHTRAY" : "TM_POOLCUE";
    CardSelectInterface* const popup = CardSelectInterface::create(
        getStringAsTypeAndKeyWord("R1_PLEASE_SELECT_A_CARD_FOF_PLAYER", words),
        hand ? owner->getCardNumb() : 0, equipment ? equipmentOf(*owner) : CardIds{},
        judge ? owner->judgeCards() : CardIds{}, count, knownCards(shownHand));
    popup->createProgressBar(state().answerTime, getStringAsTypeAndKeyWord(prompt, words));
    popup->setOnConfirmable({&buttons(), &AnswerButtons::setConfirmBtnEnable});
    present(popup, kPickCardZ, table_tag::kPickCardPopup, 0);
    // Comes after present, whose closeInput has just reset the buttons.
    buttons().raiseConfirmForPicking();
}

void CardChoices::displayCardSelectInterface(const CardIds& sharedCards) {
    playSound("SFX_GamePlay_GreaterSpell.mp3");
    zones().setDeckNum(-sharedCards.count(), false);
    CardSelectInterface* const popup = CardSelectInterface::create(
        getStringAsTypeAndKeyWord("R1_PLEASE_SELECT_A_CARD",
                                  {{"card1", getColorStringForCard(RUMMAGING)}}),
        knownCards(sharedCards));
    popup->createProgressBar(state().answerTime, "");
    // It carries no pick tag, so sendConfirm does not send it as a pick and closeCardPopup leaves
    // the confirm button alone.
    present(popup, kSharedCardsZ, kNoTag, kSharedCardsDelay);
}

void CardChoices::present(CardSelectInterface* popup, int z, int tag, float delay) {
    // Has to run while choicePopup still holds the old popup, since it removes whatever is stored
    // there.
    closeCardPopup();
    prompts().closeInput();
    removeProgressBars();
    // The popup's caption stands where the prompt does.
    texts().del_TipMsg();
    popup->registTouchEventListener({this, &CardChoices::funcCardSelectInterface},
                                    {this, &CardChoices::funcAGSelectInterface},
                                    {this, &CardChoices::funcCardOneSelectInterface});
    // The popup is on the table and found by cardPopup from now on, but stays unseen until the
    // delay is over.
    popup->setVisible(false);
    popup->runAction(sequence(engine::delay(delay), show(), interfaceAnim()));
    state().choicePopup = layer().addChild(popup, z, tag);
}

void CardChoices::playerSelectAG(int seat) {
    if (reportedPanel(seat) == nullptr) {
        return;
    }
    events().enterPlayerPhase(seat, GamePhaseInactive);
    // Entering an inactive phase lets the local seat drop hand cards; during a shared pick they
    // stay shut.
    prompts().setCanPlayCard(false);
    removeProgressBars();
    CardSelectInterface* const popup = cardPopup();
    if (popup == nullptr) {
        return;
    }
    if (setAside_ != nullptr) {
        // The exchange empties setAside_, so the popup is put back once.
        layer().addChild(std::exchange(setAside_, {}));
    }
    const bool local = isLocalSeat(seat);
    popup->setLock(!local);
    popup->createProgressBar(state().answerTime, local ? getStringAsTypeAndKeyWord("TM_GET_AG")
                                                       : texts().coloredHero(seat));
    const ArrayList<CardSprite*> taken = popup->getCardBeenSelectList();
    for (CardSprite* card : popup->getCardSelectIconList()) {
        // On another seat's turn every card is darkened. On the local turn only the taken ones are
        // tinted and the rest get their full colour back.
        card->setColor(!local ? kWaitingTint : taken.contains(card) ? kTakenTint : kWhite);
    }
}

// choicePopup can hold other kinds of popup as well; for those, and when nothing is open, the cast
// gives null.
CardSelectInterface* CardChoices::cardPopup() const {
    return dynamic_cast<CardSelectInterface*>(state().choicePopup.get());
}

void CardChoices::closeCardPopup() {
    // Done before looking for a popup, so a pick that is still waiting for the judgements is
    // called off too.
    waiting_.reset();
    layer().unschedule(kShownTimer);
    const CardSelectInterface* popup = cardPopup();
    if (popup == nullptr) {
        return;
    }
    if (popup->getTag() == table_tag::kPickCardPopup) {
        buttons().setConfirmBtnEnable(false, true);
    }
    removeAndForget(state().choicePopup);
    // Without this, a popup that was set aside would come back at the next turn to pick.
    setAside_.reset();
}

void CardChoices::setAside() {
    CardSelectInterface* const popup = cardPopup();
    if (popup != nullptr && popup->getParent() != nullptr) {
        // The reference is taken before the popup leaves its parent, to keep it alive while it is
        // off the table. A second call finds no parent and changes nothing.
        setAside_ = popup;
        popup->removeFromParent(false);
    }
}

void CardChoices::funcCardSelectInterface() {
    tutorial().notify(GuideEvent::CardChosen);
    tutorial().delNaviAnim();
    if (const CardSelectInterface* popup = cardPopup()) {
        // The choice is only reported; the popup stays until something calls closeCardPopup.
        host().funcPlayerSelectedPickCard(popup->getSelectedCards());
    }
}

void CardChoices::funcAGSelectInterface() {
    tutorial().notify(GuideEvent::CardChosen);
    tutorial().delNaviAnim();
    if (const CardSelectInterface* popup = cardPopup()) {
        host().funcPlayerSelectedAGCard(popup->getCardId());
    }
}

void CardChoices::funcCardOneSelectInterface() {
    const CardSelectInterface* popup = cardPopup();
    if (state().guide.step != GuideStep::PickHandCard || popup == nullptr) {
        return;
    }
    // Used up at the first card chosen, so later ones no longer move the finger to the hand cards.
    state().guide.step = GuideStep::None;
    tutorial().removeGuideMarks();
    const ArrayList<CardSprite*> handCards = popup->getHandCardSelectIconList();
    if (!handCards.empty()) {
        tutorial().playTouchNaviAnim(invertPosition(handCards.front()));
    }
}

} // namespace grumbleton
