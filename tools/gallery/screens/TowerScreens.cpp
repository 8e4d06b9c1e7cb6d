#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/TowerTable.h"
#include "gallery/Gallery.h"
#include "game/Wiring.h"
#include "harness/StagedTable.h"
#include "modes/tower/GameVarezoBossSprite.h"
#include "modes/tower/GameVarezoHeroSelectLayer.h"
#include "modes/tower/GameVarezoProgressInfoLayer.h"
#include "modes/tower/GameVarezoSelfHeroSprite.h"
#include "modes/tower/PVCVarezoResultLayer.h"
#include "modes/tower/VarezoGameScene.h"
#include "modes/tower/VarezoReliveHeroLayer.h"

namespace grumbleton {
namespace {

/// Every floor of the tables, `passed` of them passed, with the first supply of floor 2 taken.
GameVarezoProgressInfo sampleClimb(std::uint8_t passed) {
    GameVarezoProgressInfo progress;
    progress.passedFloorCount = passed;
    const auto& floors = gameData().tower().getCurrentGamePagodaDetailDataInfo()->getTowerInfo();
    for (std::size_t index = 0; index < floors.size(); ++index) {
        const auto number = static_cast<std::uint8_t>(index + 1);
        progress.floorBossInfo[number] = {number, floors[index].bossHeroID, floors[index].supplies};
    }
    if (progress.floorBossInfo.contains(2) && !progress.floorBossInfo[2].supplies.empty()) {
        progress.floorBossInfo[2].supplies[0].taken = passed >= 2;
    }
    progress.progressTail1 = 2;
    progress.progressTail2 = 3;
    progress.progressTail3 = GameVarezoProgressInfo::kNewRun;
    return progress;
}

void showRevival(Harness& stage, std::uint8_t floor, std::uint8_t vipGrade) {
    playerInfo().setPlayerCurrentVIPGradeValue(vipGrade);
    stage.add(VarezoReliveHeroLayer::create(floor));
    stage.wait(1);
}

const GalleryScreen kRevival("tower-revival", [](Harness& stage) { showRevival(stage, 4, 0); });

const GalleryScreen kRevivalForVip("tower-revival-vip",
                                   [](Harness& stage) { showRevival(stage, 11, 6); });

void showTower(Harness& stage, std::uint8_t passed, ArrayList<SingleGameVarezoHeroInfo> heroes,
               std::uint8_t state) {
    GameVarezoProgressInfo progress = sampleClimb(passed);
    progress.towerHeroList = std::move(heroes);
    progress.progressTail3 = state;
    playerInfo().setCurrentPlayerGameVarezoProgressInfo(progress);
    playerInfo().updateCurrentGameVarezoAllHeroInfo(progress.towerHeroList);
    stage.add(GameVarezoProgressInfoLayer::create(progress));
    stage.wait(1);
}

constexpr std::uint8_t kNew = GameVarezoProgressInfo::kNewRun;
constexpr std::uint8_t kGoingOn = GameVarezoProgressInfo::kRunInProgress;

const GalleryScreen kTowerChoose("tower-screen",
                                 [](Harness& stage) { showTower(stage, 0, {}, kNew); });
const GalleryScreen kTowerStart("tower-screen-start", [](Harness& stage) {
    showTower(stage, 0, {{1, 4}, {2, 3}, {3, 4}}, kNew);
});
const GalleryScreen kTowerGoOn("tower-screen-going-on", [](Harness& stage) {
    showTower(stage, 5, {{1, 2}, {2, 0}, {3, 4}}, kGoingOn);
});
const GalleryScreen kTowerFallen("tower-screen-fallen", [](Harness& stage) {
    showTower(stage, 5, {{1, 0}, {2, 0}, {3, 0}}, kGoingOn);
});
const GalleryScreen kTowerClimbed("tower-screen-climbed", [](Harness& stage) {
    showTower(stage, 12, {{1, 1}, {2, 0}, {3, 3}}, kGoingOn);
});
/// The hero that the climb earns, held on its chest in the corner.
const GalleryScreen kTowerChest("tower-screen-chest-tip", [](Harness& stage) {
    showTower(stage, 0, {}, kNew);
    stage.press(Harness::centerOf(stage.findByPicture("ui_button_3v3_award_box.png")));
});
/// A floor's two supplies, held on the tower screen.
const GalleryScreen kTowerSupplyTip("tower-screen-supply-tip", [](Harness& stage) {
    showTower(stage, 0, {}, kNew);
    stage.press(Harness::centerOf(stage.findByPicture("u_bg_devilstower_tower_04.png")));
});
/// The tower's event on: its seal under the chest, held.
const GalleryScreen kTowerEvent("tower-screen-event-tip", [](Harness& stage) {
    playerInfo().setFirstChargeDetailInfoArrayList({{FirstChargeCommodityEnum::Tower, 0}});
    showTower(stage, 0, {}, kNew);
    stage.press(Harness::centerOf(stage.findByPicture("ui_icon_mode_event.png")));
});
const GalleryScreen kTowerHeroChoice("tower-hero-choice", [](Harness& stage) {
    showTower(stage, 0, {}, kNew);
    stage.tap(stage.findByPicture("u_button_devilstower_heroadd.png"));
    stage.wait(1);
});
/// One touch on a hero's card: its tip, and the prompt that asks for a second touch.
const GalleryScreen kTowerHeroTouched("tower-hero-choice-touched", [](Harness& stage) {
    showTower(stage, 0, {}, kNew);
    stage.tap(stage.findByPicture("u_button_devilstower_heroadd.png"));
    stage.wait(1);
    stage.tap(
        stage.find<GameVarezoHeroSelectLayer>()->getAllVarezoHeroCardSpriteArrayList().front());
    stage.wait(1);
});

/// Every free slot filled, each hero by its two touches: the tower screen asks for the team's
/// confirmation.
const GalleryScreen kTowerHeroesReady("tower-hero-choice-ready", [](Harness& stage) {
    showTower(stage, 0, {}, kNew);
    stage.tap(stage.findByPicture("u_button_devilstower_heroadd.png"));
    stage.wait(1);
    auto* const choice = stage.find<GameVarezoHeroSelectLayer>();
    const int needed = choice->getCurrentNeedSelectHeroCountNumberValue();
    for (GameVarezoHeroCardSprite* card : choice->getAllVarezoHeroCardSpriteArrayList()) {
        const int chosen =
            static_cast<int>(choice->getAllSelectedGameVarezoSelfHeroArrayList().size());
        if (chosen < needed && card->getHeroCardInfo().getHeroBoughtStatus()) {
            stage.tap(card);
            stage.tap(card);
        }
    }
    stage.wait(2);
});

/// A floor's result over a two-seat table.
PVCVarezoResultLayer* showResult(Harness& stage, bool won, std::uint8_t floorIndex) {
    wireGame();
    playerInfo().setCurrentPlayerGameVarezoProgressInfo(sampleClimb(floorIndex));
    StagedTable::show(stage, {.seats = 2});
    auto* result = PVCVarezoResultLayer::create(won, floorIndex, std::uint16_t{1},
                                                PVCVarezoResultLayer::Callbacks{});
    stage.scene()->addChild(result, 255);
    return result;
}

const GalleryScreen kResultSupplies("tower-result-supplies", [](Harness& stage) {
    showResult(stage, true, 1);
    stage.wait(2);
    stage.tap(stage.findByPicture("cards_supply_01.png"));
    stage.wait(1);
});
const GalleryScreen kResultRewards("tower-result-rewards", [](Harness& stage) {
    PVCVarezoResultLayer* result = showResult(stage, true, 0);
    playerInfo().updateCurrentGameVarezoGamePlayerFloorInfo(1);
    result->showGamePagodaRewardAnimationOnPVCVarezoResultLayer(
        {GameSingleHeroGotExpInfo{2, 0, 2, 10, 90, 2, 32, 90}}, {20, 2, 3}, {40, 4, 0, 8}, {2, 1});
    stage.wait(24);
});
/// The same settlement as the door stands open on the next boss, the beaten one crossed out.
const GalleryScreen kResultDoor("tower-result-door", [](Harness& stage) {
    PVCVarezoResultLayer* result = showResult(stage, true, 0);
    playerInfo().updateCurrentGameVarezoGamePlayerFloorInfo(1);
    result->showGamePagodaRewardAnimationOnPVCVarezoResultLayer(
        {GameSingleHeroGotExpInfo{2, 0, 2, 10, 90, 2, 32, 90}}, {20, 2, 3}, {40, 4, 0, 8}, {2, 1});
    stage.wait(7.2F);
});
/// A card among the supplies, taken: it floats up as the supplies fly into it.
const GalleryScreen kResultSupplyTaken("tower-result-supply-taken", [](Harness& stage) {
    showResult(stage, true, 1);
    stage.wait(2);
    Node* card = stage.findByPicture("cards_supply_01.png");
    stage.tap(card);
    stage.tap(card);
    stage.wait(0.5F);
});
const GalleryScreen kResultTop("tower-result-top", [](Harness& stage) {
    PVCVarezoResultLayer* result = showResult(stage, true, 11);
    playerInfo().updateCurrentGameVarezoGamePlayerFloorInfo(12);
    result->showGamePagodaRewardAnimationOnPVCVarezoResultLayer({}, {75}, {205}, {10});
    stage.wait(14);
});
const GalleryScreen kResultLost("tower-result-lost", [](Harness& stage) {
    showResult(stage, false, 3);
    stage.wait(3);
});

/// The tower's battle on floor 3 as it opens: the floor's panel, the tower heroes down the side and
/// the choice of the hero to send in.
const GalleryScreen kBattle("tower-battle", [](Harness& stage) {
    wireGame();
    GameVarezoProgressInfo progress = sampleClimb(2);
    progress.towerHeroList = {{1, 4}, {2, 1}, {3, 0}};
    progress.progressTail3 = kGoingOn;
    playerInfo().setCurrentPlayerGameVarezoProgressInfo(progress);
    playerInfo().updateCurrentGameVarezoAllHeroInfo(progress.towerHeroList);
    stage.runScene(VarezoGameScene::createFor(progress));
    stage.wait(3);
    stage.tap(winCenter()); // Past the loading screen.
    stage.wait(4);
});

/// Floors 1 to 4 as the tower's column stacks them, the second passed and the third next.
const GalleryScreen kFloors("tower-floors", [](Harness& stage) {
    playerInfo().setCurrentPlayerGameVarezoProgressInfo(sampleClimb(2));
    float y = 0;
    for (std::uint8_t floor = 1; floor <= 4; ++floor) {
        auto* band = GameVarezoBossSprite::create(floor);
        stage.add(band, {winWidth() / 2, y + band->getHeight() / 2});
        y += band->getHeight() - 2;
    }
    stage.wait(1);
});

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
