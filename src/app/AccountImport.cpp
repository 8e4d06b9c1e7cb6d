/*
 * Copies an account as the server sent it into the game's own data: plain values into
 * `PlayerInfo`, and per-item state into the portrait, shop, hero, card and story tables.
 * `importAccount` applies a whole account, `importSettlement` just what a finished game changed,
 * and both share the helpers for lordship and balances. Listed items are looked up by id, and ids
 * that a table lacks are skipped. A profile without the fields that come at login goes through
 * `withLoginOnlyFields` first, so that importing it does not overwrite them.
 */
#include "app/AccountImport.h"

#include <algorithm>
#include <limits>

#include "app/ExplainedRoles.h"
#include "app/StoredAccount.h"
#include "base/SettingsStore.h"
#include "data/CardTable.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/ShopTable.h"
#include "data/StoryTable.h"
#include "model/AccountInfo.h"

namespace grumbleton {
namespace {

// Replaces the player ID too, so whatever must be compared with the former player has to be read
// before this runs.
void importStanding(const AccountInfo& account, PlayerInfo& player) {
    player.setPlayerID(account.playerID);
    player.setNickName(account.nickName);
    player.setImageIndex(account.portraitID);
    player.setLevel(account.level);
    // The account holds these as unsigned 32-bit numbers and the player as `int`, hence the
    // clamping here and for the balances.
    player.setCurrentExp(countAsHeld(account.currentExperience));
    player.setMaxExp(countAsHeld(account.levelExperience));
    player.setGold(balanceAsHeld(account.gold));
    player.setDiamond(balanceAsHeld(account.diamonds));
    importLordship(account.lordship, player);

    player.setPlayerCurrentVIPGradeValue(account.vipGrade);
    player.setPlayerVIPCurrentRechargeValue(account.vipRechargeValue);
    player.setPlayerVIPCurrentMaxRechargeValue(account.vipNextGradeRechargeValue);
    player.setPlayerCurrentMembershipEnumValue(account.membership);
    player.setPlayerCurrentMembershipSurplusTime(account.membershipMinutesLeft);
    player.setPlayerMoonCardSurplusTimes(account.moonCardRemaining);
    player.setFirstChargeDetailInfoArrayList(account.firstChargeDetails);
    // Overwritten without a check, like the streak in `importRecords` and the achievement count in
    // `importTasksAndBoosts`; a refreshed profile has to bring the held values along from
    // `withLoginOnlyFields`.
    player.setPlayerAccountMarkInfo(account.accountMark);
}

void importRecords(const AccountInfo& account, PlayerInfo& player) {
    player.setStandardModeInfo(account.standardRecords);
    player.setSpecial1V1FreeModeInfo(account.free1V1Records);
    player.setSpecial1V1RankModeInfo(account.ranked1V1Records);
    player.setCurrentStandardModePlayerRankInfo(account.standardRank);
    player.setCurrentStandardModePlayerScore(account.standardScore);
    player.setPvpMultiplayerModeHistoryHighestRank(account.multiplayerBestRank);
    player.setPvpMultiplayerModeHistoryHighestIntegral(account.multiplayerBestScore);
    player.setCurrentPlayer1V1FreeRankInfo(account.free1V1Rank);
    player.setCurrentPlayer1V1FreeScore(account.free1V1Score);
    player.setCurrentPlayer1V1RankRankInfo(account.ranked1V1Rank);
    player.setCurrentPlayer1V1RankScore(account.ranked1V1Score);
    player.setPlayerPVP1V1StreakTimes(account.oneVersusOneStreak);

    player.setPlayerCurrentVarezoFloor(account.towerFloor);
    player.setVarezoHistoryHighestFloors(account.towerBestFloor);
    player.setPlayerVarezoGameHeroList(account.towerHeroes);
    player.setPlayerAsynchronous3V3Credit(account.asynchronous3V3Credit);
    player.setAsynchronous3V3ModeHistoryHighestRank(account.asynchronous3V3BestRank);
    player.setAsynchronous3V3ModeHistoryHighestIntegral(account.asynchronous3V3BestScore);
    player.setPlayerAsynchronous3V3GameHeroList(account.asynchronous3V3Heroes);
    // The flag is handed over as a number, 1 or 0.
    player.setMarkCurrentWhetherExistNewFightRecordFlag(account.hasNewFightRecord ? 1 : 0);
}

void importTasksAndBoosts(const AccountInfo& account, PlayerInfo& player) {
    player.setPlayerMedalID(account.medals);
    player.setServerAllTaskInfoList(account.missions);
    player.setPlayerGameCanReceiveRewardSubAchivementNumber(account.achievementsToCollect);
    player.setMarkTodayWhetherAlreadyRegisterFlag(account.signedInToday);
    player.setMarkCurrentWhetherServerSendPraiseEmailOrGradedEmailFlag(account.praiseFlags);
    player.setDailyFirstWinCountdown(account.dailyFirstWinCountdown);
    player.setAccordingTimesCountGameBufferInfoArray(account.countLimitedBoosts);
    player.setAccordingTimeCountGameBufferInfoArray(account.timeLimitedBoosts);
}

// Walks the whole table rather than the account's list, so that portraits unlocked for a former
// player are locked again. With portrait 5 in use and 3 unlocked, 5 gets both flags, 3 is unlocked
// and keeps its animation flag, and 7 loses both.
void importPortraits(const AccountInfo& account, PortraitTable& portraits) {
    for (PortraitInfo* portrait : portraits.getAllPortraitInfoObject()) {
        const auto id = static_cast<std::uint16_t>(portrait->getPortraitID());
        // Tested first: the portrait in use counts as unlocked even when the account's list leaves
        // it out.
        if (id == account.portraitID) {
            portrait->setUnClock(true);
            portrait->setIsPlayAnimationFlag(true);
        } else if (account.unlockedPortraits.contains(id)) {
            portrait->setUnClock(true);
        } else {
            portrait->setUnClock(false);
            portrait->setIsPlayAnimationFlag(false);
        }
    }
}

// Items on none of the three lists keep the type, amount and price they had. An item on more than
// one list ends up with the values of the last.
void importShopPrices(const ShopAllPurchaseItemInfo& prices, ShopTable& shop) {
    // Iterates over pointers, since an initializer list of the lists themselves would copy them.
    for (const auto* list : {&prices.firstList, &prices.secondList, &prices.thirdList}) {
        for (const ShopPurchaseItemInfoOnServer& price : *list) {
            if (ShopPurchaseItemInfo* item = shop.getShopSinglePurchaseItemInfo(price.itemID)) {
                item->setShopPurchaseItemType(static_cast<std::uint32_t>(price.itemType));
                item->setShopPurchaseRealConvertNumber(price.amount);
                item->setShopPurchaseShowPrice(price.shownPrice);
            }
        }
    }
}

void importHeroes(const AccountInfo& account, HeroTable& heroes) {
    // Visits the heroes the account lists; the state of the others is not touched here.
    for (const auto& [id, state] : account.heroes) {
        if (HeroCardInfo* hero = heroes.getSingleHeroDetailInfo(id)) {
            hero->applyPlayerState(state);
        }
    }
    for (const SingelHeroSkinInfo& worn : account.defaultSkins) {
        if (HeroCardInfo* hero = heroes.getSingleHeroDetailInfo(worn.heroID)) {
            hero->setHeroDefaultSkinID(worn.skinID);
        }
    }
    // Goes through the table's skins instead of the account's set, so a skin that is not owned is
    // explicitly marked as not bought.
    for (const auto& [id, skin] : heroes.getAllHeroSkinDetailInfo()) {
        skin->setHeroSkinBoughtStatus(account.ownedSkins.contains(static_cast<std::uint16_t>(id)));
    }
}

void importCards(const AccountInfo& account, CardTable& cards, PlayerInfo& player) {
    player.setPlayerSpecifiedCardCanUseTimes(account.specialCardUses);
    player.setSpecifiedCardUseTimesFreeGotTime(account.freeSpecialCardUseTime);
    // The loop below hands over one id at a time, so without this the cards configured in an
    // earlier import would stay on the list.
    player.clearCurrentPlayerAlreadyConfigurationSpecifiedCardArrayList();
    for (const ServerSpecialCardInfo& held : account.specialCards) {
        SpecialCardInfo* card = cards.getSingleSpecialCardInfoBySpecialCardID(held.specialCardID);
        // An unknown card is left out altogether, also from the player's configured cards.
        if (card == nullptr) {
            continue;
        }
        card->setSpecialCardPrice(held.price);
        card->setSpecialCardUpperLimitNumber(held.upperLimit);
        card->currentPossessNumber = held.configuredCount;
        // A count of 0 is still stored on the card above, but the card does not join the
        // configured ones.
        if (held.configuredCount > 0) {
            player.setCurrentPlayerAlreadyConfigurationSpecifiedCardArrayList(held.specialCardID);
        }
    }
    // Every skill in the table is set, so one missing from the account becomes locked and not
    // enhanced.
    for (GameRageSkillInfo* skill : cards.getAllGameRageSkillInfo()) {
        const auto owned = account.rageSkills.find(skill->getRageSkillID());
        skill->setRageSkillWhetherUnlockFlag(owned != account.rageSkills.end());
        // The test for `end()` must come first, as there is no entry to read `enhanced` from
        // otherwise.
        skill->setRageSkillWhetherEnhancedFlag(owned != account.rageSkills.end() &&
                                               owned->second.enhanced);
    }
}

/// The account does not list enhanced cards: they follow from the milestones that give them.
void importEnhancements(GameConfigDataManage& data) {
    // Rests on each milestone's completion flag, which is why `importStory` brings the progress
    // and the milestones up to date before calling this.
    for (const auto& [stars, milestone] : data.story().milestones(GameType::Story)) {
        if (!milestone.gives(GameRewardType::CardEnhancement)) {
            continue;
        }
        // For this type of reward the values are the kinds of the cards to enhance, and one
        // milestone may name several.
        for (const std::uint16_t kind : milestone.getRPGRewardValue()) {
            if (GeneralCardInfo* card = data.cards().getSingleGeneralCardInfo(kind)) {
                // Written in both cases, so a card enhanced for a former player goes back to
                // locked when this player has not completed the milestone.
                card->setGeneralCardEnhanceStatusInfoNeum(
                    milestone.getRewardOrUnlockCompleteFlag()
                        ? GeneralCardEnhanceStatusNeum::Enhanced
                        : GeneralCardEnhanceStatusNeum::Locked);
            }
        }
    }
}

// The steps build on each other: first the progress, then the milestones reached with it, then the
// card enhancements that follow from those, and last the unlock checks.
void importStory(const AccountInfo& account, bool isSamePlayer, GameConfigDataManage& data) {
    data.getPlayerInfo()->setPlayerUncollectedRPGRewardIDList(account.uncollectedStoryRewards);
    StoryTable& story = data.story();
    story.updateRPGProcessInfo(account.storyProgress, GameType::Story);
    // Only the login carries the festival's stars, so a refresh must not take them away.
    if (!isSamePlayer || !account.festivalStoryProgress.empty()) {
        story.updateRPGProcessInfo(account.festivalStoryProgress, GameType::FestivalStory);
    }
    story.markReachedMilestones();
    importEnhancements(data);
    data.cards().checkCurrentPlayerSpecifiedCardUnLockStatus();
    story.checkCurrentGameModeBtnSpriteUnLockStatus();
    story.updateRPGUnlockRewardCompleteStatusByLatestRPGProgressInfo();
}

void storeFirstVisits(const AccountInfo& account, SettingsStore& store) {
    // The visits are only ever set to true. An empty hero list says nothing about earlier visits,
    // so it leaves the stored value alone.
    if (!account.towerHeroes.empty()) {
        store.setBoolForKey(AccountKeys::kTowerVisited, true);
    }
    if (!account.asynchronous3V3Heroes.empty()) {
        store.setBoolForKey(AccountKeys::k3V3Visited, true);
    }
    store.setBoolForKey(AccountKeys::kFirstLogin, false);
    store.flush();
}

} // namespace

// Stops at the largest `int` instead of wrapping: 3000000000 becomes 2147483647, where a bare cast
// would give -1294967296. The comparison is made on unsigned values, before the cast.
int countAsHeld(std::uint32_t count) {
    return static_cast<int>(std::min<std::uint32_t>(count, std::numeric_limits<int>::max()));
}

// Works like `countAsHeld` but stops at `kBalanceLimit`, which has to fit an `int` for the cast to
// keep its value.
int balanceAsHeld(std::uint32_t balance) {
    return static_cast<int>(std::min<std::uint32_t>(balance, kBalanceLimit));
}

// Fills four fields of the profile from what the player holds now, so that `importAccount` writes
// the same values back: a held streak of 4 is still 4 after a refresh. The player must be the one
// the profile belongs to, or another's values would be mixed in. Festival progress is not among
// the four; `importStory` deals with it.
AccountInfo withLoginOnlyFields(AccountInfo profile, const PlayerInfo& player) {
    profile.achievementsToCollect = player.getPlayerGameCanReceiveRewardSubAchivementNumber();
    profile.bossRoles = player.getPlayerGameMultiPlayerModeBossRoleInfoArrayList();
    profile.accountMark = player.getPlayerAccountMarkInfo();
    profile.oneVersusOneStreak = player.getPlayerPVP1V1StreakTimes();
    return profile;
}

// Needs the player info and the settings store to be in place, as both are dereferenced without a
// check.
void importAccount(const AccountInfo& account, GameConfigDataManage& data) {
    PlayerInfo& player = *data.getPlayerInfo();
    // Must be read before `importStanding` stores the new ID. Afterwards the two would always
    // match, and a new player without festival progress would keep the former one's stars.
    const bool isSamePlayer = player.getPlayerID() == account.playerID;
    importStanding(account, player);
    importRecords(account, player);
    player.setPlayerGameMultiPlayerModeBossRoleInfoArrayList(
        withStoredExplainedRoles(account.bossRoles, *data.store(), account.playerID));
    importTasksAndBoosts(account, player);
    data.setMarkCurrentWhetherExistNewEmailFlag(account.hasNewMail);
    importPortraits(account, data.portraits());
    importShopPrices(account.shopPrices, data.shop());
    importHeroes(account, data.heroes());
    importCards(account, data.cards(), player);
    // After the cards, because the story step sets enhancements and checks unlocks on the card
    // table that `importCards` has just filled.
    importStory(account, isSamePlayer, data);
    storeFirstVisits(account, *data.store());
}

// The settlement carries the values after the game, not the gains, so they replace what is held:
// with 500 gold held and 620 in the settlement, the player has 620, not 1120. What it does not
// carry, such as shop prices or portraits, stays as the last account import left it.
void importSettlement(const PlayerDeadQuitGameSetleAccountInfo& settlement,
                      GameConfigDataManage& data) {
    importHeroResults(settlement.heroResults, data);
    PlayerInfo& player = *data.getPlayerInfo();
    player.setGold(balanceAsHeld(settlement.gold));
    player.setDiamond(balanceAsHeld(settlement.diamonds));
    importLordship(settlement.lordship, player);
    // These two also keep the best rank and score.
    player.setCurrentStandardModePlayerRankInfo(settlement.rank);
    player.setCurrentStandardModePlayerScore(settlement.score);
}

// Shared by the account import and the settlement, so both clamp the points alike; the level is
// passed on as it is.
void importLordship(const LordshipProgress& lordship, PlayerInfo& player) {
    player.setPlayerLordShipLevel(lordship.level);
    player.setPlayerCurrentLevelLordShipMaxNumber(countAsHeld(lordship.levelMaxPoints));
    player.setPlayerLordShipNumber(countAsHeld(lordship.points));
}

// Overwrites level and experience with the results' final values, whatever the hero held before.
// If a hero appears twice, the later result stands; a hero missing from the table is passed over.
void importHeroResults(const ArrayList<GameSingleHeroGotExpInfo>& results,
                       GameConfigDataManage& data) {
    for (const GameSingleHeroGotExpInfo& result : results) {
        if (HeroCardInfo* hero = data.heroes().getSingleHeroDetailInfo(result.heroID)) {
            hero->setCurrentHeroPracticeLevel(result.levelAfter);
            hero->setCurrentHeroPracticeExperience(result.experienceAfter);
            hero->setCurrentHeroPracticeMaxExperience(result.maxExperienceAfter);
        }
    }
}

} // namespace grumbleton
