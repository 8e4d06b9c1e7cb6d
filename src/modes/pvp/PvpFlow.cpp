#include "modes/pvp/PvpFlow.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "lobby/MainMenuScene.h"
#include "lobby/carousel/ModeBanner.h"

namespace grumbleton {
namespace {

constexpr int kName = 20; // Of the lobby's labels.

ModeSummary summary() {
    return {.name = languageText().getMainMenuLayerLabelInfo()[kName],
            .figure = {"ui_icon_mainmenu_win_rate.png",
                       winRateText(playerInfo().getSpecial1V1FreeModeInfo())}};
}

} // namespace

PvpFlow::PvpFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offerSign(LobbyEntry::OneVersusOne,
                    {.stars = RPGUnlockGameModeEnum::OneVersusOne, .summary = summary});
}

} // namespace grumbleton
