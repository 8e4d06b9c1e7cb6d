/*
 * Builds the academy's row of practice slots, answers touches on them and opens the dialogs for
 * unlocking, upgrading, finishing early and starting a practice. The slot being dealt with is kept
 * in current_, and the dialogs and requests that follow work on it. A confirmed choice is not
 * carried out here but goes out through raise() to the callback registered for its event. Opening
 * a dialog pushes a dark layer and closing it pops one, so the two must stay paired; a closing
 * dialog also loses its tag, which hides it from lookups by tag. The tutorial's guide ends in the
 * same handlers as the player's own touches.
 */
#include "modes/academy/GameAcademyHeroPracticeLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/ModePrices.h"
#include "data/ModeTable.h"
#include "data/OperationReport.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "foundation/touch/LabelledButtons.h"
#include "modes/academy/AcademyGuide.h"
#include "modes/academy/AcademyTexts.h"
#include "modes/academy/GameAcademyConfirmLayerLayer.h"
#include "modes/academy/GameAcademyHeroPracticeCompleteGotExpInfoLayer.h"
#include "modes/academy/GameAcademyHeroPracticeDetailInfoLayer.h"
#include "modes/academy/GameAcademyHeroSprite.h"
#include "widgets/ActivityTip.h"
#include "widgets/GameUiTip.h"
#include "widgets/MoneyShowLayer.h"

namespace grumbleton {
namespace {

constexpr int kGuidePriority = -9999;
constexpr int kFrameZ = 2;
constexpr int kTipZ = 15;

// The upgrade confirmation's z when it is opened from inside the practice dialog, which itself
// stands at kPopupZ.
constexpr int kBetterRoomZ = 256;
// Counted from the release of a locked slot: after it the row hint replaces the tip that blocks
// touches.
constexpr float kLockedTipSeconds = 1;
// Longer than popIn(), which takes 0.12 + 0.09 = 0.21 seconds, so the guide comes up over a dialog
// that has stopped moving.
constexpr float kGuideWait = 0.35F;

// Entries of the academy's texts.
constexpr int kRowHintText = 4;
constexpr int kChooseHeroText = 5;
constexpr int kOpensForDiamondsText = 7;
constexpr int kOpensByLordshipText = 18;

/// The popping in of the academy's dialogs.
void popIn(Node* dialog) {
    // Grows from 85% to 105% and settles at 100%, so the dialog's resting scale must be 1.
    dialog->setScale(0.85F);
    dialog->runAction(sequence(easeSineInOut(scaleTo(0.12F, 1.05F)), scaleTo(0.09F, 1)));
}

} // namespace

GameAcademyHeroPracticeLayer::GameAcademyHeroPracticeLayer(const AcademyState& state)
    : DialogLayer(kPriority), slotRecords_(state.slots()), items_(state.speedUpItems()) {}

bool GameAcademyHeroPracticeLayer::onInitDialog() {
    setOpacity(0);
    const float width = winWidth();
    const float height = winHeight();
    addSprite(this, "u_bg_magicacademy.png", winCenter(), {.scale = 1.43F});
    addSprite(this, "ui_devilstower_frame_a_01.png", winCenter(), {.scale = 1.33F, .z = kFrameZ});
    addSprite(this, "ui_devilstower_frame_a_02.png", winCenter(), {.scale = 1.33F, .z = kFrameZ});
    Sprite* left =
        addSprite(this, "ui_devilstower_frame_a_03.png", {}, {.scale = 1.33F, .z = kFrameZ});
    // The position is set after creation because it depends on the picture's width. Half of the
    // scaled width puts the outer edge on the screen's border: a picture 100 wide has its centre
    // at 66.5.
    left->setPosition({left->getWidth() * 1.33F / 2, height / 2});
    Sprite* right = addSprite(this, "ui_devilstower_frame_a_03.png", {}, {.z = 1});
    // The negative scale mirrors the left picture. The position below still uses the positive
    // 1.33, since the mirrored picture is just as wide.
    right->setScaleX(-1.33F);
    right->setScaleY(1.33F);
    right->setPosition({width - right->getWidth() * 1.33F / 2, height / 2});

    auto* back = GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false,
                                             kControlPriority, true);
    back->setScaleFactor(1.1F);
    back->setOnClick({this, &GameAcademyHeroPracticeLayer::onResponseReturnBtnClickedEnd});
    returnButton_ = addNode(this, back, {width - 75, 58}, {.z = kFrameZ});

