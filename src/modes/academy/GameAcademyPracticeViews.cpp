// The views of a practising slot and of a finished one: the speed-up items, the countdown, and
// the collection.
#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/ModePrices.h"
#include "data/OperationReport.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "modes/academy/AcademyGuide.h"
#include "modes/academy/AcademyState.h"
#include "modes/academy/AcademyTexts.h"
#include "modes/academy/GameAcademyHeroPracticeCompleteGotExpInfoLayer.h"
#include "modes/academy/GameAcademyHeroPracticeLayer.h"
#include "modes/academy/GameAcademyHeroSprite.h"
#include "modes/academy/GameAcademyLevelInfoSprite.h"
#include "modes/academy/PracticeViewsShared.h"
#include "widgets/MoneyShowLayer.h"

namespace grumbleton {
using namespace academy_views;

// The running practice

float GameAcademyHeroPracticeLayer::practiceFraction() const {
    // The share runs from 0 at the start to 1 at the end; without a current slot the bar stays
    // empty.
    if (!current_) {
        return 0;
    }
    const GameAcademySingleHeroSlotInfo& slot = current_->getCurrentGameAcademySingleHeroSlotInfo();
    // Hours become seconds to match secondsLeft: a practice of 4 hours is 14400, and with 3600
    // left the share is 10800 / 14400 = 0.75.
    const float whole = static_cast<float>(slot.practiceHours) * 3600;
    // A practice without length counts as finished, which also avoids dividing by zero.
    return whole <= 0 ? 1 : (whole - static_cast<float>(slot.secondsLeft)) / whole;
}

Point GameAcademyHeroPracticeLayer::barFillPoint(float fraction) const {
    Node* panel = getChildByTag(kCountdownPanelTag);
    Node* bar = panel != nullptr ? panel->getChildByTag(kCountdownBarTag) : nullptr;
    // Without the countdown bar the result is the zero point, not an error.
    if (bar == nullptr) {
        return {};
    }
    // The fill starts at the bar's left edge. For a bar 400 wide at x 600, a share of 0.25 ends at
    // 600 - 200 + 100 = 500. Shares above 1 stop at the right edge. The result is in the panel's
    // space, which matches the layer's because the panel is added without an offset.
    return {bar->getPositionX() - bar->getWidth() / 2 + std::min(fraction, 1.0F) * bar->getWidth(),
            bar->getPositionY()};
}

// Switches the layer to the practising view. It reuses the left panel if there is one, sending the
// hero list away, or else brings a panel in, then adds the items and the countdown with staggered
// entrances.
void GameAcademyHeroPracticeLayer::
    handleHeroStratPracticeShowGameAccelerationPropsDetailInfoNode() {
    gameData().setMarkCurrentGameWhetherResponseClickEventFlag(false);
    removeAndForget(statusTip_);
    touchBlock_ = false;
    view_ = View::Practising;
    bool slides = false;
    if (leftPanel_) {
        leftPanel_->setTag(kTipTag);
        for (const WeakRef<GameAcademyHeroSprite>& row : heroes_) {
            if (row) {
                // The selection particles are taken away at once instead of fading with the list.
                // Rows are weak references, so some may already be gone.
                row->showCurrentSelectedParticleSystem(false);
            }
        }
        if (heroList_) {
            VerticalScrollView* list = heroList_.get();
            // The member is cleared before the animation starts, so other code no longer sees a
            // list that is on its way out. The list removes itself when the 0.4 s are over.
            heroList_.reset();
            list->setCascadeOpacityEnabled(true);
            list->runAction(
                sequence(spawn(fadeOut(0.4F), easeExponentialIn(moveBy(0.4F, {0, -winHeight()}))),
                         removeSelf()));
        }
        fadeOutAndRemove(kExperiencePanelTag, 0.5F, false);
    } else {
        // The result decides further down whether the items wait for the panel to arrive.
        slides = ensureLeftPanel();
        slideLeftPanelIn();
    }
    // Cleared on both paths, so that later loops do not touch rows that are leaving.
    heroes_.clear();
    // The items start one window height above their place, and the first move below brings them
    // down by the same amount.
    Node* items =
        addNode(leftPanel_.get(), Node::create(), {0, winHeight()}, {.z = 1, .tag = kItemPanelTag});
    items->setContentSize(leftPanel_->getContentSize());
    items->setCascadeOpacityEnabled(true);
    addSpeedUpItems(items);
    addFinishNowButton(items);
    addCountdownPanel();
    const float wait = slides ? kPanelArrives : 0;
    items->setOpacity(0);
    std::vector<Action> steps{
        delay(wait),
        spawn(fadeTo(kStep, 255), easeExponentialIn(moveBy(kStep, {0, -winHeight()})))};
    // The four bounces add up to zero, so the items come to rest at y 0 exactly. A changed list
    // must keep that sum.
    for (float bounce : {40.0F, -40.0F, 20.0F, -20.0F}) {
        steps.push_back(easeExponentialIn(moveBy(kStep, {0, bounce})));
    }
    items->runAction(sequence(std::move(steps)));
    // The countdown fades in half a second after the items begin to move, and so waits for a
    // sliding panel too.
    if (Node* countdown = getChildByTag(kCountdownPanelTag)) {
        countdown->setOpacity(0);
        countdown->runAction(sequence(delay(wait + 0.5F), fadeTo(0.4F, 255)));
    }
    switchTitle(View::Practising, wait);
    if (isAcademyGuideRunning()) {
        gameData().setMarkCurrentGameWhetherResponseClickEventFlag(false);
        // The first lesson points at a speed-up item; otherwise the guide points at the return
        // button.
        if (isFirstLesson()) {
            showGuide(
                "ForcedGuidClickGameAcademyKingLeoImmediatePracticeCompleteBtn",
                {this,
                 [this](Node*) {
                     // The item is looked up when the guide is pressed, not when it is shown,
                     // because the panel may have been replaced or removed in between.
                     Node* panel = leftPanel_ ? leftPanel_->getChildByTag(kItemPanelTag) : nullptr;
                     if (Node* button =
                             panel != nullptr ? panel->getChildByTag(kAcademyGuideItem) : nullptr) {
                         onResponseGameAccelerationPropsClickedEnd(button);
                     }
                 }},
                kGuideWait);
        } else {
            showGuide("ForcedGuidClickGameAcademyReturnBtn",
                      {this, &GameAcademyHeroPracticeLayer::onResponseReturnBtnClickedEnd},
                      kGuideWait);
        }
    }
}

void GameAcademyHeroPracticeLayer::addSpeedUpItems(Node* panel) {
    float y = 200;
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const AccelerationPropsBaseInfo& item = items_.at(index);
        // Only the picture is taken from the academy's data. The count comes from items_, which
        // this layer lowers itself when an item has been used.
        const AccelerationPropsBaseInfo pictured =
            gameData().academy().getSingleAccelerationPropsBaseInfoByAccelerationPropsTimeInfo(
                item.AccelerationPropsTimeInfo);
        auto* button = GameBtnSpriteEffect::create(pictured.AccelerationPropsImageInfo, "", false,
                                                   kControlPriority, true);
        button->setScaleFactor(1);
        // The tag is how the button is found again after its item has been used, and how the guide
        // finds its item.
        button->setTag(item.AccelerationPropsTimeInfo);
        button->setOnClick(
            {this, &GameAcademyHeroPracticeLayer::onResponseGameAccelerationPropsClickedEnd});
        // Counting starts at 0, so this is true for the first, third and fifth item, which go to
        // the left column.
        const bool isOdd = index % 2 == 0;
        const float x =
            isOdd ? button->getWidth() / 2 + 30 : panel->getWidth() - button->getWidth() / 2 - 55;
        addNode(panel, button, {x, panel->getHeight() - y});
        dressSpeedUpItem(button, item);
        if (!isOdd) {
            // The row moves down only after its right-hand button. With buttons 100 high at scale
            // 1, items 0 and 1 are 200 below the panel's top, and items 2 and 3 are at 200 + 100 +
            // 15 = 315.
            y += button->getHeight() * button->getScale() + 15;
        }
    }
}

