/*
 * Runs the special-card button, from drawing it with its ring of uses to playing the chosen card.
 * A press opens the popup and puts the current prompt on hold. Cancelling brings the prompt back,
 * while confirming only asks the shop; the card joins the hand when the shop calls back with the
 * grant. The widgets belong to the layer and are held weakly, so without them the enabling and
 * ring calls do nothing visible, though the number of uses is still kept.
 */
#include "battle/table/input/SpecialCardControl.h"

#include "base/SettingsStore.h"
#include "battle/HeldPoses.h"
#include "battle/panels/SelectItem.h"
#include "battle/panels/choices/CardSelectInterface.h"
#include "battle/table/TableHost.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/input/AnswerSender.h"
#include "battle/table/input/AnswerState.h"
#include "battle/table/show/EventPresenter.h"
#include "battle/table/show/TableTips.h"
#include "battle/table/show/TableTutorial.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/touch/LabelledButtons.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

constexpr const char* kOnPicture = "ui_button_cheat_open.png";
constexpr const char* kSwitchOnTimer = "special cards on";

// Never below 1, because the result is used as a divisor for the ring and its marks.
int mostUses() {
    return std::max<int>(1, playerInfo().getPlayerSpecifiedCardCanUseMaxTimes());
}

// Two uses out of five give 40; seven out of five are capped at 100.
float ringPercentage(int uses) {
    return 100.0F * static_cast<float>(std::min(uses, mostUses())) / static_cast<float>(mostUses());
}

} // namespace

void SpecialCardControl::createButton() {
    button_ = GameBtnSpriteEffect::create(kOnPicture, "", false, table_priority::kItem, true);
    // Shared by the cover, the button and the ring, which are stacked here at 2, 3 and 4.
    const Point position{1.5F * button_->getWidth() - 80, 160 + button_->getHeight() / 2};
    button_->setOnClick({this, &SpecialCardControl::exCardInterface});
    layer().addChildAt(button_.get(), position, 3);
    createRing(position);

    // Asked after the button, which lets touches by while it is off.
    SelectItem* const cover =
        SelectItem::create("ui_button_cheat_bg.png", table_priority::kItem + 1);
    cover->setHoldForTip({&tips(), &TableTips::showExInfo}, {&tips(), &TableTips::removeExInfo});
    cover_ = layer().addChildAt(cover, position, 2);

    // Has to follow the creation of both button and cover, since switching off hands the touches
    // to the cover.
    setExCardBtnEnable(false);
    ExCardButtonChange();
}

void SpecialCardControl::createRing(Point position) {
    ring_ =
        layer().addChildAt(ProgressTimer::create("ui_button_cheat_consume_01.png"), position, 4);
    // The half turn and the mirroring together flip the ring top to bottom. Mirroring also turns
    // the sweep round, which the reversed direction makes up for.
    ring_->setRotation(180);
    ring_->setScaleX(-1);
    ring_->setReverseDirection(true);
    for (int use = 0; use < mostUses(); ++use) {
        // Spreads one mark per use evenly round the ring, starting at half a turn. With four uses
        // the angles are 180, 270, 360 and 450 degrees.
        const float turn = 2 * static_cast<float>(use) / static_cast<float>(mostUses()) + 1;
        addSprite(ring_, "ui_button_cheat_consume_02.png", ring_->getContentCenter(), {.z = 5})
            ->setRotation(turn * 180);
    }
}

Node* SpecialCardControl::button() const {
    return button_;
}

void SpecialCardControl::removeButton() {
    // The timer's callback uses button_ without testing it, so it must not fire after the removal.
    layer().unschedule(kSwitchOnTimer);
    removeAndForget(button_);
    removeAndForget(cover_);
    removeAndForget(ring_);
}

// The shop is tested here because the popup's callbacks call it without a test of their own.
bool SpecialCardControl::isAvailable() const {
    return button_ && host().specialCardShop() != nullptr;
}

bool SpecialCardControl::wasUsedThisTurn() const {
    return answer().turn.specialUsed;
}

// Switching off takes effect at once. Switching on is a request, which is dropped without a shop,
// under auto-play, when the guide forbids special cards or when the button is already on.
void SpecialCardControl::setExCardBtnEnable(bool on) {
    if (!button_) {
        return;
    }
    if (!on) {
        // Otherwise a switch-on requested just before would still go through 0.1 seconds later.
        layer().unschedule(kSwitchOnTimer);
        removeAndForget(fullSparkle_);
        cover_->setIsCanTouch(true);
        button_->setPicture("ui_button_cheat_off.png");
        button_->setIsCanTouch(false);
    } else if (isAvailable() && state().guide.allowsSpecialCards() && !state().autoPlay &&
               !button_->getIsCanTouch()) {
        // Passes the count already shown, so no burst can play; its use is to put back the sparkle
        // that switching off removed.
        ExCardButtonChange(shownUses_);
        cover_->setIsCanTouch(false);
        tips().removeExInfo();
        layer().scheduleOnce(kSwitchOnTimer, {this, &SpecialCardControl::setExCardBtnCanTouch},
                             0.1F);
    }
}

void SpecialCardControl::setExCardBtnCanTouch() {
    button_->setPicture(kOnPicture);
    button_->setIsCanTouch(true);
}

void SpecialCardControl::ExCardButtonChange() {
    ExCardButtonChange(playerInfo().getPlayerSpecifiedCardCanUseTimes());
}

