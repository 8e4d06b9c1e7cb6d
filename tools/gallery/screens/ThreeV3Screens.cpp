#include "foundation/Engine.h"
#include "gallery/Gallery.h"
#include "harness/StagedTable.h"
#include "modes/threev3/Asynchronous3V3PlayerBattleLogInfoTipSprite.h"
#include "modes/threev3/Asynchronous3V3ShieldInfoLayer.h"

namespace grumbleton {
namespace {

void showTip(Harness& stage, const Asynchronous3V3PlayerGameInfo& info, const std::string& name,
             int lordshipNumber, int lordshipLevel) {
    StagedTable::show(stage, {});
    auto* tip = stage.add(Asynchronous3V3PlayerBattleLogInfoTipSprite::create(
        info, name, lordshipNumber, lordshipLevel));
    tip->setPosition(winCenter());
    stage.wait(0.5F);
}

const GalleryScreen kTip("threev3-battle-log-tip", [](Harness& stage) {
    showTip(
        stage,
        {.seasonAttacks = 48, .seasonAttackWins = 31, .seasonDefences = 27, .seasonDefenceWins = 9},
        "Quill Bramblecote", 4210, 7);
});
const GalleryScreen kNewcomer("threev3-battle-log-tip-newcomer",
                              [](Harness& stage) { showTip(stage, {}, "Pip", 0, 0); });

const GalleryScreen kShields("threev3-shields", [](Harness& stage) {
    StagedTable::show(stage, {});
    stage.add(Asynchronous3V3ShieldInfoLayer::create());
    stage.wait(1);
});
const GalleryScreen kShieldChosen("threev3-shields-chosen", [](Harness& stage) {
    StagedTable::show(stage, {});
    stage.add(Asynchronous3V3ShieldInfoLayer::create())->setGameAsynchronous3V3ShildID(3);
    stage.wait(1);
});

} // namespace
} // namespace grumbleton
