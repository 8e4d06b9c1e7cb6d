/*
 * Takes the server's notices of the player's progress, updates the shared player and hero data,
 * and shows the news. Small news goes through announce into the banner queue, while a new level,
 * lordship or VIP grade goes through celebrate into the celebration queue. In both, the front
 * entry is the one that is showing or waiting for its place, and the finish callback of its node
 * pops it and starts the next. The two queues run independently of each other. Newly unlocked
 * heroes get an animation of their own outside the queues.
 */
#include "widgets/progress/ProgressScene.h"

#include <algorithm>

#include "data/AchievementTable.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "net/AcademyMessages.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/MailMessages.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"
#include "widgets/celebrations/LevelUpAnimations.h"

namespace grumbleton {
namespace {

// Relative to the popup parent. The banner already puts its plate 100 below the middle of the
// window, so the plate ends up 197 below it when the parent sits at the origin.
constexpr Point kBannerOffset{0, -97};
/// How often a celebration that has nowhere to show yet looks again.
constexpr float kPlaceLook = 0.2F;

/// Adds the points of a new player level, unless they reach the next lordship level: the server
/// announces that one with its own total.
bool grantLordshipForLevel(int level) {
    PlayerInfo& player = playerInfo();
    const int bonus = getPlayerLordShipIncreaseValueWhenLevelUp(level);
    // With a maximum of 100 and a bonus of 10, 89 points become 99, while 90 would reach 100 and
    // are left alone.
    if (player.getPlayerLordShipNumber() >=
        player.getPlayerCurrentLevelLordShipMaxNumber() - bonus) {
        return false;
    }
    player.setPlayerLordShipNumber(player.getPlayerLordShipNumber() + bonus);
    player.setPlayerLordIncreaseShipNumber(bonus);
    return true;
}

/// False for a hero that is unknown or already owned.
bool grantHero(HeroCardInfo* hero) {
    if (hero == nullptr || hero->getHeroBoughtStatus()) {
        return false;
    }
    hero->setHeroBoughtStatus(true);
    return true;
}

ArrayList<std::uint16_t> grantVipHeroes() {
    const StandingTable& standing = gameData().standing();
    ArrayList<std::uint16_t> granted;
    // Goes through the whole list, not just the heroes of the newest grade, so a jump over several
    // grades grants those in between too. The grade is tested before grantHero, because that call
    // marks the hero as owned.
    for (const std::uint16_t id : standing.getVIPUnlockHeroIDArrayList()) {
        if (standing.getSpecifiedHeroUnlockNeedPlayerVIPLevel(id) <=
                playerInfo().getPlayerCurrentVIPGradeValue() &&
            grantHero(gameData().heroes().getSingleHeroDetailInfo(id))) {
            granted.add(id);
        }
    }
    return granted;
}

} // namespace

void ProgressScene::registeServerEvent() {
    BaseScene::registeServerEvent();
    notices().on(this, &ProgressScene::onReceivedServerPlayerVIPLevelUpdateInfoReturnEvent);
}

// Completion banners

void ProgressScene::onReceivedAchievementFinishedEvent(const AchievementGotResponse& message) {
    const SmallAchievement* step =
        gameData().achievements().getSingleSubAchievementInfo(message.subAchievementID);
    if (message.failed() || step == nullptr) {
        return;
    }
    // The step is recorded once; every push gets its banner, in turn.
    if (!step->getAch_IsGained()) {
        BaseScene::onReceivedAchievementFinishedEvent(message);
    }
    announce({GoalAchievementType::Achievement, message.subAchievementID});
}

void ProgressScene::onReceivedGotUpdateMissionProgressEvent(
    const ServerNoticeClientDailyTaskProgressInfoResponse& message) {
    if (message.failed()) {
        return;
    }
    BaseScene::onReceivedGotUpdateMissionProgressEvent(message);
    announce(
        {GoalAchievementType::DailyTask, message.mission.MissionID, message.mission.MissionType});
}

void ProgressScene::onReceivedServerNoticeClientReceiveNewEmailInfoEvent(
    const ServerNoticeClientReceiveNewEmailInfoResponse& message) {
    if (message.failed()) {
        return;
    }
    gameData().setMarkCurrentWhetherExistNewEmailFlag(true);
    announce({GoalAchievementType::NewMail});
}

void ProgressScene::onResponseServerNoticeClientHeroPracticeCompleteInfoEvent(
    const ServerSendClientHeroFinishedReadBookResponse& message) {
    if (message.failed()) {
        return;
    }
    HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(message.heroID);
    // Only a hero still marked as practising moves on to Finished; another state is kept. The
    // banner is announced either way.
    if (hero != nullptr &&
        hero->getCurrentHeroWhetherPracticeStatusFlag() == HeroPracticeStatusInfo::Practising) {
        hero->setCurrentHeroWhetherPracticeStatusFlag(HeroPracticeStatusInfo::Finished);
    }
    announce({GoalAchievementType::PracticeFinished, message.heroID});
}

void ProgressScene::onResponseServerNoticeSelfBeAttackedInfoResponse(
    const ServerNoticeSelfBeAttackedInfoResponse& message) {
    if (message.failed()) {
        return;
    }
    BaseScene::onResponseServerNoticeSelfBeAttackedInfoResponse(message);
    PlayerInfo& player = playerInfo();
    player.setPlayerAsynchronous3V3Credit(message.credit);
    // The record never falls: with a record of 1200, a credit of 1150 leaves it alone and 1250
    // raises it.
    player.setAsynchronous3V3ModeHistoryHighestIntegral(std::max<std::uint32_t>(
        message.credit, player.getAsynchronous3V3ModeHistoryHighestIntegral()));
    // Ends the reward check as well as the banner; the credit is already recorded by now.
    if (!isReadyForNews()) {
        return;
    }
    announce({GoalAchievementType::TeamAttacked});

    const std::uint16_t rewardId = gameData().heroes().getGameAsynchronous3V3ModeRewardHeroID();
    HeroCardInfo* reward = gameData().heroes().getSingleHeroDetailInfo(rewardId);
    // grantHero comes last because it changes ownership, which must wait until the credit is
    // enough. It returns false for a hero already owned, so later notices do not repeat the
    // animation.
    if (reward != nullptr && message.credit >= reward->getHeroGotNeedConditionInfo() &&
        grantHero(reward)) {
        showHeroUnlockLayer(rewardId, kPopupZ);
    }
}

void ProgressScene::announce(const CurrentServerAccomplishTelegramInfo& news) {
    // News that comes too early is dropped, not kept for later.
    if (!isReadyForNews()) {
        return;
    }
    onProgressChanged();
    banners_.push_back(news);
    // A size of one means that nothing was showing or waiting. Otherwise the end of the banner in
    // front brings this one up in its turn.
    if (banners_.size() == 1) {
        showFirstBanner(kPopupZ);
    }
}

void ProgressScene::showFirstBanner(int z) {
    // The entry stays in the queue during the wait, so further news lines up behind it and does
    // not start a second retry.
    if (isNewsHeld()) {
        scheduleOnce(
            "banner waits", [this, z] { showFirstBanner(z); }, kPlaceLook);
        return;
    }
    // The banner looks up its words when it is created, so one that had to wait shows a task's
    // progress as it is now, not as it was when the notice came.
    const auto [kind, id, missionType] = banners_.front();
    auto* banner = GameTaskAchievementCompleteAnimationLayer::create(kind, id, missionType);
    // The queue moves on only through this callback; without it the front entry would stay and
    // block the rest.
    banner->registerGameTaskAchievementCompleteAnimationLayerCloseBtnClickedEndEventDelegate(
        {this,
         &ProgressScene::onReceivedGotCurrentServerNoticeTaskOrAchievementAccomplishTelegramEvent});
    popupParent()->addChild(banner, z)->setPosition(kBannerOffset);
}

void ProgressScene::onReceivedGotCurrentServerNoticeTaskOrAchievementAccomplishTelegramEvent(
    Node* banner) {
    BaseScene::onReceivedGotCurrentServerNoticeTaskOrAchievementAccomplishTelegramEvent(banner);
    banners_.pop_front();
    if (!banners_.empty()) {
        showFirstBanner(manner_.followingBannerZ);
    }
}

// Celebrations

void ProgressScene::onReceivedPlayerLevelUpdateInfoEvent(const LevelUpdateGotResponse& message) {
    if (message.failed()) {
        return;
    }
    auto* popup = GamePlayerLevelUpAnimationLayer::create();
    popup->registerGamePlayerLevelUpAnimationLayerCloseBtnClickedEndEventDelegate(celebrationEnd());
    // Runs before the base handler, so the points are compared with the profile as it was before
    // that handler. The new level comes from the message.
    if (grantLordshipForLevel(message.level)) {
        popup->showPlayerLordShipIncreaseAnimation();
    }
    BaseScene::onReceivedPlayerLevelUpdateInfoEvent(message);
    celebrate({popup, {}, manner_.followingLevelZ});
}

void ProgressScene::onReceivedServerSendClientLordShipLevelUpInfoEvent(
    const ServerSendClientLordShipLevelUpInfoResponse& message) {
    if (message.failed()) {
        return;
    }
    BaseScene::onReceivedServerSendClientLordShipLevelUpInfoEvent(message);
    auto* popup = LordshipLevelUpAnimationLayer::create();
    popup->registerGamePlayerLordshipLevelUpAnimationLayerCloseBtnClickedEndEventDelegate(
        celebrationEnd());
    celebrate({popup});
}

void ProgressScene::onReceivedServerPlayerVIPLevelUpdateInfoReturnEvent(
    const GotServerPlayerVIPLevelUpdateInfoResponse& message) {
    if (message.failed()) {
        return;
    }
    // Goes before grantVipHeroes, which reads the current VIP grade from the profile. The heroes
    // are granted on arrival, even if the celebration has to wait.
    BaseScene::onReceivedServerPlayerVIPLevelUpdateInfoReturnEvent(message);
    auto* popup = GamePlayerVIPGradeUpdateAnimationLayer::create();
    popup->registerGamePlayerVIPGradeUpdateAnimationLayerCloseBtnClickedEndEventDelegate(
        celebrationEnd());
    celebrate({popup, grantVipHeroes()});
}

// The three kinds of popup share this end, so a single method moves the queue on.
NodeCallback ProgressScene::celebrationEnd() {
    return {this, &ProgressScene::onReceivedGotCurrentServerNoticeLevelOrVIPUpdateTelegramEvent};
}

void ProgressScene::celebrate(Celebration celebration) {
    celebrations_.push_back(std::move(celebration));
    if (celebrations_.size() == 1) {
        showFirstCelebration(manner_.vipHeroDelay, false);
    }
}

void ProgressScene::showFirstCelebration(float heroDelay, bool followed) {
    // A rise that comes before there is anywhere to show it, or while its place is away, has its
    // values already; it waits for the place, and the rest wait behind it.
    if (popupParent() == nullptr || isNewsHeld()) {
        scheduleOnce(
            "celebration waits",
            [this, heroDelay, followed] { showFirstCelebration(heroDelay, followed); }, kPlaceLook);
        return;
    }
    const Celebration& celebration = celebrations_.front();
    popupParent()->addChild(celebration.popup, followed ? celebration.followingZ : kCelebrationZ,
                            kCelebrationTag);
    // Each delayed call holds its own copy of the hero id, so it does not depend on the queue
    // entry, which is popped when the popup ends.
    for (const std::uint16_t hero : celebration.heroes) {
        runAfter(heroDelay, {this, [this, hero] { showHeroUnlockLayer(hero, manner_.vipHeroZ); }});
    }
    onProgressChanged();
}

void ProgressScene::onReceivedGotCurrentServerNoticeLevelOrVIPUpdateTelegramEvent(Node* popup) {
    // The queue's Ref still holds the popup while it leaves its parent; popping the entry then
    // releases that hold.
    popup->removeFromParent();
    celebrations_.pop_front();
    if (!celebrations_.empty()) {
        playSound(sounds::kLevelUp);
        // The heroes of a celebration that waited come without the delay, and the popup takes its
        // followingZ.
        showFirstCelebration(0, true);
    }
}

void ProgressScene::showHeroUnlockLayer(std::uint16_t heroId, int z) {
    // The hero is the player's already; its animation waits while the place of the news is away.
    if (isNewsHeld()) {
        runAfter(kPlaceLook, {this, [this, heroId, z] { showHeroUnlockLayer(heroId, z); }});
        return;
    }
    popupParent()->addChild(GameHeroOrModeAnimationLayer::create(heroId), z);
}

} // namespace grumbleton
