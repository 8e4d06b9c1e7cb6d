/*
 * Creates the account that a new player starts with, and builds the client's view of an existing
 * one. That view joins what the account holds with the heroes, cards, prices and thresholds of the
 * tables, and then lets each topic add its own part. The lordship and VIP lookups turn running
 * totals into levels, and the rewards use them too in order to notice when a level has changed.
 */
#include "server/Profile.h"

#include <fmt/format.h>

#include "data/CardTable.h"
#include "data/GameTables.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/PortraitTable.h"
#include "data/ShopTable.h"
#include "data/StandingTable.h"
#include "server/topics/Topics.h"

namespace grumbleton::server {
namespace {

constexpr std::int32_t kStartingGold = 1000;
constexpr std::int32_t kStartingDiamonds = 300;
constexpr std::uint32_t kMinutesPerDay = 24 * 60;

// Every hero of the tables is listed, owned or not. One that is not owned shows the default state
// of OwnedHero, and boughtStatus tells the two cases apart.
void describeHeroes(const GameTables& tables, const Account& account, AccountInfo& profile) {
    for (const HeroCardInfo& hero : tables.heroes().all()) {
        const auto id = static_cast<std::uint16_t>(hero.getHeroCardID());
        const auto found = account.heroes.find(id);
        const bool isOwned = found != account.heroes.end();
        const OwnedHero state = isOwned ? found->second : OwnedHero{};
        profile.heroes[id] = {.practiceLevel = state.level,
                              .practiceExperience = state.experience,
                              .practiceMaxExperience = heroLevelExperience(tables, state.level),
                              .gotTheWay = hero.getCurrentHeroGotTheWayEnumInfo(),
                              .basePropertyInfo = state.talents,
                              .rageSkills = state.rageSkills,
                              .boughtStatus = isOwned};
        const auto firstSkin = static_cast<std::uint16_t>(hero.getHeroDefaultSkinID());
        // A skin ID of 0 means that no skin was chosen, and the hero's default from the tables
        // stands in for it.
        profile.defaultSkins.add({id, state.skinID != 0 ? state.skinID : firstSkin});
    }
    for (const std::uint16_t skin : account.skins) {
        profile.ownedSkins[skin] = {};
    }
    for (const auto& [id, enhanced] : account.rageSkills) {
        profile.rageSkills[id] = {id, enhanced};
    }
}

ShopAllPurchaseItemInfo shopPricesOf(const GameTables& tables) {
    ShopAllPurchaseItemInfo prices;
    for (const auto& [id, item] : tables.shop().all()) {
        const ShopPurchaseItemInfoOnServer product{
            static_cast<std::uint16_t>(id),
            static_cast<std::int32_t>(item.getShopPurchaseItemType()),
            item.getShopPurchaseRealConvertNumber(), item.getShopPurchaseShowPrice()};
        if (product.itemType == ShopItemType::kGoldExchange) {
            prices.firstList.add(product);
        } else if (product.itemType != ShopItemType::kMembership) {
            // Memberships land here only if their minutes make whole days: 43200 is 30 days and is
            // listed below, while 90 leaves a remainder and goes into no list.
            prices.secondList.add(product);
        } else if (product.amount % kMinutesPerDay == 0) {
            prices.thirdList.add(product);
        }
    }
    return prices;
}

// Follows the tables rather than the account, so a card that the player does not hold is still
// listed, with a count of 0.
ArrayList<ServerSpecialCardInfo> specialCardsOf(const GameTables& tables, const Account& account) {
    ArrayList<ServerSpecialCardInfo> cards;
    for (const SpecialCardInfo& card : tables.cards().allSpecialCards()) {
        const auto id = static_cast<std::uint16_t>(card.getSpecialCardID());
        const auto held = account.specialCards.find(id);
        cards.add({id, static_cast<std::uint16_t>(card.getSpecialCardPrice()),
                   held != account.specialCards.end() ? held->second : std::uint16_t{0},
                   static_cast<std::uint16_t>(card.getSpecialCardUpperLimitNumber())});
    }
    return cards;
}

} // namespace

Account newAccount(const GameTables& tables) {
    Account account{.gold = kStartingGold, .diamonds = kStartingDiamonds};
    // The limit of VIP grade 0, where an account without VIP value stands. Rewards raises it when
    // a grade is gained.
    account.specialCardUses = tables.standing().specialCardUseLimit(0);
    for (const HeroCardInfo& hero : tables.heroes().all()) {
        if (hero.getHeroBoughtStatus()) {
            account.heroes.try_emplace(hero.getHeroCardID());
        }
    }
    for (const HeroSkinInfo& skin : tables.heroes().allSkins()) {
        if (skin.getHeroSkinBoughtStatus()) {
            account.skins.insert(skin.getHeroSkinID());
        }
    }
    for (const PortraitInfo& portrait : tables.portraits().all()) {
        if (portrait.getUnClock()) {
            account.portraits.insert(portrait.getPortraitID());
        }
    }
    // Dereferencing begin() needs at least one portrait, so 0 stands for none.
    account.portraitID = account.portraits.empty() ? 0 : *account.portraits.begin();
    return account;
}

AccountInfo profileOf(const Exchange& exchange) {
    const GameTables& tables = exchange.tables();
    const Account& account = exchange.account();
    const VipStanding vip = vipStandingOf(tables, account.vipValue);

    AccountInfo profile;
    profile.playerID = account.playerID;
    // Pads to five digits: player 42 becomes #00042, and a longer ID is not cut.
    profile.accountMark = fmt::format("#{:05}", account.playerID);
    profile.nickName = account.nickname;
    profile.portraitID = account.portraitID;
    profile.unlockedPortraits.elements().assign(account.portraits.begin(), account.portraits.end());
    profile.level = account.level;
    profile.currentExperience = account.experience;
    profile.levelExperience = playerLevelExperience(account.level);
    profile.gold = account.gold;
    profile.diamonds = account.diamonds;
    profile.lordship = lordshipOf(tables, account.lordshipPoints);
    profile.vipGrade = vip.grade;
    profile.vipRechargeValue = account.vipValue;
    profile.vipNextGradeRechargeValue = vip.nextGradeValue;
    describeHeroes(tables, account, profile);
    profile.shopPrices = shopPricesOf(tables);
    profile.specialCards = specialCardsOf(tables, account);
    profile.specialCardUses = account.specialCardUses;
    // The topics run last, so each finds the fields above already filled.
    for (const Topics::ProfileStep& describeTopic : Topics::all().profileSteps()) {
        describeTopic(exchange, profile);
    }
    return profile;
}

// Takes the rows in order and relies on their thresholds rising. With thresholds of 0, 100 and 300
// for levels 1 to 3, 150 points pass the first two rows and stop at the third: level 2, with 300
// as the next goal. Points equal to a threshold reach its level.
LordshipProgress lordshipOf(const GameTables& tables, std::uint32_t points) {
    LordshipProgress progress{.points = points};
    for (const auto& [level, row] : tables.standing().getGameLordshipLevelRewardDetailInfo()) {
        // Set before the test, so it ends as the first threshold not yet reached or, at the top
        // level, as the last one. Points at or above levelMaxPoints therefore mark the top, which
        // Rewards::announcePlayerLevels relies on.
        progress.levelMaxPoints = row.getLordshipValue();
        if (row.getLordshipValue() > points) {
            break;
        }
        progress.level = level;
    }
    return progress;
}

// The same walk as in lordshipOf. Grade 0 stays if not even the first row is reached, and an empty
// table leaves both fields at 0.
VipStanding vipStandingOf(const GameTables& tables, std::uint32_t vipValue) {
    VipStanding standing;
    for (const auto& [grade, row] :
         tables.standing().getGamePlayerVIPLevelPrivilegeDescriptionInfo()) {
        standing.nextGradeValue = row.getPlayerVIPValue();
        if (row.getPlayerVIPValue() > vipValue) {
            break;
        }
        standing.grade = grade;
    }
    return standing;
}

// Grows by 50 a level: level 1 takes 150 and level 10 takes 600. Rewards subtracts this amount
// when the level is completed.
std::uint32_t playerLevelExperience(int level) {
    return 100 + 50 * level;
}

std::uint32_t heroLevelExperience(const GameTables& tables, int level) {
    const ArrayList<std::uint32_t>& steps = tables.modes().getGameHeroExpInfoArrayList();
    // Level 1 is at index 0. With 3 steps, level 7 is clamped to 3 and reads index 2, and a level
    // of 0 reads index 0. The test for an empty list must come first, since std::clamp is
    // undefined when its upper bound is below the lower.
    return steps.empty() ? 0 : steps.at(std::clamp(level, 1, steps.count()) - 1);
}

} // namespace grumbleton::server