void GameAcademyHeroPracticeLayer::dressSpeedUpItem(Node* node,
                                                    const AccelerationPropsBaseInfo& item) {
    auto* button = static_cast<GameBtnSpriteEffect*>(node);
    // Takes away what an earlier call added, so the button can be dressed again when its count
    // changes. The offset keeps these tags apart from small tags used by the button itself.
    for (int tag : {1, 2, 3}) {
        button->removeChildByTag(0x5EED + tag);
    }
    // An item that has run out keeps its place and its length text, but it is darkened, takes no
    // touch and shows no count.
    if (item.count == 0) {
        button->setIsCanTouch(false);
        addSprite(button, "ui_magicacademy_acceleration_black.png", button->getContentCenter(),
                  {.z = 255, .tag = 0x5EED + 1});
    }
    const std::uint16_t key = item.AccelerationPropsTimeInfo;
    // A longer unit than the English letter shrinks to stay on the button.
    ExLabelBMFont* length = addLabel(button, speedUpText(key), {},
                                     {.font = kFontAmount,
                                      .scale = 1.15F,
                                      .fitWidth = button->getWidth() - 24,
                                      .z = 256,
                                      .tag = 0x5EED + 2});
    // The label's right end stays 20 from the button's edge. The scale is read back because
    // fitting may have reduced it: on a button 160 wide, a label 40 wide at 1.15 is centred at 160
    // - 23 - 20 = 117 and ends at 140.
    length->setPosition({button->getWidth() - length->getWidth() * length->getScale() / 2 - 20,
                         length->getHeight() / 2 + 18});
    if (item.count != 0) {
        ExLabelBMFont* count = addLabel(button, formatText("x%u", item.count), {},
                                        {.font = kFontAmount,
                                         .scale = 1.15F,
                                         .color = {183, 207, 245},
                                         .z = 256,
                                         .tag = 0x5EED + 3});
        count->setPosition({button->getWidth() / 2, count->getHeight() / 2 - 20});
    }
}

