/*
 * Stages the training mode's screens: the road of rewards, the treasure panel, the results and the
 * choice of plan and role. The distance walked is shared state in playerInfo(), so the scripts
 * that depend on it set it before they create the layer. Each GalleryScreen constant gives its
 * callback to a show helper or builds its layer directly, and the waits choose whether an
 * animation is seen under way or finished.
 */
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/scroll/PageScrollView.h"
#include "gallery/Gallery.h"
#include "modes/training/AITrianResultAccount.h"
#include "modes/training/AITrianRoadLayer.h"
#include "modes/training/PVCModeSelectGameRole.h"
#include "modes/training/PVCResultLayer.h"
#include "modes/training/TrainingRoad.h"
#include "modes/training/TreasurePanelSprite.h"

namespace grumbleton {
namespace {

void showRoad(Harness& stage, int distance, int gained) {
    playerInfo().setPlayerDistance(distance);
    auto* road = AITrianRoadLayer::create(&trainingAwards());
    // In its page view, as the result account shows it: the pages beyond it are out of sight.
    auto* view = PageScrollView::createWithLRButton(
        road, road->getViewSize(), -128, "ui_button_Scoreboard_ai_schedule_previous_normal.png",
        "ui_button_Scoreboard_ai_schedule_next_normal.png");
    // The arrows stand 40 outside the view's two ends, at the same height.
    view->setRightButtonPosition({road->getViewSize().width + 40, 50});
    view->setLeftButtonPosition({-40, 50});
    // The view is placed by its lower left corner, so half its width is taken off to centre it.
    view->setPosition(winWidth() / 2 - road->getViewSize().width / 2, winHeight() / 2 - 75);
    stage.add(view);
    stage.wait(0.5F);
    // The walk starts once the road has stood on the stage for half a second. With nothing gained
    // the figure stays where the distance puts it.
    if (gained > 0) {
        road->rewardSmallMan(gained);
        stage.wait(4);
    }
}

// Mind the order: this helper takes the distance first, while the panel's create() takes the gain
// first. The three callbacks are empty, so the panel's buttons lead nowhere.
void showPanel(Harness& stage, int distance, int gained, float seconds) {
    auto* panel = TreasurePanelSprite::create(gained, distance, NodeCallback{}, NodeCallback{},
                                              NodeCallback{});
    panel->setPosition(winCenter());
    stage.add(panel);
    // The animation is started after the panel is on the stage, and `seconds` decides how much of
    // it has run.
    panel->showWithAnimationFirst();
    stage.wait(seconds);
}

// The outcome also picks the role: a win is shown for the guard and a loss for the traitor. The
// count of 5 goes with the five-seat mode.
void showResult(Harness& stage, int distance, int gained, bool won, float seconds) {
    playerInfo().setPlayerDistance(distance);
    stage.add(PVCResultLayer::create(gained, won, won ? GameRoleGuard : GameRoleTraitor, 5,
                                     ModeType::FiveSeats));
    stage.wait(seconds);
}

const GalleryScreen kRoad("training-road", [](Harness& stage) { showRoad(stage, 0, 0); });
const GalleryScreen kRoadWalked("training-road-walked",
                                [](Harness& stage) { showRoad(stage, 200, 200); });
const GalleryScreen kPanel("training-panel", [](Harness& stage) { showPanel(stage, 300, 0, 2); });
// At 1.8 seconds the gain of 150 is still being walked; the next screen waits 9 seconds so that a
// gain of 400 is through.
const GalleryScreen kPanelWalk("training-panel-walk",
                               [](Harness& stage) { showPanel(stage, 200, 150, 1.8F); });
const GalleryScreen kPanelDone("training-panel-done",
                               [](Harness& stage) { showPanel(stage, 200, 400, 9); });
const GalleryScreen kResultWon("training-result-won",
                               [](Harness& stage) { showResult(stage, 100, 120, true, 6); });
const GalleryScreen kResultLost("training-result-lost",
                                [](Harness& stage) { showResult(stage, 450, 30, false, 6); });

const GalleryScreen kChooser("training-chooser", [](Harness& stage) {
    stage.add(AITrianResultAccount::createSelectPlan());
    stage.wait(1);
});

const GalleryScreen kChooserTip("training-chooser-tip", [](Harness& stage) {
    stage.add(AITrianResultAccount::createSelectPlan());
    stage.wait(1);
    // The help tip needs a held touch, and the second before it lets the dialog settle so that the
    // button is in its place.
    stage.hold(stage.findByPicture("ui_mode_help_normal.png"), 0.3F);
});

const GalleryScreen kChooserProgress("training-chooser-progress", [](Harness& stage) {
    // Set before the dialog exists, so that the progress it opens starts from 650.
    playerInfo().setPlayerDistance(650);
    stage.add(AITrianResultAccount::createSelectPlan());
    stage.wait(1);
    stage.tap(stage.findByPicture("ui_button_mode_progress.png"));
    stage.wait(2.5F);
});

const GalleryScreen kAccount("training-account", [](Harness& stage) {
    playerInfo().setPlayerDistance(200);
    auto* account = stage.add(AITrianResultAccount::create(120, 5, true, ModeType::FiveSeats,
                                                           GameRoleGuard, &trainingAwards()));
    // The first two listeners are bound to the account itself and do nothing, so a touch on their
    // buttons changes nothing in the picture. The other two are left empty.
    account->registTouchEventListener({account, [](Node*) {}}, {account, [](Node*) {}}, {}, {});
    stage.wait(6);
});

// The dialog formats its reward's entry with its progress, and the rewards are given for five and
// eight seats: these progress values show what a win earns.
constexpr auto kOpenProgress = static_cast<GameRoomMode>(5);
constexpr auto kMasterProgress = static_cast<GameRoomMode>(8);

const GalleryScreen kRoleChoice("training-role-choice", [](Harness& stage) {
    stage.add(PVCModeSelectGameRole::create(kOpenProgress));
    stage.wait(1);
    // Tapping the traitor's button shows the dialog with a role picked; the master screen below
    // leaves it as it opens.
    stage.tap(stage.findByPicture("ui_button_pvc5p_role_traitor.png"));
    stage.wait(0.5F);
});

const GalleryScreen kRoleChoiceMaster("training-role-choice-master", [](Harness& stage) {
    stage.add(PVCModeSelectGameRole::create(kMasterProgress));
    stage.wait(1);
});

} // namespace
} // namespace grumbleton
