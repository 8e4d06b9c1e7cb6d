/*
 * Runs the game manual as a popup of the lobby and shows single hero pages over other screens. A
 * tap builds the manual hidden and drops a curtain; the curtain's callback reveals the layer and
 * wires its buttons. Closing drops a second curtain, whose callback removes the layer and restores
 * the lobby. The popups hang in the node tree and are followed here through weak references, so an
 * empty reference means that nothing is open. Purchases from either kind of page go through one
 * HeroPurchases object, which is given a lookup for the current page.
 */
#include "meta/manual/ManualScreens.h"

#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/SceneryTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "lobby/LobbyEntry.h"
#include "lobby/MainMenuScene.h"
#include "meta/manual/CardGallery.h"
#include "meta/manual/GameManualLayer.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/GameMenualRuleSubmenuLayer.h"
#include "meta/manual/HeroGallery.h"
#include "widgets/upgrade/HeroPage.h"

namespace grumbleton {
namespace {

constexpr const char* kManualPictures = "GameManualLayerLoadImageResourceNameList";
constexpr int kManualTag = 1004;
constexpr float kStoryDelay = 0.9F;
constexpr float kGuideDelay = 0.3F;

/// The sheets of the manual, held while it is open.
struct ManualSheets : Node {
    CREATABLE(ManualSheets);
    ManualSheets() : hold(gameData().scenery().pictureList(kManualPictures)) {}
    // Tied to the life of this node: when the close callback removes the node from the popup
    // parent, the hold goes with it.
    SheetHold hold;
};

} // namespace

// HeroPurchases gets a lookup instead of a page pointer, because pages come and go. The lookup
// reads manual_ and outsidePage_, which are declared after heroPurchases_ and so constructed
// later; it must not be called while heroPurchases_ is still being constructed.
ManualScreens::ManualScreens(MainMenuScene& lobby, Purchases& purchases, NoticeObservers& notices)
    : lobby_(lobby), shopPurchases_(purchases), heroPurchases_(purchases, notices, [this] {
          return getGameManualSingleHeroInfoLayerOnMainMenuScene();
      }) {
    heroPurchases_.setOnHeroBought({this, &ManualScreens::onHeroBought});
    heroPurchases_.setOnSkinChanged({this, &ManualScreens::onSkinChanged});
    heroPurchases_.setOnFreeHero({this, [this] { onResponseGameManualFreeHeroGotEvent(); }});
    heroPurchases_.setOnTalentBought(
        {this, [this] { lobby_.updatePlayerPortraitShowLayerAndMoneyShowLayer(); }});
    // Whatever changes the balances, the open manual shows them on its page and its tile.
    balances_ = playerInfo().observeBalances([this] {
        // With no manual open the reference is empty and a balance change has nothing to redraw
        // here.
        if (GameManualLayer* manual = manual_.get()) {
            const PlayerInfo& player = playerInfo();
            manual->updateGoldAndDiamondNumberOnGameManualLayer(
                player.getPlayerLordShipNumber(), player.getGold(), player.getDiamond());
        }
    });
}

ManualScreens::~ManualScreens() = default;

GameManualSingleHeroInfoLayer* ManualScreens::getGameManualSingleHeroInfoLayerOnMainMenuScene()
    const {
    // An open manual settles the answer: whatever it returns is used, and the page opened from
    // elsewhere is not consulted.
    if (GameManualLayer* manual = manual_.get()) {
        return manual->getGameManualSingleHeroInfoLayer();
    }
    return outsidePage_.get();
}

// Opening and closing

void ManualScreens::onManeralClicked() {
    // busy_ covers the time in which the layer is being built; once manual_ is set, that reference
    // blocks further taps by itself.
    if (busy_ || manual_) {
        return;
    }
    lobby_.removeGuide();
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(PlayerOperation::ManualOpened);
    busy_ = true;
    showPlayerManualLayer();
}

void ManualScreens::showPlayerManualLayer() {
    lobby_.mainMenuLayerBackSpriteAddAnimate(false);
    Node* parent = lobby_.popupParent();
    // Added before the layer is created, so that the pictures are already held when the layer
    // builds itself from them.
    parent->addChild(ManualSheets::create());
    auto* manual = GameManualLayer::create();
    // Hidden until the curtain callback shows it, so the lobby does not change in plain view.
    manual->setVisible(false);
    manual_ = parent->addChildAt(manual, {}, kPopupZ, kManualTag);
    using View = GameDisplayerLayerEnum;
    const View view = lobby_.getCurrentDisplayerLayerEnum();
    // The 3V3 and tower views keep their value. On closing, the view is then not Manual, so it is
    // not reset to Lobby and the main menu is not brought back over them.
    if (view != View::Asynchronous3V3 && view != View::Tower) {
        lobby_.setCurrentDisplayerLayerEnum(View::Manual);
    }
    dropCurtain(parent, {this, &ManualScreens::animitionAfterEnterGameManualLayerCallBack});
    busy_ = false;
}

void ManualScreens::animitionAfterEnterGameManualLayerCallBack(Node* curtain) {
    curtain->removeFromParent();
    GameManualLayer* manual = manual_.get();
    // The manual may have been removed while the curtain was on its way; then the lobby stays as
    // it is.
    if (manual == nullptr) {
        return;
    }
    lobby_.hideMainMenuLayer();
    lobby_.lockScreenAnimitionCompleteAfterCallBack();
    manual->setVisible(true);
    // The buttons get their handlers here, after the layer has become visible, and not when it is
    // created. rulesVideo is left empty: openRules makes the rules menu and gives playVideo to it
    // directly.
    manual->registerCallbacks(
        {.tabClicked = {this, [this] { OnBnClickedLargeButton(); }},
         .heroTileClicked = {this, [this] { OnHeroCardSpriteClicked(); }},
         .cardTileClicked = {this, [this] { OnGeneralCardSpriteClicked(); }},
         .buy = {&heroPurchases_, &HeroPurchases::OnConfirmBuyItemClicked},
         .setDefaultSkin = {&heroPurchases_, &HeroPurchases::OnSetDefaultSkinItemClicked},
         .talentBuy = {&heroPurchases_,
                       &HeroPurchases::onResponseHeroTalentsBuyBtnClickedEndOnMainMenuScene},
         .rulesVideo = {},
         .close = {this, [this] { onResponseGameManualLayerCloseBtnClickedEndEvent(); }},
         .shop = {this, &ManualScreens::onMoney},
         .rulesOpened = {this, [this] { openRules(); }}});
    if (gameData().getMarkCurrentWhetherForcedGuidToSeeHeroFlag()) {
        manual->runAfter(kGuideDelay, {this, [this] {
                                           delayhandleGameManeralGuidePlayerLookOverHeroInfoEvent();
                                       }});
    }
}

// Starts the closing only. manual_ stays set until the curtain callback removes the layer, so
// guideOnClose still finds the manual in place.
void ManualScreens::onResponseGameManualLayerCloseBtnClickedEndEvent() {
    if (!manual_) {
        return;
    }
    // Closing is reported only while the see-hero guide is on, whereas opening is reported each
    // time.
    if (gameData().getMarkCurrentWhetherForcedGuidToSeeHeroFlag()) {
        gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(PlayerOperation::ManualClosed);
    }
    guideOnClose();
    dropCurtain(lobby_.popupParent(),
                {this, &ManualScreens::exitGameManualLayerBackMainLayerPlayeAnimitionCallBack});
    // Must be done before the callback runs, because the callback takes the view Lobby as its sign
    // to show the main menu again.
    if (lobby_.getCurrentDisplayerLayerEnum() == GameDisplayerLayerEnum::Manual) {
        lobby_.setCurrentDisplayerLayerEnum(GameDisplayerLayerEnum::Lobby);
    }
}

void ManualScreens::exitGameManualLayerBackMainLayerPlayeAnimitionCallBack(Node* curtain) {
    curtain->removeFromParent();
    // The layer goes before its sheets, so the pictures stay held for as long as the layer can
    // draw them.
    removeAndForget(manual_);
    for (Node* child : lobby_.popupParent()->getChildren()) {
        if (dynamic_cast<ManualSheets*>(child) != nullptr) {
            child->removeFromParent();
        }
    }
    // If the manual was opened from the tower, for example, the view is still Tower here, and both
    // the main menu and the follow-up guide are skipped.
    if (lobby_.getCurrentDisplayerLayerEnum() == GameDisplayerLayerEnum::Lobby) {
        lobby_.showMainMenuLayer();
        guideAfterClose();
    }
    // Reading and clearing in one step makes the return to the shop happen once; the next ordinary
    // closing stays in the lobby.
    if (std::exchange(returnsToShop_, false)) {
        lobby_.open(LobbyEntry::Shop);
    }
}

// Inside the manual

void ManualScreens::OnBnClickedLargeButton() {
    GameManualLayer* manual = manual_.get();
    if (manual == nullptr) {
        return;
    }
    // The callback carries no argument, so the tapped tab is read back from the manual.
    switch (manual->getClickedButtonType()) {
    case GameManualLayer::TabKind::Hero:
        manual->initHeroButtonInterface();
        break;
    case GameManualLayer::TabKind::Cards:
        manual->initCardsButtonInterface();
        break;
    // Other kinds switch nothing here; the rules arrive through the separate rulesOpened callback.
    default:
        break;
    }
}

void ManualScreens::OnHeroCardSpriteClicked() {
    GameManualLayer* manual = manual_.get();
    // The manual records which tile was tapped. Without a manual or a recorded tile there is no
    // hero to report or show.
    ManualSceneHeroCardSprite* tile =
        manual != nullptr ? manual->getCurrentHeroCardSprite() : nullptr;
    if (tile == nullptr) {
        return;
    }
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
        PlayerOperation::HeroCardTouched, OperationReport::kCompleted, tile->getHeroCardID());
    lobby_.showlockScreenAnimition(0.15F);
    manual->showGameManualSingleHeroInfoLayer(tile->getHeroCardID());
    guideOnHeroPage(tile->getHeroCardID());
}