void GameAcademyHeroPracticeLayer::addFinishNowButton(Node* panel) {
    Sprite* plate = addSprite(panel, "ui_button_shop_bg.png", {});
    // Placed after creation because the position needs the plate's own width; its left edge comes
    // to 50.
    plate->setPosition({plate->getWidth() / 2 + 50, 150});
    auto* button = ClickableButtonSprite::create(
        "ui_button_shop_PopUpBox_buy_diamond.png",
        ClickableButtonLabelStyle{.text = academyText(kFinishNowText), .scale = 1.5F}, "",
        kControlPriority, true, true);
    // The label may be absent. Shrinking it to 16 less than the button leaves 8 free on either
    // side.
    if (ExLabelBMFont* label = button->getLabel()) {
        label->shrinkToFit(button->getWidth() - 16);
    }
    button->setOnClick({this, &GameAcademyHeroPracticeLayer::showFinishNowConfirm});
    addNode(plate, button, plate->getContentCenter());
    addParticles(plate, "particle_magicacademy_completeimmediately.plist", button->getPosition(),
                 1);
}

void GameAcademyHeroPracticeLayer::addCountdownPanel() {
    // An older panel goes first, so the lookups by tag always meet the new one.
    removeChildByTag(kCountdownPanelTag);
    const float x = winWidth() / 2 + 135;
    Node* panel = addChild(Node::create(), 1, kCountdownPanelTag);
    // The caller fades the panel as a whole, and this carries the fade to its children.
    panel->setCascadeOpacityEnabled(true);
    addLabel(panel, academyText(kCountdownCaptionText), {x, 260}, {.scale = 1.6F, .fitWidth = 420});
    Sprite* frame = addSprite(panel, "u_magicacademy_countdown_progressbar_bg.png", {x, 225});
    auto* bar = addNode(panel, ProgressTimer::createBar("u_magicacademy_countdown_progressbar.png"),
                        frame->getPosition(), {.z = 1, .tag = kCountdownBarTag});
    // The bar runs to the present share instead of jumping there; a share of 0.75 is a percentage
    // of 75.
    bar->runAction(progressTo(0.15F, practiceFraction() * 100));
    Sprite* icon = addSprite(bar, "u_icon_magicacademy_countdown.png", {}, {.z = 2});
    icon->setPosition({icon->getWidth() / 2 - 40, bar->getHeight() / 2});
    addLabel(panel,
             current_
                 ? academyClock(current_->getCurrentGameAcademySingleHeroSlotInfo().secondsLeft)
                 : "",
             frame->getPosition(), {.scale = 1.6F, .z = 2, .tag = kCountdownLabelTag});
    // The wrapping width is divided by the scale because it is counted before scaling: 334.375 *
    // 1.6 = 535. The anchor is the top left corner, so longer text grows downwards.
    addLabel(panel, academyText(kCountdownText), {winWidth() / 2 - 115, 165},
             {.font = kFontBody,
              .scale = 1.6F,
              .anchor = {0, 1},
              .width = 535 / 1.6F,
              .fitWidth = 535,
              .fitHeight = 110});
}

