#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "gallery/Gallery.h"
#include "modes/tower/GameVarezoSelfHeroSprite.h"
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

/// Every look of a hero slot, in a row: unhurt, wounded, fallen, free, locked, opened for the next
/// run.
const GalleryScreen kHeroSlots("tower-hero-slots", [](Harness& stage) {
    GameVarezoProgressInfo progress;
    progress.towerHeroList = {{1, 4}, {2, 2}, {3, 0}};
    playerInfo().updateCurrentGameVarezoAllHeroInfo(progress.towerHeroList);
    const std::uint16_t heroes[] = {1, 2, 3, 0, 0, 0};
    for (int slot = 0; slot < 6; ++slot) {
        auto* sprite = GameVarezoSelfHeroSprite::create(heroes[slot]);
        if (slot == 3) {
            sprite->showHeroCanSelectStatusParticleSystem();
        } else if (slot == 4) {
            sprite->setGameVarezoSelfHeroLockSprite(true, 10);
        } else if (slot == 5) {
            sprite->createNextChallengeBecomeEffectiveLabel();
        }
        stage.add(sprite,
                  {winWidth() / 2 + (static_cast<float>(slot) - 2.5F) * 150, winHeight() / 2});
    }
    stage.wait(1);
});

} // namespace
} // namespace grumbleton
