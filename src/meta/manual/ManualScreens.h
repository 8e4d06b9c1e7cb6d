#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/Engine.h"
#include "meta/manual/HeroPurchases.h"
#include "meta/manual/HeroSheets.h"

namespace grumbleton {

class GameManualLayer;
class GameManualSingleHeroInfoLayer;
class GameMenualRuleSubmenuLayer;
class MainMenuScene;
class NoticeObservers;
class Purchases;
struct YouTobeVideoConfigInfo;

/// The manual in the lobby: opening and closing it behind the curtain, its tabs and tiles, the
/// hero page opened from elsewhere (by hero or by skin id), and the purchases of every hero page.
/// Other screens reach the hero page through `showHeroPage`.
class ManualScreens : public Trackable {
public:
    /// Borrows all three; the purchases are those of the lobby's shop.
    ManualScreens(MainMenuScene& lobby, Purchases& purchases, NoticeObservers& notices);
    ~ManualScreens();

    /// The manual button. Ignored while the manual is opening or open.
    void onManeralClicked();
    /// The manual's return button, or a free hero: closes it behind the curtain.
    void onResponseGameManualLayerCloseBtnClickedEndEvent();
    /// Set by the shop's manual tab: closing the manual opens the shop again.
    void setReturnsToShop(bool returns) { returnsToShop_ = returns; }

    /// The page of a hero over whatever screen is in front, on its talents tab (or its skills tab
    /// for a hero not owned). Does nothing for an unknown hero or while a page is open.
    void showHeroPage(std::uint16_t heroId);
    /// The page of the hero that owns the skin, on its skins tab with that skin selected.
    void showGameManualSingleHeroInfoLayerOnMainMenuScene(std::uint16_t skinId);
    /// Closes the page of `showHeroPage`.
    void onResponseFestivalActivityGameManualSingleHeroInfoLayerReturnBtnClicked();

    /// The page that purchases update: the manual's, else the one opened from elsewhere.
    GameManualSingleHeroInfoLayer* getGameManualSingleHeroInfoLayerOnMainMenuScene() const;
    GameManualLayer* manual() const { return manual_.get(); }
    GameMenualRuleSubmenuLayer* rules() const { return rules_.get(); }
    HeroPurchases& purchases() { return heroPurchases_; }
    /// The buttons of a hero page that another screen makes, such as the news of a level: its
    /// purchases are these, its shop button opens the shop.
    HeroPage::Buttons pageButtons();
    bool isOpen() const { return manual_.get() != nullptr; }

    // The forced tutorial's steps in the manual (ManualGuide.cpp).

    /// On entry while the see-hero guide is on: points at the guide hero's tile.
    void delayhandleGameManeralGuidePlayerLookOverHeroInfoEvent();
    /// The guide hero's page, not yet bought: points at its buy button.
    void delayhandleGameManeralGuidePlayerLookHeroMurasakiEvent();
    /// The guide hero's page, bought but without its rage skill: points at the talent's buy
    /// button, from the top bar. Without a page, the one that purchases update.
    void onResponseForcedGuidClickRageSkillKingOnMainMenuScene(
        GameManualSingleHeroInfoLayer* page = nullptr);
    void delayhandleGameManeralGuidePlayerClickRageSkillTabEvent();
    void delayhandleGameManeralGuidePlayerClickGeneralCardTabEvent();

private:
    void showPlayerManualLayer();
    void animitionAfterEnterGameManualLayerCallBack(Node* curtain);
    void exitGameManualLayerBackMainLayerPlayeAnimitionCallBack(Node* curtain);
    void OnBnClickedLargeButton();
    void OnHeroCardSpriteClicked();
    void OnGeneralCardSpriteClicked();
    void openRules();
    void playVideo(const YouTobeVideoConfigInfo& video);
    void onHeroBought(std::uint16_t heroId);
    void onSkinChanged(std::uint16_t heroId);
    void onResponseGameManualFreeHeroGotEvent();
    void onMoney(Node* button);
    void addOutsidePage(GameManualSingleHeroInfoLayer* page);
    void guideOnHeroPage(std::uint16_t heroId);
    void guideOnClose();
    void guideAfterClose();
    void guideToTab(const char* step, int tab);

    MainMenuScene& lobby_;
    Purchases& shopPurchases_;
    HeroPurchases heroPurchases_;
    WeakRef<GameManualLayer> manual_;
    WeakRef<GameManualSingleHeroInfoLayer> outsidePage_;
    WeakRef<GameMenualRuleSubmenuLayer> rules_;
    std::shared_ptr<void> balances_;
    bool busy_ = false;
    bool returnsToShop_ = false;
};

/// Makes the hero page available to the screens that open it on their own: the hero upgrade after a
/// battle and in the academy.
void installManualPages();

/// The rules menu for an opener of its own, such as the battle's rule tab.
Node* createRuleMenu(Callback<const YouTobeVideoConfigInfo&> onVideoChosen);

} // namespace grumbleton
