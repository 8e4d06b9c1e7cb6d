/*
 * Runs the hero choice of a battle in two forms. In the common form a popup offers candidates, the
 * confirmed hero goes to the host, and the server's reports, for one seat or a list of them, are
 * drawn on the seat panels by showChosenHero. In the drafted duel the popup is handed to draft_,
 * setPlayerSelectHero1V1 opens each turn, and reported picks are added to the columns of the two
 * sides. Both forms share the one open choice and its countdown. The local role has to be known
 * beforehand, since the popups and duelRoleOf read it.
 */
#include <algorithm>

#include "base/Log.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/choices/HeroIcons.h"
#include "battle/panels/choices/HeroInterface.h"
#include "battle/panels/choices/HeroInterface1V1.h"
#include "battle/panels/choices/HeroSelectedList.h"
#include "battle/table/TableHost.h"
#include "battle/table/input/HandInput.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/TableTips.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kLastHeroId = 1000; ///< Higher ids are the tower's bosses.

bool isNetworkedDuel(ModeType mode) {
    return mode == ModeType::OneVersusOneFree || mode == ModeType::OneVersusOneRank;
}

} // namespace

void TableOpening::displayHeroSelectInterface(const HeroCandidates& candidates, GameType gameType) {
    layer().removeChildByTag(table_tag::kNoticeTip);
    // In a duel a hand card may still be held from the fight that has just ended: the popup
    // covers it, so its description closes as the finger's lifting would close it.
    tips().delCardDescirbWindow();
    handInput().letGo();
    auto* popup = HeroInterface::create(candidates, state().localRole, gameType, state().mode);
    popup->registTouchEventListener({this, &TableOpening::funcHeroInterfaceYES});
    openChoice(popup);
    // This has to follow openChoice, which closes the previous choice together with its countdown
    // and would take a new one away too.
    showDataProcess(285, state().localRole);

    for (const bool ownSide : {true, false}) {
        // The flag names the side, true being the local one. A side may have no column, so each is
        // tested.
        if (HeroSelectedList* column = draft_.column(ownSide)) {
            column->setVisible(true);
            column->registerEvent({&tips(), &TableTips::showHeroListTip},
                                  {&tips(), &TableTips::delHeroListTip});
        }
    }
}

void TableOpening::playerSelectHero(int seat) {
    HeroLayer* panel = reportedPanel(seat);
    if (panel == nullptr) {
        return;
    }
    panel->enterPhase(GamePhaseInactive, choiceSeconds());
    texts().fitBackingToTip();
    // The choice's own countdown tells the asked local seat its time, in a duel too; the large
    // bar would stand empty-looking under it, behind the popup's dimming.
    panel->removeMeProgressBar();
    // In these duels the line names the role of whichever seat is asked, the local one included,
    // and the waiting lines further down are skipped.
    if (isNetworkedDuel(state().mode)) {
        texts().constEvtMsg("EM_WAITING_FOR_NEXT_HERO_1V1",
                            {{"role1", getColorStringForRoleFor1v1(panel->getRole())}});
        return;
    }
    // A lord who chooses elsewhere gets a line of his own, and any other remote seat the shared
    // one. The local seat gets none here; its shared line comes once it has confirmed.
    if (panel->getRole() == GameRoleLord && !isLocalSeat(seat)) {
        texts().constEvtMsg("EM_WAITING_BOSS_CHOICE_HERO",
                            {{"role1", getColorStringForRole(GameRoleLord)}});
    } else if (!isLocalSeat(seat)) {
        // Once: the other seats are all asked in the same moment.
        tellOthersAreChoosing();
    }
}

// Shows the choice on the local panel at once, with 0 for maximum life and skin. The server's
// report fills those in later through showChosenHero.
void TableOpening::funcHeroInterfaceYES(Node* popup) {
    const auto heroId = static_cast<std::uint16_t>(static_cast<HeroInterface*>(popup)->getHeroId());
    const std::uint8_t level = findOfferedHero(heroId)->getCurrentHeroPracticeLevel();
    localPanel().updatePlayerPortrait(
        heroId, 0, 0, getSkS(state().localSeat), level,
        gameData().heroes().getSpecifiedGameHeroBottomFrameEnumValue(heroId, level), 0);
    playHeroAppearSound(0.4F);
    // The hero id was read from the popup before this takes it down. Closing also comes before the
    // waiting line, which then finds no open choice and keeps its usual place.
    closeChoice();
    host().funcPlayerSelectedHero(heroId);
    tellOthersAreChoosing();
}

