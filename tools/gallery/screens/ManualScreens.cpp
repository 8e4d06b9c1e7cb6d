/*
 * Shows the manual: its lists of heroes and cards, the pages of single heroes with their tabs, and
 * the rules. Ownership and levels are written into the shared hero table before a layer is built,
 * and the screens then reach their state through taps, drags or direct calls on the layer. Hero
 * pages need installManualPages to have run, which showPage does itself and the screen that goes
 * through the manual does on its own.
 */
#include "meta/manual/ManualScreens.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "gallery/Gallery.h"
#include "meta/manual/GameManualLayer.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/GameMenualRuleSubmenuLayer.h"
#include "meta/manual/HeroTalentNode.h"

namespace grumbleton {
namespace {

// One hero for each state that a page can show: owned, for sale and tied to VIP.
constexpr std::uint16_t kOwnedHero = 2;
constexpr std::uint16_t kHeroForSale = 5;
constexpr std::uint16_t kVipHero = 35;

// Changes the shared table, not a copy, so it has to run before the layer that shows the hero is
// created. The id must be in the table, as the pointer is used unchecked. The experience stands at
// 120 of 400, which leaves the bar partly filled.
void ownHero(std::uint16_t id, std::uint8_t level) {
    HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(id);
    hero->setHeroBoughtStatus(true);
    hero->setCurrentHeroPracticeLevel(level);
    hero->setCurrentHeroPracticeExperience(120);
    hero->setCurrentHeroPracticeMaxExperience(400);
}

// Owns one hero before the manual is built, so that the list shows an owned hero beside locked
// ones.
GameManualLayer* showManual(Harness& stage) {
    playerInfo().setGold(12'500);
    playerInfo().setDiamond(340);
    ownHero(kOwnedHero, 12);
    auto* manual = stage.add(GameManualLayer::create());
    stage.wait(1.2F);
    return manual;
}

// Does not make the hero owned: callers that want an owned one call ownHero first, while the sale
// and VIP screens leave that out on purpose.
GameManualSingleHeroInfoLayer* showPage(Harness& stage, std::uint16_t hero, bool fromManual) {
    playerInfo().setGold(12'500);
    playerInfo().setDiamond(340);
    installManualPages();
    auto* page = stage.add(
        GameManualSingleHeroInfoLayer::create(hero, fromManual, HeroPage::Unlocks{}, true));
    stage.wait(1);
    return page;
}

const GalleryScreen kHeroes("manual-heroes", [](Harness& stage) { showManual(stage); });

// A hero's page opened from the manual, over the manual.
const GalleryScreen kPageOverManual("manual-hero-from-manual", [](Harness& stage) {
    GameManualLayer* manual = showManual(stage);
    // Has to come before the manual is asked for a hero's page, since showManual does not install
    // the pages.
    installManualPages();
    manual->showGameManualSingleHeroInfoLayer(kOwnedHero);
    stage.wait(1.5F);
});

const GalleryScreen kHeroesScrolled("manual-heroes-locked", [](Harness& stage) {
    showManual(stage);
    // One drag covers 500 units, which does not reach the locked heroes, so it is made twice.
    stage.drag({500, 200}, {500, 700}, 0.5F);
    stage.drag({500, 200}, {500, 700}, 0.5F);
    stage.wait(1);
});

const GalleryScreen kCards("manual-cards", [](Harness& stage) {
    GameManualLayer* manual = showManual(stage);
    manual->initCardsButtonInterface();
    stage.wait(1);
});

const GalleryScreen kEnhancedCard("manual-card-enhanced", [](Harness& stage) {
    // Takes the first card of the table, which must not be empty, and marks it enhanced before the
    // manual reads it.
    GeneralCardInfo* card = gameData().cards().getAllGeneralCardDetailInfo()[0];
    card->setGeneralCardEnhanceStatusInfoNeum(GeneralCardEnhanceStatusNeum{1});
    GameManualLayer* manual = showManual(stage);
    manual->initCardsButtonInterface();
    stage.wait(1);
    // The tab for enhanced cards belongs to the card view, so that view is opened first and given
    // a second to appear.
    manual->onResponseEnhanceGeneralCardTabBtnClickedEvent();
    stage.wait(0.5F);
});

const GalleryScreen kHeroForSalePage("manual-hero-for-sale",
                                     [](Harness& stage) { showPage(stage, kHeroForSale, true); });

const GalleryScreen kVipHeroPage("manual-hero-vip",
                                 [](Harness& stage) { showPage(stage, kVipHero, false); });

const GalleryScreen kTalents("manual-hero-talents", [](Harness& stage) {
    ownHero(kOwnedHero, 12);
    GameManualSingleHeroInfoLayer* page = showPage(stage, kOwnedHero, true);
    // Picks the last talent on the page with a full tap, while the tip screen below presses the
    // first one. The nodes come from the page itself, so the list must not be empty.
    stage.tap(page->talentNodes().back().get());
    stage.wait(0.6F);
});

const GalleryScreen kTalentTip("manual-hero-talent-tip", [](Harness& stage) {
    ownHero(kOwnedHero, 12);
    GameManualSingleHeroInfoLayer* page = showPage(stage, kOwnedHero, false);
    stage.press(Harness::centerOf(page->talentNodes().front().get()));
    stage.wait(0.3F);
});

const GalleryScreen kSkins("manual-hero-skins", [](Harness& stage) {
    ownHero(kOwnedHero, 12);
    GameManualSingleHeroInfoLayer* page = showPage(stage, kOwnedHero, false);
    // The skins have to be open before one can be slid to the middle.
    page->onResponseHeroTalentsRelatedBtnClickedEnd(page->getHeroSkinBtnSprite());
    // Skin ids are built from the hero's id times 100 plus a number, so hero 2 gives 202 here.
    page->setSpecifiedHeroSkinSlideToScreenCenter(kOwnedHero * 100 + 2);
    stage.wait(1);
});

const GalleryScreen kSkills("manual-hero-skills", [](Harness& stage) {
    ownHero(kOwnedHero, 12);
    GameManualSingleHeroInfoLayer* page = showPage(stage, kOwnedHero, false);
    stage.tap(page->tabButton(GameManualSingleHeroInfoLayer::Tab::Skills));
    stage.wait(1);
});

const GalleryScreen kCardsTab("manual-hero-cards", [](Harness& stage) {
    ownHero(kOwnedHero, 12);
    GameManualSingleHeroInfoLayer* page = showPage(stage, kOwnedHero, false);
    stage.tap(page->tabButton(GameManualSingleHeroInfoLayer::Tab::Cards));
    stage.wait(1);
});

const GalleryScreen kEnlarged("manual-hero-enlarged", [](Harness& stage) {
    GameManualSingleHeroInfoLayer* page = showPage(stage, kOwnedHero, false);
    // The portrait is hit by a fixed point, 320 left of the middle and 458 high. It follows the
    // window's width but not its height, so a change of layout calls for new numbers.
    stage.tap({winWidth() / 2 - 320, 458});
    stage.wait(1);
    (void)page;
});

const GalleryScreen kRules("manual-rules", [](Harness& stage) {
    auto* rules = stage.add(GameMenualRuleSubmenuLayer::create());
    stage.wait(1);
    // The layer gets a second to finish opening before the page is changed.
    rules->showPage(GameMenualRuleSubmenuLayer::Page::Goal);
    stage.wait(0.5F);
});

const GalleryScreen kRulesPlay("manual-rules-play", [](Harness& stage) {
    auto* rules = stage.add(GameMenualRuleSubmenuLayer::create());
    stage.wait(1);
    rules->showPage(GameMenualRuleSubmenuLayer::Page::Play);
    stage.wait(0.5F);
});

const GalleryScreen kRulesVideos("manual-rules-videos", [](Harness& stage) {
    // No page is chosen here, so what shows is the one that the layer opens with.
    stage.add(GameMenualRuleSubmenuLayer::create());
    stage.wait(1);
});

} // namespace
} // namespace grumbleton