    money_ = addChild(
        MoneyShowLayer::createWithBalances(false, kControlPriority, {width - 136, height - 70},
                                           {width - 360, height - 70}),
        kFrameZ);
    money_->registClickDelegate({this, [this](Node* counter) { raise(Event::Currency, counter); }});

    addSlots();
    addActivityIcon();
    // Gives current_ a value before the first touch. It stays empty when no slot could be made,
    // which is why the dialogs test it.
    if (!slots_.empty()) {
        current_ = slots_.front().get();
    }
    return true;
}

// Centres the row on the window, taking the first slot's width as the pitch for all of them. In a
// window 1280 wide, four slots of width 200 get scale 1.2 and pitch 240, so the first stands at
// 640 - 240 * 3 / 2 = 280 and the next at 520, 760 and 1000. That first slot must still be alive
// when this is called.
GameAcademyHeroPracticeLayer::Placing GameAcademyHeroPracticeLayer::rowPlacing(
    std::size_t index) const {
    const float scale = winWidth() / 1024 > 1 ? 1.2F : 1.0F;
    const float pitch = slots_.empty() ? 0 : slots_.front()->getWidth() * scale;
    const auto count = static_cast<float>(slots_.size());
    return {{winWidth() / 2 - pitch * (count - 1) / 2 + pitch * static_cast<float>(index),
             85 + getContentSize().height / 2},
            scale};
}

void GameAcademyHeroPracticeLayer::addSlots() {
    isSlotViewOpen_ = false;
    for (const GameAcademySingleHeroSlotInfo& record : slotRecords_) {
        auto* slot = GameAcademyHeroSlotSprite::create(record);
        // A record without a sprite leaves no gap: slots_ is then shorter than slotRecords_, so an
        // index into one is not an index into the other. Slots are found by their ID instead.
        if (slot == nullptr) {
            continue;
        }
        slot->setScaleFactor(1);
        slot->setCascadeOpacityEnabled(true);
        slot->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
        if (TouchSprite* picture = slot->getHeroCardImageSprite()) {
            picture->setIsCanTouch(false);
        }
        if (Node* plate = slot->getChildByTag(GameAcademyHeroSlotSprite::kStatusPlateTag)) {
            plate->setOpacity(255);
        }
        slot->registerGameAcademyHeroSlotSpriteClickResponseDelegate(
            {.unlock = {this, &GameAcademyHeroPracticeLayer::onSlotUnlockClicked},
             .upgrade = {this, &GameAcademyHeroPracticeLayer::onSlotUpgradeClicked},
             .start = {this, &GameAcademyHeroPracticeLayer::onSlotStartClicked}});
        slot->setOnBegan(
            {this, &GameAcademyHeroPracticeLayer::onResponseGameAcademyHeroSlotSpriteClickedBegin});
        slot->setOnClick(
            {this, &GameAcademyHeroPracticeLayer::onResponseGameAcademyHeroSlotSpriteClickedEnd});
        slot->registerHeroCardTipInfoDelegate({this, &GameAcademyHeroPracticeLayer::showHeroPage});
        slots_.emplace_back(addChild(slot));
    }
    // A second loop, because rowPlacing() needs the final number of slots and the first one's
    // width.
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const Placing placing = rowPlacing(index);
        slots_[index]->setPosition(placing.position);
        slots_[index]->setScale(placing.scale);
    }
}

