// The news that heroes rose a practice level. The lobby shows it over whatever is in front, the
// academy or the plain lobby; a tap on a hero's portrait opens that hero's page, whose purchases
// are the manual's. During the academy's tutorial it leads to King Leo's first rage skill.

#include "app/AccountImport.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/OperationReport.h"
#include "lobby/CommonUILayer.h"
#include "lobby/MainMenuScene.h"
#include "lobby/guide/GuideFlow.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/ManualFlow.h"
#include "meta/manual/ManualScreens.h"
#include "modes/academy/AcademyFlow.h"
#include "modes/academy/AcademyGuide.h"
#include "modes/academy/GameAcademyHeroLevelUpLayer.h"
#include "net/ProgressionMessages.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"
#include "widgets/upgrade/VarezoHeroCardSprite.h"

namespace grumbleton {
namespace {

constexpr int kLevelUpZ = 255;
constexpr float kGuideDelay = 0.15F;
/// From the page's opening to the finger on its talent's buy button.
constexpr float kTalentGuideDelay = 0.5F;

/// The academy's tutorial still owes King Leo his first rage skill.
bool isRageSkillGuideDue() {
    return isAcademyGuideRunning() &&
           !gameData().heroes().getSpecifiedHeroSepcifiedRageSkillIDWhetherBuy(
               GuideFlow::kGuideHero, GuideFlow::kGuideRageSkill);
}

} // namespace

ManualScreens* AcademyFlow::manualScreens() const {
    const auto* manual = lobby().flow<ManualFlow>();
    return manual != nullptr ? manual->screens() : nullptr;
}

void AcademyFlow::onReceivedHeroLevelUp(const ServerSendClientHeroLevelUpInfoResponse& message) {
    if (message.failed()) {
        return;
    }
    importHeroResults(message.heroResults, gameData());
    CommonUILayer* topBar = lobby().getCommonUILayer();
    if (topBar == nullptr || levelUp_) {
        return;
    }
    levelUp_ = GameAcademyHeroLevelUpLayer::create(
        message.heroResults,
        NodeCallback{this, &AcademyFlow::onResponseHeroLevelUpProtraitClickedEnd});
    levelUp_->registerResultLayerNextEvent(
        {this, &AcademyFlow::onResponseGameAcademyHeroLevelUpLayerContinueBtnClickedEnd});
    if (ManualScreens* pages = manualScreens()) {
        const HeroPage::Buttons buttons = pages->pageButtons();
        levelUp_->getHeroUpgradeAnimationLayer()
            ->registerGameAcademySingleHeroDetailInfoLayerBtnClickedDelegate(
                buttons.changeSkin, buttons.talentsBuy, buttons.enterShop, buttons.buySkin);
    }
    topBar->addChild(levelUp_.get(), kLevelUpZ);
    if (isRageSkillGuideDue()) {
        gameData().setMarkCurrentGameWhetherResponseClickEventFlag(false);
        lobby().runAfter(kGuideDelay, {this, [this](Node*) {
                                           handleForcedGuidClickRageSkillKingOnMainMenuScene();
                                       }});
    }
}

void AcademyFlow::onResponseHeroLevelUpProtraitClickedEnd(Node* portrait) {
    HeroUpgradeAnimationLayer* upgrade =
        levelUp_ ? levelUp_->getHeroUpgradeAnimationLayer() : nullptr;
    if (upgrade == nullptr || portrait == nullptr) {
        return;
    }
    // The tutorial takes the player to King Leo's page, whichever portrait was touched.
    const bool guided = isRageSkillGuideDue();
    const auto heroId =
        guided ? GuideFlow::kGuideHero : static_cast<std::uint16_t>(portrait->getTag());
    upgrade->showGameManualSingleHeroInfoLayer(heroId, true);
    if (!guided) {
        return;
    }
    if (upgrade->getGameManualSingleHeroInfoLayer() == nullptr) {
        lobby().removeGuide();
        return;
    }
    lobby().runAfter(kTalentGuideDelay, {this, [this](Node*) { guideToTheRageSkillOnThePage(); }});
}

void AcademyFlow::handleForcedGuidClickRageSkillKingOnMainMenuScene() {
    // Only news that holds King Leo has his portrait to point at.
    if (!levelUp_ ||
        levelUp_->getHeroUpgradeAnimationLayer()->getVarezoHeroCardSpriteBySpecifiedHeroID(
            GuideFlow::kGuideHero) == nullptr) {
        gameData().setMarkCurrentGameWhetherResponseClickEventFlag(true);
        return;
    }
    // The step's touch stands for King Leo's portrait; it stays until his page points further.
    lobby().showGuide(
        "GuildPlayerClickHeroLevelUpPortraitBtn",
        {this, [this] {
             if (!levelUp_) {
                 lobby().removeGuide();
                 return;
             }
             HeroUpgradeAnimationLayer* upgrade = levelUp_->getHeroUpgradeAnimationLayer();
             onResponseHeroLevelUpProtraitClickedEnd(
                 upgrade->getVarezoHeroCardSpriteBySpecifiedHeroID(GuideFlow::kGuideHero));
         }});
}

void AcademyFlow::guideToTheRageSkillOnThePage() {
    HeroUpgradeAnimationLayer* upgrade =
        levelUp_ ? levelUp_->getHeroUpgradeAnimationLayer() : nullptr;
    auto* page = upgrade != nullptr ? dynamic_cast<GameManualSingleHeroInfoLayer*>(
                                          upgrade->getGameManualSingleHeroInfoLayer())
                                    : nullptr;
    ManualScreens* pages = manualScreens();
    if (page == nullptr || pages == nullptr) {
        lobby().removeGuide();
        return;
    }
    pages->onResponseForcedGuidClickRageSkillKingOnMainMenuScene(page);
}

void AcademyFlow::onResponseGameAcademyHeroLevelUpLayerContinueBtnClickedEnd(Node* sender) {
    const bool isGuided = isAcademyGuideRunning();
    if (isGuided) {
        gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
            PlayerOperation::AcademyLevelUpContinued);
    }
    if (levelUp_) {
        levelUp_->playAnimationIsHaveHeroUpgrade(sender);
        levelUp_.reset();
    }
    if (isGuided) {
        lobby().runAfter(
            kGuideDelay,
            {this, [this](Node*) {
                 handleForcedGuidClickGameAcademyKingLeoHerPracticeGotExpBtnOnGameAcademy();
             }});
    }
}

} // namespace grumbleton
