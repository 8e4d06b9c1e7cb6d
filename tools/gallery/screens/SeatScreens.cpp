/*
 * Defines the gallery screens of the seats round a table: tables of two to eight, seat states,
 * delayed cards, team play, the quick menu, role notices and player pages. showSeats is the common
 * path: it draws the table top, creates sample seats, dresses each by its index, waits for them to
 * settle and returns the panels, so that a screen can change single seats. What dress gives a seat
 * follows from its index alone, which lets throwAwayCards work out what to remove. Seat 0 is the
 * local one.
 */
#include <array>

#include "battle/panels/GamePVPModePlayerInfoLayer.h"
#include "battle/panels/GamePlayerInforLayer.h"
#include "battle/panels/PlayerRoleDemonstrationInfoLayer.h"
#include "battle/panels/QuickMenu.h"
#include "battle/panels/TrustCancelLayer.h"
#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "gallery/Gallery.h"
#include "harness/SampleSeats.h"
#include "harness/StagedTable.h"

namespace grumbleton {
namespace {

void addTableTop(Harness& stage) {
    Sprite* top = addSprite(stage.scene(), "game_background_01_table.png", winCenter());
    // The larger ratio makes the picture cover the window without distortion, though one side may
    // overhang. A 1000 by 500 picture in a 1200 by 900 window gets max(1.2, 1.8) = 1.8 and becomes
    // 1800 by 900.
    top->setScale(std::max(winWidth() / top->getWidth(), winHeight() / top->getHeight()));
}

constexpr std::array kDelayed{LAXATIVE, RUSSIANROULETTE, LUCKYLOTTERY};

// Seat 4 gets all three kinds, odd seats one and the other even seats none. Callers index kDelayed
// up to this count, so it must not pass 3.
int delayedCount(int index) {
    return index == 4 ? 3 : index % 2;
}

// Gives each seat its look from its index, which must be 0 to 7, since kRoles has eight entries.
void dress(HeroLayer* panel, int index) {
    constexpr std::array kRoles{GameRoleGuard,   GameRoleIntruder, GameRoleLord,
                                GameRoleTraitor, GameRoleIntruder, GameRoleIntruder,
                                GameRoleGuard,   GameRoleIntruder};
    constexpr std::array kRageSkills{SkillMagician, SkillEmpress, SkillStrength, SkillRageDevil};
    const bool enhanced = index % 3 == 2;
    const int maxRage = 3 + index % 3;
    panel->updateRole(kRoles[index], false);
    seatHero(panel, 2 + index * 3, index == 5 ? 12 : 4 + index % 2, index == 2);
    panel->setHealthPoint(-(index % 5));
    // The rage stays within its maximum: seat 2 gets 4 of 5, seat 6 gets 3 of 3 and seat 7 gets 4
    // of 4. The button below reads the rage back, so this call comes first.
    panel->updateRage(kRageSkills[index % 4], (index + 2) % 5, maxRage, enhanced);
    panel->setRageButton(panel->getCurrentRage() >= 3, enhanced);
    panel->updateCardNumber(index == 3 ? 12 : (index + 5) % 7);
    if (index % 3 != 2) {
        // Seats that get a weapon use the offsets 0, 1, 3 and 4 from TRASH, so the enum has to
        // keep weapons at those places.
        panel->setEquipment(CardSubTypeWeapon,
                            sampleCard(static_cast<CARDDETAILTYPE>(TRASH + index % 6)));
    }
    if (index % 2 == 0) {
        panel->setEquipment(CardSubTypeArmour, sampleCard(COMPANIONCUBE));
    }
    if (index == 4) {
        panel->setEquipment(CardSubTypeOffensiveHorse, sampleCard(VULTURE));
        panel->setEquipment(CardSubTypeDefensiveHorse, sampleCard(CRUISER));
    }
    // The two calls together lay one card, as the pair in kManyDelayed does; throwAwayCards
    // removes in pairs to match.
    for (int card = 0; card < delayedCount(index); ++card) {
        panel->addJudgeCard(kDelayed[card], sampleCard(kDelayed[card]), false);
        panel->addJudgeCard(kDelayed[card], sampleCard(kDelayed[card]), false);
    }
}

/// As the rules do with a dead seat's cards before it falls.
void throwAwayCards(HeroLayer* panel, int index) {
    for (int card = 0; card < delayedCount(index); ++card) {
        panel->removeJudgeCard(sampleCard(kDelayed[card]));
        panel->removeJudgeCard(sampleCard(kDelayed[card]));
    }
    for (const CardSubType slot : {CardSubTypeWeapon, CardSubTypeArmour, CardSubTypeOffensiveHorse,
                                   CardSubTypeDefensiveHorse}) {
        if (panel->getEquipment(slot) != nullptr) {
            panel->removeEquipment(slot);
        }
    }
}

ArrayList<HeroLayer*> showSeats(Harness& stage, int count, GameType type = GameType::PracticeDojo) {
    addTableTop(stage);
    const ArrayList<HeroLayer*> panels = stage.add(createSampleSeats(count, type))->getHeros();
    for (int index = 0; index < count; ++index) {
        dress(panels[index], index);
    }
    stage.wait(4);
    return panels;
}

/// The table sizes the local seat's prompt backing to its prompt; these seats have no table, so
/// no prompt, and the backing gets the no height that the table gives it then.
void fitBackingWithoutPrompt(HeroLayer* local) {
    if (Node* backing = local->getProgressLayer()->getChildByTag(HeroLayer::kTextBackingTag)) {
        backing->setScaleY(0);
    }
}

// current must be below count. The local seat's ability button can be touched only when the turn
// is its own, as in kFive, where current is 0.
void showTurn(Harness& stage, int count, int current) {
    const ArrayList<HeroLayer*> panels = showSeats(stage, count);
    panels[current]->enterPhase(GamePhaseStart, 10);
    panels[current]->enterPhase(GamePhasePlay, 10);
    fitBackingWithoutPrompt(panels[0]);
    panels[0]->setAbilityButtonCanTouch(current == 0);
    stage.wait(3);
}

/// The seats as they stand before the heroes are dealt.
void showEmptySeats(Harness& stage, int count, ModeType mode) {
    addTableTop(stage);
    stage.add(createSampleSeats(count, GameType::PracticeDojo, mode));
    stage.wait(1);
}

const GalleryScreen kUnset("seats-unset",
                           [](Harness& stage) { showEmptySeats(stage, 5, ModeType::FiveSeats); });
const GalleryScreen kUnsetDuel("seats-unset-duel", [](Harness& stage) {
    showEmptySeats(stage, 2, ModeType::OneVersusOneLocal);
});

const GalleryScreen kTwo("seats-2", [](Harness& stage) { showTurn(stage, 2, 1); });
const GalleryScreen kFive("seats-5", [](Harness& stage) { showTurn(stage, 5, 0); });
const GalleryScreen kSeven("seats-7", [](Harness& stage) { showTurn(stage, 7, 6); });

const GalleryScreen kEight("seats-8", [](Harness& stage) {
    const ArrayList<HeroLayer*> panels = showSeats(stage, 8);
    for (HeroLayer* panel : panels) {
        panel->enterPhase(GamePhaseInactive, 10);
    }
    fitBackingWithoutPrompt(panels[0]);
    stage.wait(3);
});

const GalleryScreen kStates("seats-states", [](Harness& stage) {
    const ArrayList<HeroLayer*> panels = showSeats(stage, 8);
    // Seat 3 loses its cards and falls first, and the wait gives that time to finish before the
    // other seats get their states.
    throwAwayCards(panels[3], 3);
    panels[3]->dead(true);
    stage.wait(4);
    panels[0]->playTriggleRangeAnimation();
    panels[0]->excitement(true);
    panels[1]->setHighLight(true, GameRoleGuard);
    panels[2]->setHighLight(true, GameRoleGuard);
    panels[4]->dying(true);
    panels[5]->trusteeship(true);
    panels[6]->triggleArmorEquipmentAnimate(SkillCompanionCubeNew);
    panels[7]->offline(true);
    // Taken when the rage launch and the armour's flash are over and the seats are at rest.
    stage.wait(3);
});

/// Seats that hold more delayed cards than the three places of their row, as when a play lays a
/// second roulette on a seat that every seat holds one: four on the seat at the side, five on one
/// at the top.
const GalleryScreen kManyDelayed("seats-delayed-cards", [](Harness& stage) {
    const ArrayList<HeroLayer*> panels = showSeats(stage, 5);
    const auto lay = [](HeroLayer* panel, CARDDETAILTYPE kind, CardId card) {
        panel->addJudgeCard(kind, card, false);
        panel->addJudgeCard(kind, card, false);
    };
    // Seat 4 already holds three delayed cards from dress, so this makes four. Seat 2 has none and
    // gets one of each kind and then two more roulettes, which makes five.
    lay(panels[4], RUSSIANROULETTE, deckCard(RUSSIANROULETTE, CardSuitHeart));
    for (const CARDDETAILTYPE kind : kDelayed) {
        lay(panels[2], kind, sampleCard(kind));
    }
    lay(panels[2], RUSSIANROULETTE, deckCard(RUSSIANROULETTE, CardSuitHeart));
    lay(panels[2], RUSSIANROULETTE, deckCard(RUSSIANROULETTE, CardSuitClub));
    fitBackingWithoutPrompt(panels[0]);
    stage.wait(1);
});

const GalleryScreen kFan("seats-role-fan", [](Harness& stage) {
    // showSeats runs inside the argument, so the seats have had their wait before the press lands
    // on the role of seat 3, the traitor.
    stage.press(Harness::centerOf(showSeats(stage, 5, GameType::PVP)[3]->getRoleInstance()));
    stage.wait(0.3F);
});

const GalleryScreen kTeams("seats-3v3", [](Harness& stage) {
    const ArrayList<HeroLayer*> panels = showSeats(stage, 6, GameType::Asynchronous3V3);
    // The odd seats are the enemies; the two seats that fall below, 4 and 2, are on the local
    // player's side.
    for (const int enemy : {1, 3, 5}) {
        panels[enemy]->draw3v3FireBtn();
    }
    panels[3]->show3v3Fire();
    throwAwayCards(panels[4], 4);
    panels[4]->dead(false);
    stage.wait(2);
    throwAwayCards(panels[2], 2);
    panels[2]->dead(false);
    // Taken when the second seat has fallen apart and lies at rest.
    stage.wait(2.4F);
});

/// The table's own menu, opened by its button over a game under way.
void showMenu(Harness& stage, GameType type) {
    GameLayer& table = StagedTable::show(stage, {.gameType = type})->table();
    // The buttons are enabled first, since the tap below has to work on the one that opens the
    // menu.
    table.setAllButtonOnQuickMenuLayerWetherEnable(true);
    stage.wait(0.3F);
    stage.tap(stage.findByPicture("ui_button_systemmenu_open_b.png"));
    stage.wait(0.6F);
}

const GalleryScreen kStoryMenu("battle-menu-story",
                               [](Harness& stage) { showMenu(stage, GameType::Story); });

const GalleryScreen kAutoPlay("battle-menu-auto-play", [](Harness& stage) {
    showMenu(stage, GameType::PVP);
    stage.add(TrustCancelLayer::create(), {0, -160})->openCancelTrustLayer();
    stage.wait(1);
});

// A gallery screen takes a function of the harness alone, so the role is a template argument: each
// showRole<Role> is a function of that shape.
template <GameRole Role>
void showRole(Harness& stage) {
    showSeats(stage, 5);
    stage.add(PlayerRoleDemonstrationInfoLayer::create(Role));
    stage.wait(1);
}

const GalleryScreen kLord("battle-role-lord", showRole<GameRoleLord>);
const GalleryScreen kGuard("battle-role-guard", showRole<GameRoleGuard>);
const GalleryScreen kTraitor("battle-role-traitor", showRole<GameRoleTraitor>);
const GalleryScreen kIntruder("battle-role-intruder", showRole<GameRoleIntruder>);

// Pages is a pager class whose create takes the two rings. Each ring gets one entry, a guard and
// the given id, which must fit in 16 bits.
template <class Pages>
void showPages(Harness& stage, int id) {
    addTableTop(stage);
    PlayerPager::RoleRing roles;
    roles.insert(GameRoleGuard);
    PlayerPager::IdRing ids;
    ids.insert(static_cast<std::uint16_t>(id));
    stage.add(Pages::create(roles, ids));
    stage.wait(0.5F);
}

const GalleryScreen kHeroPages("battle-players-local",
                               [](Harness& stage) { showPages<GamePlayerInforLayer>(stage, 2); });

const GalleryScreen kProfilePages("battle-players-networked", [](Harness& stage) {
    // The player goes into the room's data before the pages are made, since the pages are given
    // only the role and the player's id.
    gameData().getGameRoomAllPlayerInfoObjectPtr()->addCurrentPlayerInfoWithGameRoomAllPlayerInfo(
        playerInfo());
    showPages<GamePVPModePlayerInfoLayer>(stage, playerInfo().getPlayerID());
});

} // namespace
} // namespace grumbleton