void GameAcademyHeroPracticeLayer::addActivityIcon() {
    // The icon is there only if the activity runs while the layer is being built; one that starts
    // later does not add it.
    if (!gameData().judgeCurrentWetherExistPromotionsActivity(FirstChargeCommodityEnum::Academy,
                                                              0)) {
        return;
    }
    auto* icon =
        GameBtnSpriteEffect::create("ui_icon_mode_event.png", "", false, kControlPriority, true);
    icon->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    // Half of the scaled width is added so that the icon's left edge stays at 51 whatever the
    // picture's size: one 80 wide is centred at 111.
    const Point at{51 + icon->getWidth() * 1.5F / 2, 667};
    // Beside the rooms, under the hero list that slides in over this corner.
    addParticles(this, "ui_partical_daily_icon_01.plist", at, 0, 0.9F);
    icon->setOnBegan({this, [this](Node*) {
                          // The tip lasts as long as the press. An earlier one is removed first,
                          // so that a press whose release never arrived does not leave two.
                          removeAndForget(activityTip_);
                          if (GameUiTip* tip =
                                  createActivityTip(FirstChargeCommodityEnum::Academy)) {
                              activityTip_ = addChildAt(tip, {-100, 0}, kPopupZ);
                          }
                      }});
    icon->setOnClick({this, [this](Node*) { removeAndForget(activityTip_); }});
    addNode(this, icon, at, {.scale = 1.5F});
}

// An event with no registered callback, or an empty one, is passed over silently, so the owner
// need only register those it handles.
void GameAcademyHeroPracticeLayer::raise(Event event, Node* node) {
    const auto found = clicks_.find(event);
    if (found != clicks_.end() && found->second) {
        found->second(node);
    }
}

// Lookups

GameAcademyHeroSlotSprite*
GameAcademyHeroPracticeLayer::getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(
    std::uint16_t slotID) const {
    for (const WeakRef<GameAcademyHeroSlotSprite>& slot : slots_) {
        // The slots are held weakly, so one that has been destroyed is skipped here rather than
        // dereferenced.
        if (slot && slot->getCurrentGameAcademySingleHeroSlotInfo().slotID == slotID) {
            return slot.get();
        }
    }
    return nullptr;
}

GameAcademyHeroSlotSprite*
GameAcademyHeroPracticeLayer::getGameAcademyHeroSlotSpriteBySpecifiedPracticingStatusHeroID(
    std::uint16_t heroID) const {
    for (const WeakRef<GameAcademyHeroSlotSprite>& slot : slots_) {
        // Hero 0 stands for no hero. Without this test, asking for 0 would return a slot in which
        // nobody practises.
        if (slot && heroID != 0 &&
            slot->getCurrentGameAcademySingleHeroSlotInfo().heroID == heroID) {
            return slot.get();
        }
    }
    return nullptr;
}

GameAcademyHeroSprite* GameAcademyHeroPracticeLayer::getGameAcademyHeroSpriteBySpecifiedHeroID(
    std::uint16_t heroID) const {
    for (const WeakRef<GameAcademyHeroSprite>& hero : heroes_) {
        if (hero && hero->getHeroCardInfo()->getHeroCardID() == heroID) {
            return hero.get();
        }
    }
    return nullptr;
}

// Searches by tag, so it returns null both when no dialog is open and while one is playing its
// closing animation. Callers rely on this to avoid opening a second dialog or closing one twice.
GameAcademyHeroPracticeDetailInfoLayer* GameAcademyHeroPracticeLayer::getPracticeDialog() const {
    return getChildByTag<GameAcademyHeroPracticeDetailInfoLayer>(kPracticeDialogTag);
}

GameAcademyHeroPracticeCompleteGotExpInfoLayer* GameAcademyHeroPracticeLayer::getCompletionDialog()
    const {
    return getChildByTag<GameAcademyHeroPracticeCompleteGotExpInfoLayer>(kCompletionDialogTag);
}

