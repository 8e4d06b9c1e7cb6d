/*
 * Turns the end of a story task into the request for the server and into changes of the local
 * profile. Before a win is applied, progressReport looks ahead from the stars held now and lists
 * the rewards within reach; applyWin then writes the stars, updates what is open and pays what the
 * new stars reach. Both pick their rows through rewardsWithin, so report and payment follow one
 * rule. Nothing is kept here: the code reads and changes the shared game tables and the player's
 * info.
 */
#include "modes/story/battle/StoryOutcome.h"

#include <fmt/format.h>

#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/StoryRules.h"
#include "data/StoryTable.h"

namespace grumbleton {
namespace {

constexpr int kHeroLordshipGain = 100;

// Null for a task that the map lacks, so the callers test the result.
RPGTaskInfo* recordOf(const StoryBattleStart& task) {
    return gameData()
        .story()
        .getRPGSharedMemory(task.gameType)
        ->getTaskInfoByID(task.stage, task.task);
}

/// The number of the highest star that a win would leave the task with; 0 if it is held already.
std::uint32_t starsInReach(const StoryBattleStart& task) {
    const StarFlags held = heldStars(task);
    std::uint32_t level = 3;
    // Difficulty 1 aims at star 1 while stars 2 and 3 are both missing. With star 2 held it moves
    // on to level 2, finds that held and gives 0; with star 3 held it stays at level 3 and gives 0
    // too. Difficulty 0 counts like 3.
    if (task.difficulty != 0 && task.difficulty != 3 && !held[2]) {
        level = task.difficulty != 2 && !held[1] ? 1 : 2;
    }
    // The result is a level and no count of new stars: difficulty 3 with star 1 already held still
    // gives 3.
    return recordOf(task) == nullptr || held[level - 1] ? 0 : level;
}

ArrayList<RPGUnlockRewardInfo*> rewardsWithin(GameType type, std::uint32_t extraStars) {
    auto reached =
        gameData().story().getRewardOrUnlockNodeInfoByCurrentPlayerGotStarNumber(type, extraStars);
    // Rows without this flag are dropped for the report and the payment alike.
    reached.removeIf([](const RPGUnlockRewardInfo* row) { return !row->getRewardUnlockOrFlag(); });
    return reached;
}

void giveEnhancement(std::uint16_t kind) {
    if (GeneralCardInfo* const card = gameData().cards().getSingleGeneralCardInfo(kind)) {
        card->setGeneralCardEnhanceStatusInfoNeum(GeneralCardEnhanceStatusNeum::Enhanced);
        card->setMarkCurrentGeneralCardWhetherFirstEnhancedFlag(1);
    }
}

void giveHero(std::uint16_t heroId) {
    HeroCardInfo* const hero = gameData().heroes().getSingleHeroDetailInfo(heroId);
    if (hero == nullptr) {
        return;
    }
    hero->setHeroBoughtStatus(true);
    hero->setMarkCurrentHeroWhetherFirstBoughtFlag(1);
    // Only the server raises the lordship level.
    const int points = playerInfo().getPlayerLordShipNumber() + kHeroLordshipGain;
    // With a maximum of 500, 380 points become 480, but 400 stay 400: a gain that would reach the
    // maximum is left out whole, not cut to fit.
    if (points < playerInfo().getPlayerCurrentLevelLordShipMaxNumber()) {
        playerInfo().setPlayerLordShipNumber(points);
    }
}

void giveSkin(std::uint16_t skinId) {
    HeroTable& heroes = gameData().heroes();
    if (HeroSkinInfo* const skin = heroes.getHeroSingleSkinInfo(skinId)) {
        skin->setHeroSkinBoughtStatus(true);
        // The skin also becomes the default of the hero that it belongs to.
        heroes.getSingleHeroDetailInfo(heroes.getSingleHeroIDBySpecifiedHeroSkinID(skinId))
            ->setHeroDefaultSkinID(skinId);
    }
}

} // namespace

StarFlags heldStars(const StoryBattleStart& task) {
    const RPGTaskInfo* const record = recordOf(task);
    if (record == nullptr) {
        return {};
    }
    return {record->getIsFristStarFinished(), record->getIsSecondStarFinished(),
            record->getIsThirdStarFinished()};
}

LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest progressReport(
    const StoryBattleStart& task, ReportedResult result) {
    ArrayList<std::uint16_t> rewardIds;
    // A result other than a win is reported with an empty list of rewards.
    if (result == ReportedResult::Won) {
        for (const RPGUnlockRewardInfo* reward : rewardsWithin(task.gameType, starsInReach(task))) {
            rewardIds.add(reward->getRPGStarNumber());
        }
    }
    LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest report(
        task.gameType, fmt::format("{}{}{}", task.stage, task.task, task.difficulty), {},
        std::move(rewardIds), result);
    report.resultNumber = newResultNumber();
    return report;
}

void applyWin(const StoryBattleStart& task) {
    // The stars come first: the reward lookup below adds 0 extra stars and so relies on the new
    // ones being in the record already.
    if (RPGTaskInfo* const record = recordOf(task)) {
        awardStars(*record, task.gameType, task.stage, task.difficulty);
    }
    gameData().story().getRPGSharedMemory(task.gameType)->updateOpenedStatus();
    for (RPGUnlockRewardInfo* reward : rewardsWithin(task.gameType, 0)) {
        reward->setRewardOrUnlockCompleteFlag(true);
        payStarReward(*reward);
    }
}

void payStarReward(const RPGUnlockRewardInfo& reward) {
    PlayerInfo& player = playerInfo();
    // Currency and experience use this single amount; cards, heroes and skins walk the whole list
    // of values as ids instead.
    const int amount = reward.firstRewardValue();
    switch (reward.getRPGRewardType()) {
    case GameRewardType::Diamonds:
    case GameRewardType::Gold:
        player.receiveCurrency(reward.getRPGRewardType(), amount);
        break;
    case GameRewardType::Experience:
        // Only the server raises the level.
        if (player.getCurrentExp() + amount < player.getMaxExp()) {
            // At 90 of 100, a gain of 5 is stored as 95, while a gain of 10 is dropped whole,
            // since 100 is not below the maximum.
            player.setCurrentExp(player.getCurrentExp() + amount);
        }
        break;
    case GameRewardType::CardEnhancement:
        std::ranges::for_each(reward.getRPGRewardValue(), giveEnhancement);
        break;
    case GameRewardType::Hero:
        std::ranges::for_each(reward.getRPGRewardValue(), giveHero);
        break;
    case GameRewardType::Skin:
        std::ranges::for_each(reward.getRPGRewardValue(), giveSkin);
        break;
    default:
        break;
    }
}

void refreshUnlocks() {
    gameData().cards().checkCurrentPlayerSpecifiedCardUnLockStatus();
    gameData().story().checkCurrentGameModeBtnSpriteUnLockStatus();
    gameData().story().updateRPGUnlockRewardCompleteStatusByLatestRPGProgressInfo();
}

} // namespace grumbleton