void ManualScreens::OnGeneralCardSpriteClicked() {
    GameManualLayer* manual = manual_.get();
    const GeneralCardSprite* tile =
        manual != nullptr ? manual->getCurrentGeneralCardSprite() : nullptr;
    if (tile == nullptr) {
        return;
    }
    // The guide pointer has done its work once a card is tapped, so it is cleared even if the
    // card's id turns out to be unknown.
    if (Node* guide = manual->getChildByTag(GameManualLayer::kGuideTag)) {
        guide->removeFromParent();
    }
    // An id missing from the card table leaves the picture shown before.
    if (const GeneralCardInfo* card =
            gameData().cards().getSingleGeneralCardInfo(tile->getGeneralCardID())) {
        manual->updateCurrentDispalyGeneralCardImage(*card);
    }
}

void ManualScreens::openRules() {
    GameManualLayer* manual = manual_.get();
    // rules_ keeps a second tap from stacking another menu. The menu is a child of the manual and
    // is removed along with it.
    if (manual == nullptr || rules_) {
        return;
    }
    auto* rules = GameMenualRuleSubmenuLayer::create();
    rules->registerInstructionalVideoPlayBtnClickedDelegate({this, &ManualScreens::playVideo});
    rules_ = manual->addChildAt(rules, {}, kPopupZ);
}

