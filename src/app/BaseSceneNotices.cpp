// The notices that every scene observes.

#include "app/AccountImport.h"
#include "app/BaseScene.h"
#include "data/AchievementTable.h"
#include "data/GameConfigDataManage.h"
#include "data/MissionTable.h"
#include "data/PlayerInfo.h"
#include "net/AcademyMessages.h"
#include "net/AccountMessages.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/GameEventMessages.h"
#include "net/MailMessages.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "net/RoomMessages.h"
#include "net/SettlementMessages.h"
#include "net/StoryMessages.h"

namespace grumbleton {
namespace {

// Counts single steps, not whole achievements: one with a collected step, a gained but uncollected
// step and a step not yet gained adds 1. The result reflects only what the records hold at the
// time of the call.
std::uint16_t countUncollectedAchievements() {
    std::uint16_t count = 0;
    for (const auto& [id, achievement] : gameData().achievements().all()) {
        for (const SmallAchievement* step : achievement.getSmallAchiList()) {
            if (step != nullptr && step->getAch_IsGained() && !step->getAch_IsRewarded()) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

void BaseScene::registeServerEvent() {
    // Calls on() once for each handler, in the order listed. No notice name is passed, so the
    // handler's own message type has to identify the notice. The pointers name BaseScene's
    // methods, but calls through them are virtual, so an override in a subclass gets the message
    // without subscribing again. A later subscription to the same notice replaces the one made
    // here, hence an override of this method calls it before adding its own.
    const auto observe = [this](auto... handlers) { (notices_.on(this, handlers), ...); };
    observe(&BaseScene::onReceivedPlayerStatusReturnEvent,
            &BaseScene::onReceivedAchievementFinishedEvent,
            &BaseScene::onReceivedPlayerLevelUpdateInfoEvent,
            &BaseScene::onReceivedGotUpdateMissionProgressEvent,
            &BaseScene::onReceivedGotDailyMissionEvent,
            &BaseScene::onReceivedServerNoticeClientReceiveNewEmailInfoEvent,
            &BaseScene::onReceivedOtherPlayerSpecifiedChatInfoGotEvent,
            &BaseScene::onReceivedOtherPlayerRandomChatInfoGotEvent,
            &BaseScene::onReceivedServerSendClientLordShipLevelUpInfoEvent,
            &BaseScene::onReceivedServerSendClientHeartbeatInfoResponseEvent,
            &BaseScene::onResponseServerNoticeClientHeroPracticeCompleteInfoEvent,
            &BaseScene::onResponseServerNoticeClientHeroSlotUnlockInfoEvent,
            &BaseScene::onResponseServerNoticeSelfBeAttackedInfoResponse,
            &BaseScene::onResponseServerAsynchronousUpdateClientPlayerCurrencyInfoResponse,
            &BaseScene::onReceivedServerPushPVPMultiPlayModeSetleAccountInfoResponse,
            &BaseScene::
                onReceivedLocalRPGProgressDataSynchronousNetworkRPGProgressDataResponseReturnEvent);
    // This notice is subscribed to by its name, since its handler takes no message. The lambda's
    // call is virtual as well.
    notices_.on(kNoticeDisconnected, [this] { onReceivedDisconnectedInfoEvent(); });
}

// A rise that the server flags as failed is dropped as it arrives: no sound, no values.

void BaseScene::onReceivedPlayerLevelUpdateInfoEvent(const LevelUpdateGotResponse& message) {
    if (message.failed()) {
        return;
    }
    playSound(sounds::kLevelUp);
    // The wire value is unsigned: 3000000000 put straight into a 32-bit int would come out as
    // -1294967296, so both experience values go through countAsHeld.
    playerInfo().setCurrentExp(countAsHeld(message.currentExperience));
    playerInfo().setLevel(message.level);
    playerInfo().setMaxExp(countAsHeld(message.levelExperience));
}

void BaseScene::onReceivedServerSendClientLordShipLevelUpInfoEvent(
    const ServerSendClientLordShipLevelUpInfoResponse& message) {
    if (message.failed()) {
        return;
    }
    playSound(sounds::kLevelUp);
    importLordship(message.lordship, playerInfo());
}

void BaseScene::onReceivedServerPlayerVIPLevelUpdateInfoReturnEvent(
    const GotServerPlayerVIPLevelUpdateInfoResponse& message) {
    if (message.failed()) {
        return;
    }
    playSound(sounds::kLevelUp);
    PlayerInfo& player = playerInfo();
    player.setPlayerCurrentVIPGradeValue(message.vipGrade);
    // Read after the new grade is stored, so that a limit which depends on the grade is the new
    // one.
    const std::uint8_t limit = player.getPlayerSpecifiedCardCanUseMaxTimes();
    // Tops the remaining uses up to the limit and never lowers them: with a limit of 5, 2 left
    // becomes 5, while 6 left stays 6.
    if (player.getPlayerSpecifiedCardCanUseTimes() < limit) {
        player.setPlayerSpecifiedCardCanUseTimes(limit);
    }
    player.setPlayerVIPCurrentRechargeValue(message.rechargeValue);
    player.setPlayerVIPCurrentMaxRechargeValue(message.nextGradeRechargeValue);
}

void BaseScene::onReceivedAchievementFinishedEvent(const AchievementGotResponse& message) {
    SmallAchievement* step =
        gameData().achievements().getSingleSubAchievementInfo(message.subAchievementID);
    if (message.failed() || step == nullptr) {
        return;
    }
    // Has to be read before the next line sets the mark, or no step would ever look new.
    const bool isNew = !step->getAch_IsGained();
    step->setAch_IsGained(true);
    PlayerInfo& player = playerInfo();
    // With the list loaded, the number is counted afresh, which includes the step just marked and
    // makes a repeated notice harmless. Before that it is the login's count plus one for each new
    // step: from 4, a first notice gives 5 and a repeat of it leaves 5.
    if (gameData().getMarkWhetherGotPlayerAchievementInfoFromServerFlag()) {
        player.setPlayerGameCanReceiveRewardSubAchivementNumber(countUncollectedAchievements());
    } else if (isNew) {
        // Until the list has come the records know only the steps pushed since the login, while
        // the login's count knows them all.
        player.setPlayerGameCanReceiveRewardSubAchivementNumber(
            player.getPlayerGameCanReceiveRewardSubAchivementNumber() + 1);
    }
}

void BaseScene::onReceivedGotDailyMissionEvent(const SendGotDailyTaskInfoResponse& message) {
    if (!message.failed()) {
        // Replaces the whole list, unlike the progress notice below, which changes a single
        // mission in the table.
        playerInfo().setServerAllTaskInfoList(message.tasks);
        playerInfo().setGameTaskUpdateSurplusTimes(message.refreshesLeft);
    }
}

void BaseScene::onReceivedGotUpdateMissionProgressEvent(
    const ServerNoticeClientDailyTaskProgressInfoResponse& message) {
    GameMissionInfo* mission =
        gameData().missions().getSingleGameMissionDetailInfo(message.mission);
    // A mission that the table does not hold is ignored. For a known one the progress, the status
    // and the refreshed mark change together, so the mark is not set without new values.
    if (!message.failed() && mission != nullptr) {
        mission->setMissionCurrentProgress(message.progress);
        mission->setTaskCompleteStatus(message.completeStatus);
        mission->setMarkMissionWhetherRefreshedFlag(true);
    }
}

void BaseScene::onResponseServerNoticeSelfBeAttackedInfoResponse(
    const ServerNoticeSelfBeAttackedInfoResponse& message) {
    if (!message.failed()) {
        // A mark and not a counter: further attacks leave it at 1.
        playerInfo().setMarkCurrentWhetherExistNewFightRecordFlag(1);
    }
}

void BaseScene::onResponseServerAsynchronousUpdateClientPlayerCurrencyInfoResponse(
    const ServerAsynchronousUpdateClientPlayerCurrencyInfo& message) {
    if (!message.failed()) {
        // Only the diamonds are taken over; a gold balance is not changed by this notice.
        playerInfo().setDiamond(balanceAsHeld(message.diamonds));
    }
}

void BaseScene::onReceivedServerPushPVPMultiPlayModeSetleAccountInfoResponse(
    const ServerPushPVPMultiPlayModeSetleAccountInfoResponse& message) {
    // The settlement may be absent from a message that did not fail, so it is tested before it is
    // dereferenced.
    if (!message.failed() && message.settlement) {
        importSettlement(*message.settlement, gameData());
    }
}

void BaseScene::onReceivedGotCurrentServerNoticeTaskOrAchievementAccomplishTelegramEvent(
    Node* banner) {
    if (banner != nullptr) {
        // The parent lets go of the banner here, so an override that still needs it should use it
        // before calling this method.
        banner->removeFromParent();
    }
}

} // namespace grumbleton
