// The forced tutorial's steps in and around the manual: the guide hero's tile, its buy button, its
// rage skill, and the way back to the story once the hero is bought.

#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/OperationReport.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "lobby/MainMenuScene.h"
#include "lobby/guide/GuideFlow.h"
#include "meta/manual/GameManualLayer.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/ManualScreens.h"

namespace grumbleton {
namespace {

constexpr int kGuidePriority = -9999;
constexpr std::uint16_t kGuideHero = GuideFlow::kGuideHero;

bool isGuideHeroBought() {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(kGuideHero);
    // A hero without a record counts as not bought, so the guide then points at buying.
    return hero != nullptr && hero->getHeroBoughtStatus();
}

/// A hero without a price is won in the story: the manual's buy button sends the player there.
bool isGuideHeroWonInTheStory() {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(kGuideHero);
    return hero != nullptr && hero->getHeroCardSoftMoneyPrice() == 0 &&
           hero->getHeroCardCoinPrice() == 0;
}

/// Adds a step's overlay to the manual, in place of any other.
void addManualGuide(GameManualLayer& manual, const char* step, NodeCallback touched) {
    // Removing by tag first keeps at most one overlay on the manual, and the shared tag lets the
    // touch callbacks find it later.
    manual.removeChildByTag(GameManualLayer::kGuideTag);
    manual.addChild(PlayerGuideLayer::create(step, std::move(touched), kGuidePriority), kPopupZ,
                    GameManualLayer::kGuideTag);
}

} // namespace

// Points at the guide hero's tile, with a different step once the hero is owned. The touch presses
// the tile in the player's place.
void ManualScreens::delayhandleGameManeralGuidePlayerLookOverHeroInfoEvent() {
    GameManualLayer* manual = manual_.get();
    if (manual == nullptr) {
        return;
    }
    const char* step = isGuideHeroBought() ? "ForcedGuidClickHeroKingLeoBuyRageSkillKing"
                                           : "ForcedGuidClickHeroKingLeo";
    addManualGuide(*manual, step, {this, [this] {
                                       // The manual is looked up again at the touch, because it
                                       // may have closed since the overlay was made. The overlay
                                       // goes before the tile is pressed, so it does not stay
                                       // behind on the manual.
                                       if (GameManualLayer* open = manual_.get()) {
                                           open->removeChildByTag(GameManualLayer::kGuideTag);
                                           open->pressHeroTile(kGuideHero);
                                       }
                                   }});
}

// Picks the step for a hero page that has opened. While the hero is not owned it points at the buy
// button; once it is owned but lacks the guide's rage skill it points at the talent purchase; with
// both there is nothing left to show.
void ManualScreens::guideOnHeroPage(std::uint16_t heroId) {
    if (heroId != kGuideHero || !gameData().getMarkCurrentWhetherForcedGuidToSeeHeroFlag()) {
        return;
    }
    if (!isGuideHeroBought()) {
        delayhandleGameManeralGuidePlayerLookHeroMurasakiEvent();
    } else if (!gameData().heroes().getSpecifiedHeroSepcifiedRageSkillIDWhetherBuy(
                   kGuideHero, GuideFlow::kGuideRageSkill)) {
        onResponseForcedGuidClickRageSkillKingOnMainMenuScene();
    }
}

void ManualScreens::delayhandleGameManeralGuidePlayerLookHeroMurasakiEvent() {
    GameManualLayer* manual = manual_.get();
    if (manual == nullptr) {
        return;
    }
    // The page's buy button takes the overlay away itself.
    addManualGuide(*manual, "ForcedGuidClickBuyHeroKingLeo",
                   {this, [this] {
                        if (GameManualSingleHeroInfoLayer* page =
                                getGameManualSingleHeroInfoLayerOnMainMenuScene()) {
                            page->pressBuyHero();
                        }
                    }});
}

void ManualScreens::onResponseForcedGuidClickRageSkillKingOnMainMenuScene(
    GameManualSingleHeroInfoLayer* page) {
    // The step is reported as completed only if there was a guide to remove, so arriving here
    // without one sends no report.
    if (lobby_.removeGuide()) {
        gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
            PlayerOperation::RageSkillTutorialStep, OperationReport::kCompleted);
    }
    // The page is held weakly, since it may close before the touch. isGiven tells a page that was
    // given and has closed from one that was never given: the first buys nothing, and only the
    // second falls back to the page open at the touch.
    const WeakRef<GameManualSingleHeroInfoLayer> shown = page;
    const bool isGiven = page != nullptr;
    lobby_.showGuide(
        "GuildPlayerClickHeroTalentsBuyBtn",
        {this, [this, shown, isGiven] {
             lobby_.removeGuide();
             GameManualSingleHeroInfoLayer* asking =
                 isGiven ? shown.get() : getGameManualSingleHeroInfoLayerOnMainMenuScene();
             if (asking != nullptr) {
                 heroPurchases_.onResponseHeroTalentsBuyBtnClickedEndOnMainMenuScene(asking);
             }
         }});
}

void ManualScreens::delayhandleGameManeralGuidePlayerClickRageSkillTabEvent() {
    guideToTab("ForcedGuidePlayerClickRageSkillTab",
               static_cast<int>(GameManualLayer::TabKind::Rage));
}

void ManualScreens::delayhandleGameManeralGuidePlayerClickGeneralCardTabEvent() {
    guideToTab("ForcedGuidePlayerClickGeneralCardTab",
               static_cast<int>(GameManualLayer::TabKind::Cards));
}

// Shared by the two tab steps. The tab is set on the manual as soon as the step is shown; the
// touch then removes the overlay and calls OnBnClickedLargeButton().
void ManualScreens::guideToTab(const char* step, int tab) {
    GameManualLayer* manual = manual_.get();
    if (manual == nullptr) {
        return;
    }
    manual->setClickedButtonType(static_cast<GameManualLayer::TabKind>(tab));
    addManualGuide(*manual, step, {this, [this] {
                                       if (GameManualLayer* open = manual_.get()) {
                                           open->removeChildByTag(GameManualLayer::kGuideTag);
                                       }
                                       OnBnClickedLargeButton();
                                   }});
}

// Leaving the manual

void ManualScreens::guideOnClose() {
    // Leaves a mark for guideAfterClose() to act on. It is set if the hero is owned or has no
    // price in either currency, since the story is then the way on. A hero that has a price and is
    // not bought leaves no mark.
    if (gameData().getMarkCurrentWhetherForcedGuidToSeeHeroFlag() &&
        (isGuideHeroBought() || isGuideHeroWonInTheStory())) {
        if (GuideFlow* guide = lobby_.flow<GuideFlow>()) {
            guide->setReturnGuideMark(true);
        }
    }
}

// The second half of leaving: it continues the tutorial only if the mark is set, so it has to run
// after guideOnClose().
void ManualScreens::guideAfterClose() {
    GuideFlow* guide = lobby_.flow<GuideFlow>();
    if (guide != nullptr && guide->getReturnGuideMark()) {
        guide->handleGameManualReturnBtnForcedGuidClickRPGBtnOnMainMenuScene();
    }
}

} // namespace grumbleton
