#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/RequestFrame.h"
#include "data/ModePrices.h"
#include "data/OperationReport.h"
#include "model/ShopRecords.h"

namespace grumbleton {

class ShopGoldBoughtInfoLayer;
struct BuyProductResponse;

/// What every purchase shares, in the lobby and in a battle: the balance check, the currency
/// dialog, and the buy-product request, whose reply goes to the handler of the kind under way.
/// Replies carry no balance, so a handler applies the price and the goods itself.
class Purchases : public Trackable {
public:
    using ReplyHandler = Callback<const BuyProductResponse&>;

    /// Borrows both. Outside a battle a refused exchange also fetches the account again.
    Purchases(RequestHost& host, NoticeObservers& notices);

    ScreenHost& host() const { return host_; }

    /// True when the balance covers the price; otherwise opens the shortage dialog.
    bool judgeCurentGameCurrencyWhetherEnoughSupportPurchase(GameRewardType currency,
                                                             std::uint32_t amount);
    bool judgeCurentGameCurrencyWhetherEnoughSupportPurchase(SingleRewardInfo price);

    /// Opens the dialog that exchanges diamonds for gold, whichever currency is short.
    void showCurrencyExchangeInfoLayer(GameRewardType currency);
    /// The same for the shop button of a currency counter.
    void diamondConvertGoldBtnClickedEnd(Node* button);

    /// The handler ends the wait, with `RequestFrame::accept` or one of its kin.
    void registerReplyHandler(PlayerBoughtType kind, ReplyHandler handler);
    /// The caller has tested the balance. `payment` is the kind that travels in the request. False
    /// when nothing went out.
    bool sendBuyProductRequest(PlayerBoughtType kind, PlayerBoughtType payment, std::uint16_t value,
                               RequestOptions options = {});

    /// Sends any other purchase. False when nothing went out, as while a reply is awaited.
    bool send(const TelegramBase& request, RequestOptions options = {});

    /// Adds a backdrop and the dialog, and pops it in.
    void showDialog(DialogLayer* dialog);
    /// Closes a dialog of `showDialog`; does nothing for one that is null or already closing.
    void closeDialog(Node* dialog);
    void closeAllDialogs();
    bool hasOpenDialog() const { return !dialogs_.empty(); }

    /// Told whenever the currency dialog opens (true) or closes.
    void setOnCurrencyDialogToggled(Callback<bool> callback) { onToggled_ = std::move(callback); }

private:
    struct Exchange {
        float price = 0;
        std::uint32_t gold = 0;
    };

    void onReceivedBuyProductReturnEvent(const BuyProductResponse& reply);
    void onResponseGameCurrencyLackInfoLayerOkBtnClickedEnd(Node* dialog);
    void onResponseGameCurrencyLackInfoLayerCloseBtnClickedEnd(Node* dialog);
    void onResponseShopGoldBoughtInfoLayerBoughtBtnClickedEndEvent();
    void onResponseShopGoldBoughtInfoLayerCloseBtnClickedEndEvent();
    void report(PlayerOperation operation) const;
    bool isInBattle() const { return host_.requestManner() == RequestManner::Battle; }
    void onReceivedBuyProductReturnEventOnShopLayer(const BuyProductResponse& reply);

    RequestHost& host_;
    std::map<PlayerBoughtType, ReplyHandler> handlers_;
    PlayerBoughtType currentPlayerBoughtType_ = PlayerBoughtType::None;
    Exchange exchange_;
    std::vector<WeakRef<DialogLayer>> dialogs_;
    WeakRef<ShopGoldBoughtInfoLayer> currencyDialog_;
    Callback<bool> onToggled_;
};

/// Takes a price that the server has accepted off the player's balance.
void payFromProfile(GameRewardType currency, std::uint32_t amount);

} // namespace grumbleton