// The tip under the slots

void GameAcademyHeroPracticeLayer::showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(
    GameAcademyStatusTip tip) {
    // One tip stands at a time, and replacing it is also what ends a touch block. Both happen
    // before the early return below, so even a slot without a table entry clears the old tip and
    // the block.
    removeAndForget(statusTip_);
    touchBlock_ = false;
    const float width = getContentSize().width;
    std::string text = academyText(kRowHintText);
    Color color{0, 0, 0};
    int tag = kTipTag;
    Point at{width / 2, 165};
    const char* icon = nullptr;
    if (tip == GameAcademyStatusTip::HowItOpens) {
        const ArrayList<GameAcademyHeroSlotDetailInfo>& details =
            gameData().modes().getGameAcademyHeroSlotDetailInfoArrayList();
        const std::uint8_t slotID =
            current_ ? current_->getCurrentGameAcademySingleHeroSlotInfo().slotID : 0;
        // Slot IDs count from 1 and the table from 0, so slot 3 reads entry 2. ID 0 has no entry
        // and also stands for the case without a current slot.
        if (slotID == 0 || !details.hasIndex(slotID - 1)) {
            return; // A slot that the tables do not describe has nothing to tell.
        }
        const GameAcademyHeroSlotDetailInfo& detail = details.at(slotID - 1);
        // The slot's type picks the sentence, and its unlock value is put in without decimals, so
        // 300.0 reads as 300.
        text = formatText(academyText(detail.AcademyHeroSlotType ==
                                              GameAcademyHeroSlotDetailInfo::kOpenedByLordship
                                          ? kOpensByLordshipText
                                          : kOpensForDiamondsText),
                          formatText("%.0f", detail.AcademyHeroSlotUnlockCurrencyValue));
        color = {100, 0, 24};
        // This tag, not the tip's kind, is what the press handler looks at to ignore touches while
        // the explanation stands.
        tag = kBlockingTipTag;
        icon = "gameui_icon_tipplaycardprohibit.png";
    } else if (tip == GameAcademyStatusTip::ChooseHero) {
        text = academyText(kChooseHeroText);
        // Set 135 to the right of the window's centre, unlike the other tips: at 775 in a window
        // 1280 wide.
        at = {135 + winWidth() / 2, 165};
    }
    Sprite* board = addSprite(this, "u_bg_magicacademy_txt1.png", at, {.z = kTipZ, .tag = tag});
    if (icon != nullptr) {
        Sprite* mark = addSprite(board, icon, {});
        // Puts the mark at the board's left edge with its top 8 above the board's.
        mark->setPosition({mark->getWidth() / 2, board->getHeight() - mark->getHeight() / 2 + 8});
    }
    addLabel(board, text, board->getContentCenter(),
             {.font = kFontBody,
              .scale = 1.0714F,
              .color = color,
              .width = 620,
              .alignment = TextAlignment::Center,
              .fitWidth = board->getWidth() - 24,
              .fitHeight = board->getHeight() - 16});
    board->setScale(0.65F);
    board->runAction(sequence(scaleTo(0.08F, 1.15F), scaleTo(0.08F, 1)));
    statusTip_ = board;
}

// Touches on a slot

void GameAcademyHeroPracticeLayer::onResponseGameAcademyHeroSlotSpriteClickedBegin(Node* node) {
    // While a locked slot's explanation stands, a press on any slot is dropped. touchBlock_
    // carries that to the release, which would otherwise act on a slot whose press was ignored;
    // the next tip shown clears it.
    if (statusTip_ && statusTip_->getTag() == kBlockingTipTag) {
        touchBlock_ = true;
        return;
    }
    auto* slot = static_cast<GameAcademyHeroSlotSprite*>(node);
    current_ = slot;
    slot->showCurrentHeroSlotClickedStatusAnimation("mouseup");
    slot->showCurrentHeroSlotClickedStatusAnimation("mousehold");
    switch (slot->getGameAcademyHeroSlotStatusEnumInfo()) {
    case Status::Complete:
        playSound(sounds::kPush);
        break;
    case Status::Locked:
        playSound(sounds::kSelection);
        // Must come after current_ is set, because the tip reads its slot from there.
        showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(GameAcademyStatusTip::HowItOpens);
        break;
    default:
        playSound(sounds::kSelection);
        break;
    }
}

