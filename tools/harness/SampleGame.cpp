/*
 * Resets the shared game data and player profile to fixed values, so that every caller starts from
 * the same state. The old tables are purged before the new ones load, and the language is set only
 * afterwards, on the freshly loaded settings.
 */
#include "harness/SampleGame.h"

#include <algorithm>
#include <array>

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/Settings.h"

namespace grumbleton {
namespace {

int languageCodeOf(std::string_view folder) {
    // The position is the language code, so the order matters: "it" gives 3. An unknown folder
    // gives 8, one past the last code.
    constexpr std::array<std::string_view, 8> kFolders{"en", "ch", "fra", "it",
                                                       "de", "es", "ned", "ru"};
    return static_cast<int>(std::ranges::find(kFolders, folder) - kFolders.begin());
}

} // namespace

void loadSampleGame(std::string_view language) {
    GameConfigDataManage::purgePlistDataManager();
    gameData().loadAllData();
    gameData().settings().CurrentLanguageType = languageCodeOf(language);
    if (language != "en") {
        gameData().writeSettingLayerStatusByXml(); // A scene takes its language from the store.
    }
    gameData().setMarkCurrentWhetherLoadResourcesFlag(true); // No splash.

    PlayerInfo& player = playerInfo();
    player.setPlayerID(1);
    player.setNickName("Ragna");
    player.setImageIndex(1);
    player.setLevel(7);
    player.setCurrentExp(140);
    player.setMaxExp(400);
    player.setGold(12'450);
    player.setDiamond(680);
    player.setPlayerLordShipLevel(2);
}

} // namespace grumbleton
