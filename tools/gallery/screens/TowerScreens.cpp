#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "gallery/Gallery.h"
#include "modes/tower/VarezoReliveHeroLayer.h"

namespace grumbleton {
namespace {

void showRevival(Harness& stage, std::uint8_t floor, std::uint8_t vipGrade) {
    playerInfo().setPlayerCurrentVIPGradeValue(vipGrade);
    stage.add(VarezoReliveHeroLayer::create(floor));
    stage.wait(1);
}

const GalleryScreen kRevival("tower-revival", [](Harness& stage) { showRevival(stage, 4, 0); });

const GalleryScreen kRevivalForVip("tower-revival-vip",
                                   [](Harness& stage) { showRevival(stage, 11, 6); });

} // namespace
} // namespace grumbleton
