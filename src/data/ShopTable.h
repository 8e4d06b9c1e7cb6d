#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "data/Lookup.h"
#include "model/ShopRecords.h"

namespace grumbleton {

class DataSource;

/// The values of an item's type.
namespace ShopItemType {
enum : std::uint32_t {
    kGoldExchange = 5,
    kSpecialOffer = 6,
    kExperienceBoost = 7, ///< This and the next are paid in gold; all others in diamonds.
    kLongExperienceBoost = 8,
    kGoldBoost = 9,
    kLongGoldBoost = 10,
    kMembership = 11,
};
}

class ShopPurchaseItemInfo {
public:
    /// Items with higher ids are shown as not yet open.
    static constexpr std::uint32_t kLastOpenItemID = 59990;

    PROPERTY(GameBufferMarkEnumType, ShopPurchaseFunctionType,
             GameBufferMarkEnumType::DailyFirstWin)
    PROPERTY(std::uint32_t, ShopPurchaseItemID)
    PROPERTY(float, ShopPurchaseShowPrice)
    /// What the item grants: gold for an exchange, days for a timed boost, minutes for a
    /// membership.
    PROPERTY(std::uint32_t, ShopPurchaseRealConvertNumber)
    PROPERTY(std::uint32_t, ShopPurchaseItemType)
    PROPERTY(std::string, ShopPurchaseItemImageName)
    /// A format for the amount: "%s" for an exchange, "%u" otherwise.
    PROPERTY(std::string, ShopPurchaseItemName)
    PROPERTY(ArrayList<std::string>, ShopPurchaseItemDescribeList)
    PROPERTY(ArrayList<std::uint16_t>, ShopPurchaseItemDescribeNumberInfoList)
    PROPERTY(std::uint16_t, ShopExtraGiftPercentage)
    PROPERTY(std::string, ShopPurchaseItemConvertNumberImageName)

    /// Appends a description line, or a number for one.
    void setShopPurchaseItemDescribe(std::string line) {
        ShopPurchaseItemDescribeList_.add(std::move(line));
    }
    void setShopPurchaseItemDescribe(std::uint32_t number) {
        ShopPurchaseItemDescribeNumberInfoList_.add(static_cast<std::uint16_t>(number));
    }
    void clearCurrentShopPurchaseItemDescribeList() { ShopPurchaseItemDescribeList_.clear(); }
};

/// How an offer looks. Which offers are open is in the player's profile.
struct GameFirstChargeLocalDetailInfo {
    std::uint16_t GameActivityID = 0;
    FirstChargeCommodityEnum FirstChargeCommodityType{};
    std::uint16_t FirstChargeLockStarNumber = 0; ///< The story stars needed to see it.
    std::uint16_t FirstChargeCommodityID = 0;
    std::uint32_t FirstChargeCommodityStartTime = 0; ///< Seconds since 1970.
    std::uint32_t FirstChargeCommodityEndTime = 0;
    std::string FirstChargeMainBackgroundImage;
    std::string FirstChargeSubBackgroundImage;
    std::string FirstChargeMainInkpadImage;
    std::string FirstChargeMainInkpadTextInfo;
    std::string FirstChargeItemInkpadTextInfo;
    std::string FirstChargeMainTextInfo;
    std::string FirstChargeMainSubTextInfo;
    std::string FirstChargeRestrictedAreaTextInfo;
    float FirstChargeCommodityPrice = 0;
};

/// The texts of a mode's activity tip.
struct GameActivityDescribeInfo {
    int GameActivityID = 0;
    std::string GameActivityMainTitle;
    std::string GameActivityTitle;
    std::string GameActivitySubtitle;
    std::string GameActivityDescribe;
    std::string
        GameActivityTimeDescribe; ///< May hold "start_mm", "start_dd", "end_mm" and "end_dd".
};

/// Shop items, offers and activities. Reading again replaces the items' texts and keeps the prices
/// that the server set; offers and activities are built afresh.
class ShopTable {
public:
    void readShopPurchaseItemInfoByPlist(const DataSource& source);
    void readGameFirstChargeLocalDetailInfoByPlist(const DataSource& source);
    void readActivityDescribeInfoByPlist(const DataSource& source);

    /// Null for an unknown id.
    ShopPurchaseItemInfo* getShopSinglePurchaseItemInfo(std::uint32_t id) {
        return findRecord(items_, id);
    }
    const ShopPurchaseItemInfo* getShopSinglePurchaseItemInfo(std::uint32_t id) const {
        return findRecord(items_, id);
    }
    std::map<std::uint32_t, ShopPurchaseItemInfo*> getAllShopPurchaseItemDetailInfo() {
        return addressesOf(items_);
    }
    const std::map<std::uint32_t, ShopPurchaseItemInfo>& all() const { return items_; }

    /// The open gold exchanges by ascending id. An exchange's position is its VIP bonus index.
    std::vector<const ShopPurchaseItemInfo*> goldExchanges() const;

    /// An empty record when there is no such offer.
    GameFirstChargeLocalDetailInfo getGameFirstChargeLocalDetailInfoByCommodityEnumAndCommodityID(
        FirstChargeCommodityEnum type, std::uint16_t id) const;
    const std::vector<GameFirstChargeLocalDetailInfo>& offers() const { return offers_; }
    void clearOffers() { offers_.clear(); }

    /// Null for an unknown id.
    const GameActivityDescribeInfo* getSingleGameActivityDescribeInfoByActivityID(int id) const;

private:
    std::map<std::uint32_t, ShopPurchaseItemInfo> items_;
    std::vector<GameFirstChargeLocalDetailInfo> offers_;
    std::vector<GameActivityDescribeInfo> activities_;
};

} // namespace grumbleton