void GameAcademyHeroPracticeLayer::onResponseGameAcademyHeroSlotSpriteClickedEnd(Node* node) {
    if (touchBlock_) {
        return;
    }
    auto* slot = static_cast<GameAcademyHeroSlotSprite*>(node);
    if (isFirstLesson() && !isAcademyGuideRunning()) {
        current_ = slot;
    } else if (Node* bar = getParent();
               bar != nullptr && bar->getChildByTag(kGuideTag) != nullptr) {
        bar->removeChildByTag(kGuideTag);
        reportAcademyOperation(PlayerOperation::AcademySlotTouched);
    }
    slot->showCurrentHeroSlotClickedStatusAnimation("mousedown");
    switch (slot->getGameAcademyHeroSlotStatusEnumInfo()) {
    case Status::Practising:
        isSlotViewOpen_ = true;
        handleHeroStratPracticeShowGameAccelerationPropsDetailInfoNode();
        break;
    case Status::Complete:
        isSlotViewOpen_ = true;
        handleHeroPracticeCompleteShowGotExpInfoNode();
        break;
    case Status::Free:
        // With a hero already chosen in the open slot view, touching the free slot again must not
        // start the choice of a hero once more.
        if (selectedHero_ != 0 && isSlotViewOpen_) {
            break;
        }
        if (returnButton_) {
            // The way back is shut for half a second while the view changes. The button is held
            // weakly and tested again in the timer, since it may be gone by then.
            returnButton_->setIsCanTouch(false);
            returnButton_->runAfter(0.5F, {this, [this](Node*) {
                                               if (returnButton_) {
                                                   returnButton_->setIsCanTouch(true);
                                               }
                                           }});
        }
        isSlotViewOpen_ = true;
        slotPosition_ = slot->getPosition();
        handleGameAcademySelectHeroEvent();
        slot->showCurrentHeroSlotClickedStatusAnimation("mousehold");
        showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(GameAcademyStatusTip::ChooseHero);
        break;
    case Status::Locked:
        // Leaves the explanation that the press put up for one more second, then goes back to the
        // row hint, which also lets touches through again.
        runAfter(kLockedTipSeconds, {this, [this](Node*) {
                                         showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(
                                             GameAcademyStatusTip::RowHint);
                                     }});
        break;
    }
}

// The slot's own buttons, and the dialogs they open

void GameAcademyHeroPracticeLayer::onSlotUnlockClicked(Node* node) {
    auto* slot = static_cast<GameAcademyHeroSlotSprite*>(node);
    current_ = slot;
    playSound(sounds::kButton);
    const std::uint8_t slotID = slot->getCurrentGameAcademySingleHeroSlotInfo().slotID;
    const ArrayList<GameAcademyHeroSlotDetailInfo>& details =
        gameData().modes().getGameAcademyHeroSlotDetailInfoArrayList();
    if (slotID == 0 || !details.hasIndex(slotID - 1)) {
        return;
    }
    // The third value handed to the dialog: slot 3 gives 4, slot 4 gives 7 and the others 0.
    const std::uint8_t duration = slotID == 3 ? 4 : slotID == 4 ? 7 : 0;
    auto* confirm = GameAcademyConfirmLayerLayer::create();
    confirm->showUnlockHeroRoomConfirmLayer(
        GameRewardType::Diamonds, details.at(slotID - 1).AcademyHeroSlotUnlockCurrencyValue,
        duration);
    // The event carries the layer, not the slot, so the slot to unlock is the one in current_, set
    // above.
    showConfirm(confirm, kPopupZ, {this, [this](Node*) { raise(Event::Unlock, this); }});
}

