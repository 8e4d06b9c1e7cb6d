/*
 * Sells heroes, skins and hero talents and changes the skin that an owned hero wears, with prices
 * and conditions taken from the tables. `sellHeroOrSkin` picks the hero or the skin path for an
 * item id and only returns whether the sale was made, leaving the reply to its caller. The two
 * handlers registered at the end answer their requests themselves. In each sale the charge is the
 * last condition tested, so a sale that fails an earlier one costs nothing, and the goods are
 * entered only after it.
 */
#include "server/topics/manual/ManualSales.h"

#include <algorithm>

#include "data/Economy.h"
#include "data/GameTables.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/ModePrices.h"
#include "data/StandingTable.h"
#include "data/TalentSteps.h"
#include "server/Profile.h"
#include "server/Rewards.h"
#include "server/topics/Topics.h"
#include "server/topics/achievements/Progress.h"

namespace grumbleton::server {
namespace {

using Unlock = GameSingleHeroSingleLevelUnlockInfo;

/// A hero of the gallery, not a tower boss; null for any other id.
const HeroCardInfo* listedHero(const GameTables& tables, std::uint16_t id) {
    if (id == 0 || tables.heroes().isTowerBoss(id)) {
        return nullptr;
    }
    return tables.heroes().getSingleHeroDetailInfo(id);
}

std::uint8_t vipGradeOf(const Exchange& exchange) {
    return vipStandingOf(exchange.tables(), exchange.account().vipValue).grade;
}

/// The hero page offers the buy row under these rules, and only then.
bool isForSale(const Exchange& exchange, const HeroCardInfo& hero) {
    const StandingTable& standing = exchange.tables().standing();
    const std::uint8_t grade = vipGradeOf(exchange);
    switch (hero.getCurrentHeroGotTheWayEnumInfo()) {
    case HeroGotTheWayEnumInfo::Withheld:
    case HeroGotTheWayEnumInfo::Sale:
    case HeroGotTheWayEnumInfo::Asynchronous3V3Reward:
    case HeroGotTheWayEnumInfo::TowerReward:
    case HeroGotTheWayEnumInfo::SignIn:
        return false;
    case HeroGotTheWayEnumInfo::VipLevel: {
        const std::uint8_t needed = standing.getSpecifiedHeroUnlockNeedPlayerVIPLevel(
            static_cast<std::uint16_t>(hero.getHeroCardID()));
        // The grade alone decides for these heroes; the number of heroes owned is not looked at. A
        // needed level of 0 has to be refused explicitly, since any grade would pass `grade >= 0`.
        return needed != 0 && grade >= needed;
    }
    default:
        break;
    }
    // From kEarnedOnly upwards the value is a mark and not a number of heroes. It is tested before
    // the privilege below, so that no VIP grade opens such a hero for sale.
    if (hero.getHeroPurchaseCountRequireValue() >= HeroCardInfo::kEarnedOnly) {
        return false;
    }
    // Either the grade's privilege lifts the requirement or enough heroes are owned: with 10
    // required, 10 pass and 9 do not.
    return standing
               .getSingleGamePlayerVIPLevelPrivilegeDescriptionInfoBySpecifiedVIPlevelValue(grade)
               .getGameManualCrossStageBuyHeroFlag() ||
           exchange.account().heroes.size() >= hero.getHeroPurchaseCountRequireValue();
}

bool sellHero(Exchange& exchange, Rewards& rewards, PlayerBoughtType payment,
              const HeroCardInfo& hero) {
    const auto id = static_cast<std::uint16_t>(hero.getHeroCardID());
    const bool inDiamonds = payment == PlayerBoughtType::PayDiamonds;
    const std::uint32_t price =
        inDiamonds ? hero.getHeroCardCoinPrice() : hero.getHeroCardSoftMoneyPrice();
    // A hero without a price in this currency is earned, not bought.
    if (exchange.account().heroes.contains(id) || price == 0 || !isForSale(exchange, hero) ||
        !charge(exchange, inDiamonds ? GameRewardType::Diamonds : GameRewardType::Gold, price)) {
        return false;
    }
    // The hero starts with the default values of its record. The test above has made sure that no
    // owned hero is under this id.
    exchange.edit().heroes.try_emplace(id);
    rewards.addLordship(inDiamonds
                            ? getPlayerLordShipIncreaseValueWhenPlayerUseDiamondBuyHero(price)
                            : getPlayerLordShipIncreaseValueWhenPlayerUseGoldBuyHero(price));
    return true;
}

/// A bought skin is put in use at once, as the client does without asking.
bool sellSkin(Exchange& exchange, PlayerBoughtType payment, const HeroSkinInfo& skin) {
    const auto skinID = static_cast<std::uint16_t>(skin.getHeroSkinID());
    const std::uint16_t heroID =
        exchange.tables().heroes().getSingleHeroIDBySpecifiedHeroSkinID(skinID);
    const auto owner = exchange.account().heroes.find(heroID);
    const bool inDiamonds = skin.getHeroSkinGameCurrencyType() == GameRewardType::Diamonds;
    const PlayerBoughtType expected =
        inDiamonds ? PlayerBoughtType::PayDiamonds : PlayerBoughtType::PayGold;
    const HeroCardInfo* hero = listedHero(exchange.tables(), heroID);
    // The order matters: `hero` is tested for null before its skin list is read, and `owner`
    // against the end before its level is. The payment must match the skin's own currency, as its
    // price holds in that one alone.
    if (hero == nullptr || !hero->getHeroCardSkinInfoIDList().contains(skinID) ||
        owner == exchange.account().heroes.end() || exchange.account().skins.contains(skinID) ||
        payment != expected || owner->second.level < skin.getHeroSkinBuyNeedHeroLevel() ||
        !charge(exchange, inDiamonds ? GameRewardType::Diamonds : GameRewardType::Gold,
                skin.getHeroSkinCoinPrice())) {
        return false;
    }
    Account& account = exchange.edit();
    account.skins.insert(skinID);
    // Looked up again in the editable account, because `owner` comes from the read-only one.
    account.heroes.at(heroID).skinID = skinID;
    return true;
}

/// Whether the unlock is the next step that the hero can take, as the hero page draws it.
bool isNextStep(const GameTables& tables, const OwnedHero& owned, const Unlock& unlock) {
    const HeroTalents talents = HeroTalents::unpack(owned.talents);
    // The unlock's value is taken for a rage skill's id here, which holds only for the two rage
    // skill kinds; the other kinds ignore the result.
    const auto rageSkill =
        std::ranges::find(owned.rageSkills, static_cast<std::uint16_t>(unlock.unlockValue),
                          &SingelRageSkillInfo::rageSkillID);
    const bool hasRageSkill = rageSkill != owned.rageSkills.end();
    const auto stepOfLadder = [&](int bought) {
        const ArrayList<Unlock> ladder =
            tables.heroLevels().getSpecifiedHeroSpecifiedUnlockEnumValueInfoDetailInfo(
                unlock.heroId, unlock.unlockKind);
        // The number of steps bought is the index of the next one: with 2 bought, only the third
        // row, ladder[2], may be taken. A ladder that is bought to its end has no such row, and
        // the size test stops the read beyond it.
        return bought < static_cast<int>(ladder.size()) && ladder[bought] == unlock;
    };
    switch (unlock.unlockKind) {
    case HERO_LEVEL_UNLOCK_MAX_HP:
        return stepOfLadder(talents.hpSteps);
    case HERO_LEVEL_UNLOCK_RAGE_VALUE:
        return stepOfLadder(talents.rageSteps);
    case HERO_LEVEL_UNLOCK_RAGE_SKILL:
        return !hasRageSkill;
    case HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE:
        // The enhancement needs the skill itself first and can be bought once.
        return hasRageSkill && !rageSkill->enhanced;
    case HERO_LEVEL_UNLOCK_PORTRAIT:
        return !talents.portrait;
    case HERO_LEVEL_UNLOCK_BASE_ABILITY:
        return !talents.specialFrame;
    default:
        return false; // Cards come with the level; skins are bought as products.
    }
}

void recordTalent(Account& account, OwnedHero& owned, const Unlock& unlock) {
    recordTalentStep(unlock, owned.talents, owned.rageSkills);
    // A portrait belongs to the account as well, so its id joins the account's set besides the
    // mark in the hero's talents.
    if (unlock.unlockKind == HERO_LEVEL_UNLOCK_PORTRAIT) {
        account.portraits.insert(static_cast<std::uint16_t>(unlock.unlockValue));
    }
}

} // namespace

bool sellHeroOrSkin(Exchange& exchange, Rewards& rewards, PlayerBoughtType payment,
                    std::uint16_t itemID) {
    // Other payments must stop here, since sellHero takes whatever is not diamonds for gold.
    if (payment != PlayerBoughtType::PayGold && payment != PlayerBoughtType::PayDiamonds) {
        return false;
    }
    // Heroes come first: an id that names a listed hero is never tried as a skin, even if the
    // hero's sale is refused.
    if (const HeroCardInfo* hero = listedHero(exchange.tables(), itemID)) {
        return sellHero(exchange, rewards, payment, *hero);
    }
    if (const HeroSkinInfo* skin = exchange.tables().heroes().getHeroSingleSkinInfo(itemID)) {
        return sellSkin(exchange, payment, *skin);
    }
    return false;
}

void buyHeroTalent(Exchange& exchange,
                   const ClientSendBuySpecifiedHeroPropertyInfoRequest& request) {
    const std::span<const Unlock> unlocks =
        exchange.tables().heroLevels().unlocksOf(request.heroID);
    // The request only points at a row by level, kind and value; what is charged and recorded
    // comes from the row in the tables.
    const auto unlock = std::ranges::find_if(unlocks, [&](const Unlock& row) {
        return row.level == request.level && row.unlockKind == request.unlockKind &&
               row.unlockValue == request.unlockValue;
    });
    const auto owned = exchange.account().heroes.find(request.heroID);
    // Both lookups are tested before they are read, and the charge comes last. A step with a price
    // of 0 skips the charge and is simply recorded.
    if (unlock == unlocks.end() || owned == exchange.account().heroes.end() ||
        owned->second.level < unlock->level ||
        !isNextStep(exchange.tables(), owned->second, *unlock) ||
        (unlock->priceValue > 0 && !charge(exchange, unlock->priceType, unlock->priceValue))) {
        exchange.refuse();
        return;
    }
    Account& account = exchange.edit();
    recordTalent(account, account.heroes.at(request.heroID), *unlock);
    Rewards rewards(exchange);
    // Added before the reply is built, because the reply carries the lordship.
    rewards.addLordship(lordshipForTalent(unlock->priceValue));
    exchange.reply(ClientSendBuySpecifiedHeroPropertyInfoResponse(rewards.lordship()));
    rewards.announce();
    recordProgress(exchange);
}

void chooseHeroSkin(Exchange& exchange, const SetHeroSkinRequest& request) {
    const HeroCardInfo* hero = listedHero(exchange.tables(), request.heroID);
    const auto owned = exchange.account().heroes.find(request.heroID);
    // Bought skins are kept for the account as a whole, not by hero, so the hero's own list must
    // be checked too, or a hero could wear another one's skin.
    if (hero == nullptr || owned == exchange.account().heroes.end() ||
        !hero->getHeroCardSkinInfoIDList().contains(request.skinID) ||
        !exchange.account().skins.contains(request.skinID)) {
        exchange.refuse();
        return;
    }
    exchange.edit().heroes.at(request.heroID).skinID = request.skinID;
    exchange.reply(SetHeroSkinResponse());
}

// Nothing is registered with `keeps`, since what is sold here lives in the account's own heroes,
// skins and portraits.
void addManualTopic(Topics& topics) {
    topics.handles(buyHeroTalent);
    topics.handles(chooseHeroSkin);
}

} // namespace grumbleton::server