// The count is stored even without a ring. With a maximum of five, going from 5 to 4 plays the
// burst and ends the sparkle, 4 to 3 only moves the ring, and reaching 5 starts the sparkle unless
// one is there.
void SpecialCardControl::ExCardButtonChange(int uses) {
    const int before = std::exchange(shownUses_, std::max(uses, 0));
    if (!ring_) {
        return;
    }
    ring_->stopAllActions();
    // Starts from what the ring shows now, so a run that was cut short goes on without a jump.
    ring_->runAction(progressFromTo(1.5F, ring_->getPercentage(), ringPercentage(shownUses_)));
    const Point middle = ring_->getContentCenter();
    if (shownUses_ < mostUses() && before >= mostUses()) {
        removeAndForget(fullSparkle_);
        burstParticles(ring_, "particle_cheat_01.plist", middle);
    } else if (shownUses_ >= mostUses() && !fullSparkle_) {
        fullSparkle_ = holdPoses(addParticles(ring_, "particle_cheat_02.plist", middle, 255));
    }
}

CardSelectInterface* SpecialCardControl::popup() const {
    return layer().getChildByTag<CardSelectInterface>(table_tag::kSpecialCardPopup);
}

void SpecialCardControl::exCardInterface() {
    playSound(sounds::kButton);
    SettingsStore::shared().setBoolForKey(kIntroducedKey, true);
    const bool guided = state().guide.step == GuideStep::OpenSpecialCards;
    CardSelectInterface* const opened = CardSelectInterface::createSpecial(!guided);
    // The shop is looked up at the click, not when the popup opens. The operation is captured by
    // value because the callback outlives this call.
    const auto toShop = [this](void (SpecialCardShop::*operation)(Node*)) {
        return NodeCallback(
            this, [this, operation](Node* node) { (host().specialCardShop()->*operation)(node); });
    };
    opened->registSpecifiedCardTouchEventListener(
        toShop(&SpecialCardShop::onResponseSpecifiedCardBuyBtnClickedEnd),
        toShop(&SpecialCardShop::onResponseSpecifiedCardUseTimesBuyBtnClickedEnd),
        toShop(&SpecialCardShop::onResponseCurrencyConvertBtnClickedEnd));
    opened->registTouchEventListener({this, &SpecialCardControl::cancleExCard},
                                     {this, &SpecialCardControl::funcExCardSelectInterface}, {});
    opened->runAction(interfaceAnim());
    state().choicePopup = layer().addChild(opened, table_z::kPopup, table_tag::kSpecialCardPopup);

    marker().grayOfAll();
    setExCardBtnEnable(false);
    // Paired with loadStatus in cancleExCard. A granted card does not restore the prompt but ends
    // it through finishAnswer.
    prompts().saveStatus();
    tutorial().delNaviAnim();
    if (guided) {
        guideToThirdCard(*opened);
    }
}

// Leaves only the card at index 2 touchable and moves the guide on. With fewer than three cards
// the popup stays unrestricted and the guide step does not change.
void SpecialCardControl::guideToThirdCard(CardSelectInterface& popup) {
    constexpr int kGuidedCard = 2;
    const ArrayList<CardSprite*> cards = popup.getCardSelectIconList();
    if (!cards.hasIndex(kGuidedCard)) {
        return;
    }
    for (CardSprite* card : cards) {
        card->setIsCanTouch(card == cards[kGuidedCard]);
    }
    popup.focusSpecialCard(cards[kGuidedCard]);
    popup.setGuideLockFlag(true);
    tutorial().playTouchNaviAnim(invertPosition(cards[kGuidedCard]));
    state().guide.step = GuideStep::UseSpecialBeer;
}

void SpecialCardControl::closePopup() {
    // The tag decides, not choicePopup: if the special-card popup is not on the layer, choicePopup
    // is left alone.
    if (popup() != nullptr) {
        removeAndForget(state().choicePopup);
    }
}

void SpecialCardControl::cancleExCard() {
    closePopup();
    setExCardBtnEnable(true);
    prompts().loadStatus();
}

// The popup stays open while the shop works, and its presence later shows that the prompt still
// stands.
void SpecialCardControl::funcExCardSelectInterface() {
    if (const CardSelectInterface* open = popup()) {
        host().specialCardShop()->funcPlayerSelectedSpecifiedCard(open->getCardId());
    }
}

void SpecialCardControl::funcSepcifiedCardSelectInterface(CardId chosen) {
    if (popup() == nullptr) {
        return;
    }
    tutorial().notify(GuideEvent::SpecialCardUsed);
    tutorial().delNaviAnim();
    closePopup();

    // The chosen id only tells the kind. The played card gets a fresh id from the pool, so two
    // copies of a kind in one hand differ, while heldCards_ below loses the chosen id.
    const CardId card = pools_.next(detailTypeById(chosen));
    events().addSelfCards({card}, true);
    heldCards_.remove(chosen);
    ExCardButtonChange(shownUses_ - 1);

    sender().finishAnswer();
    // Outside the player's own phases the card answers a request, so it is booked on the answer
    // and wasUsedThisTurn is not affected. Otherwise it counts for the turn and is sent with the
    // local seat as its target.
    if (state().currentPhase == GamePhaseInactive) {
        answer().specialUsedInAnswer = true;
        host().funcPlayerCastedInitiativeAbilityOnAsked(false, SkillPlayerCardHeap, {card});
    } else {
        answer().turn.specialUsed = true;
        host().funcPlayerCastedInitiativeAbility(
            SkillPlayerCardHeap, false, {static_cast<std::uint8_t>(state().localSeat)}, {card});
    }
}

void SpecialCardControl::UpExCardSepcified() {
    if (CardSelectInterface* open = popup()) {
        open->UpExCardSepcified();
    }
}

} // namespace grumbleton
