/*
 * Loads shop items, first-charge offers and activity texts from plists and answers lookups over
 * them. Each item row is turned into a full record, but the map accepts it only for an id that it
 * does not hold yet; the name and description are then set on whichever record is in the map.
 * Items are never erased, so pointers to them outlive a second read. Offers and activities sit in
 * vectors that are cleared and refilled, so pointers into those do not.
 */
#include "data/ShopTable.h"

#include "data/DataSource.h"

namespace grumbleton {
namespace {

/// This item is a special offer whatever its row says.
constexpr std::uint32_t kSpecialOfferItemID = 50001;

// Builds everything except the name and the description line, which the caller sets because they
// must also be refreshed on items that already exist.
ShopPurchaseItemInfo readItem(const DataRow& row, std::uint32_t id) {
    ShopPurchaseItemInfo item;
    item.setShopPurchaseItemID(id);
    item.setShopPurchaseShowPrice(row.real("ShopPurchaseShowPrice"));
    item.setShopPurchaseRealConvertNumber(
        row.integer<std::uint32_t>("ShopPurchaseRealConvertNumber"));
    item.setShopPurchaseItemType(row.integer<std::uint32_t>("ShopPurchaseItemType"));
    // This has to come after the type is taken from the row, or the row's value would overwrite
    // the special offer.
    if (id == kSpecialOfferItemID) {
        item.setShopPurchaseItemType(ShopItemType::kSpecialOffer);
    }
    item.setShopPurchaseItemImageName(row.readStringForPlistKey("ShopPurchaseItemImageName"));
    item.setShopPurchaseItemDescribeNumberInfoList(
        row.integers<std::uint16_t>("ShopPurchaseItemDescribeNumberInfo"));
    item.setShopPurchaseFunctionType(
        row.integer<GameBufferMarkEnumType>("ShopPurchaseFunctionType"));
    item.setShopPurchaseItemConvertNumberImageName(
        row.plainText("ShopPurchaseItemConvertNumberImageName"));
    item.setShopExtraGiftPercentage(row.integer<std::uint16_t>("ShopExtraGiftPercentage"));
    return item;
}

} // namespace

void ShopTable::readShopPurchaseItemInfoByPlist(const DataSource& source) {
    for (const DataRow& row :
         source.dictionary("ShopPurchaseItemInfo.plist").rows("ShopPurchaseItem")) {
        const auto id = row.integer<std::uint32_t>("ShopPurchaseItemID");
        // For an id already in the map, try_emplace discards the new record and returns the
        // existing one, which is how a price set since the last read survives. Changes to other
        // columns, such as the type or image, therefore have no effect on an item that is already
        // loaded.
        ShopPurchaseItemInfo& item = items_.try_emplace(id, readItem(row, id)).first->second;
        item.setShopPurchaseItemName(row.readStringForPlistKey("ShopPurchaseItemName"));
        // The setter below appends instead of replacing, so without this step a second read would
        // leave the item with two description lines.
        item.clearCurrentShopPurchaseItemDescribeList();
        item.setShopPurchaseItemDescribe(row.readStringForPlistKey("ShopPurchaseItemDescribe"));
    }
}

void ShopTable::readGameFirstChargeLocalDetailInfoByPlist(const DataSource& source) {
    offers_.clear();
    for (const DataRow& row : source.rows("FirstChargeDetailInfo.plist")) {
        // The designators must stay in the declaration order of GameFirstChargeLocalDetailInfo.
        offers_.push_back({
            .GameActivityID = row.integer<std::uint16_t>("GameActivityID"),
            .FirstChargeCommodityType =
                row.integer<FirstChargeCommodityEnum>("FirstChargeCommodityType"),
            .FirstChargeLockStarNumber = row.integer<std::uint16_t>("FirstChargeLockStarNumber"),
            .FirstChargeCommodityID = row.integer<std::uint16_t>("FirstChargeCommodityID"),
            .FirstChargeCommodityStartTime =
                row.integer<std::uint32_t>("FirstChargeCommodityStartTime"),
            .FirstChargeCommodityEndTime =
                row.integer<std::uint32_t>("FirstChargeCommodityEndTime"),
            .FirstChargeMainBackgroundImage = row.plainText("FirstChargeMainBackgroundImage"),
            .FirstChargeSubBackgroundImage = row.plainText("FirstChargeSubBackgroundImage"),
            .FirstChargeMainInkpadImage = row.plainText("FirstChargeMainInkpadImage"),
            .FirstChargeMainInkpadTextInfo =
                row.readStringForPlistKey("FirstChargeMainInkpadTextInfo"),
            .FirstChargeItemInkpadTextInfo =
                row.readStringForPlistKey("FirstChargeItemInkpadTextInfo"),
            .FirstChargeMainTextInfo = row.readStringForPlistKey("FirstChargeMainTextInfo"),
            .FirstChargeMainSubTextInfo = row.readStringForPlistKey("FirstChargeMainSubTextInfo"),
            .FirstChargeRestrictedAreaTextInfo =
                row.readStringForPlistKey("FirstChargeRestrictedAreaTextInfo"),
            .FirstChargeCommodityPrice = row.real("FirstChargeCommodityPrice"),
        });
    }
}

void ShopTable::readActivityDescribeInfoByPlist(const DataSource& source) {
    // Clearing ends the life of the old records, so a pointer from
    // getSingleGameActivityDescribeInfoByActivityID must be fetched again after a read.
    activities_.clear();
    for (const DataRow& row : source.rows("GameActivityDescribInfo.plist")) {
        activities_.push_back({
            .GameActivityID = row.integer("GameActivityID"),
            .GameActivityMainTitle = row.readStringForPlistKey("GameActivityMainTitle"),
            .GameActivityTitle = row.readStringForPlistKey("GameActivityTitle"),
            .GameActivitySubtitle = row.readStringForPlistKey("GameActivitySubtitle"),
            .GameActivityDescribe = row.readStringForPlistKey("GameActivityDescribe"),
            .GameActivityTimeDescribe = row.readStringForPlistKey("GameActivityTimeDescribe"),
        });
    }
}

// Walks the map in key order, which gives the ascending ids. The filter also decides each
// exchange's position: with exchanges 50002, 50003 and 59991, the last is above kLastOpenItemID
// and is dropped, leaving positions 0 and 1. Hiding or adding a low id shifts the positions of all
// that follow.
std::vector<const ShopPurchaseItemInfo*> ShopTable::goldExchanges() const {
    std::vector<const ShopPurchaseItemInfo*> exchanges;
    for (const auto& [id, item] : items_) {
        if (item.getShopPurchaseItemType() == ShopItemType::kGoldExchange &&
            id <= ShopPurchaseItemInfo::kLastOpenItemID) {
            exchanges.push_back(&item);
        }
    }
    return exchanges;
}

// Both type and id must match, as the same commodity id may occur under different types. The
// result is a copy, so it stays usable after clearOffers or another read.
GameFirstChargeLocalDetailInfo
ShopTable::getGameFirstChargeLocalDetailInfoByCommodityEnumAndCommodityID(
    FirstChargeCommodityEnum type, std::uint16_t id) const {
    return copyOrEmpty(findRecordIf(offers_, [=](const GameFirstChargeLocalDetailInfo& offer) {
        return offer.FirstChargeCommodityType == type && offer.FirstChargeCommodityID == id;
    }));
}

const GameActivityDescribeInfo* ShopTable::getSingleGameActivityDescribeInfoByActivityID(
    int id) const {
    return findRecordIf(activities_,
                        [id](const auto& activity) { return activity.GameActivityID == id; });
}

} // namespace grumbleton
