/*
 * Wires the daily tasks into the lobby: a click handler that passes the press to the desk, and a
 * sign made of an unlock test, a lock tip and a badge number. The sign's answers are callbacks, so
 * each is worked out from the game data or the profile when it is called, and nothing is cached
 * here.
 */
#include "meta/tasks/TaskFlow.h"

#include <algorithm>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/MissionTable.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "lobby/MainMenuScene.h"

namespace grumbleton {
namespace {

bool isRewardWaiting(const ServerSingleTaskInfo& task) {
    const GameMissionInfo* mission =
        gameData().missions().getSingleGameMissionDetailInfo(task.key());
    // A task without a table entry counts as not waiting, so the null test must come before the
    // two status reads.
    return mission != nullptr && mission->getTaskCompleteStatus() == GameMissionInfo::kComplete &&
           mission->getCurrentGameMissionWhetherSubmittedFlag() == GameMissionInfo::kNotSubmitted;
}

} // namespace

TaskFlow::TaskFlow(MainMenuScene& lobby) : LobbyFlow(lobby), desk_(lobby, notices()) {
    lobby.offer(LobbyEntry::DailyTasks,
                [this](Node*) { desk_.onResponseTaskButtonClickedWithMainMenuScene(); });
    lobby.offerSign(
        LobbyEntry::DailyTasks,
        {.stars = RPGUnlockGameModeEnum::DailyTasks,
         .isOpen =
             [] {
                 return gameData().modes().getLevelClockInfo()->getGameMissionBtnClockLevelFlag();
             },
         .lockTip = []() -> const TextList& {
             return languageText().getMainLayerRankingButtonLockTipTxt();
         },
         .badge =
             [] {
                 return static_cast<int>(std::ranges::count_if(
                     playerInfo().getServerAllTaskInfoList(), isRewardWaiting));
             }});
}

} // namespace grumbleton
