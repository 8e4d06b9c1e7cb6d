/*
 * Turns taps on the hero page into requests to buy heroes, skins and talent steps or to change the
 * default skin, and applies the results when the replies come. A sent request is kept as an order
 * in one of three slots: heroes and skins share one, skin changes and talents have their own. A
 * full slot blocks further requests of its kind, and the reply empties it. Accepted replies change
 * the game data first, then redraw the page if it still shows the same hero, and finally notify
 * the callback for that kind of change.
 */
#include "meta/manual/HeroPurchases.h"

#include <algorithm>
#include <utility>

#include "app/AccountImport.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/ModePrices.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/TalentSteps.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "meta/manual/HeroCardSkinSprite.h"
#include "meta/manual/HeroTalentNode.h"
#include "meta/shop/Purchases.h"
#include "net/NoticeObservers.h"
#include "net/ProfileMessages.h"
#include "net/ShopMessages.h"

namespace grumbleton {
namespace {

using Unlock = GameSingleHeroSingleLevelUnlockInfo;

// Every currency other than diamonds counts as gold, the same rule by which skin orders choose
// their currency.
PlayerBoughtType paymentOf(GameRewardType currency) {
    return currency == GameRewardType::Diamonds ? PlayerBoughtType::PayDiamonds
                                                : PlayerBoughtType::PayGold;
}

// The search starts at the node itself, so a page passed in finds itself. A null node gives null.
GameManualSingleHeroInfoLayer* pageFrom(Node* node) {
    for (Node* at = node; at != nullptr; at = at->getParent()) {
        if (auto* page = dynamic_cast<GameManualSingleHeroInfoLayer*>(at)) {
            return page;
        }
    }
    return nullptr;
}

} // namespace

HeroPurchases::HeroPurchases(Purchases& purchases, NoticeObservers& notices, PageLookup openPage)
    : purchases_(purchases), openPage_(std::move(openPage)) {
    // One handler serves all three product types, and the stored order, not the reply, tells it
    // which kind was bought.
    for (const PlayerBoughtType type :
         {PlayerBoughtType::HeroForDiamonds, PlayerBoughtType::HeroForGold,
          PlayerBoughtType::HeroSkin}) {
        purchases.registerReplyHandler(
            type, {this, &HeroPurchases::onReceivedBuyProductReturnEventOnGameManualLayer});
    }
    notices.on(this, &HeroPurchases::onReceivedSetHeroSkinReturnEvent);
    notices.on(this, &HeroPurchases::onReceivedServerBuySpecifiedHeroPropertyInfoResponse);
}

HeroPage::Buttons HeroPurchases::pageButtons(NodeCallback close, NodeCallback enterShop) {
    return {
        .close = std::move(close),
        .changeSkin = {this, &HeroPurchases::OnSetDefaultSkinItemClicked},
        .buySkin = {this, &HeroPurchases::OnConfirmBuyItemClicked},
        .enterShop = std::move(enterShop),
        .talentsBuy = {this, &HeroPurchases::onResponseHeroTalentsBuyBtnClickedEndOnMainMenuScene}};
}

// buySkin and buyHero lead to the same handler, which relies on the page's current bought type to
// tell them apart. The page must set that type before it calls either.
GameManualSingleHeroInfoLayer::Callbacks HeroPurchases::pageCallbacks(NodeCallback close,
                                                                      NodeCallback enterShop,
                                                                      NodeCallback turnPage) {
    return {
        .close = std::move(close),
        .changeSkin = {this, &HeroPurchases::OnSetDefaultSkinItemClicked},
        .buySkin = {this, &HeroPurchases::OnConfirmBuyItemClicked},
        .buyHero = {this, &HeroPurchases::OnConfirmBuyItemClicked},
        .enterShop = std::move(enterShop),
        .turnPage = std::move(turnPage),
        .buyTalent = {this, &HeroPurchases::onResponseHeroTalentsBuyBtnClickedEndOnMainMenuScene}};
}

bool HeroPurchases::accept(const TelegramBase& reply) {
    RequestFrame& requests = purchases_.host().requests();
    // A cast of the address yields null for a host of another kind instead of throwing. Such a
    // host is treated like one in battle and gets the plain accept, without the resynchronising
    // variant.
    const auto* host = dynamic_cast<const RequestHost*>(&purchases_.host());
    if (host == nullptr || host->requestManner() == RequestManner::Battle) {
        return requests.accept(reply, ErrorId::kDataOutOfStep);
    }
    return requests.acceptOrResynchronise(reply, ErrorId::kDataOutOfStep);
}

// The player may close the page or turn to another hero while a reply is on its way. If an order
// for hero 3 is answered while the page shows hero 4, this gives null: the data of hero 3 still
// changes, but nothing is drawn on the wrong page.
GameManualSingleHeroInfoLayer* HeroPurchases::pageOf(const Order& order) {
    GameManualSingleHeroInfoLayer* page = order.page.get();
    return page != nullptr && page->heroId() == order.heroId && !page->isClosing() ? page : nullptr;
}

GameManualSingleHeroInfoLayer* HeroPurchases::pageAsking(Node* node) const {
    GameManualSingleHeroInfoLayer* page = pageFrom(node);
    // A node outside any page falls back to the lookup given at construction, which may itself be
    // empty. Callers must therefore be ready for null.
    return page != nullptr ? page : (openPage_ ? openPage_() : nullptr);
}

// Heroes and skins

void HeroPurchases::OnConfirmBuyItemClicked(Node* node) {
    GameManualSingleHeroInfoLayer* page = pageAsking(node);
    // Only one hero or skin purchase may be under way, so further taps are dropped until the reply
    // empties order_.
    if (page == nullptr || order_) {
        return;
    }
    const HeroCardInfo* hero = page->getCurrentSelectedHeroCardInfo();
    // Price and currency are fixed in the order now, and the reply handler takes exactly these
    // from the profile, whatever the page shows by then.
    Order order{.type = page->getCurrentPlayerBoughtType(), .heroId = page->heroId(), .page = page};
    if (order.type == PlayerBoughtType::HeroSkin) {
        const HeroCardSkinSprite* tile = page->getCurrentHeroCardSkinSprite();
        if (tile == nullptr) {
            return;
        }
        const HeroSkinInfo* skin = tile->getHeroCardSkinInfo();
        order.skinId = static_cast<std::uint16_t>(skin->getHeroSkinID());
        order.currency = skin->getHeroSkinGameCurrencyType() == GameRewardType::Diamonds
                             ? GameRewardType::Diamonds
                             : GameRewardType::Gold;
        order.price = skin->getHeroSkinCoinPrice();
    } else {
        // A hero is free only when both prices are zero. Prices of 0 gold and 50 diamonds still go
        // through a purchase, while 0 and 0 go to onFreeHero_ without creating an order.
        if (hero->getHeroCardSoftMoneyPrice() == 0 && hero->getHeroCardCoinPrice() == 0) {
            onFreeHero_(page);
            return;
        }
        // Any type left over from something else becomes a gold purchase, so the order ends up
        // with one of the three types that have a reply handler.
        if (order.type != PlayerBoughtType::HeroForDiamonds) {
            order.type = PlayerBoughtType::HeroForGold;
        }
        const bool diamonds = order.type == PlayerBoughtType::HeroForDiamonds;
        order.currency = diamonds ? GameRewardType::Diamonds : GameRewardType::Gold;
        order.price = diamonds ? hero->getHeroCardCoinPrice() : hero->getHeroCardSoftMoneyPrice();
    }
    const std::uint16_t item =
        order.type == PlayerBoughtType::HeroSkin ? order.skinId : order.heroId;
    // The request goes out only if the currency check passes, and the order is stored only if
    // sending succeeds. After a failure of either, order_ stays empty and the player can tap
    // again.
    if (purchases_.judgeCurentGameCurrencyWhetherEnoughSupportPurchase(order.currency,
                                                                       order.price) &&
        purchases_.sendBuyProductRequest(order.type, paymentOf(order.currency), item)) {
        order_ = order;
    }
}

void HeroPurchases::onReceivedBuyProductReturnEventOnGameManualLayer(
    const BuyProductResponse& reply) {
    // The slot is emptied before the reply is judged, so a refused reply also frees it for a new
    // purchase. A reply with no order waiting is dropped without reaching accept.
    const std::optional<Order> order = std::exchange(order_, std::nullopt);
    if (!order || !accept(reply)) {
        return;
    }
    if (order->type == PlayerBoughtType::HeroSkin) {
        skinBought(*order);
    } else {
        heroBought(*order);
    }
}

void HeroPurchases::heroBought(const Order& order) {
    HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(order.heroId);
    if (hero == nullptr) {
        return;
    }
    // The data is changed before the page is touched, since the page calls further down draw from
    // the hero's status and the player's balance.
    hero->setHeroBoughtStatus(true);
    payFromProfile(order.currency, order.price);
    const std::uint16_t gain =
        order.currency == GameRewardType::Diamonds
            ? getPlayerLordShipIncreaseValueWhenPlayerUseDiamondBuyHero(order.price)
            : getPlayerLordShipIncreaseValueWhenPlayerUseGoldBuyHero(order.price);
    PlayerInfo& player = playerInfo();
    // Points that reach the next level come with the server's news of that level.
    if (player.getPlayerLordShipNumber() + gain < player.getPlayerCurrentLevelLordShipMaxNumber()) {
        // With 90 points and a maximum of 100, a gain of 5 is stored as 95. A gain of 10 would
        // reach 100, so the number stays at 90 here.
        player.setPlayerLordShipNumber(player.getPlayerLordShipNumber() + gain);
    }
    const bool forGold = order.currency == GameRewardType::Gold;
    // The sound plays once either way: before the page is redrawn for gold, after it for diamonds.
    if (forGold) {
        playSound(sounds::kGetHero);
    }
    if (GameManualSingleHeroInfoLayer* page = pageOf(order)) {
        page->showCurrentHeroBuyStatusSchematicView();
        page->createParticleSystemWithWithHeroCardBoughtSucceed();
        page->updateGoldAndDiamondNumberOnGameManualSingleHeroInfoLayer(
            static_cast<std::uint32_t>(player.getGold()),
            static_cast<std::uint32_t>(player.getDiamond()));
        // Shows the whole gain, even when it was not added to the local number above.
        page->showPlayerLordShipIncreaseAnimation(gain);
    }
    if (!forGold) {
        playSound(sounds::kGetHero);
    }
    onHeroBought_(order.heroId);
}

void HeroPurchases::skinBought(const Order& order) {
    HeroSkinInfo* skin = gameData().heroes().getHeroSingleSkinInfo(order.skinId);
    HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(order.heroId);
    // Both records are looked up before anything changes, so a missing one leaves the skin, the
    // balance and the default skin as they were.
    if (skin == nullptr || hero == nullptr) {
        return;
    }
    skin->setHeroSkinBoughtStatus(true);
    payFromProfile(order.currency, order.price);
    gameData().updateGameServerFirstChargeDetailInfo(FirstChargeCommodityEnum::Skin, order.skinId);
    playSound(sounds::kGetHero);
    // The server puts a bought skin in use without being asked.
    hero->setHeroDefaultSkinID(order.skinId);
    if (GameManualSingleHeroInfoLayer* page = pageOf(order)) {
        // The tile is found by comparing pointers, so it must hold the very object that the hero
        // table returned. Without a match only the tile's own animation and name update are
        // skipped.
        const auto& tiles = page->skinTiles();
        const auto tile = std::ranges::find_if(tiles, [&](const WeakRef<HeroCardSkinSprite>& t) {
            return t->getHeroCardSkinInfo() == skin;
        });
        if (tile != tiles.end()) {
            (*tile)->setCurrentSpriteGrayWhenHeroNotBought(false);
            (*tile)->playUnlockAnimationWithHeroCardSkinSprite();
            (*tile)->updateHeroSkinNameLabelByHeroSkinStatus(order.heroId);
        }
        page->createHeroCardHDImageSprite(order.skinId);
        // The skin is by now both bought and the default, so the box shows the grey button for a
        // skin in use instead of a price.
        page->showCurrentHeroSkinHaveStatusSchematicView(order.skinId);
        page->handleHeroCardSkinSettedSucceedOnGameManualSingleHeroInfoLayer();
        page->updateCurrentBuyInfoBuyHeroBoughtSucceed();
    }
    // Reported even when the page is gone or shows another hero, because the data has changed all
    // the same.
    onSkinChanged_(order.heroId);
}

void HeroPurchases::OnSetDefaultSkinItemClicked(Node* node) {
    auto* tile = dynamic_cast<HeroCardSkinSprite*>(node);
    GameManualSingleHeroInfoLayer* page = pageAsking(node);
    // The node must be the tile itself, since the skin id is read from it. skinChoice_ is separate
    // from order_, so a skin can be changed while a purchase is still waiting.
    if (tile == nullptr || page == nullptr || skinChoice_) {
        return;
    }
    // Type, price and currency are left out because a change of skin costs nothing, and its reply
    // handler reads only the ids and the page.
    const Order choice{
        .heroId = page->heroId(),
        .skinId = static_cast<std::uint16_t>(tile->getHeroCardSkinInfo()->getHeroSkinID()),
        .page = page};
    if (purchases_.send(SetHeroSkinRequest(choice.heroId, choice.skinId))) {
        skinChoice_ = choice;
    }
}

void HeroPurchases::onReceivedSetHeroSkinReturnEvent(const SetHeroSkinResponse& reply) {
    const std::optional<Order> choice = std::exchange(skinChoice_, std::nullopt);
    if (!choice || !accept(reply)) {
        return;
    }
    // The new default is stored before the page calls, because the tab picture, the button and the
    // flags are all worked out from it.
    if (HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(choice->heroId)) {
        hero->setHeroDefaultSkinID(choice->skinId);
    }
    if (GameManualSingleHeroInfoLayer* page = pageOf(*choice)) {
        page->createHeroCardHDImageSprite(choice->skinId);
        page->showCurrentHeroSkinHaveStatusSchematicView(choice->skinId);
        page->handleHeroCardSkinSettedSucceedOnGameManualSingleHeroInfoLayer();
    }
    onSkinChanged_(choice->heroId);
}

// Talents

void HeroPurchases::onResponseHeroTalentsBuyBtnClickedEndOnMainMenuScene(Node* node) {
    GameManualSingleHeroInfoLayer* page = pageAsking(node);
    // The page can exist without a talent node selected, and then there is no step to buy.
    if (page == nullptr || talentOrder_ || page->getCurrentHeroTalentsInfoSprite() == nullptr) {
        return;
    }
    // Taken as a copy and kept in the order, so the reply is applied to the step that was asked
    // for even if the player has selected another node meanwhile.
    const Unlock entry = page->getCurrentHeroTalentsInfoSprite()->next();
    const Order order{.heroId = page->heroId(),
                      .currency = entry.priceType,
                      .price = entry.priceValue,
                      .talent = entry,
                      .page = page};
    // A step priced at 0 skips the currency check but is still sent to the server, and is recorded
    // only after the reply like any other.
    const bool affordable =
        entry.priceValue == 0 || purchases_.judgeCurentGameCurrencyWhetherEnoughSupportPurchase(
                                     entry.priceType, entry.priceValue);
    if (affordable && purchases_.send(ClientSendBuySpecifiedHeroPropertyInfoRequest(
                          entry.heroId, static_cast<std::uint8_t>(entry.level), entry.unlockKind,
                          static_cast<std::uint16_t>(entry.unlockValue)))) {
        talentOrder_ = order;
    }
}

void HeroPurchases::recordTalent(const Unlock& entry) const {
    HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(entry.heroId);
    if (hero == nullptr) {
        return;
    }
    std::uint8_t talents = hero->getCurrentHeroBasePropertyInfo();
    ArrayList<SingelRageSkillInfo> rageSkills = hero->getCurrentHeroRageSkillArrayList();
    // The step is worked into local variables and then written back through the setters, so the
    // hero's record changes only by those two calls.
    recordTalentStep(entry, talents, rageSkills);
    hero->setCurrentHeroBasePropertyInfo(talents);
    hero->setCurrentHeroRageSkillArrayList(rageSkills);
    // For a portrait step the unlock value is the portrait's id. The portrait's own record is
    // unlocked as well, and an id with no record is passed over.
    if (entry.unlockKind == HERO_LEVEL_UNLOCK_PORTRAIT) {
        if (PortraitInfo* portrait = gameData().portraits().getSinglePortraitInfoObject(
                static_cast<int>(entry.unlockValue))) {
            portrait->setUnClock(true);
            portrait->setIsPlayAnimationFlag(false);
        }
    }
}

void HeroPurchases::onReceivedServerBuySpecifiedHeroPropertyInfoResponse(
    const ClientSendBuySpecifiedHeroPropertyInfoResponse& reply) {
    const std::optional<Order> order = std::exchange(talentOrder_, std::nullopt);
    if (!order || !accept(reply)) {
        return;
    }
    // The handler that fills talentOrder_ stores a talent in each order, so it can be read here
    // without a test.
    const Unlock& entry = *order->talent;
    playSound(sounds::kGetHero);
    payFromProfile(order->currency, order->price);
    recordTalent(entry);
    // The player's points come from the reply here, unlike a hero purchase, where the gain is
    // worked out locally.
    importLordship(reply.lordship, playerInfo());
    if (GameManualSingleHeroInfoLayer* page = pageOf(*order)) {
        if (HeroTalentNode* node = page->getCurrentHeroTalentsInfoSprite()) {
            page->showSpecifiedHeroTalentsNodeDetailInfo(node, page->entriesForNode(node->first()));
            page->showAnimationSingleHeroTalentsInfoBuySucceed();
            // next() is asked again after the purchase has been recorded, because entry is the
            // step just bought and the box has to offer what follows it.
            page->showCurrentHeroTalentsBuyStatusSchematicView(node->next());
        }
        const PlayerInfo& player = playerInfo();
        page->updateGoldAndDiamondNumberOnGameManualSingleHeroInfoLayer(
            static_cast<std::uint32_t>(player.getGold()),
            static_cast<std::uint32_t>(player.getDiamond()));
        // The animated gain is derived from the price paid, not from the points in the reply.
        page->showPlayerLordShipIncreaseAnimation(lordshipForTalent(order->price));
    }
    onTalentBought_(order->heroId);
}

} // namespace grumbleton
