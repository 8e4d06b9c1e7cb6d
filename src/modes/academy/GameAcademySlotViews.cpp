// The views that a slot opens beside the left panel: the hero choice, the running practice and
// the collection; and the ways between them and back to the row of slots.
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
namespace {

using namespace academy_views;

/// The drop of a panel from above, with its bounces.
std::vector<Action> dropSteps(float height) {
    // The four bounces cancel out (+40, -40, +20, -20), so the panel ends exactly `height` below
    // its start, after five steps of 0.08 s. Whoever uses it must place the node `height` above
    // its resting place.
    return {easeExponentialIn(moveBy(kStep, {0, -height})),
            easeExponentialIn(moveBy(kStep, {0, 40})), easeExponentialIn(moveBy(kStep, {0, -40})),
            easeExponentialIn(moveBy(kStep, {0, 20})), easeExponentialIn(moveBy(kStep, {0, -20}))};
}

/// The heroes of the list: first the player's, then those for sale.
std::vector<HeroCardInfo*> listedHeroes() {
    return academyHeroRows(gameData().heroes().getAllHeroDetailInfo());
}

/// The heroes that the title counts: all but the never sold and the withheld.
unsigned countedHeroes() {
    unsigned count = 0;
    for (const HeroCardInfo* hero : gameData().heroes().getAllHeroDetailInfo()) {
        if (hero->getHeroPurchaseCountRequireValue() != 999 &&
            hero->getCurrentHeroGotTheWayEnumInfo() != HeroGotTheWayEnumInfo::Withheld) {
            ++count;
        }
    }
    return count;
}

} // namespace

// Sliding the slots aside

void GameAcademyHeroPracticeLayer::handleGameAcademySlotSlideEvent() {
    // The choice falls back to hero 1 before the check for a current slot, so it is reset even
    // when nothing slides.
    selectedHero_ = 1;
    GameAcademyHeroSlotSprite* current = current_.get();
    if (current == nullptr) {
        return;
    }
    if (current->getGameAcademyHeroSlotStatusEnumInfo() == Status::Free) {
        current->showGameAcademyHeroSlotCanSelectHeroStatusInfo();
    }
    std::size_t k = 0;
    Point offset;
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index].get() == current) {
            k = index;
            // Both the offset and the scales come from the row's layout, not from where the slot
            // stands now. As moveBy is relative, the current slot ends at 130 right of and 85
            // above the window's centre if it starts from its row place: at x 200 in a window 960
            // wide the offset is 410, which leads to 610.
            const Placing placing = rowPlacing(index);
            offset = {winWidth() / 2 - placing.position.x + 130,
                      winHeight() / 2 - placing.position.y + 85};
        }
    }
    const float halfWidth = current->getWidth() / 2;
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        GameAcademyHeroSlotSprite* slot = slots_[index].get();
        // Touch goes off for the whole row, the current slot included; closeSlotView turns it on
        // again. Cascaded opacity lets the fade reach the slot's children.
        slot->setGameAcademyHeroSlotSpriteIsCanTouch(false);
        slot->setCascadeOpacityEnabled(true);
        const float scale = rowPlacing(index).scale;
        if (slot == current) {
            if (Node* plate = slot->getChildByTag(GameAcademyHeroSlotSprite::kStatusPlateTag)) {
                plate->runAction(speed(fadeOut(kSlideTime), kSlideSpeed));
            }
            if (TouchSprite* picture = slot->getHeroCardImageSprite()) {
                picture->setIsCanTouch(true);
            }
            slot->runAction(
                speed(spawn(scaleTo(kSlideTime, scale + 0.25F), moveBy(kSlideTime, offset)),
                      kSlideSpeed));
            continue;
        }
        // The indices are made signed before subtracting, since an unsigned difference would wrap
        // for slots right of the current one. With the current slot at 1, slot 0 gets 1 and slot 2
        // gets -1. A direct neighbour thus follows 80% of the offset and is drawn a fifth of a
        // half width towards the current slot.
        const auto distance = static_cast<float>(static_cast<int>(k) - static_cast<int>(index));
        const Point move{halfWidth * distance * 0.2F + offset.x * (1 - std::abs(distance) * 0.2F),
                         offset.y};
        // The fade outlasts the move (0.55 against 0.3, both shortened by the speed of 1.2), and
        // hide waits for the longer of them. closeSlotView has to undo the hiding as well as the
        // opacity.
        slot->runAction(speed(sequence(spawn(scaleTo(kSlideTime, 0.85F * scale),
                                             moveBy(kSlideTime, move), fadeOut(0.55F)),
                                       hide()),
                              kSlideSpeed));
    }
}