void GameAcademyHeroPracticeLayer::onSlotUpgradeClicked(Node* node) {
    current_ = static_cast<GameAcademyHeroSlotSprite*>(node);
    playSound(sounds::kButton);
    showUpgradeConfirm(kPopupZ);
}

// Serves both the slot's own upgrade button and a locked length in the practice dialog. The second
// needs a higher z so that the confirmation covers that dialog.
void GameAcademyHeroPracticeLayer::showUpgradeConfirm(int z) {
    if (!current_) {
        return;
    }
    const std::uint8_t level = current_->getCurrentGameAcademySingleHeroSlotInfo().slotLevel;
    const SingleRewardInfo price =
        AcademyState::upgradePrice(current_->getCurrentGameAcademySingleHeroSlotInfo());
    // Free marks that no upgrade is on offer, not an upgrade that costs nothing.
    if (price.currencyType == GameRewardType::Free) {
        return; // A slot at the top level has nothing to upgrade to.
    }
    auto* confirm = GameAcademyConfirmLayerLayer::create();
    confirm->showUpgradeHeroRoomConfirmLayer(price.currencyType, price.currencyValue, level);
    showConfirm(confirm, z, {this, [this](Node*) { raise(Event::Upgrade, this); }});
}

void GameAcademyHeroPracticeLayer::showFinishNowConfirm(Node* /*sender*/) {
    if (!current_) {
        return;
    }
    playSound(sounds::kButton);
    const std::uint32_t left = current_->getCurrentGameAcademySingleHeroSlotInfo().secondsLeft;
    // The price follows from the seconds left as the dialog opens, and the same number is handed
    // to the dialog, so the two agree.
    const SingleRewardInfo price = getQuickCompleteNeedCurrencyTypeAndValueBySurplusTime(left);
    auto* confirm = GameAcademyConfirmLayerLayer::create();
    confirm->showCompletionConfirmLayer(price.currencyType, price.currencyValue, left);
    showConfirm(confirm, kPopupZ, {this, [this](Node*) {
                                       removeGuide();
                                       raise(Event::FinishNow, this);
                                   }});
}

// Shared by the three confirmations. Every dark layer pushed here is taken off by closeConfirm(),
// whether the player confirms or closes.
void GameAcademyHeroPracticeLayer::showConfirm(GameAcademyConfirmLayerLayer* confirm, int z,
                                               NodeCallback confirmed) {
    darkLayers_.push(this, z)->setTag(kDarkLayerTag);
    confirm->registerConfirmBuylayerCloseBtnClickedEndEventDelegate(
        {this, &GameAcademyHeroPracticeLayer::closeConfirm});
    confirm->registerHeroConfirmBuyButtonClickedDelegate(
        {this, [this, confirmed = std::move(confirmed)](Node* dialog) {
             // Closing comes first, so this dialog's dark layer is already off the stack if the
             // confirmed action opens or closes another dialog.
             closeConfirm(dialog);
             confirmed(dialog);
         }});
    addChild(confirm, z, kConfirmTag);
    popIn(confirm);
}

void GameAcademyHeroPracticeLayer::closeConfirm(Node* confirm) {
    auto* dialog = static_cast<GameAcademyConfirmLayerLayer*>(confirm);
    // A second click during the closing animation would pop again and take the dark layer of a
    // dialog beneath, such as the practice dialog under an upgrade confirmation.
    if (dialog->isClosing()) {
        return;
    }
    dialog->setTag(kNoTag);
    dialog->playAnimiateWhenCloseCurrentLayer();
    darkLayers_.pop();
}

