/*
 * Shows the page of lordship levels over a dimmed table, once for a player who has reached level 4
 * and once for one without a level. Level and points are written to the shared player before the
 * page is created.
 */
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "gallery/Gallery.h"
#include "harness/StagedTable.h"
#include "meta/lordship/LordshipLevelDetailInfoLayer.h"

namespace grumbleton {
namespace {

void showPage(Harness& stage, int level, std::uint32_t points) {
    StagedTable::show(stage, {});
    playerInfo().setPlayerLordShipLevel(level);
    playerInfo().setPlayerLordShipNumber(static_cast<int>(points));
    stage.add(ColorLayer::create({0, 0, 0, 200}));
    stage.add(LordshipLevelDetailInfoLayer::create());
    stage.wait(2);
}

const GalleryScreen kReached("lordship-levels", [](Harness& stage) { showPage(stage, 4, 2600); });
const GalleryScreen kNone("lordship-levels-none", [](Harness& stage) { showPage(stage, 0, 40); });

} // namespace
} // namespace grumbleton