// Returns true when the panel was built by this call, and just then slides the slots aside. The
// tag carries the same news to slideLeftPanelIn: kBlockingTipTag marks a new panel still waiting
// outside the window, kTipTag one that was already there.
bool GameAcademyHeroPracticeLayer::ensureLeftPanel() {
    if (leftPanel_) {
        leftPanel_->setTag(kTipTag);
        return false;
    }
    handleGameAcademySlotSlideEvent();
    Sprite* panel = addSprite(this, "ui_magicacademy_leftbg.png", {}, {.tag = kBlockingTipTag});
    // The centre lies half a width left of the edge, so the panel is wholly out of sight until
    // slideLeftPanelIn moves it by its full width.
    panel->setPosition({-panel->getWidth() / 2, getContentSize().height / 2});
    Sprite* flag = addSprite(panel, "ui_herolist_flag.png", {}, {.z = 2});
    flag->setPosition(
        {panel->getWidth() / 2 - 10, panel->getHeight() - flag->getHeight() / 2 - 42});
    // An empty node as large as the flag: the title labels are its children, so they can be
    // swapped and faded together without touching the flag.
    Node* title = addNode(panel, Node::create(), flag->getPosition(),
                          {.anchor = kAnchorCenter, .z = 2, .tag = kTitleTag});
    title->setContentSize(flag->getContentSize());
    title->setCascadeOpacityEnabled(true);
    leftPanel_ = panel;
    return true;
}

// Moves a newly built panel and leaves a reused one alone; without the tag check a panel already
// in place would be pushed a further width to the right. The wait of 0.3 s and the step of 0.08 s
// add up to kPanelArrives, when the hero list begins to drop.
void GameAcademyHeroPracticeLayer::slideLeftPanelIn() {
    if (leftPanel_ && leftPanel_->getTag() == kBlockingTipTag) {
        leftPanel_->runAction(sequence(
            delay(kSlideTime), easeExponentialIn(moveBy(kStep, {leftPanel_->getWidth(), 0}))));
    }
}

void GameAcademyHeroPracticeLayer::switchTitle(View view, float wait) {
    Node* title = leftPanel_ ? leftPanel_->getChildByTag(kTitleTag) : nullptr;
    if (title == nullptr) {
        return;
    }
    // A switch still under way is dropped together with its pending text change, so the last view
    // asked for wins. The new text is set between the two fades, while the title is invisible.
    title->stopAllActions();
    title->runAction(sequence(
        delay(wait), fadeTo(kStep, 0),
        call({this, [this, view](Node*) { updateTitleLabelWhenInterfaceSwitchingTiming(view); }}),
        fadeTo(kStep, 255)));
}