void GameAcademyHeroPracticeLayer::onResponseGameAccelerationPropsClickedEnd(Node* button) {
    // A guide still on the screen means this press answers it. Removing it here also keeps the
    // step from being reported again at the next press.
    if (getChildByTag(kGuideTag) != nullptr) {
        removeGuide();
        reportAcademyOperation(PlayerOperation::AcademySpeedUpUsed);
    }
    // In the first lesson, with the guide's hero in the slot, the guided item is used whichever
    // one was pressed. If it cannot be found, the pressed button stands.
    if (isFirstLesson() && isAcademyGuideRunning() && current_ &&
        current_->getCurrentGameAcademySingleHeroSlotInfo().heroID == kAcademyGuideHero) {
        Node* panel = leftPanel_ ? leftPanel_->getChildByTag(kItemPanelTag) : nullptr;
        if (Node* guided = panel != nullptr ? panel->getChildByTag(kAcademyGuideItem) : nullptr) {
            button = guided;
        }
    }
    playSound(sounds::kButton);
    // Nothing is spent here: the count and the countdown change in the later calls, once the use
    // has succeeded.
    raise(Event::SpeedUp, button);
}

void GameAcademyHeroPracticeLayer::updateAccelerationPropsDisplayWhenAccelerationPropsUseSucceed(
    std::uint16_t key) {
    const auto item =
        std::ranges::find(items_, key, &AccelerationPropsBaseInfo::AccelerationPropsTimeInfo);
    // A key that is not in the list changes nothing.
    if (item == items_.end()) {
        return;
    }
    // Keeps the count from wrapping round below zero. It is lowered before the panel is looked
    // for, so it stays right even when no button is on the screen.
    if (item->count > 0) {
        --item->count;
    }
    Node* panel = leftPanel_ ? leftPanel_->getChildByTag(kItemPanelTag) : nullptr;
    Node* button = panel != nullptr ? panel->getChildByTag(key) : nullptr;
    if (button == nullptr) {
        return;
    }
    dressSpeedUpItem(button, *item);
    // The share is read from the slot's record, which must already hold the new time, or the
    // flight would end at the old end of the bar.
    const float fraction = practiceFraction();
    // The bar's point is in the layer's space, but the particles fly inside the item panel, so the
    // point goes through world space.
    const Point end = panel->convertToNodeSpace(convertToWorldSpace(barFillPoint(fraction)));
    ParticleSystem* flight =
        addParticles(panel, "particle_magicacademy_propflight.plist", button->getPosition(), 255);
    // The two points that bend the path are fixed places in the layer and need the same
    // conversion.
    const Point first = panel->convertToNodeSpace(convertToWorldSpace({256, 611}));
    const Point second =
        panel->convertToNodeSpace(convertToWorldSpace({113 + winWidth() / 2, 417}));
    // The bar and clock are updated at the end of the flight, half a second later. The key is
    // captured by value, since this call will have returned by then.
    flight->runAction(
        sequence(easeSineIn(bezierTo(0.5F, first, second, end)),
                 call({this, [this, key](Node* particles) { onSpeedUpArrived(particles, key); }})));
}