void ManualScreens::playVideo(const YouTobeVideoConfigInfo& video) {
    lobby_.handleYouTubeVideoPlayEvent(video.videoKey, video.highDefinition);
}

HeroPage::Buttons ManualScreens::pageButtons() {
    return heroPurchases_.pageButtons({}, {this, &ManualScreens::onMoney});
}

void ManualScreens::onMoney(Node* button) {
    lobby_.open(LobbyEntry::Money, button);
}

// After purchases

void ManualScreens::onHeroBought(std::uint16_t heroId) {
    if (GameManualLayer* manual = manual_.get()) {
        // The bought hero need not be the one on the last tapped tile, so the ids are compared
        // before the tile loses its locked background. The particles and the card image are
        // updated either way.
        if (ManualSceneHeroCardSprite* tile = manual->getCurrentHeroCardSprite();
            tile != nullptr && tile->getHeroCardID() == heroId) {
            tile->removeCardUnlockedBackgroundSprite();
        }
        manual->createParticleSystemWithWithHeroCardBoughtSucceed(true);
        manual->updateHeroCardImageLayer();
    }
    // Outside the check on the manual, because a hero can also be bought on a page opened from
    // elsewhere.
    lobby_.updatePlayerPortraitShowLayerAndMoneyShowLayer();
}

void ManualScreens::onSkinChanged(std::uint16_t heroId) {
    if (GameManualLayer* manual = manual_.get()) {
        // Only a tile of this same hero is redrawn; with another tile current, nothing changes
        // here.
        if (ManualSceneHeroCardSprite* tile = manual->getCurrentHeroCardSprite();
            tile != nullptr && tile->getHeroCardID() == heroId) {
            tile->updateHeroSkinStatusInfo();
        }
    }
}

