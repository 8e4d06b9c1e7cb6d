#include "modes/threev3/ThreeV3Flow.h"

#include <string>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "lobby/MainMenuScene.h"

namespace grumbleton {
namespace {

constexpr int kName = 28;      // Of the 3v3 screens' texts.
constexpr int kBestScore = 35; // Of the ranking's.

ModeSummary summary() {
    const PlayerInfo& player = playerInfo();
    return {.name = languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[kName],
            .figure = {.icon = "ui_icon_mainmenu_3v3_score.png",
                       .text = std::to_string(player.getPlayerAsynchronous3V3Credit()),
                       .iconLift = 2},
            .best = ModeRecord{kBestScore, player.getAsynchronous3V3ModeHistoryHighestIntegral()},
            .bestRank = player.getAsynchronous3V3ModeHistoryHighestRank()};
}

} // namespace

ThreeV3Flow::ThreeV3Flow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offerSign(LobbyEntry::Asynchronous3V3,
                    {.stars = RPGUnlockGameModeEnum::Asynchronous3V3, .summary = summary});
}

} // namespace grumbleton
