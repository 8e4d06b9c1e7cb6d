/*
 * Connects the lobby's achievements entry to the desk that does the work, handing it this flow's
 * notices so that server replies reach it.
 */
#include "meta/achievements/AchievementFlow.h"

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "lobby/MainMenuScene.h"

namespace grumbleton {
AchievementFlow::AchievementFlow(MainMenuScene& lobby) : LobbyFlow(lobby), desk_(lobby, notices()) {
    lobby.offer(LobbyEntry::Achievements, [this](Node*) { desk_.onAchievementClickBaseScene(); });
    // The desk plays the trophy's own sound.
    lobby.offerSign(LobbyEntry::Achievements, {.badge = [] {
                        // Read from the profile whenever the badge is asked for, so the desk's
                        // updates need not be pushed here.
                        return playerInfo().getPlayerGameCanReceiveRewardSubAchivementNumber();
                    }});
}

} // namespace grumbleton