void GameAcademyHeroPracticeLayer::onSlotStartClicked(Node* node) {
    reportAcademyOperation(PlayerOperation::AcademyPracticeStarted, selectedHero_);
    playSound(sounds::kButton);
    // During the tutorial current_ keeps the slot it already has, and the node passed in is not
    // used.
    if (!isAcademyGuideRunning()) {
        current_ = static_cast<GameAcademyHeroSlotSprite*>(node);
    }
    // A second click while the dialog is open would otherwise stack another dialog and dark layer
    // under the same tag.
    if (!current_ || getPracticeDialog() != nullptr) {
        return;
    }
    darkLayers_.push(this, kPopupZ)->setTag(kDarkLayerTag);
    auto* dialog = GameAcademyHeroPracticeDetailInfoLayer::create(
        selectedHero_, current_->getCurrentGameAcademySingleHeroSlotInfo().slotLevel);
    dialog->registerBtnClickedEndEventDelegate(
        {this, &GameAcademyHeroPracticeLayer::
                   onResponseGameAcademyHeroPracticeDetailInfoLayerCloseBtnClickedEnd},
        {this, &GameAcademyHeroPracticeLayer::onPracticeDialogStart},
        {this, [this](Node*) { showUpgradeConfirm(kBetterRoomZ); }});
    addChild(dialog, kPopupZ, kPracticeDialogTag);
    popIn(dialog);
    removeGuide();
    if (isAcademyGuideRunning()) {
        showGuide("ForcedGuidClickGameAcademyKingLeoHeroConfirmStartPracticeBtn",
                  {this,
                   [this](Node*) {
                       // Looked up at the moment of the touch rather than captured, so a dialog
                       // closed in the meantime is simply not acted on.
                       if (GameAcademyHeroPracticeDetailInfoLayer* practice = getPracticeDialog()) {
                           onPracticeDialogStart(practice);
                       }
                   }},
                  kGuideWait);
    }
}

// Reached from the dialog's buy button and from the guide's touch alike. The guide is tested
// before it is removed, because its presence decides whether the step is reported.
void GameAcademyHeroPracticeLayer::onPracticeDialogStart(Node* dialog) {
    if (getChildByTag(kGuideTag) != nullptr) {
        removeGuide();
        reportAcademyOperation(PlayerOperation::AcademySlotUnlocked);
    }
    // The dialog is passed instead of the layer, since it holds the chosen hour and reward type.
    // It is not closed here.
    raise(Event::StartPractice, dialog);
}

void GameAcademyHeroPracticeLayer::
    onResponseGameAcademyHeroPracticeDetailInfoLayerCloseBtnClickedEnd(Node* /*sender*/) {
    // A repeated close finds no tagged dialog, so the dark layer is popped just once.
    if (GameAcademyHeroPracticeDetailInfoLayer* dialog = getPracticeDialog()) {
        dialog->setTag(kNoTag);
        dialog->playAnimiateWhenCloseCurrentLayer();
        darkLayers_.pop();
    }
}

// The hero's page and tip

void GameAcademyHeroPracticeLayer::showHeroPage(Node* node) {
    if (!openHeroPage_) {
        return;
    }
    auto* slot = static_cast<GameAcademyHeroSlotSprite*>(node);
    const std::uint16_t hero = slot->getCurrentGameAcademySingleHeroSlotInfo().heroID;
    playSound(sounds::kButton);
    // A slot with nobody practising falls back on the hero chosen for it; hero 0 in the record
    // means there is none.
    openHeroPage_(hero != 0 ? hero : selectedHero_);
}

void GameAcademyHeroPracticeLayer::showHeroTip(Node* node) {
    hideHeroTip(node);
    const HeroCardInfo* hero = static_cast<GameAcademyHeroSprite*>(node)->getHeroCardInfo();
    if (GameUiTip* tip =
            GameUiTip::createHeroTip(static_cast<std::uint16_t>(hero->getHeroCardID()),
                                     hero->getCurrentHeroPracticeLevel(), 0, 0, true, false)) {
        heroTip_ = addChildAt(tip, {106, 0}, kPopupZ);
    }
}