void GameAcademyHeroPracticeLayer::onSpeedUpArrived(Node* particles, std::uint16_t minutes) {
    playSound("SFX_General_DropExp.mp3");
    // Stopping only ends the flow of new particles; the node stays for another second so that
    // those in the air can fade.
    static_cast<ParticleSystem*>(particles)->stopSystem();
    particles->runAction(sequence(delay(1), removeSelf()));
    // The slot may have been left during the half second of flight.
    if (!current_) {
        return;
    }
    // The count follows the server's word, which the owner has given the slot's record.
    (void)minutes;
    Node* panel = getChildByTag(kCountdownPanelTag);
    if (panel == nullptr) {
        return;
    }
    const std::uint32_t left = current_->getCurrentGameAcademySingleHeroSlotInfo().secondsLeft;
    if (auto* label = panel->getChildByTag<ExLabelBMFont>(kCountdownLabelTag)) {
        label->setString(academyClock(left));
    }
    const float fraction = practiceFraction();
    if (auto* bar = panel->getChildByTag<ProgressTimer>(kCountdownBarTag)) {
        bar->runAction(progressTo(0.15F, std::min(fraction, 1.0F) * 100));
    }
    burstParticles(panel, "particle_magicacademy_stop.plist", barFillPoint(fraction) + Point{5, 0},
                   255);
    // The change to the finished view waits for the particles to land, so the panel they fly in is
    // not taken away under them. The slot is switched before the view.
    if (fraction >= 1 || left == 0) {
        current_->showGameAcademyHeroSlotHeroPracticeAlreadyCompleteStatusInfo();
        handleHeroPracticeCompleteShowGotExpInfoNode();
    }
}

void GameAcademyHeroPracticeLayer::
    updateGameAcademyHeroPracticeCountdownLabelWhenComeBackMainMenuScene(long seconds) {
    // The slots are told whichever view is open. The large countdown is brought up to date only in
    // the practising view, and it reads the current slot's record, not the argument.
    for (const WeakRef<GameAcademyHeroSlotSprite>& slot : slots_) {
        if (slot) {
            slot->handleGameAcademyHeroPracticeCountdownLabelOnGameAcademyHeroSlotSprite(seconds);
        }
    }
    if (view_ != View::Practising || !current_) {
        return;
    }
    Node* panel = getChildByTag(kCountdownPanelTag);
    if (panel == nullptr) {
        return;
    }
    if (auto* label = panel->getChildByTag<ExLabelBMFont>(kCountdownLabelTag)) {
        label->setString(
            academyClock(current_->getCurrentGameAcademySingleHeroSlotInfo().secondsLeft));
    }
    const float fraction = practiceFraction();
    auto* bar = panel->getChildByTag<ProgressTimer>(kCountdownBarTag);
    // At a share of 1 the bar is not moved here, and this function does not open the collection
    // itself.
    if (bar != nullptr && fraction < 1) {
        bar->runAction(progressTo(0.15F, fraction * 100));
    }
}

void GameAcademyHeroPracticeLayer::
    updateHeroPracticeProgressTimerWhenHeroImmediatePracticeCompleteSucceed() {
    Node* panel = getChildByTag(kCountdownPanelTag);
    if (auto* bar =
            panel != nullptr ? panel->getChildByTag<ProgressTimer>(kCountdownBarTag) : nullptr) {
        // Sent straight to 100 without asking practiceFraction, so the bar fills even if the
        // slot's record still holds time.
        bar->runAction(progressTo(0.15F, 100));
    }
}

void GameAcademyHeroPracticeLayer::updateGoldAndDiamondNumberOnGameManualSingleHeroInfoLayer(
    unsigned gold, unsigned diamonds) {
    // Without the money display the amounts are dropped; nothing is kept for later.
    if (money_) {
        money_->updateGold(static_cast<int>(gold));
        money_->updateDiamond(static_cast<int>(diamonds));
    }
}

// The collection

