/*
 * Plays a paged tutorial by driving one armature: showPage stores the page number, finds its
 * movement among the records, clears what the page before had added and plays the movement. The
 * frame events fired while it plays come back to onFrameEvent, which matches them with the records
 * of the current page and brings in texts, buttons and picture swaps. The page buttons lead back
 * to showPage with a neighbouring number. The introduction ends through over_, called by the over
 * button or when a page has no movement.
 */
#include "modes/story/pages/GameIntroductionInfoLayer.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "data/GameConfigDataManage.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/LabelledButtons.h"
#include "widgets/PictureListKeeper.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -256;
/// The arrow of a page button fills this much of the face at its outer end. The label keeps clear
/// of that much on both sides, so that it stays centred on the face; every label keeps a margin.
constexpr float kArrowSpan = 36;
// On a face 200 wide this leaves the over button's label 200 - 2 * 14 = 172, while kArrowSpan
// leaves a page button's label 200 - 2 * 36 = 128.
constexpr float kLabelMargin = 14;

// Compared with the ContentType of the table's records, so the numbers, from 1 to 5, are fixed by
// the data. A new type belongs at the end.
enum ContentType { kText = 1, kPreviousButton, kNextButton, kOverButton, kPictureSwap };

} // namespace

GameIntroductionInfoLayer::GameIntroductionInfoLayer(int stage, int task, int triggerTime)
    : DialogLayer(kPriority),
      triggerTime_(triggerTime),
      records_(gameData().scenery().getGameIntroductionInfoBySpecifiedStageTaskAndTriggerTime(
          stage, task, triggerTime)) {}

bool GameIntroductionInfoLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    addChild(PictureListKeeper::create("GameIntroductionInfoLayerLoadImageResourceNameList"));
    armature_ = addChildAt(Armature::create(fmt::format("animation_tutorial_1_1_{}", triggerTime_)),
                           winCenter());
    // Set before showPage starts the first movement, so that events in its opening frames are not
    // missed.
    armature_->setFrameEventCallback(
        {this, [this](Armature*, const std::string& event) { onFrameEvent(event); }});
    showPage(0);
    return true;
}

std::string GameIntroductionInfoLayer::getAnimationNameByGameIntroductionInfoLayerPageIndex()
    const {
    // A page has one record for each thing it shows, and the first that matches gives the
    // movement. The names in the page's other records are not read.
    for (const GameIntroductionInfo& record : records_) {
        if (record.PageIndex == page_) {
            return record.ArmatureAnimationName;
        }
    }
    logWarning("GameIntroductionInfoLayer SAY : CANT FIND ANIMTION !!");
    return {};
}

void GameIntroductionInfoLayer::showPage(int page) {
    // Stored before the lookup, which reads page_ and not the argument.
    page_ = page;
    const std::string movement = getAnimationNameByGameIntroductionInfoLayerPageIndex();
    // The call is put off because init gets here for page 0 before the owner can have registered
    // over_. The nodes of the previous page stay in place in this case.
    if (movement.empty()) {
        // A page without buttons would trap the player, so the introduction ends here.
        runAfter(0, {this, [this] { over_(this); }});
        return;
    }
    // These nodes are children of the armature, which lives on from page to page, so they have to
    // be taken off by hand.
    for (WeakRef<Node>& node : shownNodes_) {
        removeAndForget(node);
    }
    shownNodes_.clear();
    armature_->play(movement);
}

void GameIntroductionInfoLayer::onFrameEvent(const std::string& event) {
    // The loop goes on after a match, since one event may bring several records, such as a text
    // and both page buttons.
    for (const GameIntroductionInfo& record : records_) {
        if (record.PageIndex != page_ || record.AppearFrameEvent != event) {
            continue;
        }
        switch (record.ContentType) {
        case kText:
            handleShowContentTextEvent(record);
            break;
        case kPreviousButton:
        case kNextButton:
        case kOverButton:
            handleShowButtonEvent(record);
            break;
        case kPictureSwap:
            handleBoneChangeDisplayEvent(record);
            break;
        default:
            break;
        }
    }
}

void GameIntroductionInfoLayer::handleShowContentTextEvent(const GameIntroductionInfo& record) {
    ColorLabelBMFont* label = addColorLabel(armature_, gameString(record.ContentText),
                                            {record.xOrderOffset, record.yOrderOffset},
                                            {.font = record.FontName,
                                             .scale = record.Scalecoefficient,
                                             .width = record.ContentWidthValue,
                                             .alignment = TextAlignment::Center,
                                             .z = kPopupZ});
    label->setLineBreakWithoutSpace(true);
    label->setBalancedLines(true);
    label->setOpacity(0);
    label->runAction(fadeIn(0.5F));
    shownNodes_.emplace_back(label);
}

void GameIntroductionInfoLayer::handleShowButtonEvent(const GameIntroductionInfo& record) {
    using Self = GameIntroductionInfoLayer;
    const bool isOver = record.ContentType == kOverButton;
    const bool isPrevious = record.ContentType == kPreviousButton;
    auto* button = ZoomInOutPlusLabelButtonSprite::create(
        isOver ? "thefirstchapter_tutorial_button_flip02.png"
               : "thefirstchapter_tutorial_button_flip01.png",
        gameString(record.ContentText), false, getButtonPriority(), true);
    // One picture serves both directions: the previous button is the next button's face mirrored.
    button->setFlipX(isPrevious);
    button->setLabelSpritePosition(record.Scalecoefficient, 0, 0);
    // A long word in some languages would run over the arrow or the face's edge.
    button->getZoomInOutPlusButtonLabel()->shrinkToFit(button->getWidth() -
                                                       2 * (isOver ? kLabelMargin : kArrowSpan));
    button->registSubButtonClickDelegate(
        {this, isOver       ? &Self::onResponseGameIntroductionInfoLayerOverBtnClickedEnd
               : isPrevious ? &Self::onResponsePreviousPageBtnClickedEnd
                            : &Self::onResponseNextPageBtnClickedEnd});
    armature_->addChildAt(button, {record.xOrderOffset, record.yOrderOffset}, kPopupZ);
    shownNodes_.emplace_back(button);
}

// A swap reuses the text fields: ContentText names the bone and FontName the picture, so neither
// goes through gameString. Nothing is added to shownNodes_, so showPage does not undo the swap.
void GameIntroductionInfoLayer::handleBoneChangeDisplayEvent(const GameIntroductionInfo& record) {
    armature_->getBone(record.ContentText)->showPicture(record.FontName);
}

void GameIntroductionInfoLayer::onResponsePreviousPageBtnClickedEnd() {
    if (page_ == 0) {
        logInfo("GameIntroductionInfoLayer SAY : NO LAST PAGE !!");
        return;
    }
    showPage(page_ - 1);
}

void GameIntroductionInfoLayer::onResponseNextPageBtnClickedEnd() {
    // Needs no upper bound: with pages 0 to 2, going on from 2 looks for page 3, finds no record,
    // and showPage ends the introduction.
    showPage(page_ + 1);
}

void GameIntroductionInfoLayer::onResponseGameIntroductionInfoLayerOverBtnClickedEnd() {
    playSound(sounds::kButton);
    // Comes last, because the owner may remove this layer inside the callback.
    over_(this);
}

} // namespace grumbleton
