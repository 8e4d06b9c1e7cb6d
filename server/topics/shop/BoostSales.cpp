/*
 * Sells the shop's timed boosts and memberships, and tells which dated offers are open. A sale
 * looks the item up, checks its type, the payment and the balance, has Boosts.h grant the time,
 * and only then takes the price. The offer functions change nothing: openOffers leaves out heroes
 * and skins that the account holds, while openOffer and offerIsOpen go by the tables and the clock
 * alone.
 */
#include "server/topics/shop/BoostSales.h"

#include <algorithm>

#include "data/Economy.h"
#include "data/GameTables.h"
#include "data/ShopTable.h"
#include "server/Rewards.h"
#include "server/topics/shop/Boosts.h"

namespace grumbleton::server {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr int kFirstMembershipFunction = 5;

// A range test, which holds only while the boost types keep consecutive values between these two.
bool isBoost(std::uint32_t type) {
    return type >= ShopItemType::kExperienceBoost && type <= ShopItemType::kLongGoldBoost;
}

bool isPaidInGold(std::uint32_t type) {
    return type == ShopItemType::kExperienceBoost || type == ShopItemType::kLongExperienceBoost;
}

// A reference, so the same choice of currency serves both the balance check and the payment.
std::int32_t& balanceFor(Account& account, bool inGold) {
    return inGold ? account.gold : account.diamonds;
}

// An item's number counts minutes for a membership and days for a boost: 3 becomes 180 seconds or
// 259,200. Passes on the refusal of the grant, as when a membership already runs.
bool grant(Exchange& exchange, const ShopPurchaseItemInfo& item) {
    Account& account = exchange.edit();
    const std::int64_t amount = item.getShopPurchaseRealConvertNumber();
    if (item.getShopPurchaseItemType() == ShopItemType::kMembership) {
        // Function types sit 5 above the membership roles: 6 gives role 1.
        const auto kind = static_cast<GamePlayerMemberShipRole>(
            static_cast<int>(item.getShopPurchaseFunctionType()) - kFirstMembershipFunction);
        return grantMembership(account, kind, amount * kSecondsPerMinute, exchange.now());
    }
    return grantBoost(account, item.getShopPurchaseFunctionType(), amount * kSecondsPerDay,
                      exchange.now());
}

} // namespace

bool sellBoostOrMembership(Exchange& exchange, Rewards& rewards, PlayerBoughtType payment,
                           std::uint16_t itemID) {
    const ShopPurchaseItemInfo* item =
        exchange.tables().shop().getShopSinglePurchaseItemInfo(itemID);
    if (item == nullptr || item->getShopPurchaseItemID() > ShopPurchaseItemInfo::kLastOpenItemID) {
        return false;
    }
    const std::uint32_t type = item->getShopPurchaseItemType();
    const bool inGold = isPaidInGold(type);
    if ((!isBoost(type) && type != ShopItemType::kMembership) ||
        payment != (inGold ? PlayerBoughtType::PayGold : PlayerBoughtType::PayDiamonds)) {
        return false;
    }
    const float price = item->getShopPurchaseShowPrice();
    // The balance comes first in the condition, so grant never runs for a player who cannot pay; a
    // grant that fails returns before anything is deducted.
    if (std::int64_t{balanceFor(exchange.edit(), inGold)} < priceAmount(price) ||
        !grant(exchange, *item)) {
        return false;
    }
    std::int32_t& balance = balanceFor(exchange.edit(), inGold);
    balance = balanceAfterPaying(balance, price);
    if (!inGold) {
        rewards.addVipValue(priceAmount(price));
    }
    return true;
}

ArrayList<GameServerFirstChargeDetailInfo> openOffers(const Exchange& exchange) {
    const Account& account = exchange.account();
    ArrayList<GameServerFirstChargeDetailInfo> open;
    for (const GameFirstChargeLocalDetailInfo& offer : exchange.tables().shop().offers()) {
        const std::uint16_t id = offer.FirstChargeCommodityID;
        // Only heroes and skins can be spent; offers of other types go by their dates alone.
        const bool spent = (offer.FirstChargeCommodityType == FirstChargeCommodityEnum::Hero &&
                            account.heroes.contains(id)) ||
                           (offer.FirstChargeCommodityType == FirstChargeCommodityEnum::Skin &&
                            account.skins.contains(id));
        // Both ends are included: an offer that ends at second 1000 is still open at 1000.
        if (!spent && offer.FirstChargeCommodityStartTime <= exchange.now() &&
            exchange.now() <= offer.FirstChargeCommodityEndTime) {
            open.add({offer.FirstChargeCommodityType, id});
        }
    }
    return open;
}

const GameFirstChargeLocalDetailInfo* openOffer(const Exchange& exchange,
                                                FirstChargeCommodityEnum type) {
    // No particular goods, so nobody's account decides: a game's settlement asks it too.
    const auto& offers = exchange.tables().shop().offers();
    // The first match in table order wins when several overlap.
    const auto open =
        std::ranges::find_if(offers, [&](const GameFirstChargeLocalDetailInfo& offer) {
            return offer.FirstChargeCommodityType == type && offer.FirstChargeCommodityID == 0 &&
                   offer.FirstChargeCommodityStartTime <= exchange.now() &&
                   exchange.now() <= offer.FirstChargeCommodityEndTime;
        });
    return open == offers.end() ? nullptr : &*open;
}

bool offerIsOpen(const Exchange& exchange, FirstChargeCommodityEnum type) {
    return openOffer(exchange, type) != nullptr;
}

} // namespace grumbleton::server