void GameAcademyHeroPracticeLayer::updateTitleLabelWhenInterfaceSwitchingTiming(View view) {
    // Click events come back here, ahead of the check for a title, so the flag is raised even when
    // there is nothing to label. handleGameAcademySelectHeroEvent lowers it before it starts a
    // title switch.
    gameData().setMarkCurrentGameWhetherResponseClickEventFlag(true);
    Node* title = leftPanel_ ? leftPanel_->getChildByTag(kTitleTag) : nullptr;
    if (title == nullptr) {
        return;
    }
    title->removeAllChildren();
    const Size size = title->getContentSize();
    if (view == View::HeroChoice) {
        ExLabelBMFont* name = addLabel(title, academyText(kHeroChoiceTitleText), {},
                                       {.scale = 1.5F, .fitWidth = size.width - 30});
        // The label's height is unscaled, so it is multiplied by 1.5 here: a height of 30 puts the
        // label 42.5 below the node's top, which leaves 20 free above it. The count below starts
        // from the same scaled half height (0.75) plus a gap of 12.
        name->setPosition({size.width / 2, size.height - name->getHeight() * 1.5F / 2 - 20});
        addLabel(
            title,
            formatText("(%u/%u)",
                       static_cast<unsigned>(gameData().heroes().getCanPracticeHeroCountNumber()),
                       countedHeroes()),
            {size.width / 2, name->getPositionY() - name->getHeight() * 0.75F - 12},
            {.font = kFontAmount});
        return;
    }
    // Every view but the hero choice and the running practice ends up with the completion title.
    const int text = view == View::Practising ? kPractisingTitleText : kCompletionTitleText;
    addLabel(title, academyText(text), {size.width / 2, size.height / 2},
             {.scale = 1.85F, .fitWidth = size.width - 30});
}

// The hero choice

void GameAcademyHeroPracticeLayer::handleGameAcademySelectHeroEvent() {
    // Entered in two ways. With a left panel standing, the panel stays, a completion dialog is
    // sent off and the title fades over; without one, the panel is built, the slots slide aside
    // and the title is set at once. Both then hang a new hero list on the panel.
    view_ = View::HeroChoice;
    heroes_.clear();
    if (leftPanel_) {
        gameData().setMarkCurrentGameWhetherResponseClickEventFlag(false);
        leftPanel_->setTag(kTipTag);
        if (GameAcademyHeroPracticeCompleteGotExpInfoLayer* dialog = getCompletionDialog()) {
            if (Node* bars = dialog->getChildByTag(
                    GameAcademyHeroPracticeCompleteGotExpInfoLayer::kBarPanelTag)) {
                bars->runAction(fadeOut(0.5F));
            }
            if (Node* main = dialog->getChildByTag(
                    GameAcademyHeroPracticeCompleteGotExpInfoLayer::kMainPanelTag)) {
                main->runAction(spawn(fadeOut(0.5F), moveBy(0.5F, {0, -winHeight()})));
            }
            // The dialog lives on for half a second while its panels fade and sink. Without its
            // tag, a lookup by tag no longer takes it for an open dialog; it removes itself when
            // the fades are done.
            dialog->setTag(kNoTag);
            dialog->runAction(sequence(delay(0.5F), removeSelf()));
        }
        switchTitle(View::HeroChoice, 0);
    } else {
        ensureLeftPanel();
        updateTitleLabelWhenInterfaceSwitchingTiming(View::HeroChoice);
    }
    Node* container = Node::create();
    // handleRefreshGameAcademySelectHeroLayer finds the rows again by this tag. The rows are built
    // before the scroll view is made, because buildHeroRows gives the container the size that is
    // passed on to the list.
    container->setTag(kHeroListTag);
    buildHeroRows(container);
    auto* list = VerticalScrollView::createWithBar(container, kHeroListSize, kControlPriority);
    list->setIsControlScrollView(true);
    list->setExContentSize(container->getContentSize());
    list->setScrollBarVisible(false);
    // The list starts one window height above its resting place at y 35, matching the drop of
    // winHeight() in showGameAcademyHeroSelectListAnimation. A change to one needs the same change
    // to the other.
    heroList_ = addNode(leftPanel_.get(), list,
                        {leftPanel_->getWidth() / 2 - 135, winHeight() + 35}, {.z = 1});
    showGameAcademyHeroSelectListAnimation(true);
    if (isFirstLesson() && isAcademyGuideRunning()) {
        guideToHero(kGuideWait);
    }
}

