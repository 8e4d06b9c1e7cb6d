#pragma once

#include <optional>

#include "foundation/Engine.h"
#include "model/ProgressionRecords.h"
#include "net/TelegramBase.h"

namespace grumbleton {

class MainMenuScene;
class MissionShowLayer;
class NoticeObservers;
struct ClientUpdateSpecifiedTaskInfoResponse;
struct GotTaskCompleteInfoResponse;
struct SendGotDailyTaskInfoResponse;
struct ServerNoticeClientDailyTaskProgressInfoResponse;

/// The lobby's side of the daily tasks: fetches them and opens the dialog, takes a reward into the
/// profile, swaps a task, and leads to where a task is done. The profile keeps the tasks, so a
/// reply that comes after the dialog closed still counts.
class TaskDesk : public Trackable {
public:
    static constexpr const char* kGuideSeenKey = "GameMissionGuideStatus";
    static constexpr int kGuideTag = 1008;

    TaskDesk(MainMenuScene& lobby, NoticeObservers& notices);

    /// The task button.
    void onResponseTaskButtonClickedWithMainMenuScene();
    bool onSendGotDailyMissionRequest();

    /// Null while closed.
    MissionShowLayer* getDialog() const { return dialog_; }

private:
    void onReceivedGotDailyMissionEvent(const SendGotDailyTaskInfoResponse& reply);
    void showPlayerGameMissionLayer(bool appears);
    void onResponseGameMissionLayerCloseBtnClickedEndEvent();
    void updateCurrentGameTaskLayer();
    void reloadTasks();

    void onResponseGameTaskRewardButtonClickedWithMainMenuScene();
    void onReceivedGetGameTaskRewardEvent(const GotTaskCompleteInfoResponse& reply);

    void onResponseGameTaskRefreshBtnClickedEnd();
    void onSendRefreshGameTaskInfoEvent();
    void onReceivedRefreshGameTaskInfoEvent(const ClientUpdateSpecifiedTaskInfoResponse& reply);

    void onResponseGameTaskQuickEnterButtonClickedWithMainMenuScene();
    void onReceivedGotUpdateMissionProgressEvent(
        const ServerNoticeClientDailyTaskProgressInfoResponse& push);
    void redrawTaskButton();
    /// The refusal of a reward or a swap: code 1 reloads the profile and rebuilds the dialog.
    void refuse(const TelegramBase& reply);

    MainMenuScene& lobby_;
    WeakRef<MissionShowLayer> dialog_;
    bool openOnArrival_ = false;
    bool redrawOnArrival_ = false;
    std::optional<GameSingleMissionMarkInfo> claiming_;
    std::optional<GameSingleMissionMarkInfo> swapping_;
};

} // namespace grumbleton