void TableOpening::tellOthersAreChoosing() {
    // The exchange sets the flag and returns its old value in one step, so the first call reads
    // false and goes on, and later calls leave here.
    if (std::exchange(toldToWait_, true)) {
        return;
    }
    texts().constEvtMsg("EM_WAITING_OTH_CHOICE_HERO");
    // The line's row lies across the foot of the hero cards, and the choice above everything
    // would hide its letters: while the choice is open it stands below the cards and the
    // countdown under them.
    const auto* choice =
        dynamic_cast<const HeroInterface*>(static_cast<Node*>(state().choicePopup));
    if (choice == nullptr) {
        return;
    }
    float bottom = layer().convertToNodeSpace({0, choice->cardsBottom()}).y;
    if (countdown_) {
        // Heights grow upwards, so the smaller value is the lower edge. With cards ending at 300
        // and a countdown reaching down to 270, the line goes below 270.
        bottom = std::min(bottom, countdown_->getBoundingBox().minY());
    }
    texts().lowerNewestEventBelow(bottom);
}

// Draws one reported choice on its seat's panel and in its side's column, for both server
// handlers. The seat and the hero are tested before anything changes, so a null result means that
// nothing was touched.
HeroLayer* TableOpening::showChosenHero(const ChosenHero& hero, int bossLevel) {
    HeroLayer* panel = reportedPanel(hero.seat);
    if (panel == nullptr || findOfferedHero(hero.heroID) == nullptr) {
        return nullptr;
    }
    panel->updatePlayerPortrait(hero.heroID, hero.maxLife, hero.skinID, getSkS(hero.seat),
                                hero.level, hero.bottomFrame, bossLevel);
    if (HeroSelectedList* column = draft_.column(isLocalSeat(hero.seat))) {
        column->setBigger(hero.heroID);
    }
    if (isLocalSeat(hero.seat)) {
        // The rage skill popup is built from this id, so it has to be set before that choice
        // opens.
        state().localHeroId = hero.heroID;
    }
    return panel;
}

void TableOpening::srv_OnePlayerSelectedHero(const ChosenHero& hero) {
    // Both conditions count: in the tower, id 1001 is a boss and is drawn with the current floor
    // value, while id 1000, or id 1001 in another mode, gets 0.
    const bool boss = state().mode == ModeType::Tower && hero.heroID > kLastHeroId;
    HeroLayer* panel = showChosenHero(hero, boss ? host().getPapadoGameCurrentFloorValue() : 0);
    // Nothing was drawn, so the popup, the seat's bar and inPlay stay as they are.
    if (panel == nullptr) {
        return;
    }
    // In a duel the report of either seat ends the open choice. In the other modes only the lord's
    // does, so the popup stays up while other seats report.
    if (isOneVersusOne(state().mode)) {
        closeChoice();
        tips().delHeroListTip();
    } else if (panel->getRole() == GameRoleLord) {
        const Keywords words{{"role1", getColorStringForRole(GameRoleLord)},
                             {"player1", getColorStringForPlayer(hero.heroID)}};
        texts().evtMsg("EM_BOSS_CHOICED_HERO", words);
        texts().record("R1_ROLE_CHOICED_HERO", words);
        closeChoice();
    }
    panel->removeProgressBar();
    // The local seat's sound was already started when the choice was confirmed.
    if (!isLocalSeat(hero.seat)) {
        playHeroAppearSound(0.4F);
    }
    if (isNetworkedDuel(state().mode)) {
        texts().constEvtMsg("EM_WAITING_SB__CHOICE_RAGE");
    }
    state().inPlay = false;
}

