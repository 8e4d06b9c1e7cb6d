/*
 * Deals the roles and keeps the seat panels, the stored player records, state().localRole and
 * board_ in step with the server's lists. The first list stores each known seat's role and sends a
 * picture flying to its panel, whose own marker changes when the flight ends. Later lists go to
 * takeInFallenRoles, which fills in newly told roles without a flight. drawRole has to come before
 * the first list, because the board can only show roles on icons it already has. For the tutorial,
 * rocking role pictures can be laid over the panels.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "battle/RolePictures.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/SelectItem.h"
#include "battle/table/opening/ModePanels.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/TableTips.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "foundation/Build.h"
#include "rules/game/GameSetup.h"

namespace grumbleton {
namespace {

constexpr int kBoardZ = 3;
constexpr int kRockingMarkersZ = 1001;

/// By role.
using RolePictures = std::array<const char*, GameRoleNone + 1>;

// GameRoleNone is the last index of a picture table, which is why roles are cut down to it with
// std::min before they are used as an index: a larger value then shows this picture.
constexpr const char* kUnknownRole = kRolePictures[GameRoleNone];

/// Outside the games with hidden roles, a seat is shown as the leader or a member of its side.
RolePictures revealPictures(const TableState& state, bool local) {
    switch (state.gameType) {
    case GameType::PVP:
        if (state.noRoles) {
            return {"RoleLord.png", "warrior_02.png", "RoleTrator.png", "devil_02.png",
                    kUnknownRole};
        }
        return kRolePictures;
    case GameType::PracticeDojo:
        return kRolePictures;
    case GameType::Tower:
        // Only the fourth entry depends on whose seat it is; here and in the default case the
        // local player gets a different picture from the others.
        return {"devil_02.png", "warrior_01.png", "RoleGuard.png",
                local ? "warrior_02.png" : "devil_01.png", kUnknownRole};
    default:
        return {"warrior_02.png", "warrior_01.png",
                state.gameType == GameType::Asynchronous3V3 ? "devil_02.png" : "RoleGuard.png",
                local ? "devil_02.png" : "devil_01.png", kUnknownRole};
    }
}

const char* tutorialPicture(const HeroLayer& panel, int taskId) {
    constexpr int kAllRolesTask = 23;
    constexpr int kTraitorTask = 33;
    const GameRole role = std::min(panel.getRole(), GameRoleNone);
    if (taskId == kTraitorTask && role == GameRoleTraitor) {
        return "RoleTrator_big.png";
    }
    // A role is shown if the player's guess is right or the task shows them all. In task 33 a
    // guard stays unknown even when guessed rightly, while the traitor has already returned with
    // the big picture.
    const bool known = panel.getGuessRole() == role || taskId == kAllRolesTask;
    const bool suspect = taskId == kTraitorTask && role == GameRoleGuard;
    return known && !suspect ? kRolePictures[role] : kUnknownRole;
}

// A panel without a role marker still gives a usable target, its hero point.
Point markerPosition(const HeroLayer& panel) {
    const Node* marker = panel.getRoleInstance();
    return marker != nullptr ? invertPosition(marker) : panel.convertToWorldSpace(panel.heroPt());
}

constexpr float kBoardStretch = 1.2F;

} // namespace

void TableOpening::drawRole() {
    auto* board = SelectItem::create("gameui_survivorbg.png", table_priority::kItem);
    board->setScaleY(kBoardStretch);
    // Its top right corner stays inside the window, rim and all.
    const Point corner{winWidth(), winHeight() - 4};
    // The content size leaves the scale out, so the stretch is applied by hand. A board of 200 by
    // 100 gets its centre 100 to the left of the corner and 60 below it.
    const Size size = board->getContentSize();
    layer().addChildAt(board, corner - Point{size.width / 2, size.height * kBoardStretch / 2},
                       kBoardZ, table_tag::kRoleBoard);
    board->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    if (!state().isStory()) {
        board->setHoldForTip({&tips(), &TableTips::showRoleTip}, {&tips(), &TableTips::delRoleTip});
    }
    // The icons are children of the layer, not of the board, so the board's vertical stretch does
    // not distort them.
    board_.addIcons(&layer(), panels().count(), kBoardZ);
}

void TableOpening::hideRoleIcons() {
    board_.hideIcons();
}

void TableOpening::setRoleDeath(GameRole role) {
    board_.setRoleDeath(role);
}

void TableOpening::updateAllRole(const Roles& roles) {
    // The first call counts as the deal whatever its list holds; every later one takes the short
    // way.
    if (std::exchange(rolesDealt_, true)) {
        takeInFallenRoles(roles);
        return;
    }
    modePanels().onShowPVCBuffOKButtonClicked();

    const bool duel = isOneVersusOne(state().mode);
    ArrayList<GameRole> dealt;
    // Each entry is a copy, because its role is cut down to the known range here and the animation
    // keeps the corrected entry.
    for (Roles::value_type entry : roles) {
        HeroLayer* panel = reportedPanel(entry.seat);
        if (panel == nullptr) {
            continue;
        }
        entry.role = std::min(entry.role, GameRoleNone);
        dealt.add(entry.role);
        panel->setPrivateRole(entry.role);
        gameData().getGameRoomAllPlayerInfoObjectPtr()->setSpecifiedPlayerRole(
            panel->getPlayerId(), panel->getSeat(), entry.role);
        const bool local = isLocalSeat(entry.seat);
        if (local) {
            state().localRole = entry.role;
        }
        // A role open to all leaves nothing to guess, so the guess is filled in and the marker
        // stops taking touches.
        if (entry.shown) {
            panel->setGuessRole(entry.role);
            panel->setRoleMarkerCanTouch(false);
        }
        // This decides only which picture flies. A guard on another seat in a game with hidden
        // roles flies as unknown, though the panel has already stored what the server told.
        const bool seen = entry.shown || local || duel || entry.role == GameRoleLord;
        showRoleAnim(panel, seen ? entry.role : GameRoleNone, entry);
    }

    if (state().gameType != GameType::Asynchronous3V3 && !duel && state().mode != ModeType::Tower) {
        // Against people the server tells a seat only its own role and the lord's; how many seats
        // hold each role is the same at every table of that size, and the board still shows it.
        if (std::ranges::find(dealt, GameRoleNone) != dealt.end()) {
            // One unknown role is enough to replace the whole list, not just its gaps. With five
            // seats of which three are unknown, the two known roles are dropped as well and
            // rolesFor(5) supplies the list.
            const int seats = dealt.count();
            dealt.clear();
            for (const GameRole role : GameSetup::rolesFor(seats)) {
                dealt.add(role);
            }
        }
        board_.showRoles(dealt);
    }
}

void TableOpening::takeInFallenRoles(const Roles& roles) {
    for (const Roles::value_type& entry : roles) {
        HeroLayer* panel = reportedPanel(entry.seat);
        const GameRole role = std::min(entry.role, GameRoleNone);
        // A role the panel already has is passed over; otherwise a repeated list would uncover a
        // second marker on the board for the same seat.
        if (panel == nullptr || role == GameRoleNone || panel->getRole() == role) {
            continue;
        }
        panel->setPrivateRole(role);
        gameData().getGameRoomAllPlayerInfoObjectPtr()->setSpecifiedPlayerRole(
            panel->getPlayerId(), panel->getSeat(), role);
        if (isLocalSeat(entry.seat)) {
            state().localRole = role;
        }
        board_.reveal(role);
    }
}

void TableOpening::showRoleAnim(HeroLayer* panel, GameRole seenAs, const Roles::value_type& entry) {
    // The local picture flies one level above the others, so they cannot cover it while it rests
    // in the middle of the window.
    const bool local = panel == &localPanel();
    Sprite* picture = addSprite(&layer(), revealPictures(state(), local)[seenAs], winCenter(),
                                {.z = table_z::kFlight + (local ? 1 : 0)});
    const Action flight =
        spawn(moveTo(0.8F, markerPosition(*panel)), scaleTo(0.8F, local ? 0.2F : 0.3F));
    // The local picture grows for 0.5 s, rests for 1.2 s, flies for 0.8 s and fades for 0.3 s, so
    // its panel changes after 2.8 s; the others take 1.1 s. The entry is captured by value because
    // the list may be gone by then.
    picture->runAction(
        sequence(local ? sequence(scaleTo(0.5F, 1.2F), delay(1.2F), flight) : flight, fadeOut(0.3F),
                 call(this, [this, entry] { updateAllRoleCallBack(entry); }), removeSelf()));
}

// Runs at the end of a flight and passes on the entry's own role, not the one the picture showed.
// Outside duels the shown flag goes with it, so that the panel can tell an open role from a hidden
// one.
void TableOpening::updateAllRoleCallBack(const Roles::value_type& entry) {
    HeroLayer* panel = heroBySeat(entry.seat);
    if (isOneVersusOne(state().mode)) {
        panel->updateRole1V1(entry.role);
    } else {
        panel->updateRole(entry.role, entry.shown);
    }
}

void TableOpening::roleResult(GameRole role, bool won) {
    texts().record(won ? "RL_ROLE_WIN" : "RL_ROLE_LOSE", {{"role1", getColorStringForRole(role)}});
}

void TableOpening::playerRoleZoomOut(const ArrayList<int>& seats) {
    // The pictures share one tagged layer, so removing that layer takes them all down together.
    Node* markers = layer().addChild(Layer::create(), kRockingMarkersZ, table_tag::kRoleMarkers);
    for (const int seat : seats) {
        if (const HeroLayer* panel = heroBySeat(seat)) {
            // Each picture sits 40 below its marker and repeats a cycle of 0.9 s: 10 degrees over,
            // back again, then a rest.
            addSprite(markers, tutorialPicture(*panel, state().taskId),
                      markerPosition(*panel) - Point{0, 40})
                ->runAction(
                    repeatForever(sequence(rotateBy(0.3F, 10), rotateBy(0.3F, -10), delay(0.3F))));
        }
    }
}

} // namespace grumbleton
