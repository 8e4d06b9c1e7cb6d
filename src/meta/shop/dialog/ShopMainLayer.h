#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "base/ArrayList.h"
#include "data/ShopTable.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/dialogs/PromptMessageDialogLayer.h"
#include "meta/shop/boosts/GameFunctionBufferLayer.h"
#include "meta/shop/dialog/ShopMainMenuLayer.h"
#include "meta/shop/membership/ShopMemberShipLayer.h"

namespace grumbleton {

class GamePlayerBufferSprite;
class MoneyShowLayer;
class ShopBoughtItemSprite;

/// The shop: a salesman behind his counter, the player's money, and either the menu of what he
/// sells or one of its two tabs, the VIP privileges and the boosts. It asks before a purchase and
/// hands the confirmed one to its owner, who sells.
class ShopMainLayer : public DialogLayer {
public:
    static constexpr int kPriority = -130;
    static constexpr int kControlPriority = -132;
    static constexpr int kTag = 1002;
    static constexpr int kBackdropTag = 2001;
    static constexpr int kConfirmTag = 2002;
    static constexpr int kPromptTag = 2003;
    static constexpr int kBlockerTag = 2006;
    static constexpr const char* kAnimations = "shopSalesPersonAnimationxml.xml";

    enum class Tab { None, Membership, Boosts };

    CREATABLE(ShopMainLayer);
    ShopMainLayer();
    ~ShopMainLayer() override;

    /// Passed the menu, after a press on one of its tiles.
    void registerMainMenuButtonClickedDelegate(NodeCallback callback) {
        onMenu_ = std::move(callback);
    }
    /// Passed the confirmation, which is closing.
    void registerConfirmBuyButtonClickedDelegate(NodeCallback callback) {
        onConfirm_ = std::move(callback);
    }
    /// Passed the shop, by the return button on the menu.
    void registerShopLayerCloseBtnClickedEndEventDelegate(NodeCallback callback) {
        onClose_ = std::move(callback);
    }
    /// Passed a counter's shop button.
    void registerShopLayerDiamondConvertGoldBtnClickedEndEventDelegate(NodeCallback callback) {
        onMoney_ = std::move(callback);
    }

    void showGameMemberShipContentInformation(std::map<std::uint32_t, ShopPurchaseItemInfo*> items);
    void showGameFunctionBufferContentInformation(
        std::map<std::uint32_t, ShopPurchaseItemInfo*> items);
    /// The return button: from a tab back to the menu, or from the menu out of the shop.
    void closeCurrentLayerFromParent();

    bool isOnMenu() const { return onMenuFlag_; }
    Tab getShownTab() const { return shown_; }
    ShopMainMenuLayer* getMenu() const { return menu_.get(); }
    MoneyShowLayer* getMoneyBar() const { return money_; }
    /// The tile pressed last, which stays until the next press.
    ShopBoughtItemSprite* getCurrentShopCurrencyConvertItemSprite() const { return current_.get(); }
    /// Null until first opened.
    ShopMemberShipLayer* getShopMemberShipLayer() const { return membership_.get(); }
    GameFunctionBufferLayer* getGameFunctionBufferLayer() const { return boosts_.get(); }

    /// The boost tab must exist.
    GamePlayerBufferSprite* getGameBufferSpriteByGameBufferMarkEnumTypeOnShopMainLayer(
        GameBufferMarkEnumType kind) const;
    /// The board's icons of the boosts that run.
    std::vector<GamePlayerBufferSprite*>& getGameBufferSpriteArray() { return running_; }
    /// After a boost purchase, whose time is in the profile already.
    void updateShopMainLayerGameBufferSpriteWhenBuySucceedFromShop(
        const ShopPurchaseItemInfo& item);
    /// After the lobby's minute, or time away: the board follows the profile.
    void updateGameBufferSpritesAfterCountdown();
    void updateGoldAndDiamondNumberOnGameShopMainLayer(unsigned lordshipPoints, unsigned gold,
                                                       unsigned diamonds);
    void updateCurrentVIPValueProgressBarOnShopMainLayer();

    void showConfirmBuylayer(const ShopPurchaseItemInfo& item);
    void showErrorPrpmptLayer(std::string_view text, const ArrayList<std::string>& lines,
                              PromptDialogType type);
    /// A tab's tile was pressed.
    void onResponseCurrencyConvertSpriteClickedEndOnShopMainLayer(Node* tile);

    bool onTouchBegan(const Touch& touch) override;

private:
    bool onInitDialog() override;
    void addSalesman();
    void addCrystal();
    void addFrame();
    void addControls();
    void onMenuTileClicked();
    void slideIn(Node* tab, Node* plank);
    void closeConfirmation(Node* dialog, bool confirmed);
    void removePrompt();
    void blinkLater();
    Node* plankOf(Tab tab) const;
    Node* tabNode(Tab tab) const;

    NodeCallback onMenu_;
    NodeCallback onConfirm_;
    NodeCallback onClose_;
    NodeCallback onMoney_;
    Ref<ShopMainMenuLayer> menu_;
    Ref<ShopMemberShipLayer> membership_;
    Ref<GameFunctionBufferLayer> boosts_;
    Tab shown_ = Tab::None;
    bool onMenuFlag_ = true;
    WeakRef<ShopBoughtItemSprite> current_;
    MoneyShowLayer* money_ = nullptr;
    Sprite* blinker_ = nullptr;
    std::vector<GamePlayerBufferSprite*> running_;
};

} // namespace grumbleton
