/*
 * Holds what the choices of the opening share, and the rage skill choice itself. One popup is open
 * at a time, in state().choicePopup, with countdown_ beside it; openChoice replaces both, and
 * showDataProcess then adds the new countdown. A rage skill goes from the popup to the local panel
 * and the host, and srv_distributeAllRageSkills later sets the reported skills on the panels and
 * writes them into the history.
 */
#include "battle/table/opening/TableOpening.h"

#include "base/Log.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/SelectItem.h"
#include "battle/panels/choices/DataProcess.h"
#include "battle/panels/choices/RageSkInterface.h"
#include "battle/table/TableFrame.h"
#include "battle/table/TableHost.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/GameConfigDataManage.h"
#include "data/LayoutTable.h"
#include "data/RPGInitData.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kTowerBossSeat = 1;

/// Whether this is the story task that introduces rage skills.
bool teachesRageSkills(const RPGInitData* task) {
    return task != nullptr && task->getTaskID() == "15" &&
           gameData().layouts().getGameNodeInfoIndex() <= 1;
}

} // namespace

void TableOpening::openChoice(Node* popup, int z) {
    closeChoice();
    state().choicePopup = layer().addChild(popup, z);
    popup->runAction(interfaceAnim());
}

void TableOpening::closeChoice() {
    // The draft was given the popup when it began, so it is ended before the popup is removed.
    draft_.cutShort();
    removeAndForget(state().choicePopup);
    removeAndForget(countdown_);
}

void TableOpening::showDataProcess(float y, GameRole role) {
    // The old countdown goes even when no new one follows. An answer time of 15 gives 30 seconds,
    // and one of 0 leaves the choice without a countdown.
    removeAndForget(countdown_);
    if (choiceSeconds() > 0) {
        countdown_ = layer().addChildAt(DataProcess::create(choiceSeconds(), role, state().noRoles),
                                        {winWidth() / 2, y}, table_z::kPopup);
    }
}

void TableOpening::showProcessBarExceptMe() {
    for (HeroLayer* panel : panels()) {
        if (panel != &localPanel()) {
            panel->createProcessPlant();
            panel->createProgressAnimate(kPhaseChoosing);
            panel->createProgressBar(choiceSeconds(), GamePhaseInactive);
        }
    }
}

void TableOpening::displayRageAbilitySelectInterface(
    const ArrayList<PlayerPossibleSelectRageAbilityInfo>& skills) {
    // The bars of the other seats come first, because they are due even when the local seat is
    // offered nothing and the method ends early.
    showProcessBarExceptMe();
    if (skills.empty()) {
        return;
    }
    auto* popup = RageSkInterface::create(skills, state().localHeroId, state().isPvp());
    popup->registTouchEventListener({this, &TableOpening::funcRageSkInterfaceYES},
                                    {this, &TableOpening::funcRageSkInterfaceOneClickYES});
    openChoice(popup);
    showDataProcess(230, state().localRole);

    if (state().isStory() && teachesRageSkills(host().getRPGInitData())) {
        tutorial().naviGuideArrow(winCenter() + Point{-40, 100}, 1, 180, false);
        // Remembers that the arrow is up, so that the first tap on a skill replaces it with the
        // touch animation and later taps do not.
        pointingAtRageSkill_ = true;
        // During this lesson the second skill takes no touches. The test covers an offer of a
        // single skill.
        if (popup->getIcons().hasIndex(1)) {
            popup->getIcons()[1]->setIsCanTouch(false);
        }
    }
}

void TableOpening::funcRageSkInterfaceOneClickYES() {
    if (std::exchange(pointingAtRageSkill_, false)) {
        tutorial().removeGuideMarks();
        tutorial().playTouchNaviAnim(winCenter() + Point{-90, 25});
    }
}

void TableOpening::funcRageSkInterfaceYES(Node* popup) {
    const auto* choice = static_cast<RageSkInterface*>(popup);
    const auto skill = static_cast<std::uint16_t>(choice->getCurrentRageAbilityId());
    layer().removeChildByTag(table_tag::kGuideFinger);
    // The skill and its enhanced flag are read while the popup is still open. Rage and its maximum
    // are 0 for now; the distribution brings the real numbers.
    localPanel().updateRage(skill, 0, 0, choice->getRageSkillWhetherEnhancedFlag());
    closeChoice();
    host().funcPlayerSelectedRageSkill(skill);
    texts().constEvtMsg("EM_WAITING_SB__CHOICE_RAGE");
}

void TableOpening::srv_distributeAllRageSkills(const ChosenRageSkills& skills) {
    closeChoice();
    for (const auto& entry : skills) {
        HeroLayer* panel = reportedPanel(entry.seat);
        if (panel == nullptr) {
            continue;
        }
        const auto skill = static_cast<SkillIDS>(entry.rageSkillID);
        const bool hasSkill = entry.rageSkillID != 0;
        const bool enhanced = entry.enhancement != 0;
        // Only a boss that has a skill gets this treatment; a rage skill id of 0 stands for none.
        if (state().gameType == GameType::Tower && entry.seat == kTowerBossSeat && hasSkill) {
            frame().setHeroRageImageAndSkillIconUnvisible(panel, true);
        }
        panel->updateRage(entry.rageSkillID, entry.rage, entry.maxRage, enhanced);
        prompts().initFreeRageSk(panel, skill, enhanced);
        // A seat without a skill still has its panel and its prompt set, but gets no line in the
        // history.
        if (hasSkill) {
            texts().record("R1_HERO_CHOICED_RAGE", {{"player1", texts().coloredHero(entry.seat)},
                                                    {"rage1", getColorStringForRageSkill(skill)}});
        }
    }
    // All bars go at the end, also those of seats that the list left out.
    removeProgressBars();
}

} // namespace grumbleton
