// Purchases. Replies carry no balance, so every sum here is one that the client makes too.

#include <algorithm>
#include <limits>

#include "data/CardTable.h"
#include "data/Economy.h"
#include "data/FreeRefill.h"
#include "data/GameTables.h"
#include "data/ModePrices.h"
#include "data/ModeTable.h"
#include "data/ShopTable.h"
#include "data/StandingTable.h"
#include "net/ShopMessages.h"
#include "server/Energy.h"
#include "server/Profile.h"
#include "server/Rewards.h"
#include "server/topics/Topics.h"
#include "server/topics/academy/AcademyPurchase.h"
#include "server/topics/achievements/Progress.h"
#include "server/topics/manual/ManualSales.h"
#include "server/topics/shop/BoostSales.h"
#include "server/topics/shop/Boosts.h"
#include "server/topics/shop/ShopAccount.h"
#include "server/topics/threev3/Shields.h"

namespace grumbleton::server {
namespace {

/// Counts of cards and of uses travel in 16 bits.
constexpr std::uint32_t kMostHeld = std::numeric_limits<std::uint16_t>::max();

/// False, and no change, when the balance does not cover the price.
bool pay(Exchange& exchange, GameRewardType currency, std::int64_t price) {
    // Free never reaches charge, and its price is ignored.
    return currency == GameRewardType::Free || charge(exchange, currency, price);
}

std::uint8_t vipGradeOf(const Exchange& exchange) {
    return vipStandingOf(exchange.tables(), exchange.account().vipValue).grade;
}

// Turns diamonds into gold. The price and the gold limit are both checked before either balance
// changes, so a refusal leaves the account as it was.
bool exchangeForGold(Exchange& exchange, std::uint16_t itemID) {
    const std::vector<const ShopPurchaseItemInfo*> offers =
        exchange.tables().shop().goldExchanges();
    // Compares addresses, so an item that exists but is no gold exchange is not found.
    const auto found =
        std::ranges::find(offers, exchange.tables().shop().getShopSinglePurchaseItemInfo(itemID));
    if (found == offers.end()) {
        return false;
    }
    const float price = (*found)->getShopPurchaseShowPrice();
    const std::uint32_t baseGold = (*found)->getShopPurchaseRealConvertNumber();
    Account& account = exchange.edit();
    if (std::int64_t{account.diamonds} < priceAmount(price) ||
        exchangeExceedsLimit(account.gold, baseGold)) {
        return false;
    }
    // The item's place in offers picks its VIP bonus, so the order of goldExchanges must match
    // that of the bonuses.
    const ExchangeBonus bonus = getDiamondConvertGoldVIPAdditionInfo(
        exchange.tables().standing(), static_cast<std::size_t>(found - offers.begin()));
    account.diamonds = balanceAfterPaying(account.diamonds, price);
    account.gold += static_cast<std::int32_t>(exchangedGold(baseGold, bonus, vipGradeOf(exchange)));
    return true;
}

// The free refill sets the uses to the limit of the player's VIP grade instead of adding to them:
// with 2 left and a limit of 5 the player gains 3.
bool refillUses(Exchange& exchange) {
    Account& account = exchange.edit();
    std::uint32_t& takenAt = account.part<ShopAccount>().freeUsesTakenAt;
    const std::uint8_t most =
        exchange.tables().standing().specialCardUseLimit(vipGradeOf(exchange));
    // An account at or over the limit is refused with takenAt untouched, so the refill is not used
    // up and a count raised by buyUses is never cut down.
    if (account.specialCardUses >= most ||
        nextFreeRefillHour(*exchange.tables().modes().getLevelClockInfo(), takenAt,
                           exchange.now())) {
        return false;
    }
    account.specialCardUses = most;
    takenAt = static_cast<std::uint32_t>(exchange.now());
    return true;
}

// Bought uses may pass the VIP limit that binds refillUses; only the 16-bit count bounds them.
bool buyUses(Exchange& exchange, std::uint16_t count) {
    const float unitPrice =
        exchange.tables().modes().getLevelClockInfo()->getSpecifiedCardUseTimesDiamondPrice();
    // Added in 32 bits: 65,530 and 10 make 65,540 and are refused, where 16 bits would wrap to 4.
    // Payment stands last, so a count that does not fit costs nothing.
    if (std::uint32_t{exchange.account().specialCardUses} + count > kMostHeld ||
        !pay(exchange, GameRewardType::Diamonds, specialCardUsesPrice(unitPrice, count))) {
        return false;
    }
    exchange.edit().specialCardUses += count;
    return true;
}

bool sellProduct(Exchange& exchange, Rewards& rewards, const BuyProductRequest& request) {
    switch (request.kind) {
    case PlayerBoughtType::PayDiamonds:
        // Slot, item, hero and skin ids never meet.
        if (isAcademySlot(exchange, request.itemID)) {
            return buyAcademySlot(exchange, request.itemID);
        }
        // The first two sellers turn down an id that is not theirs without changing anything, so
        // the next can try; the first success ends the chain.
        return exchangeForGold(exchange, request.itemID) ||
               sellBoostOrMembership(exchange, rewards, request.kind, request.itemID) ||
               sellHeroOrSkin(exchange, rewards, request.kind, request.itemID);
    case PlayerBoughtType::PayGold:
        return sellBoostOrMembership(exchange, rewards, request.kind, request.itemID) ||
               sellHeroOrSkin(exchange, rewards, request.kind, request.itemID);
    case PlayerBoughtType::SpecialCardUses:
        // Here itemID carries the number of uses to buy, and 0 asks for the free refill.
        return request.itemID == 0 ? refillUses(exchange) : buyUses(exchange, request.itemID);
    case PlayerBoughtType::Shield:
        return sellShield(exchange, request.itemID);
    default:
        return false;
    }
}

// One Rewards serves the whole sale and is announced only after the reply; a refused purchase
// neither announces nor records progress.
void buyProduct(Exchange& exchange, const BuyProductRequest& request) {
    Rewards rewards(exchange);
    if (!sellProduct(exchange, rewards, request)) {
        exchange.refuse();
        return;
    }
    exchange.reply(BuyProductResponse());
    rewards.announce();
    recordProgress(exchange);
}

void sendOffers(Exchange& exchange, const ClientSendGotGameFirstChargeDetailInfoRequest&) {
    exchange.reply(ClientSendGotGameFirstChargeDetailInfoResponse(openOffers(exchange)));
}

void buySpecialCards(Exchange& exchange, const ClientBoughtSpecifiedCardRequest& request) {
    const SpecialCardInfo* card =
        exchange.tables().cards().getSingleSpecialCardInfoBySpecialCardID(request.specialCardID);
    std::uint16_t& held = exchange.edit().specialCards[request.specialCardID];
    // The order matters: the card is tested before it is read, a count of 0 or less is turned away
    // before the cast to unsigned, and payment comes last. With 3 held and a limit of 5, 2 more
    // are sold and 3 are refused.
    if (card == nullptr || request.count <= 0 ||
        static_cast<std::uint32_t>(held + request.count) >
            std::min(kMostHeld, card->getSpecialCardUpperLimitNumber()) ||
        !pay(exchange, GameRewardType::Diamonds,
             std::int64_t{request.count} * card->getSpecialCardPrice())) {
        exchange.refuse();
        return;
    }
    held += static_cast<std::uint16_t>(request.count);
    exchange.reply(ClientBoughtSpecifiedCardResponse());
    recordProgress(exchange);
}

void useSpecialCard(Exchange& exchange, const CurrentPlayerSelectedSpecifiedCardRequest& request) {
    Account& account = exchange.edit();
    std::uint16_t& held = account.specialCards[request.specialCardID];
    // Both counts must be above 0 before either is taken, since they are unsigned and would wrap.
    if (held == 0 || account.specialCardUses == 0 || request.gameType == GameType::PVP) {
        exchange.refuse();
        return;
    }
    --held;
    --account.specialCardUses;
    exchange.reply(CurrentPlayerSelectedSpecifiedCardResponse());
}

void buyEnergy(Exchange& exchange, const ClientSendBuyGameEnergyInfoRequest& request) {
    const PlayerEnergyInfo energy = energyOf(exchange, request.mode);
    const PlayerEnergyBuyInfo terms = energyTermsOf(exchange.tables(), request.mode);
    // Full energy is refused before pay is reached, so nobody pays for a refill that gives
    // nothing.
    if (energy.remainingEnergy >= energy.maxEnergy ||
        !pay(exchange, terms.currencyType, terms.currencyValue)) {
        exchange.refuse();
        return;
    }
    refillEnergy(exchange, request.mode);
    // Read again, since energy still holds the state before the refill.
    exchange.reply(ClientSendBuyGameEnergyInfoResponse(energyOf(exchange, request.mode)));
}

} // namespace

void addShopTopic(Topics& topics) {
    topics.keepsAmongTheAccountsFields<ShopAccount>();
    topics.keeps<BoostAccount>("boosts");
    topics.handles(buyProduct);
    topics.handles(buySpecialCards);
    topics.handles(useSpecialCard);
    topics.handles(buyEnergy);
    topics.handles(sendOffers);
    // Times left are worked out from the clock whenever a profile is described, so lapsed boosts
    // drop out though their entries stay.
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        const Account& account = exchange.account();
        profile.freeSpecialCardUseTime = account.part<ShopAccount>().freeUsesTakenAt;
        profile.timeLimitedBoosts = boostsLeft(account, exchange.now());
        profile.membership = membershipOf(account, exchange.now());
        profile.membershipMinutesLeft = membershipMinutesLeft(account, exchange.now());
        profile.firstChargeDetails = openOffers(exchange);
    });
}

} // namespace grumbleton::server
