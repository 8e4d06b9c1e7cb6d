/*
 * Stages the story mode for the gallery: stage maps, the task and reward windows, battle results,
 * introduction pages and the video prompt. Progress is a string of digits that setProgress writes
 * into the shared game data before anything reads it. The maps go the long way through the main
 * menu scene, which learns from shared state which stage to open, while results and pages are laid
 * straight over a picture of the table. How long a screen waits decides which moment of an
 * animation it ends on.
 */
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/StoryTable.h"
#include "gallery/Gallery.h"
#include "game/Wiring.h"
#include "lobby/MainMenuScene.h"
#include "modes/story/StoryLayout.h"
#include "modes/story/StoryState.h"
#include "modes/story/map/RPGMapLayer.h"
#include "modes/story/map/RPGNextTaskDifficultySelectLayer.h"
#include "modes/story/pages/GameIntroductionInfoLayer.h"
#include "modes/story/pages/GameOpenManualVedioPlayLayer.h"
#include "modes/story/result/RPGResultAccount.h"

namespace grumbleton {
namespace {

/// The row of the difficulty "Hard" in the texts of the main menu.
constexpr std::size_t kHardText = 38;

/// The first three stages, and a start on the fourth.
const std::string kMidway = std::string(16, '7') + "731";

// Puts the player at a given point of the story or the festival. The string goes in first: the two
// calls after it take no arguments and work from what the story data then holds.
void setProgress(const std::string& progress, GameType type = GameType::Story) {
    gameData().story().updateRPGProcessInfo(progress, type);
    gameData().story().markReachedMilestones();
    gameData().story().checkCurrentGameModeBtnSpriteUnLockStatus();
}

/// As after a battle in that stage.
RPGMapLayer* showMap(Harness& stage, const std::string& progress, int stageID,
                     GameType type = GameType::Story) {
    // MainMenuScene::create() takes no arguments, so the progress, the stage and the layer to
    // display must all be in the shared state before the scene is made.
    setProgress(progress, type);
    StoryState::shared().setCurrentEnterMainMenuSceneNeedDisplayRPGStageID(stageID);
    // Any type other than Story opens the festival's map.
    gameData().setGameDisplayerLayerEnumValue(type == GameType::Story
                                                  ? GameDisplayerLayerEnum::StoryMap
                                                  : GameDisplayerLayerEnum::FestivalMap);
    wireGame();
    stage.runScene(MainMenuScene::create());
    (void)stage.waitUntil([&] { return stage.find<RPGMapLayer>() != nullptr; });
    // The wait above ends as soon as the map layer exists; these further seconds let it finish
    // opening.
    stage.wait(2.5F);
    // Null if no map has appeared. A caller that uses the pointer, as story-task does, depends on
    // the map having opened.
    return stage.find<RPGMapLayer>();
}

// The ground for windows that normally lie over a game. It must be added before the window, or it
// would be drawn on top of it.
void addTable(Harness& stage) {
    addSprite(stage.scene(), "game_background_01_table.png", winCenter(), {.scale = 1.4F});
}

// `newStars` is spread over three flags, each set when the count reaches its star: 2 gives true,
// true, false, and 0 gives none. `seconds` picks the moment, so 2.7 stops a victory earlier than
// 6.5 does.
void showResult(Harness& stage, bool won, int stageID, int task, int difficulty, int newStars,
                float seconds) {
    addTable(stage);
    stage.add(RPGResultAccount::create(2, won, stageID, task, difficulty, GameType::Story,
                                       newStars >= 1, newStars >= 2, newStars >= 3,
                                       NodeCallback()));
    stage.wait(seconds);
}

// Stage, task and trigger together choose the pages. The screens below pass a trigger of 1, except
// story-pages-after, which passes 2.
void showPages(Harness& stage, int stageID, int task, int triggerTime) {
    addTable(stage);
    stage.add(GameIntroductionInfoLayer::create(stageID, task, triggerTime));
    stage.wait(1);
}

const GalleryScreen kMap1("story-map-1", [](Harness& stage) { showMap(stage, "777", 1); });
const GalleryScreen kMap2("story-map-2", [](Harness& stage) { showMap(stage, kMidway, 2); });
const GalleryScreen kMap3("story-map-3", [](Harness& stage) { showMap(stage, kMidway, 3); });
const GalleryScreen kMap4("story-map-4", [](Harness& stage) { showMap(stage, kMidway, 4); });
// Eight more digits follow the 19 of kMidway, carrying the record beyond the fourth stage so that
// the fifth has progress to show.
const GalleryScreen kMap5("story-map-5",
                          [](Harness& stage) { showMap(stage, kMidway + "13173113", 5); });
const GalleryScreen kFair("story-map-festival", [](Harness& stage) {
    // showMap writes only the festival's progress here, so the story's own has to be set
    // separately, and first.
    setProgress(kMidway);
    showMap(stage, "71", 1, GameType::FestivalStory);
});
const GalleryScreen kClouds("story-map-clouds", [](Harness& stage) {
    showMap(stage, kMidway, 2);
    stage.tap(stage.findByPicture("rpg_arrow_right.png"));
    // Far shorter than the 2.5 seconds that showMap grants a new map, so the change of maps is
    // caught on its way.
    stage.wait(0.8F);
});
const GalleryScreen kGuide("story-map-guide", [](Harness& stage) {
    // The flag has to be up before the map is created, since showMap returns only after the map
    // has opened.
    gameData().setMarkCurrentWhetherForcedGuidToSeeHeroFlag(true);
    showMap(stage, "7", 1);
});

const GalleryScreen kTask("story-task", [](Harness& stage) {
    showMap(stage, kMidway, 4)->showRPGMissonInfoLayer(4, 3);
    stage.wait(0.6F);
    // The button is found by its label in the current language table, so the tap works in any
    // language as long as kHardText names the right row. The wait before it lets the task window
    // open.
    stage.tapText(languageText().getMainMenuLayerLabelInfo()[kHardText]);
    stage.wait(1);
});
const GalleryScreen kRewards("story-rewards", [](Harness& stage) {
    showMap(stage, "777777", 1);
    stage.tap(stage.findByPicture("rpg_button_rewards.png"));
    stage.wait(1.5F);
});
const GalleryScreen kDifficulty("story-difficulty", [](Harness& stage) {
    addTable(stage);
    stage.add(RPGNextTaskDifficultySelectLayer::create(4, 2));
    // A single step instead of a wait: the window is shown as it is right after it was added.
    stage.step();
});

const GalleryScreen kVictory("story-result-victory", [](Harness& stage) {
    // Progress and result have to agree. kMidway ends in three digits for the fourth stage, and
    // the added "3" is the fourth, for the task 4 that this result reports.
    setProgress(kMidway + "3");
    showResult(stage, true, 4, 4, 2, 2, 5);
});
const GalleryScreen kFlight("story-result-flight", [](Harness& stage) {
    setProgress("777");
    showResult(stage, true, 1, 3, 0, 3, 2.7F);
});
const GalleryScreen kMilestone("story-result-milestone", [](Harness& stage) {
    setProgress("777777");
    showResult(stage, true, 1, 6, 0, 3, 6.5F);
});
const GalleryScreen kDefeat("story-result-defeat", [](Harness& stage) {
    // The wiring comes before the result layer is created. The victory screens do without it.
    wireGame();
    setProgress(kMidway);
    showResult(stage, false, 4, 2, 3, 0, 3);
});

const GalleryScreen kTurn("story-pages-turn", [](Harness& stage) { showPages(stage, 1, 1, 1); });
const GalleryScreen kBash("story-pages-bash", [](Harness& stage) {
    showPages(stage, 1, 1, 1);
    // Turns from the first page to the second by the button's own text, looked up in the same
    // strings that the page uses.
    stage.tapText(gameString("Introduction_Next"));
    stage.wait(1);
});
const GalleryScreen kEquipment("story-pages-equipment",
                               [](Harness& stage) { showPages(stage, 1, 3, 1); });
const GalleryScreen kRoles("story-pages-roles", [](Harness& stage) { showPages(stage, 2, 1, 1); });
const GalleryScreen kAfter("story-pages-after", [](Harness& stage) { showPages(stage, 3, 6, 2); });
const GalleryScreen kVideo("story-video", [](Harness& stage) {
    addTable(stage);
    stage.add(GameOpenManualVedioPlayLayer::create());
    stage.step();
});

} // namespace
} // namespace grumbleton
