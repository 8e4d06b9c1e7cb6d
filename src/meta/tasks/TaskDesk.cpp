/*
 * Runs the daily tasks from the lobby: it fetches the list, opens the dialog on it, claims
 * rewards, swaps tasks and leads the player to the mode that a task needs. Four members tie
 * answers to their requests: openOnArrival_ and redrawOnArrival_ say what an arriving list is for,
 * claiming_ and swapping_ hold the key of the task whose answer is awaited. An answer that finds
 * its member unset is dropped. The dialog's callbacks name no task, so the handlers ask the dialog
 * for the card touched last.
 */
#include "meta/tasks/TaskDesk.h"

#include "base/SettingsStore.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameTables.h"
#include "data/MissionTable.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/RunTimeFlags.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "lobby/CommonUILayer.h"
#include "lobby/LobbySign.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "meta/tasks/MissionShowLayer.h"
#include "meta/tasks/TaskRules.h"
#include "net/ProgressionMessages.h"
#include "widgets/celebrations/GameRewardAnimationLayer.h"

namespace grumbleton {
namespace {

using Screen = GameDisplayerLayerEnum;

constexpr int kRewardZ = 65535;
constexpr int kOutOfStep = 1;

// Empty for a task that belongs to the lobby itself, which the caller answers by showing the main
// menu.
std::optional<LobbyEntry> lobbyEntryOf(TaskEntry entry) {
    switch (entry) {
    case TaskEntry::StoryMap:
        return LobbyEntry::Story;
    case TaskEntry::StorySection:
        return LobbyEntry::StoryTask;
    case TaskEntry::Practice:
        return LobbyEntry::Practice;
    case TaskEntry::Multiplayer:
        return LobbyEntry::Multiplayer;
    case TaskEntry::OneVersusOne:
        return LobbyEntry::OneVersusOne;
    case TaskEntry::Tower:
        return LobbyEntry::Tower;
    case TaskEntry::Academy:
        return LobbyEntry::Academy;
    case TaskEntry::Asynchronous3V3:
        return LobbyEntry::Asynchronous3V3;
    case TaskEntry::Lobby:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

TaskDesk::TaskDesk(MainMenuScene& lobby, NoticeObservers& notices) : lobby_(lobby) {
    notices.on(this, &TaskDesk::onReceivedGotDailyMissionEvent);
    notices.on(this, &TaskDesk::onReceivedGetGameTaskRewardEvent);
    notices.on(this, &TaskDesk::onReceivedRefreshGameTaskInfoEvent);
    notices.on(this, &TaskDesk::onReceivedGotUpdateMissionProgressEvent);
}

// The dialog

void TaskDesk::onResponseTaskButtonClickedWithMainMenuScene() {
    playSound(sounds::kButton);
    // Pressing the button settles the guide for good: the setting is written out at once, and a
    // guide node still in the menu is hidden.
    SettingsStore::shared().setBoolForKey(kGuideSeenKey, true);
    SettingsStore::shared().flush();
    if (MainMenuLayer* menu = lobby_.getMainMenuLayer()) {
        if (Node* guide = menu->getChildByTag(kGuideTag)) {
            guide->setVisible(false);
        }
    }
    // Set before sending, so that the list that arrives opens the dialog; lists fetched for other
    // reasons do not.
    openOnArrival_ = true;
    onSendGotDailyMissionRequest();
}

bool TaskDesk::onSendGotDailyMissionRequest() {
    return lobby_.requests().send(SendGotDailyTaskInfoRequest(),
                                  {.retry = {this, &TaskDesk::onSendGotDailyMissionRequest}});
}

void TaskDesk::onReceivedGotDailyMissionEvent(const SendGotDailyTaskInfoResponse& reply) {
    // The scene has put the tasks into the profile.
    if (std::exchange(redrawOnArrival_, false)) {
        if (lobby_.requests().accept(reply, ErrorId::kDataOutOfStep)) {
            updateCurrentGameTaskLayer();
        }
        return;
    }
    if (!std::exchange(openOnArrival_, false)) {
        return;
    }
    // With a dialog already open, the list does not open a second one over it.
    if (lobby_.requests().accept(reply, ErrorId::kDataOutOfStep) && !dialog_) {
        showPlayerGameMissionLayer(true);
    }
}

// Builds the dialog from the tasks in the profile, which must be up to date by now. With `appears`
// it opens as a popup; without, it is put in place directly, as a redraw of one that was already
// open.
void TaskDesk::showPlayerGameMissionLayer(bool appears) {
    PlayerInfo& player = playerInfo();
    dialog_ = MissionShowLayer::create(player.getServerAllTaskInfoList(),
                                       player.getGameTaskUpdateSurplusTimes());
    dialog_->registerGameMissionRewardReceiveButtonClickedResponseDelegateOnMissionShowLayer(
        [this](Node*) { onResponseGameTaskRewardButtonClickedWithMainMenuScene(); },
        [this](Node*) { onResponseGameTaskRefreshBtnClickedEnd(); });
    dialog_->registerGameMissionQuickEnterButtonClickedResponseDelegateOnMissionShowLayer(
        [this](Node*) { onResponseGameTaskQuickEnterButtonClickedWithMainMenuScene(); });
    dialog_->registerMissionLayerCloseBtnClickedEndEventDelegate(
        [this](Node*) { onResponseGameMissionLayerCloseBtnClickedEndEvent(); });
    if (appears) {
        lobby_.showPopup(dialog_);
    } else {
        // The backdrop has to be made by hand on this path; the redraw has removed the previous
        // one.
        lobby_.createBlackBackImageOnCommonLayer(MainMenuScene::kBackdropZ);
        lobby_.getCommonUILayer()->addChild(dialog_, kPopupZ);
    }
    lobby_.setCurrentDisplayerLayerEnum(Screen::DailyTasks);
    redrawTaskButton();
}

void TaskDesk::onResponseGameMissionLayerCloseBtnClickedEndEvent() {
    // Closing takes time, and another touch outside the frame may come meanwhile; it must not
    // remove the backdrop or start the closing again.
    if (!dialog_ || dialog_->isClosing()) {
        return;
    }
    lobby_.deleteBlackBackImageOnCommonLayer();
    dialog_->playAnimiateWhenCloseCurrentLayer();
    // Forgotten at once, though it may still be playing its closing, so late answers find no
    // dialog to change.
    dialog_ = nullptr;
    lobby_.setCurrentDisplayerLayerEnum(Screen::Lobby);
}

void TaskDesk::updateCurrentGameTaskLayer() {
    lobby_.updatePlayerPortraitShowLayerAndMoneyShowLayer();
    if (dialog_) {
        lobby_.deleteBlackBackImageOnCommonLayer();
        // Removed without the closing animation, as its replacement takes its place in the same
        // call.
        dialog_->removeFromParent();
        showPlayerGameMissionLayer(false);
    }
    lobby_.showCurrentSceneRefreshAnimation();
}

/// The account that a refusal fetches holds no tasks: they are asked for again, and the dialog is
/// drawn from them.
void TaskDesk::reloadTasks() {
    // Set only if the request really went out; otherwise the next list to arrive would be taken
    // for the answer.
    redrawOnArrival_ = lobby_.requests().send(SendGotDailyTaskInfoRequest());
}

void TaskDesk::refuse(const TelegramBase& reply) {
    // Only this code means that the client's data no longer match the server's, which calls for
    // fetching them anew. Any other refusal is just reported, and the dialog stays as it is.
    if (reply.getErrorCode() == kOutOfStep) {
        lobby_.requests().acceptOrResynchronise(reply, ErrorId::kDataOutOfStep,
                                                {this, &TaskDesk::reloadTasks});
    } else {
        lobby_.requests().accept(reply, ErrorId::kGeneralFailure);
    }
}

// Rewards

void TaskDesk::onResponseGameTaskRewardButtonClickedWithMainMenuScene() {
    const GameMissionInfo* mission =
        dialog_ ? dialog_->getGameMissionInfoOnGameMissionSprite() : nullptr;
    // One claim at a time: further presses are ignored until the answer has cleared claiming_.
    if (mission == nullptr || claiming_) {
        return;
    }
    playSound(sounds::kButton);
    if (lobby_.requests().send(SendTaskCompleteInfoRepuest(mission->key()))) {
        // Noted only after a successful send, so a request that never left does not block the next
        // press.
        claiming_ = mission->key();
    }
}

void TaskDesk::onReceivedGetGameTaskRewardEvent(const GotTaskCompleteInfoResponse& reply) {
    if (!claiming_) {
        return;
    }
    // Cleared before the reply is judged, so a refusal also leaves the player free to claim again.
    const GameSingleMissionMarkInfo key = *std::exchange(claiming_, std::nullopt);
    if (reply.failed()) {
        refuse(reply);
        return;
    }
    lobby_.requests().finish();
    GameMissionInfo* mission = gameData().missions().getSingleGameMissionDetailInfo(key);
    if (mission == nullptr) {
        return;
    }
    // The bonus is the same fraction that the card showed. The call changes the profile and
    // returns the portraits that the reward unlocks, which are then marked and saved here.
    for (const int portrait : applyTaskReward(playerInfo(), *mission, dailyTaskVipBonus())) {
        if (PortraitInfo* unlocked = gameData().portraits().getSinglePortraitInfoObject(portrait)) {
            unlocked->setUnClock(true);
            audio().pauseAllEffects();
            playSound(sounds::kGetItem);
            gameData().writeProtraitInfoXML();
        }
    }
    lobby_.updatePlayerPortraitShowLayerAndMoneyShowLayer();
    // The player may have touched another card or closed the dialog since the claim. The animation
    // and the stamp follow the card touched last, so they are used only if that card still shows
    // the claimed task.
    if (dialog_ && dialog_->getGameMissionInfoOnGameMissionSprite() == mission) {
        lobby_.getCommonUILayer()->addChild(
            GameRewardAnimationLayer::create(dialog_->getCurrentGameRewardSpriteInfoArray()),
            kRewardZ);
        dialog_->getCurrentGameMissionSprite()
            ->updateCurrentGameTaskSpriteWhenDailyMissionSubmitsucceed();
    }
    redrawTaskButton();
}

// Swaps

void TaskDesk::onResponseGameTaskRefreshBtnClickedEnd() {
    const GameMissionInfo* mission =
        dialog_ ? dialog_->getGameMissionInfoOnGameMissionSprite() : nullptr;
    if (mission == nullptr || swapping_) {
        return;
    }
    playSound(sounds::kButton);
    // Swapping gives up the progress made on the old task, so the player is asked first; an
    // untouched task is swapped without a question.
    if (mission->getMissionCurrentProgress() != 0) {
        lobby_.showQuestion(ErrorId::kConfirmTaskRefresh,
                            {this, &TaskDesk::onSendRefreshGameTaskInfoEvent});
    } else {
        onSendRefreshGameTaskInfoEvent();
    }
}

void TaskDesk::onSendRefreshGameTaskInfoEvent() {
    // Looked up again, since the question may have stood between the press and this call, and the
    // dialog may have closed meanwhile.
    const GameMissionInfo* mission =
        dialog_ ? dialog_->getGameMissionInfoOnGameMissionSprite() : nullptr;
    if (mission != nullptr &&
        lobby_.requests().send(ClientUpdateSpecifiedTaskInfoRequest(mission->key()))) {
        swapping_ = mission->key();
    }
}

void TaskDesk::onReceivedRefreshGameTaskInfoEvent(
    const ClientUpdateSpecifiedTaskInfoResponse& reply) {
    if (!swapping_) {
        return;
    }
    // The key of the task given up: it finds both the entry in the profile and the card to turn
    // over.
    const GameSingleMissionMarkInfo old = *std::exchange(swapping_, std::nullopt);
    if (reply.failed()) {
        refuse(reply);
        return;
    }
    lobby_.requests().finish();
    PlayerInfo& player = playerInfo();
    // The list and the number of swaps are brought up to date first, as the rule asked for the
    // turned card reads both.
    player.updateGameSpecifiedTaskInfoWhenTaskRefresh(old, reply.newTask);
    player.setGameTaskUpdateSurplusTimes(
        static_cast<std::uint8_t>(player.getGameTaskUpdateSurplusTimes() - 1));
    // Null when the tables do not know the new task; the old card then stays as it is, while the
    // count of swaps is still updated.
    GameMissionInfo* fresh =
        gameData().missions().getSingleGameMissionDetailInfo(reply.newTask.key());
    // The profile has the new task by now, so a dialog opened later shows it; only the drawing is
    // left out.
    if (!dialog_) {
        return;
    }
    for (const WeakRef<GameMissionSprite>& card : dialog_->getCards()) {
        if (card && fresh != nullptr &&
            card->getGameMissionInfoOnGameMissionSprite()->key() == old) {
            card->handleGameTaskRefreshEvent(
                fresh,
                MissionShowLayer::judgeCurrentWhetherCanRefreshTask(
                    player.getServerAllTaskInfoList(), player.getGameTaskUpdateSurplusTimes()));
        }
    }
    // From 3 swaps to 2 only the count changes; from 1 to 0 the banner goes, and the swap buttons
    // on the other cards with it.
    dialog_->updateTaskRefreshTimeInfo(player.getGameTaskUpdateSurplusTimes());
}

// Leading to the task

void TaskDesk::onResponseGameTaskQuickEnterButtonClickedWithMainMenuScene() {
    const GameMissionInfo* mission =
        dialog_ ? dialog_->getGameMissionInfoOnGameMissionSprite() : nullptr;
    if (mission == nullptr) {
        return;
    }
    // Worked out while the dialog is still there, because the next step closes it.
    const std::optional<TaskDestination> destination =
        taskDestinationOf(mission->getMissionRapidEntryLayerEnumValue());
    onResponseGameMissionLayerCloseBtnClickedEndEvent();
    playSound(sounds::kButton);
    if (!destination) {
        return;
    }
    // A mode that the lobby still keeps locked is not entered by a task's way round its padlock.
    if (const std::optional<LobbyEntry> entry = lobbyEntryOf(destination->entry);
        entry && lobby_.isOffered(*entry) && isUnlocked(lobby_.sign(*entry))) {
        // The story's flow reads the task from the sender's tag.
        const Ref<Node> sender(Node::create());
        // The tag carries the section of the task, and the reference keeps the node alive until
        // open has returned.
        sender->setTag(destination->section);
        lobby_.open(*entry, sender.get());
    } else {
        // Reached for a task of the lobby itself, and also for a mode that is not offered or is
        // still locked.
        lobby_.showMainMenuLayer();
    }
}

void TaskDesk::onReceivedGotUpdateMissionProgressEvent(
    const ServerNoticeClientDailyTaskProgressInfoResponse& /*push*/) {
    // The scene has recorded it and queued its banner.
    redrawTaskButton();
}

/// The button's badge counts the rewards waiting (TaskFlow.cpp).
void TaskDesk::redrawTaskButton() {
    // The badge has no redraw of its own here; it is refreshed together with the portrait and the
    // money.
    lobby_.updatePlayerPortraitShowLayerAndMoneyShowLayer();
}

} // namespace grumbleton