void GameAcademyHeroPracticeLayer::handleHeroPracticeCompleteShowGotExpInfoNode() {
    gameData().setMarkCurrentGameWhetherResponseClickEventFlag(false);
    removeAndForget(statusTip_);
    touchBlock_ = false;
    view_ = View::Completion;
    bool slides = false;
    if (leftPanel_) {
        leftPanel_->setTag(kTipTag);
        fadeOutAndRemove(kCountdownPanelTag, 0.5F, false);
        // The item panel is a child of the left panel, not of the layer, so its parent has to be
        // named. The other two are looked for on the layer.
        fadeOutAndRemove(kItemPanelTag, 0.4F, true, leftPanel_.get());
        fadeOutAndRemove(kExperiencePanelTag, 0.5F, false);
        if (heroList_) {
            VerticalScrollView* list = heroList_.get();
            // Forgotten before the fade, as in the practising view, so that a leaving list is not
            // used again.
            heroList_.reset();
            list->runAction(sequence(fadeOut(0.4F), removeSelf()));
        }
    } else {
        slides = ensureLeftPanel();
        slideLeftPanelIn();
    }
    // A second call does not open a second dialog. The test comes late on purpose of the order
    // above: by then the view is already Completion and the old panels are on their way out, even
    // without a slot.
    if (!current_ || getCompletionDialog() != nullptr) {
        return;
    }
    const GameAcademySingleHeroSlotInfo& slot = current_->getCurrentGameAcademySingleHeroSlotInfo();
    auto* dialog = GameAcademyHeroPracticeCompleteGotExpInfoLayer::create(
        slot.heroID, slot.practiceHours, slot.currencyPaid);
    // The first callback closes; the other two lead to the same collection.
    dialog->registerBtnClickedEndEventDelegate(
        {this, &GameAcademyHeroPracticeLayer::onCompletionClosed},
        {this, &GameAcademyHeroPracticeLayer::onCompletionCollect},
        {this, &GameAcademyHeroPracticeLayer::onCompletionCollect});
    // The dialog sits one window height up, and its two parts are brought down separately below.
    addNode(this, dialog, {0, winHeight()}, {.tag = kCompletionDialogTag});
    const float wait = slides ? kPanelArrives : 0;
    using Dialog = GameAcademyHeroPracticeCompleteGotExpInfoLayer;
    if (Node* main = dialog->getChildByTag(Dialog::kMainPanelTag)) {
        bounceIn(main, wait);
    }
    if (Node* bars = dialog->getChildByTag(Dialog::kBarPanelTag)) {
        bars->setOpacity(0);
        // The bars take their final place at once while invisible and then only fade in, unlike
        // the main panel, which drops.
        bars->setPositionY(bars->getPositionY() - winHeight());
        bars->runAction(sequence(delay(wait + 0.5F), fadeTo(0.4F, 255)));
    }
    switchTitle(View::Completion, wait);
    removeGuide();
    if (isFirstLesson() && isAcademyGuideRunning()) {
        showGuide("ForcedGuidClickGameAcademyKingLeoConfirmGotExpBtn",
                  {this,
                   [this](Node*) {
                       // The dialog is looked up at the press, since the one shown when the guide
                       // was set up may have gone.
                       if (GameAcademyHeroPracticeCompleteGotExpInfoLayer* completion =
                               getCompletionDialog()) {
                           onCompletionCollect(completion);
                       }
                   }},
                  0);
    }
}

// Lets a node drop in with a bounce. It must start one window height above its place: it moves
// down by that amount, and the bounces of 40, -40, 20 and -20 cancel out. The waiting time is
// spent invisible.
void GameAcademyHeroPracticeLayer::bounceIn(Node* node, float wait) {
    node->setOpacity(0);
    std::vector<Action> steps{delay(wait),
                              spawn(fadeTo(kStep, 255), moveBy(kStep, {0, -winHeight()}))};
    for (float bounce : {40.0F, -40.0F, 20.0F, -20.0F}) {
        steps.push_back(moveBy(kStep, {0, bounce}));
    }
    node->runAction(sequence(std::move(steps)));
}

void GameAcademyHeroPracticeLayer::onCompletionCollect(Node* dialog) {
    // As with the speed-up items, removing the guide makes sure this step is reported once.
    if (getChildByTag(kGuideTag) != nullptr) {
        removeGuide();
        reportAcademyOperation(PlayerOperation::AcademyExperienceCollected);
    }
    (void)dialog;
    // The event carries the layer, not the dialog, and the dialog is not closed here.
    raise(Event::Collect, this);
}

void GameAcademyHeroPracticeLayer::onCompletionClosed(Node* /*dialog*/) {
    handleGameAcademySelectHeroEvent();
    showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(GameAcademyStatusTip::ChooseHero);
    // Tested only after the two calls above, so the slot that is opened to a hero again is the one
    // current at that moment.
    if (current_) {
        current_->showGameAcademyHeroSlotCanSelectHeroStatusInfo();
    }
}

} // namespace grumbleton