// Rebuilds all cards from the current hero data. The old cards go with the container's children,
// so the references in heroes_ are cleared along with them and filled anew.
void GameAcademyHeroPracticeLayer::buildHeroRows(Node* container) {
    container->removeAllChildren();
    heroes_.clear();
    std::vector<GameAcademyHeroSprite*> rows;
    for (HeroCardInfo* hero : listedHeroes()) {
        if (auto* card = GameAcademyHeroSprite::create(hero)) {
            rows.push_back(card);
        }
    }
    // Sized from the rows built, so that the last ones lie inside the list.
    const float rowHeight = rows.empty() ? 0 : rows.front()->getHeight() * kHeroRowScale;
    // Rows overlap by 18, so each adds its scaled height less 18. Cards 100 high become rows of
    // 128 with a step of 110: three of them give a height of 330 and centres at 266, 156 and 46. A
    // card that could not be created takes no place, and no rows give a height of 0.
    const float height = (rowHeight - kHeroRowOverlap) * static_cast<float>(rows.size());
    container->setContentSize({kHeroListSize.width, height});
    for (std::size_t index = 0; index < rows.size(); ++index) {
        GameAcademyHeroSprite* card = rows[index];
        const auto r = static_cast<float>(index);
        addNode(container, card,
                {card->getWidth() * kHeroRowScale / 2,
                 height - rowHeight / 2 - rowHeight * r + kHeroRowOverlap * r},
                {.scale = kHeroRowScale});
        card->setCascadeOpacityEnabled(true);
        card->registPlayerImageClickDelegate(
            {this, &GameAcademyHeroPracticeLayer::onResponseHeroClickedSelectHeroInfoEvent},
            {this, &GameAcademyHeroPracticeLayer::showHeroTip},
            {this, &GameAcademyHeroPracticeLayer::hideHeroTip});
        heroes_.emplace_back(card);
    }
}

// Showing slides in a new panel and drops the list; hiding runs no animation of the list but
// closes the whole slot view through closeSlotView.
void GameAcademyHeroPracticeLayer::showGameAcademyHeroSelectListAnimation(bool show) {
    if (!show) {
        closeSlotView();
        return;
    }
    slideLeftPanelIn();
    if (heroList_) {
        std::vector<Action> steps{delay(kPanelArrives)};
        for (Action& step : dropSteps(winHeight())) {
            steps.push_back(std::move(step));
        }
        heroList_->runAction(sequence(std::move(steps)));
    }
}

void GameAcademyHeroPracticeLayer::handleRefreshGameAcademySelectHeroLayer() {
    // A refresh counts just while the hero choice is open; in the other views there are no rows to
    // rebuild.
    if (view_ != View::HeroChoice || !heroList_) {
        return;
    }
    Node* container = heroList_->getContentLayer()->getChildByTag(kHeroListTag);
    if (container == nullptr) {
        container = heroList_->getContentLayer();
    }
    buildHeroRows(container);
    // The number of rows may have changed, so the scroll range is set again. The cards are new too
    // and have lost the mark of the chosen hero, which the loop restores by comparing hero IDs.
    heroList_->setExContentSize(container->getContentSize());
    for (const WeakRef<GameAcademyHeroSprite>& card : heroes_) {
        card->showCurrentSelectedParticleSystem(card->getHeroCardInfo()->getHeroCardID() ==
                                                selectedHero_);
    }
}

void GameAcademyHeroPracticeLayer::onResponseHeroClickedSelectHeroInfoEvent(Node* node) {
    playSound(sounds::kSelection);
    // The cast relies on buildHeroRows, which registers this handler on GameAcademyHeroSprite
    // cards; a node of another type must not be passed in.
    auto* card = static_cast<GameAcademyHeroSprite*>(node);
    // While the guide runs, a tap on any card counts as a tap on the guide's hero, provided that
    // its card is in the list and the hero is bought. Otherwise the tapped card stands.
    if (isAcademyGuideRunning()) {
        const std::uint16_t forced = isFirstLesson() ? kAcademyGuideHero : kAcademySecondGuideHero;
        if (GameAcademyHeroSprite* guided = getGameAcademyHeroSpriteBySpecifiedHeroID(forced);
            guided != nullptr && guided->getHeroCardInfo()->getHeroBoughtStatus()) {
            card = guided;
        }
    }
    const HeroCardInfo* hero = card->getHeroCardInfo();
    // A hero not yet bought cannot be chosen: apart from the sound, the tap changes nothing.
    if (!hero->getHeroBoughtStatus() || !current_) {
        return;
    }
    selectedHero_ = static_cast<std::uint16_t>(hero->getHeroCardID());
    for (const WeakRef<GameAcademyHeroSprite>& row : heroes_) {
        if (row) {
            row->showCurrentSelectedParticleSystem(row.get() == card);
        }
    }
    // The slot shows the hero first, then its picture is fetched and made touchable; closeSlotView
    // switches that touch off again.
    current_->showGameAcademyHeroSelectHeroStatusInfo(selectedHero_, false);
    if (TouchSprite* picture = current_->getHeroCardImageSprite()) {
        picture->setIsCanTouch(true);
    }
    showCurrentSelectedHeroExpInfoAndNextLevelLockSkillInfo(selectedHero_);
}

