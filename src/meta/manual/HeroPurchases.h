#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "data/HeroLevelTable.h"
#include "foundation/Engine.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "model/Currency.h"
#include "model/ShopRecords.h"

namespace grumbleton {

class NoticeObservers;
class Purchases;
struct BuyProductResponse;
struct ClientSendBuySpecifiedHeroPropertyInfoResponse;
struct SetHeroSkinResponse;
class TelegramBase;

/// Carries out what a hero page asks for, wherever it was opened: buying the hero, a skin or a
/// talent, and choosing the skin in use. The replies carry no balance, so the price and goods that
/// were shown are remembered and applied on success. A reply updates the page that asked; one that
/// comes after that page closed changes only the records and the balances.
class HeroPurchases : public Trackable {
public:
    /// The page that is open, for a button outside any page; null when none is.
    using PageLookup = std::function<GameManualSingleHeroInfoLayer*()>;

    /// Borrows both.
    HeroPurchases(Purchases& purchases, NoticeObservers& notices, PageLookup openPage);

    // The page's callbacks.
    void OnConfirmBuyItemClicked(Node* node);
    void OnSetDefaultSkinItemClicked(Node* node);
    void onResponseHeroTalentsBuyBtnClickedEndOnMainMenuScene(Node* node);

    /// A hero was bought; passed its id.
    void setOnHeroBought(Callback<std::uint16_t> callback) { onHeroBought_ = std::move(callback); }
    /// The skin in use changed, by a choice or a purchase; passed the hero id.
    void setOnSkinChanged(Callback<std::uint16_t> callback) {
        onSkinChanged_ = std::move(callback);
    }
    /// A hero without a price was asked for; it is won in the story. Passed the page.
    void setOnFreeHero(NodeCallback callback) { onFreeHero_ = std::move(callback); }
    /// A talent was bought; passed the hero id.
    void setOnTalentBought(Callback<std::uint16_t> callback) {
        onTalentBought_ = std::move(callback);
    }

    /// The page's buttons that go to these purchases, for the owners that make pages.
    HeroPage::Buttons pageButtons(NodeCallback close, NodeCallback enterShop);
    GameManualSingleHeroInfoLayer::Callbacks pageCallbacks(NodeCallback close,
                                                           NodeCallback enterShop,
                                                           NodeCallback turnPage = {});

private:
    struct Order {
        PlayerBoughtType type = PlayerBoughtType::None;
        std::uint16_t heroId = 0;
        std::uint16_t skinId = 0;
        GameRewardType currency = GameRewardType::Free;
        std::uint32_t price = 0;
        std::optional<GameSingleHeroSingleLevelUnlockInfo> talent;
        WeakRef<GameManualSingleHeroInfoLayer> page; ///< The page that asked.
    };

    bool accept(const TelegramBase& reply);
    /// The page that asked, while it is open and still shows the hero of the order.
    static GameManualSingleHeroInfoLayer* pageOf(const Order& order);
    /// The page of the button, or else the open one.
    GameManualSingleHeroInfoLayer* pageAsking(Node* node) const;
    void onReceivedBuyProductReturnEventOnGameManualLayer(const BuyProductResponse& reply);
    void heroBought(const Order& order);
    void skinBought(const Order& order);
    void onReceivedSetHeroSkinReturnEvent(const SetHeroSkinResponse& reply);
    void onReceivedServerBuySpecifiedHeroPropertyInfoResponse(
        const ClientSendBuySpecifiedHeroPropertyInfoResponse& reply);
    void recordTalent(const GameSingleHeroSingleLevelUnlockInfo& entry) const;

    Purchases& purchases_;
    PageLookup openPage_;
    std::optional<Order> order_;
    std::optional<Order> skinChoice_;
    std::optional<Order> talentOrder_;
    Callback<std::uint16_t> onHeroBought_;
    Callback<std::uint16_t> onSkinChanged_;
    Callback<std::uint16_t> onTalentBought_;
    NodeCallback onFreeHero_;
};

} // namespace grumbleton
