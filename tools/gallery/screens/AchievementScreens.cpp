/*
 * Registers the achievements dialog twice, once as it opens and once with its online tab chosen.
 * `showAchievements` first writes reached and half-done steps into the process-wide achievement
 * table and then builds the dialog from that table, so the data has to come first.
 */
#include "data/AchievementTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameTables.h"
#include "gallery/Gallery.h"
#include "meta/achievements/AchievementLayer.h"

namespace grumbleton {
namespace {

// With `rewarded` false the step is reached but its reward still waits to be collected.
void reach(std::uint16_t step, bool rewarded, int progress = 0) {
    SmallAchievement* record = gameData().achievements().getSingleSubAchievementInfo(step);
    record->setAch_IsGained(true);
    record->setAch_IsRewarded(rewarded);
    // A reached step never shows less than its full count: with a maximum of 10, the default 0
    // becomes 10, while 12 stays 12.
    record->setAch_current_process(std::max(progress, record->getAch_Max_process()));
}

/// The lobby opens these dialogs, over its dimmed taproom.
void showAchievements(Harness& stage, bool online) {
    reach(1, true);
    reach(2, false);
    reach(4, true);
    reach(5, true);
    reach(6, true);
    reach(31, false);
    // Steps 7 and 10 get progress only, without being marked as gained.
    gameData().achievements().getSingleSubAchievementInfo(7)->setAch_current_process(3);
    gameData().achievements().getSingleSubAchievementInfo(10)->setAch_current_process(1);
    auto* dialog =
        stage.add(AchievementLayer::create(gameData().achievements().getAllLargeAchievementInfo()));
    if (online) {
        stage.tap(dialog->getTabButton(AchievementTab::Online));
    }
    stage.wait(1);
}

const GalleryScreen kSolo("achievements", [](Harness& stage) { showAchievements(stage, false); });
const GalleryScreen kOnline("achievements-online",
                            [](Harness& stage) { showAchievements(stage, true); });

} // namespace
} // namespace grumbleton