void GameAcademyHeroPracticeLayer::showCurrentSelectedHeroExpInfoAndNextLevelLockSkillInfo(
    std::uint16_t heroID) {
    reportAcademyOperation(PlayerOperation::AcademyHeroChosen, heroID);
    removeAndForget(statusTip_);
    touchBlock_ = false;
    // The old panel goes before the hero is looked up, so an unknown ID leaves no panel with
    // another hero's figures.
    removeChildByTag(kExperiencePanelTag);
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroID);
    if (hero == nullptr) {
        return;
    }
    const float middle = winWidth() / 2;
    Node* panel = addChild(Node::create(), 1, kExperiencePanelTag);
    Sprite* track = addSprite(panel, "ui_bg_magicacademy_progressbar_02.png", {180 + middle, 245});
    auto* bar = addNode(track, ProgressTimer::createBar("gameui_progressbar_judge.png"),
                        track->getContentCenter());
    // At least 1, so that a maximum of 0 does not divide by zero. The bar runs in percent: 30 of
    // 120 gives 25. The label beside it still prints the unchanged maximum.
    const std::uint32_t most =
        std::max<std::uint32_t>(hero->getCurrentHeroPracticeMaxExperience(), 1);
    bar->runAction(progressTo(0.15F, static_cast<float>(hero->getCurrentHeroPracticeExperience()) /
                                         static_cast<float>(most) * 100));
    addLabel(track,
             formatText("%u/%u", hero->getCurrentHeroPracticeExperience(),
                        hero->getCurrentHeroPracticeMaxExperience()),
             track->getContentCenter(), {.font = kFontAmount, .scale = 0.75F, .z = 2});
    addLabel(panel, levelText(hero->getCurrentHeroPracticeLevel()), {middle - 70, 245},
             {.font = kFontAmount, .scale = 1.05F, .anchor = {1, 0.5F}});
    ExLabelBMFont* caption =
        addLabel(panel, academyText(kUnlockCaptionText),
                 {106 + middle, 245 - track->getHeight() / 2 - 14}, {.scale = 1.6F});
    // The caption stays hidden, yet its position is still needed: the strip below is placed from
    // it.
    caption->setVisible(false);
    // With no later level that unlocks something there is no value, and the panel goes without the
    // strip.
    if (const std::optional<std::uint8_t> next = nextLevelWithUnlocks(
            gameData().heroLevels(), heroID, hero->getCurrentHeroPracticeLevel())) {
        auto* strip = GameAcademyLevelInfoSprite::create(
            gameData().heroLevels().getGameSingleHeroSpecifiedLevelUnlockInfo(heroID, *next));
        Point at{132 + middle, caption->getPositionY() - 25 - strip->getHeight() / 2};
        // On a narrow window the strip's right end reaches over the return button in the corner:
        // there it stands just clear above the button instead.
        if (returnButton_) {
            constexpr float kClearance = 8;
            const Rect button = returnButton_->getBoundingBox();
            const float bottom = at.y - strip->getHeight() / 2;
            if (at.x + strip->getWidth() / 2 + kClearance > button.minX() &&
                bottom < button.maxY() + kClearance) {
                // With the button's top at 90 and the strip's bottom at 70, the strip rises by 90
                // + 8 - 70 = 28, so its bottom comes to 98.
                at.y += button.maxY() + kClearance - bottom;
            }
        }
        addNode(panel, strip, at);
        strip->setScale(0.65F);
        // The pop must end at scale 1, because the strip's place and its clearance above were
        // worked out from its unscaled size.
        strip->runAction(sequence(scaleTo(0.05F, 1.15F), scaleTo(0.05F, 1)));
    }
    removeGuide();
    if (isAcademyGuideRunning()) {
        showGuide("ForcedGuidClickGameAcademyKingLeoHeroStartPracticeBtn",
                  {this,
                   [this](Node*) {
                       // The guide's tap comes later, when the current slot may be gone, so it is
                       // checked again at that moment.
                       if (current_) {
                           onSlotStartClicked(current_.get());
                       }
                   }},
                  kGuideWait);
    }
}

