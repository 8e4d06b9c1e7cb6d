#include "data/GameConfigDataManage.h"
#include "data/RPGInitData.h"
#include "gallery/Gallery.h"
#include "modes/story/StoryLayout.h"
#include "modes/story/battle/RPGDialogLayer.h"

namespace grumbleton {
namespace {

void showBriefing(Harness& stage, int touches) {
    selectLayoutTable(GameType::Story);
    const auto task = std::make_shared<RPGInitData>(gameData(), "task_5_5_3.plist");
    stage.add(RPGDialogLayer::create(task, 3, 5, 5, NodeCallback{}));
    for (int touch = 0; touch < touches; ++touch) {
        stage.tap(winCenter());
    }
    stage.wait(1);
}

// The first lesson's first line two frames in: the prompt's strip opens under words already whole.
// (The prologue has no briefing: its table opens at once.)
const GalleryScreen kLessonOpening("story-lesson-opening", [](Harness& stage) {
    selectLayoutTable(GameType::Story);
    const auto task = std::make_shared<RPGInitData>(gameData(), "task_1_1_0.plist");
    stage.add(RPGDialogLayer::create(task, 0, 1, 1, NodeCallback{}));
    stage.wait(0.05F);
});
const GalleryScreen kDialogue("story-dialogue", [](Harness& stage) { showBriefing(stage, 1); });
const GalleryScreen kConditions("story-conditions", [](Harness& stage) { showBriefing(stage, 3); });

} // namespace
} // namespace grumbleton