void GameAcademyHeroPracticeLayer::hideHeroTip(Node* /*node*/) {
    removeAndForget(heroTip_);
}

// Leaving a view, or the academy

void GameAcademyHeroPracticeLayer::onResponseReturnBtnClickedEnd(Node* /*sender*/) {
    playSound(sounds::kButton);
    // The button has two levels: in the slot row it leaves the academy, in any other view it only
    // goes back by closing that view.
    if (view_ == GameAcademyInterfaceEnum::SlotRow) {
        if (isAcademyGuideRunning()) {
            reportAcademyOperation(PlayerOperation::AcademyClosedWithHero);
        }
        removeGuide();
        if (returnButton_) {
            // Switched off before the event goes out, so that a second touch cannot raise Leave
            // again.
            returnButton_->setIsCanTouch(false);
        }
        raise(Event::Leave, this);
        return;
    }
    if (isAcademyGuideRunning()) {
        reportAcademyOperation(PlayerOperation::AcademyClosed);
    }
    removeGuide();
    closeSlotView();
    // Asked again because closing the view comes in between. The new guide's touch calls this same
    // method, which takes the leaving branch once the row is showing.
    if (isAcademyGuideRunning()) {
        showGuide("ForcedGuidClickGameAcademyReturnBtn",
                  {this, &GameAcademyHeroPracticeLayer::onResponseReturnBtnClickedEnd}, 0);
    }
}

// The tutorial

bool GameAcademyHeroPracticeLayer::isFirstLesson() {
    return academyGuideHeroPracticeLevel() == 1;
}

bool GameAcademyHeroPracticeLayer::isGuideRunning() const {
    return isAcademyGuideRunning();
}

// Puts up a guide step at once, or after a wait during which the game's click flag is off, so that
// the player cannot touch something else before the guide is there. The step's name and the
// callback are captured by value, because the timer runs after this call has returned.
void GameAcademyHeroPracticeLayer::showGuide(const std::string& step, NodeCallback touched,
                                             float wait) {
    const auto add = [this, step, touched = std::move(touched)](Node*) {
        // Keeps a single guide under kGuideTag, replacing any earlier step.
        removeGuide();
        gameData().setMarkCurrentGameWhetherResponseClickEventFlag(true);
        addChild(PlayerGuideLayer::create(step, touched, kGuidePriority), kPopupZ, kGuideTag);
    };
    if (wait <= 0) {
        add(this);
        return;
    }
    // Only the delayed add turns the flag on again in this method, so the two must stay together.
    gameData().setMarkCurrentGameWhetherResponseClickEventFlag(false);
    runAfter(wait, {this, add});
}

void GameAcademyHeroPracticeLayer::removeGuide() {
    removeChildByTag(kGuideTag);
}

void GameAcademyHeroPracticeLayer::
    handleForcedGuidClickGameAcademyKingLeoHeroSpriteOnGameAcademy() {
    guideToHero(0);
}

// The hero and the step's name are picked by the same test and must match, or the guide would
// point at one card and select another. The card is looked up when touched, and nothing happens if
// it is not in the list.
void GameAcademyHeroPracticeLayer::guideToHero(float wait) {
    const std::uint16_t hero = isFirstLesson() ? kAcademyGuideHero : kAcademySecondGuideHero;
    showGuide(
        isFirstLesson() ? "ForcedGuidClickGameAcademyKingLeoHeroSprite"
                        : "ForcedGuidClickGameAcademyMurasakiHeroSprite",
        {this,
         [this, hero](Node*) {
             if (GameAcademyHeroSprite* card = getGameAcademyHeroSpriteBySpecifiedHeroID(hero)) {
                 onResponseHeroClickedSelectHeroInfoEvent(card);
             }
         }},
        wait);
}

} // namespace grumbleton
