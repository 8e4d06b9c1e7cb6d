#include "modes/tower/TowerFlow.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "lobby/MainMenuScene.h"

namespace grumbleton {
namespace {

constexpr int kTowerName = 22;   // Of the lobby's labels.
constexpr int kFloorFormat = 17; // Of the tower screens'.
constexpr int kBestFloor = 36;   // Of the ranking's.

ModeSummary summary() {
    const PlayerInfo& player = playerInfo();
    return {
        .name = languageText().getMainMenuLayerLabelInfo()[kTowerName],
        .figure = {"ui_icon_mainmenu_tower.png",
                   formatText(
                       languageText().getGameGameVarezoProgressInfoLayerTextInfo()[kFloorFormat],
                       "ffffff", player.getPlayerCurrentVarezoFloor()),
                   kFontCaption, 1.32F},
        .best = ModeRecord{kBestFloor, player.getVarezoHistoryHighestFloors()}};
}

} // namespace

TowerFlow::TowerFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offerSign(
        LobbyEntry::Tower,
        {.stars = RPGUnlockGameModeEnum::Tower, .sound = sounds::kButton, .summary = summary});
}

} // namespace grumbleton
