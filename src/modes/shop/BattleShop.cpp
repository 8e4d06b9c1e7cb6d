/*
 * Connects the special cards and purchases of a battle with the server and the table. A request to
 * play a card is remembered in requestedCard_ until its reply, which opens the card's interface
 * and lowers the local counts. Purchases go through the shared purchases_, and their results come
 * back to the table through callbacks and an observer of the balances. The table is looked up anew
 * for each update, since it may be absent.
 */
#include "modes/shop/BattleShop.h"

#include <memory>
#include <utility>

#include "app/Connection.h"
#include "battle/panels/choices/CardSelectInterface.h"
#include "battle/scene/GameScene.h"
#include "battle/table/input/SpecialCardControl.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "net/ShopMessages.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {

void BattleShop::install() {
    GameScene::setShopFactory([](GameScene& scene) { return std::make_unique<BattleShop>(scene); });
}

// purchases_ is declared before cards_ and heroes_, and so is built first; both are constructed
// from it. Keep that order in the class.
BattleShop::BattleShop(GameScene& scene)
    : scene_(scene),
      purchases_(scene, scene.notices()),
      cards_(purchases_, scene.notices()),
      // A page of the battle is always found from its own buttons.
      heroes_(purchases_, scene.notices(), [] { return nullptr; }) {
    scene.notices().on(this, &BattleShop::onReceivedServerNoticeClientSepcifiedCardSelectInfoEvent);
    subscription_ = playerInfo().observeBalances([this] { showUses(); });
}

void BattleShop::funcPlayerSelectedSpecifiedCard(CardId specialCard) {
    // Remembered only if the request went out, so a send that fails does not replace a card still
    // waiting for its reply.
    if (purchases_.send(
            CurrentPlayerSelectedSpecifiedCardRequest(specialCard, scene_.getGameType()))) {
        requestedCard_ = specialCard;
    }
}

void BattleShop::onReceivedServerNoticeClientSepcifiedCardSelectInfoEvent(
    const CurrentPlayerSelectedSpecifiedCardResponse& reply) {
    // Cleared before the reply is checked, so a rejected reply ends the request too, and a second
    // reply finds no card and changes nothing.
    const std::optional<CardId> card = std::exchange(requestedCard_, std::nullopt);
    if (!card || !scene_.requests().accept(reply, ErrorId::kDataOutOfStep)) {
        return;
    }
    // The server has spent the card and the use, even if it is now too late to play it.
    SpecialCardInfo* record = gameData().cards().getSingleSpecialCardInfoBySpecialCardID(*card);
    // The local count follows the server's but stops at zero.
    if (record != nullptr && record->currentPossessNumber > 0) {
        --record->currentPossessNumber;
    }
    if (SpecialCardControl* cards = tableCards()) {
        cards->funcSepcifiedCardSelectInterface(*card);
    }
    if (const std::uint16_t uses = playerInfo().getPlayerSpecifiedCardCanUseTimes(); uses > 0) {
        playerInfo().setPlayerSpecifiedCardCanUseTimes(uses - 1);
    }
}

void BattleShop::onResponseSpecifiedCardBuyBtnClickedEnd(Node* popup) {
    // A popup of another type, or null, offers nothing.
    if (const auto* choice = dynamic_cast<CardSelectInterface*>(popup)) {
        cards_.offerCard(choice->getCardId(), {this, &BattleShop::showBoughtCards});
    }
}

void BattleShop::onResponseSpecifiedCardUseTimesBuyBtnClickedEnd(Node* /*popup*/) {
    cards_.handleBoughtSpecifiedCardUseTimesBtnSpriteClickedEvent();
}

void BattleShop::onResponseCurrencyConvertBtnClickedEnd(Node* counter) {
    purchases_.diamondConvertGoldBtnClickedEnd(counter);
}

// Clears the shop's windows from the screen when the time for the card popup is over.
// requestedCard_ is left alone, which lets a late reply still find its card.
void BattleShop::handleSpecifiedCardInfoLayerTimeOutEvent() {
    // A prompt about the connection stays, as it may be the only way on.
    if (purchases_.hasOpenDialog() && isConnected()) {
        auto* prompt = scene_.getChildByTag<PromptMessageDialogLayer>(BaseScene::kPromptTag);
        // A prompt that is already closing is not closed a second time.
        if (prompt != nullptr && !prompt->isClosing()) {
            scene_.closePrompt(prompt);
        }
    }
    // A reply that is still to come is applied all the same.
    scene_.deleteGameNetworkWaittingLayer();
    purchases_.closeAllDialogs();
}

HeroPage::Buttons BattleShop::heroPageButtons() {
    return heroes_.pageButtons({}, {this, &BattleShop::onResponseCurrencyConvertBtnClickedEnd});
}

// The buttons are registered before the page opens. If the scene's shop is absent or of another
// type, the page still opens, but without this registration.
void showHeroPageOfPortrait(GameScene& scene, HeroUpgradeAnimationLayer* upgrade,
                            const Node* portrait) {
    if (upgrade == nullptr || portrait == nullptr) {
        return;
    }
    if (auto* shop = dynamic_cast<BattleShop*>(scene.specialCardShop())) {
        HeroPage::Buttons buttons = shop->heroPageButtons();
        upgrade->registerGameAcademySingleHeroDetailInfoLayerBtnClickedDelegate(
            std::move(buttons.changeSkin), std::move(buttons.talentsBuy),
            std::move(buttons.enterShop), std::move(buttons.buySkin));
    }
    upgrade->showGameManualSingleHeroInfoLayer(static_cast<std::uint16_t>(portrait->getTag()),
                                               true);
}

SpecialCardControl* BattleShop::tableCards() const {
    GameLayer* table = scene_.getGameLayer();
    return table != nullptr ? &table->specialCards() : nullptr;
}

void BattleShop::showBoughtCards() {
    if (SpecialCardControl* cards = tableCards()) {
        cards->UpExCardSepcified();
    }
}

void BattleShop::showUses() {
    SpecialCardControl* cards = tableCards();
    // The observer may run for a change that leaves the uses as they are; the button is then not
    // rebuilt. With 3 shown and 3 left nothing happens, with 2 left it changes.
    if (cards != nullptr &&
        cards->shownUses() != playerInfo().getPlayerSpecifiedCardCanUseTimes()) {
        cards->ExCardButtonChange();
    }
}

} // namespace grumbleton