void TableOpening::srv_playerSelectedHero(const ArrayList<ChosenHero>& heroes) {
    closeChoice();
    tips().delHeroListTip();
    removeProgressBars();
    for (const ChosenHero& hero : heroes) {
        // An unknown seat or hero costs only its own entry; the rest of the list is still shown.
        if (showChosenHero(hero, 0) == nullptr) {
            continue;
        }
        Keywords words{{"player1", getColorStringForPlayer(hero.heroID)}};
        if (isOneVersusOne(state().mode)) {
            words["role1"] = getColorStringForRoleFor1v1(duelRoleOf(hero.seat));
            texts().record("R1_ROLE_CHOICED_HERO", words);
        } else {
            texts().record("R1_SB_CHOICED_HERO", words);
        }
    }
    // One sound serves the whole list. An empty list plays none, yet it still closes the choice
    // and clears inPlay.
    if (!heroes.empty()) {
        playHeroAppearSound(0.5F);
    }
    state().inPlay = false;
}

void TableOpening::playHeroAppearSound(float afterSeconds) {
    layer().runAction(sequence(delay(afterSeconds), soundAction("SFX_GamePlay_HeroLocked.mp3")));
}

// A duel has two roles, so the other seat's follows from the local one: a local guard faces an
// intruder, and any other local role faces a guard. The answer is right only once updateAllRole
// has set localRole.
GameRole TableOpening::duelRoleOf(int seat) const {
    if (isLocalSeat(seat)) {
        return state().localRole;
    }
    return state().localRole == GameRoleGuard ? GameRoleIntruder : GameRoleGuard;
}

void TableOpening::displayHeroSelectInterface1V1(int seat, const DuelCandidates& first,
                                                 const DuelCandidates& second) {
    const bool ownFirst = isLocalSeat(seat);
    // The popup takes the other side's candidates before the local side's. If the asked seat is
    // local, its list, `first`, is therefore passed last.
    auto* popup = HeroInterface1V1::create(state().localRole, ownFirst ? second : first,
                                           ownFirst ? first : second);
    popup->registTouchEventListener({this, &TableOpening::playerChoiceHero1V1});
    openChoice(popup);
    // The draft begins only after openChoice, because that call cuts short whatever draft is
    // running.
    draft_.begin(&layer(), popup);
}

void TableOpening::setPlayerSelectHero1V1(int seat) {
    HeroInterface1V1* popup = draft_.popup();
    if (popup == nullptr || reportedPanel(seat) == nullptr) {
        logWarning("Seat {} was asked for a pick of the draft, which {}", seat,
                   popup == nullptr ? "is not showing" : "names no seat");
        return;
    }
    // The countdown is renewed before the popup is told whose turn it is, because the popup is
    // handed the new one. Without any answer time there is none to hand over.
    if (isLocalSeat(seat)) {
        showDataProcess(245, duelRoleOf(seat));
        popup->selfSelect(countdown_);
    } else {
        showDataProcess(720, duelRoleOf(seat));
        popup->othSelect(countdown_);
    }
}

// Only sends the pick, as a list with one id. The column gets its hero in srv_playerChoiceHero1V1.
void TableOpening::playerChoiceHero1V1(Node* popup) {
    const int heroId = static_cast<HeroInterface1V1*>(popup)->getHeroId();
    host().funcPlayerChoiceHero1V1({static_cast<std::uint16_t>(heroId)});
}

void TableOpening::srv_playerChoiceHero1V1(int seat, const ShortIds& heroIds) {
    // Only the first id of a report is used, and an empty report adds nothing.
    if (!heroIds.empty() && reportedPanel(seat) != nullptr) {
        draft_.addPick(isLocalSeat(seat), heroIds.front());
    }
}

void TableOpening::markDuelHeroDead(int seat) {
    const HeroLayer* panel = reportedPanel(seat);
    HeroSelectedList* column = draft_.column(isLocalSeat(seat));
    if (panel != nullptr && column != nullptr) {
        column->setDead1v1BadgeImageName(duelRoleOf(seat));
        // The column finds its entry by hero id, so the panel must still hold the hero that fell.
        column->setGray(panel->getHeroID());
    }
}

} // namespace grumbleton
