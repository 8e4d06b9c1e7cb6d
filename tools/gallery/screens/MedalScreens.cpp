/*
 * Shows the medals in a player's profile, with seven and with none, and the description that comes
 * up for a single medal. The medal views have to be offered before a profile panel or description
 * is created, so both paths begin with that call.
 */
#include "meta/medals/MedalScreens.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "gallery/Gallery.h"
#include "meta/medals/MedalWidgets.h"
#include "widgets/profile/PlayerInfoPanel.h"

namespace grumbleton {
namespace {

// Gives ids from 1 to count; a count of 0 stores an empty list, which also clears medals left by
// an earlier screen.
void giveMedals(int count) {
    ArrayList<ServerSingleMedalInfo> medals;
    for (int id = 1; id <= count; ++id) {
        // With seven medals, ids 3 and 6 get 0 in the second field and the others 1. The third
        // field is 1 and 2 for the first two medals and 0 from then on.
        medals.add({static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id % 3 == 0 ? 0 : 1),
                    static_cast<std::uint8_t>(id <= 2 ? id : 0), "2026/12/01"});
    }
    playerInfo().setPlayerMedalID(std::move(medals));
}

void openMedals(Harness& stage, int count) {
    offerMedalViews();
    giveMedals(count);
    stage.add(PlayerInfoPanel::create(playerInfo(),
                                      gameData().portraits().getAllPortraitInfoObject(), 0, 1),
              {0, 20});
    stage.wait(1);
    // The tab is found by its text in the current language, so the tap does not depend on one
    // translation.
    stage.tapText(languageText().getUIStringPrifileMedal());
    stage.wait(1.5F);
}

const GalleryScreen kMedals("profile-medals", [](Harness& stage) { openMedals(stage, 7); });
const GalleryScreen kNoMedals("profile-medals-none", [](Harness& stage) { openMedals(stage, 0); });
const GalleryScreen kDescription("medal-description", [](Harness& stage) {
    offerMedalViews();
    stage.add(PlayerMedalClickShowDescriptionLayer::create(
                  ServerSingleMedalInfo{1, 1, 1, "2026/11/30"}, winCenter(), std::string("Ragna")),
              winCenter());
    stage.wait(2.5F);
});

} // namespace
} // namespace grumbleton