// Back to the row

void GameAcademyHeroPracticeLayer::fadeOutAndRemove(int tag, float seconds, bool sinks,
                                                    Node* parent) {
    // Without a parent the tag is looked up among the layer's own children; a missing node is no
    // error.
    Node* node = (parent != nullptr ? parent : this)->getChildByTag(tag);
    if (node == nullptr) {
        return;
    }
    // Dropping the tag frees it at once: a successor may take it while this node still fades, and
    // a second call does not start the removal again.
    node->setTag(kNoTag);
    node->setCascadeOpacityEnabled(true);
    Action out =
        sinks ? spawn(fadeOut(seconds), easeExponentialIn(moveBy(seconds, {0, -winHeight()})))
              : fadeOut(seconds);
    node->runAction(sequence(std::move(out), removeSelf()));
}

// Undoes what the slide and the views have set up. Panels are removed at once, without a fade; the
// slots then travel back to their row places.
void GameAcademyHeroPracticeLayer::closeSlotView() {
    removeAndForget(leftPanel_);
    // The list and its cards hang below the left panel and go with it, so the references to them
    // are dropped here.
    heroList_.reset();
    heroes_.clear();
    removeChildByTag(kExperiencePanelTag);
    removeChildByTag(kCountdownPanelTag);
    removeChildByTag(kCompletionDialogTag);
    view_ = View::SlotRow;
    if (GameAcademyHeroSlotSprite* current = current_.get()) {
        current->setGameAcademyHeroSlotSpriteIsCanTouch(true);
        if (current->getGameAcademyHeroSlotStatusEnumInfo() == Status::Free) {
            current->showGameAcademyHeroSlotAlreadyCompleteUnlockNoHeroPracticeStatusInfo(false);
            current->showCurrentHeroSlotClickedStatusAnimation("mousecantap");
        } else {
            current->showCurrentHeroSlotClickedStatusAnimation("notap");
        }
    }
    showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(GameAcademyStatusTip::RowHint);
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        GameAcademyHeroSlotSprite* slot = slots_[index].get();
        const Placing placing = rowPlacing(index);
        // Stopping first matters: a slide still running would otherwise reach its hide and make
        // the slot vanish after it has come back. The targets are absolute, so the slot reaches
        // its row place from wherever it was stopped.
        slot->stopAllActions();
        slot->setVisible(true);
        slot->runAction(speed(spawn(moveTo(kSlideTime, placing.position),
                                    scaleTo(kSlideTime, placing.scale), fadeTo(0.55F, 255)),
                              kSlideSpeed));
        slot->setGameAcademyHeroSlotSpriteIsCanTouch(true);
        if (TouchSprite* picture = slot->getHeroCardImageSprite()) {
            picture->setIsCanTouch(false);
        }
        if (Node* plate = slot->getChildByTag(GameAcademyHeroSlotSprite::kStatusPlateTag)) {
            plate->runAction(fadeTo(kSlideTime, 255));
        }
    }
    isSlotViewOpen_ = false;
}

} // namespace grumbleton
