#pragma once

#include <cstdint>

#include "base/ArrayList.h"

namespace grumbleton {

/// The player's membership. Its kinds are numbered from 1 by the shop's texts.
enum class GamePlayerMemberShipRole { None = 0 };

/// The kind of a boost.
enum class GameBufferMarkEnumType {
    None = 0,
    DoubleExperienceGames = 1,
    DoubleGoldGames = 2,
    DoubleExperienceTime = 3,
    DoubleGoldTime = 4,
    DailyFirstWin = 5,
    Membership = 6,
};

/// The time until the daily first-win bonus can be won again; zero when it can.
struct GameBufferCountdownInfo {
    std::uint16_t hours = 0;
    std::uint16_t minutes = 0;
};

/// A boost that lasts a number of games.
struct AccordingTimesCountGameBufferInfo {
    GameBufferMarkEnumType kind{};
    std::uint16_t usesLeft = 0;
};

/// A boost that lasts a time. The account carries at most 65,535 minutes of it.
struct AccordingTimeCountGameBufferInfo {
    GameBufferMarkEnumType kind{};
    std::uint16_t hoursLeft = 0;
    std::uint16_t minutesLeft = 0;
};

/// The kind of a purchase, by which its reply is routed. A buy request carries PayGold,
/// PayDiamonds, Shield or SpecialCardUses; the server tells the rest from the item's id.
enum class PlayerBoughtType {
    None = 0,
    PayGold = 1,
    PayDiamonds = 2,
    MembershipForDiamonds = PayDiamonds,
    HeroForDiamonds = 4,
    GoldForDiamonds = 5,
    BoostForGold = 7,
    BoostForDiamonds = 9,
    HeroSkin = 11,
    HeroForGold = 12,
    Energy = 13,
    CardEnhancementForDiamonds = 20,
    CardEnhancementForGold = 21,
    RageSkillEnhancementForDiamonds = 22,
    RageSkillEnhancementForGold = 23,
    RageSkillForDiamonds = 24,
    RageSkillForGold = 25,
    AcademySlot = 26,
    Shield = 27,
    SpecialCardUses = 29,
};

/// One product with the server's price.
struct ShopPurchaseItemInfoOnServer {
    std::uint16_t itemID = 0;
    std::int32_t itemType = 0;
    std::uint32_t amount = 0; ///< In the third list: minutes, a whole number of days.
    float shownPrice = 0;
    ArrayList<std::uint16_t> extraIDs; ///< Only in the third list.
};

/// All products. The first two lists update the shop items of their ids.
struct ShopAllPurchaseItemInfo {
    ArrayList<ShopPurchaseItemInfoOnServer> firstList;
    ArrayList<ShopPurchaseItemInfoOnServer> secondList;
    ArrayList<ShopPurchaseItemInfoOnServer> thirdList;
};

/// A special card's price and the player's stock of it.
struct ServerSpecialCardInfo {
    std::uint16_t specialCardID = 0;
    std::uint16_t price = 0;
    std::uint16_t configuredCount = 0;
    std::uint16_t upperLimit = 0;
};

/// What a promotion is about.
enum class FirstChargeCommodityEnum {
    Hero = 0,
    DoubleDiamonds = 1,
    AcademySlot = 2,
    FestivalChapter = 3,
    Tower = 4,
    MultiPlayer = 5,
    OneVersusOne = 6,
    Asynchronous3V3 = 7,
    Skin = 8,
    TowerEvent = 9,
    Academy = 10,
};

/// A promotion that is open to the player.
struct GameServerFirstChargeDetailInfo {
    FirstChargeCommodityEnum commodityType{};
    std::uint16_t commodityID = 0;

    bool operator==(const GameServerFirstChargeDetailInfo&) const = default;
};

} // namespace grumbleton
