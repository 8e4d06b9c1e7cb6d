#include "meta/achievements/AchievementFlow.h"

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "lobby/MainMenuScene.h"

namespace grumbleton {
namespace {} // namespace

AchievementFlow::AchievementFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offerSign(LobbyEntry::Achievements,
                    {.sound = sounds::kButton, .badge = [] {
                         return playerInfo().getPlayerGameCanReceiveRewardSubAchivementNumber();
                     }});
}

} // namespace grumbleton