// Closes whichever page the hero was won on and then leads to the story. The shop flag is cleared
// first, since otherwise the closing callback would open the shop as well and the two would
// compete for the screen.
void ManualScreens::onResponseGameManualFreeHeroGotEvent() {
    returnsToShop_ = false;
    if (outsidePage_) {
        onResponseFestivalActivityGameManualSingleHeroInfoLayerReturnBtnClicked();
    } else {
        onResponseGameManualLayerCloseBtnClickedEndEvent();
    }
    // During the tutorial its step on the story button leads there instead.
    if (!gameData().getMarkCurrentWhetherForcedGuidToSeeHeroFlag()) {
        lobby_.runAfter(kStoryDelay, {this, [this] { lobby_.open(LobbyEntry::Story); }});
    }
}

// The page from elsewhere

void ManualScreens::addOutsidePage(GameManualSingleHeroInfoLayer* page) {
    // Purchases are handled as on the manual's own page; the close button is what differs, as it
    // ends this page alone and leaves any manual untouched.
    page->registerGameManualSingleHeroInfoLayerCloseBtnClickedEndEventDelegate(
        heroPurchases_.pageCallbacks(
            {this,
             [this] { onResponseFestivalActivityGameManualSingleHeroInfoLayerReturnBtnClicked(); }},
            {this, &ManualScreens::onMoney}));
    outsidePage_ = lobby_.popupParent()->addChildAt(page, {}, kPopupZ);
    secondaryLayerAppearAnimation(page);
}

void ManualScreens::showHeroPage(std::uint16_t heroId) {
    // One outside page at a time. Unknown ids and tower bosses are turned away before any page is
    // made.
    if (outsidePage_ || gameData().heroes().getSingleHeroDetailInfo(heroId) == nullptr ||
        gameData().heroes().isTowerBoss(heroId)) {
        return;
    }
    // As installManualPages shows, the last two arguments are the fresh unlocks, none here, and
    // whether the shop button appears.
    if (auto* page =
            GameManualSingleHeroInfoLayer::create(heroId, false, HeroPage::Unlocks{}, true)) {
        addOutsidePage(page);
    }
}

void ManualScreens::showGameManualSingleHeroInfoLayerOnMainMenuScene(std::uint16_t skinId) {
    if (outsidePage_) {
        return;
    }
    // The page is made per hero, so the skin id is first turned into the id of its hero; the skin
    // itself is needed again only for the slide below.
    const std::uint16_t heroId = gameData().heroes().getSingleHeroIDBySpecifiedHeroSkinID(skinId);
    auto* page = GameManualSingleHeroInfoLayer::create(heroId, false, HeroPage::Unlocks{}, true);
    if (page == nullptr) {
        return;
    }
    addOutsidePage(page);
    // Acts as if the skins button had been tapped, so that the skins are in front before the
    // wanted one slides to the centre.
    page->onResponseHeroTalentsRelatedBtnClickedEnd(page->getHeroSkinBtnSprite());
    page->setSpecifiedHeroSkinSlideToScreenCenter(skinId);
}

void ManualScreens::onResponseFestivalActivityGameManualSingleHeroInfoLayerReturnBtnClicked() {
    if (GameManualSingleHeroInfoLayer* page = outsidePage_.get()) {
        // Cleared before the closing animation, so a second tap on the close button finds nothing
        // to close, and a new page may open while the old one is still leaving.
        outsidePage_.reset();
        page->playAnimiateWhenCloseCurrentLayer();
    }
}

// Puts a maker of this hero page into the shared factory, so other screens can open one knowing
// only HeroPage. The handlers come from the buttons that the caller passes, not from a
// ManualScreens.
void installManualPages() {
    HeroPage::factory() = [](std::uint16_t heroId, const HeroPage::Unlocks& fresh,
                             bool showsShopButton, HeroPage::Buttons buttons) -> HeroPage* {
        auto* page = GameManualSingleHeroInfoLayer::create(heroId, false, fresh, showsShopButton);
        // A failed creation is passed on as null, so callers have to check the result.
        if (page != nullptr) {
            page->registerGameManualSingleHeroInfoLayerCloseBtnClickedEndEventDelegate(
                {.close = buttons.close,
                 .changeSkin = buttons.changeSkin,
                 .buySkin = buttons.buySkin,
                 .buyHero = buttons.buySkin,
                 .enterShop = buttons.enterShop,
                 .turnPage = {},
                 .buyTalent = buttons.talentsBuy});
        }
        return page;
    };
}

// The returned menu has no parent yet; the caller has to add it to its own screen.
Node* createRuleMenu(Callback<const YouTobeVideoConfigInfo&> onVideoChosen) {
    auto* rules = GameMenualRuleSubmenuLayer::create();
    rules->registerInstructionalVideoPlayBtnClickedDelegate(std::move(onVideoChosen));
    return rules;
}

} // namespace grumbleton
