/*
 * Adds a request's gains to the exchange's edited account, then turns the thresholds that were
 * crossed into pushes. The constructor notes the lordship level and the VIP grade, and announce
 * compares the account with them, so the object has to exist before the first gain. Until announce
 * runs, player experience and VIP value only pile up, and no level or benefit follows from them.
 * Spending takes a separate path through charge, which needs no such object.
 */
#include "server/Rewards.h"

#include <algorithm>

#include "data/Economy.h"
#include "data/GameTables.h"
#include "data/HeroExperience.h"
#include "data/ModeTable.h"
#include "data/StandingTable.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "server/Profile.h"
#include "server/topics/achievements/Progress.h"

namespace grumbleton::server {
namespace {

constexpr std::uint8_t kTopPlayerLevel = 99;

template <class Balance>
void credit(Balance& balance, std::uint32_t amount) {
    // The amount is capped before the addition, so even the largest 32-bit amount goes in as no
    // more than kBalanceLimit.
    balance = balanceAfterReward(balance, std::min<std::uint32_t>(amount, kBalanceLimit));
}

} // namespace

// The call to lordship() reads exchange_, so that member has to stay declared before the two noted
// levels.
Rewards::Rewards(Exchange& exchange)
    : exchange_(exchange),
      lordshipLevelBefore_(lordship().level),
      vipGradeBefore_(vipStandingOf(exchange.tables(), exchange.account().vipValue).grade) {}

void Rewards::addGold(std::uint32_t amount) {
    const std::int32_t before = exchange_.account().gold;
    credit(exchange_.edit().gold, amount);
    // Gold that an exchange's bonus took past the limit is cut back to it: that earns nothing.
    if (const std::int32_t after = exchange_.account().gold; after > before) {
        // Records the real difference and not the amount asked for: 50 gold on a balance 20 short
        // of the limit counts as 20.
        recordProgress(exchange_,
                       {{ProgressCounter::GoldEarned, static_cast<std::uint32_t>(after - before)}});
    }
}

void Rewards::addDiamonds(std::uint32_t amount) {
    credit(exchange_.edit().diamonds, amount);
}

void Rewards::addLordship(std::uint32_t points) {
    credit(exchange_.edit().lordshipPoints, points);
}

void Rewards::addVipValue(std::uint32_t value) {
    credit(exchange_.edit().vipValue, value);
}

void Rewards::addPlayerExperience(std::uint32_t amount) {
    credit(exchange_.edit().experience, amount);
}

std::optional<GameSingleHeroGotExpInfo> Rewards::addHeroExperience(std::uint16_t heroID,
                                                                   std::uint32_t amount) {
    // Tested on the read-only account, so a hero that is not owned causes no edit, and at() below
    // finds its entry.
    if (!exchange_.account().heroes.contains(heroID)) {
        return std::nullopt;
    }
    const ModeTable& modes = exchange_.tables().modes();
    OwnedHero& hero = exchange_.edit().heroes.at(heroID);
    const HeroExperience before{hero.level, hero.experience,
                                heroLevelExperience(exchange_.tables(), hero.level)};
    // The namespace is spelled out because the member function of the same name hides the free
    // one. The state before is kept apart, as both the lordship points and the returned record
    // need it after the hero has changed.
    const HeroExperience after =
        grumbleton::addHeroExperience(before, amount, modes.getGameHeroExpInfoArrayList());
    hero.level = after.level;
    hero.experience = after.experience;
    addLordship(lordshipForHeroLevels(before.level, after.level,
                                      modes.getHeroLevelUpGotLordShipArrayList()));
    return heroGainInfo(heroID, before, after);
}

bool charge(Exchange& exchange, GameRewardType currency, std::int64_t price) {
    if ((currency != GameRewardType::Gold && currency != GameRewardType::Diamonds) || price < 0) {
        return false;
    }
    Account& account = exchange.edit();
    std::int32_t& balance = currency == GameRewardType::Gold ? account.gold : account.diamonds;
    if (balance < price) {
        return false;
    }
    // The comparison above was made in 64 bits, so a price beyond the 32-bit range was refused
    // there. What gets here is between 0 and the balance, and the cast loses nothing.
    balance -= static_cast<std::int32_t>(price);
    return true;
}

GameSingleHeroGotExpInfo heroGainInfo(std::uint16_t heroID, const HeroExperience& before,
                                      const HeroExperience& after) {
    return GameSingleHeroGotExpInfo{.heroID = heroID,
                                    .levelledUpFlag = after.level > before.level,
                                    .levelBefore = before.level,
                                    .experienceBefore = before.experience,
                                    .maxExperienceBefore = before.maxExperience,
                                    .levelAfter = after.level,
                                    .experienceAfter = after.experience,
                                    .maxExperienceAfter = after.maxExperience};
}

// Made anew for each call from the present account and time, but with the noted lordship level:
// points gained during this request do not raise its own bonus.
BattleBonus Rewards::bonus() const {
    return BattleBonus(exchange_.tables(), lordshipLevelBefore_, exchange_.account(),
                       exchange_.now());
}

GameRewardAssembleInfo Rewards::goldWithBonus(std::uint32_t base) const {
    return bonus().gold(base);
}

GameRewardAssembleInfo Rewards::diamondsWithBonus(std::uint32_t base) const {
    return bonus().diamonds(base);
}

GameRewardAssembleInfo Rewards::experienceWithBonus(std::uint32_t base) const {
    return bonus().experience(base);
}

LordshipProgress Rewards::lordship() const {
    return lordshipOf(exchange_.tables(), exchange_.account().lordshipPoints);
}

void Rewards::announce() {
    // Has to come first, because new player levels can add lordship points, and the comparison
    // below must see them.
    announcePlayerLevels();
    if (lordship().level != lordshipLevelBefore_) {
        exchange_.push(ServerSendClientLordShipLevelUpInfoResponse(lordship()));
    }
    announceVipGrade();
}

void Rewards::announcePlayerLevels() {
    // One gain can complete several levels. From level 1 with 400 experience, 150 goes for level 2
    // and 200 for level 3. The 50 left are short of the 250 that level 3 takes, so the loop ends
    // after two pushes.
    while (exchange_.account().level < kTopPlayerLevel &&
           exchange_.account().experience >= playerLevelExperience(exchange_.account().level)) {
        Account& account = exchange_.edit();
        account.experience -= playerLevelExperience(account.level);
        ++account.level;
        // The client adds these points itself unless they reach the next lordship level, which is
        // pushed. At the top level it would never hear of them.
        if (lordship().points < lordship().levelMaxPoints) {
            // Below the top level, levelMaxPoints is the next threshold and so above the points.
            // At the top it is the last threshold, which they have reached.
            addLordship(getPlayerLordShipIncreaseValueWhenLevelUp(account.level));
        }
        exchange_.push(LevelUpdateGotResponse(account.level, account.experience,
                                              playerLevelExperience(account.level)));
    }
}

void Rewards::announceVipGrade() {
    const StandingTable& standing = exchange_.tables().standing();
    const VipStanding vip = vipStandingOf(exchange_.tables(), exchange_.account().vipValue);
    if (vip.grade == vipGradeBefore_) {
        return;
    }
    Account& account = exchange_.edit();
    // Only ever raises the uses: with 2 left and a new limit of 5 the player has 5, and with 7
    // left the 7 stay.
    account.specialCardUses =
        std::max<std::uint16_t>(account.specialCardUses, standing.specialCardUseLimit(vip.grade));
    for (const std::uint16_t hero : standing.getVIPUnlockHeroIDArrayList()) {
        // Covers the heroes of lower grades too, so a jump over several grades misses none. An
        // owned hero keeps its level and experience, since try_emplace leaves existing entries
        // alone.
        if (standing.getSpecifiedHeroUnlockNeedPlayerVIPLevel(hero) <= vip.grade) {
            account.heroes.try_emplace(hero);
        }
    }
    exchange_.push(
        GotServerPlayerVIPLevelUpdateInfoResponse(vip.grade, account.vipValue, vip.nextGradeValue));
}

} // namespace grumbleton::server
