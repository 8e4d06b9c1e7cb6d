/*
 * Shows the practice dojo before and after a game: the setup dialog and the result board. Setup
 * screens vary the mode and whether special cards are open, which the dialog is not told but which
 * is set in the shared mode data first. Result screens lay a made-up result over a staged table,
 * and the length of the wait picks the moment of the board's run.
 */
#include "data/GameConfigDataManage.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "foundation/dialogs/Popups.h"
#include "gallery/Gallery.h"
#include "game/Wiring.h"
#include "harness/StagedTable.h"
#include "modes/dojo/PVCPracticeDojoModeSelectlayer.h"
#include "modes/dojo/PVCPracticeDojoResultLayer.h"

namespace grumbleton {
namespace {

void showSetup(Harness& stage, GameRoomMode mode, bool specialCards) {
    // Written on each call, false as well as true, so that a value set by an earlier screen does
    // not carry over into this dialog.
    gameData().modes().getLevelClockInfo()->setGameSpecifiedCardBtnClockFlag(specialCards);
    stage.add(
        PVCPracticeDojoModeSelectlayer::create(mode, GameRoleNone, PlayerEnergyInfo{7, 10, 240}));
    stage.wait(1);
}

void showBoard(Harness& stage, PracticeResult result, float seconds) {
    wireGame();
    StagedTable::show(stage, {.seats = 5});
    // Added to the scene at the popup height, so that the board lies above the staged table.
    stage.scene()->addChild(PVCPracticeDojoResultLayer::create(std::move(result), NodeCallback{}),
                            kPopupZ);
    stage.wait(seconds);
}

// Only the hero's gain depends on the argument; seats, experience and gold are the same for both
// winning boards.
PracticeResult win(bool levelledUp) {
    const GameSingleHeroGotExpInfo gain =
        levelledUp ? GameSingleHeroGotExpInfo{2, 1, 1, 40, 60, 2, 32, 90}
                   : GameSingleHeroGotExpInfo{2, 0, 2, 10, 90, 2, 62, 90};
    return {.won = true,
            .role = GameRoleGuard,
            .computerSeats = {{5, GameRoleLord, true},
                              {6, GameRoleIntruder, false},
                              {7, GameRoleGuard, true},
                              {8, GameRoleTraitor, false},
                              {9, GameRoleIntruder, false},
                              {10, GameRoleIntruder, false}},
            .heroes = {gain},
            .experience = {70, 2, 70},
            .gold = {170, 6, 170}};
}

const GalleryScreen kSetup("dojo-setup", [](Harness& stage) {
    showSetup(stage, GameRoomMode::DojoFivePlayers, false);
});

const GalleryScreen kSetupWithCards("dojo-setup-cards", [](Harness& stage) {
    showSetup(stage, GameRoomMode::DojoEightPlayers, true);
    // The dialog is opened with GameRoleNone, so the role shown as chosen comes from this tap.
    stage.tap(stage.findByPicture("ui_button_pvc5p_role_traitor.png"));
    stage.wait(1);
});

// More uses left than cards held: the count of cards blinks in red.
const GalleryScreen kSetupShortOfCards("dojo-setup-short", [](Harness& stage) {
    // Set before the dialog is created, so that it already opens with three uses.
    playerInfo().setPlayerSpecifiedCardCanUseTimes(3);
    showSetup(stage, GameRoomMode::DojoFivePlayers, true);
});

const GalleryScreen kLevelUp("dojo-win-level",
                             [](Harness& stage) { showBoard(stage, win(true), 6); });

const GalleryScreen kWin("dojo-win", [](Harness& stage) { showBoard(stage, win(false), 15); });

const GalleryScreen kLoss("dojo-loss", [](Harness& stage) {
    gameData().modes().getLevelClockInfo()->setGameSpecifiedCardBtnClockFlag(true);
    // The members left out, among them won, the heroes, experience and gold, take their default
    // values.
    showBoard(stage,
              {.role = GameRoleTraitor,
               .computerSeats = {{5, GameRoleLord, true},
                                 {6, GameRoleIntruder, false},
                                 {7, GameRoleGuard, true},
                                 {9, GameRoleIntruder, false}}},
              3);
});

} // namespace
} // namespace grumbleton
