/*
 * Runs the promotion offers from the button to the player's choice. A show request goes to the
 * server, the observer registered in the constructor receives the reply, and a good reply is
 * stored in the player's data and opened as a dialog over a backdrop. A tile's click closes that
 * dialog and then opens the place that fits the offer's kind. The weak reference to the dialog
 * decides whether a new request or reply is acted on.
 */
#include "meta/shop/offers/OfferScreen.h"

#include "app/RequestFrame.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/ShopTable.h"
#include "foundation/dialogs/Popups.h"
#include "lobby/MainMenuScene.h"
#include "meta/manual/ManualFlow.h"
#include "meta/manual/ManualScreens.h"
#include "meta/shop/Purchases.h"
#include "meta/shop/offers/GameFirstChargeInfoLayer.h"
#include "meta/shop/offers/GameFirstChargeSingleInfoSprite.h"
#include "net/ShopMessages.h"

namespace grumbleton {
namespace {

using Kind = FirstChargeCommodityEnum;

constexpr std::uint32_t kFetchFailedTitle = 1007;
constexpr std::uint32_t kFetchFailedLines = 1011;

/// Where the offer of a kind is used; the currency dialog for none.
std::optional<LobbyEntry> entryFor(Kind kind) {
    switch (kind) {
    case Kind::AcademySlot:
    case Kind::Academy:
        return LobbyEntry::Academy;
    case Kind::FestivalChapter:
        return LobbyEntry::Festival;
    case Kind::Tower:
    case Kind::TowerEvent:
        return LobbyEntry::Tower;
    case Kind::MultiPlayer:
        return LobbyEntry::Multiplayer;
    case Kind::OneVersusOne:
        return LobbyEntry::OneVersusOne;
    case Kind::Asynchronous3V3:
        return LobbyEntry::Asynchronous3V3;
    default:
        // Skins end here as well, and the click handler deals with them before it falls back to
        // the currency dialog.
        return std::nullopt;
    }
}

} // namespace

OfferScreen::OfferScreen(MainMenuScene& lobby, Purchases& purchases, NoticeObservers& notices)
    : lobby_(lobby), purchases_(purchases) {
    notices.on(this, &OfferScreen::onReceiveClientSendGotGameFirstChargeDetailInfoEvent);
}

void OfferScreen::showGameFirstChargeInfoLayer() {
    if (!dialog_) {
        onSendClientSendGotGameFirstChargeDetailInfoRequestEvent();
    }
}

void OfferScreen::onSendClientSendGotGameFirstChargeDetailInfoRequestEvent() {
    lobby_.requests().send(
        ClientSendGotGameFirstChargeDetailInfoRequest(),
        {.retry = {this, &OfferScreen::onSendClientSendGotGameFirstChargeDetailInfoRequestEvent}});
}

void OfferScreen::onReceiveClientSendGotGameFirstChargeDetailInfoEvent(
    const ClientSendGotGameFirstChargeDetailInfoResponse& reply) {
    // accept comes first so that it sees each reply, even one that arrives while the dialog is up.
    // The second test covers two requests sent before the first reply: the later reply must not
    // stack another dialog and backdrop.
    if (!lobby_.requests().accept(reply, PromptText(kFetchFailedTitle, kFetchFailedLines)) ||
        dialog_) {
        return;
    }
    lobby_.createBlackBackImageOnCommonLayer(MainMenuScene::kBackdropZ);
    playerInfo().setFirstChargeDetailInfoArrayList(reply.offers);
    auto* dialog = GameFirstChargeInfoLayer::create(
        playerInfo().getFirstChargeDetailInfoArrayList(),
        NodeCallback(this, &OfferScreen::onResponseGameChargeSingleInfoSpriteClickEvent));
    dialog->registerCloseDelegate({this, &OfferScreen::close});
    dialog_ = lobby_.popupParent()->addChild(dialog, kPopupZ);
    secondaryLayerAppearAnimation(dialog);
}

void OfferScreen::close() {
    // A dialog that is already closing has had its part done, so neither the backdrop nor the
    // animation is touched twice. The reference is dropped at once, which lets the offers be asked
    // for again while the old dialog is still shrinking away.
    if (GameFirstChargeInfoLayer* dialog = dialog_.get(); dialog && !dialog->isClosing()) {
        lobby_.deleteBlackBackImageOnCommonLayer();
        dialog->playAnimiateWhenCloseCurrentLayer();
    }
    dialog_.reset();
}

void OfferScreen::onResponseGameChargeSingleInfoSpriteClickEvent(Node* tile) {
    // The offer is copied out before close, because the tile belongs to the dialog that close
    // sends away.
    const GameFirstChargeLocalDetailInfo offer =
        static_cast<GameFirstChargeSingleInfoSprite*>(tile)->getGameFirstChargeLocalDetailInfo();
    close();
    if (const std::optional<LobbyEntry> entry = entryFor(offer.FirstChargeCommodityType)) {
        lobby_.open(*entry);
        return;
    }
    if (offer.FirstChargeCommodityType == Kind::Skin) {
        // Without the manual's flow or its screens, a skin's click does no more than close the
        // dialog.
        if (const ManualFlow* manual = lobby_.flow<ManualFlow>(); manual && manual->screens()) {
            manual->screens()->showGameManualSingleHeroInfoLayerOnMainMenuScene(
                offer.FirstChargeCommodityID);
        }
        return;
    }
    purchases_.showCurrencyExchangeInfoLayer(GameRewardType::Diamonds);
}

} // namespace grumbleton
