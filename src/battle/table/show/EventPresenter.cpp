// Phases, hit points, rage and the states of the seats.

#include "battle/table/show/EventPresenter.h"

#include "app/ExplainedRoles.h"
#include "base/Log.h"
#include "battle/SkillTraits.h"
#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/PlayerRoleDemonstrationInfoLayer.h"
#include "battle/table/TableFrame.h"
#include "battle/table/TableMenu.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/opening/ModePanels.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/BattleSounds.h"
#include "battle/table/show/EventWords.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/show/TableEffects.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleChat.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"

namespace grumbleton {
namespace {

constexpr int kHitNumberZ = 10000;
constexpr int kHitNumberTag = 79;
constexpr int kKnockedOutZ = 1;
constexpr std::size_t kKnockedOutText = 31;

// The number moves from startScale to 1.4, so a loss of one pops up from nothing, while losses of
// three to six start larger and shrink.
struct HitLook {
    const char* picture;
    float startScale;
    const char* sound;
};

/// By the hit points lost, from one. Greater losses show no number.
constexpr std::array kHitLooks{
    HitLook{"gameui_hit1.png", 0, battle_sound::kDamaged},
    HitLook{"gameui_hit2.png", 1.25F, battle_sound::kDamagedTwice},
    HitLook{"gameui_hit3.png", 1.5F, battle_sound::kDamagedHeavily},
    HitLook{"gameui_hit4.png", 1.75F, battle_sound::kDamagedHeavily},
    HitLook{"gameui_hit5.png", 2, battle_sound::kDamagedHeavily},
    HitLook{"gameui_hit6.png", 2.25F, battle_sound::kDamagedHeavily},
};

} // namespace

SeatNumbers EventPresenter::knownSeats(const SeatNumbers& seats) const {
    SeatNumbers known = seats;
    // The test for kNoSeatNumber comes first, so that value never reaches the panel lookup.
    known.removeIf([this](int seat) { return seat == kNoSeatNumber || !reportedPanel(seat); });
    return known;
}

void EventPresenter::phaseChange(int seat, GamePhase phase) {
    if (reportedPanel(seat) == nullptr) {
        return;
    }
    // These two name the seat whose turn it is. The currentSeat and currentPhase that
    // enterPlayerPhase stores may instead name a seat that is only answering, so the two pairs can
    // differ.
    state().turnSeat = seat;
    state().turnPhase = phase;
    judgements().phaseTold();
    enterPlayerPhase(seat, phase);
}

void EventPresenter::enterPlayerPhase(int seat, GamePhase phase) {
    HeroLayer* const panel = reportedPanel(seat);
    if (panel == nullptr) {
        return;
    }
    // A quick game begins the first turn while the kept start hand is still on show: it goes into
    // the hand now, so that the question that follows can offer it.
    opening().settleStartHand();
    state().inPlay = true;
    state().currentSeat = seat;
    state().currentPhase = phase;
    // The exchange sets the flag as it reads it, so the controls are opened on the first phase
    // entered and not again by this presenter.
    if (!std::exchange(controlsOpened_, true)) {
        openTableControls();
    }
    prompts().onPhaseEntered(seat, phase);
    texts().del_TipMsg();
    // Old bars go before the panel enters its phase with the new answer time; in the other order,
    // a bar started there would be removed at once.
    removeProgressBars();
    panel->enterPhase(phase, state().answerTime);
    texts().fitBackingToTip();
    showPhase(*panel, phase);
}

void EventPresenter::openTableControls() {
    menu().setAllButtonOnQuickMenuLayerWetherEnable(true);
    if (state().gameType == GameType::Asynchronous3V3) {
        modePanels().showFirePrompt();
    }
    if (state().isPvp()) {
        chat().createChatPanel();
    }
}

// Does what is particular to each phase, after enterPlayerPhase has stored the seat and phase. The
// per-play state is cleaned at both the start and the finish of a turn, and phases without a case
// need nothing here.
void EventPresenter::showPhase(HeroLayer& panel, GamePhase phase) {
    const int seat = panel.getSeat();
    switch (phase) {
    case GamePhaseStart:
        explainRoleOnce();
        state().cleanPerPlay();
        frame().showHeroMask(seat);
        break;
    case GamePhasePrepare:
        texts().record("R0_SEPARATOR");
        texts().record("R1_PLAYER_PHASE_START", EventWords(texts(), seat));
        break;
    case GamePhaseJudge:
        // Resets the kind at each judge phase, so that one set earlier does not carry over.
        state().judgeBluffKind = ANYCARD;
        break;
    case GamePhasePlay:
    case GamePhaseInactive:
        // An answer can come from a seat other than the one highlighted, so the mask moves only
        // when the seat really differs.
        if (frame().getHighlightedSeat() != seat) {
            frame().showHeroMask(seat);
        }
        if (phase == GamePhaseInactive && isLocalSeat(seat)) {
            judgements().makeRoomForAnswer();
        }
        break;
    case GamePhaseFinish:
        tutorial().notify(GuideEvent::TurnFinished, seat);
        panel.setOutLumia(ColorType::Off);
        panel.excitement(false);
        state().cleanPerPlay();
        texts().record("R1_PLAYER_PHASE_OVER", EventWords(texts(), seat));
        break;
    default:
        break;
    }
}

// Runs at the start phase of whichever seat comes first, not just the local one, and shows the
// local player's role. A role already in the list, or a table without roles, shows nothing.
void EventPresenter::explainRoleOnce() {
    ArrayList<GameRole> explained =
        playerInfo().getPlayerGameMultiPlayerModeBossRoleInfoArrayList();
    if (state().noRoles || explained.contains(state().localRole)) {
        return;
    }
    // The list is a local copy, so the added role must be written back to the player info, which
    // stops a second page in this session, and to the store, which keeps it under the player's ID.
    explained.add(state().localRole);
    playerInfo().setPlayerGameMultiPlayerModeBossRoleInfoArrayList(explained);
    storeExplainedRoles(*gameData().store(), playerInfo().getPlayerID(), explained);
    rolePage_ = layer().addChild(PlayerRoleDemonstrationInfoLayer::create(state().localRole),
                                 table_z::kTopmost);
}

void EventPresenter::giveWayToQuestion() {
    // The reference is weak, so a page that has already been closed and destroyed tests as empty
    // here.
    if (rolePage_) {
        rolePage_->onResponseCloseButtonClicked();
    }
}

// Takes a signed change: negative for a loss, positive for healing. The displays come first and
// the panel's own count is changed last.
void EventPresenter::playerLostBlood(int seat, int change, bool enhanced) {
    HeroLayer* const panel = reportedPanel(seat);
    if (panel == nullptr) {
        return;
    }
    // The panel still holds the old count here. From 0, a change of +1 gives 1 and ends the dying
    // state; from -1 it gives 0 and leaves it on.
    if (panel->getHealth() + change > 0) {
        panel->dying(false);
    }
    // While inPlay is unset, a loss skips the hit, the record and the injury, but still reaches
    // setHealthPoint below.
    if (change < 0 && state().inPlay) {
        showHit(*panel, -change);
        texts().record("R2_HERO_LOST_HP", EventWords(texts(), seat).number(-change));
        panel->Injured();
    } else if (change > 0) {
        effects().playAnimation(
            enhanced ? AnimationType_Ostrel::EnhancedHeal : AnimationType_Ostrel::Heal,
            panel->getPosition(), *panel);
        playSound(enhanced ? battle_sound::kEnhancedHeal : battle_sound::kHeal);
        texts().record("R2_HERO_GET_HP", EventWords(texts(), seat).number(change));
    }
    panel->setHealthPoint(change);
}

// Expects a loss of at least one, since the loss minus one is the index into kHitLooks;
// playerLostBlood calls it only for a negative change.
void EventPresenter::showHit(HeroLayer& panel, int loss) {
    Point point = panel.getPosition();
    if (!isLocalSeat(panel.getSeat())) {
        // The sideways shift is multiplied by the panel's horizontal scale, so a panel mirrored
        // with a negative scale gets it on the opposite side.
        point += Point{-44 * panel.getScaleX(), -20};
    }
    // The point that playAnimation returns replaces the one passed in, and the number is placed
    // there.
    point = effects().playAnimation(AnimationType_Ostrel::Hurt, point, panel);
    effects().showCardInEffectOn(panel, {ROB});
    // The signed loss is compared with an unsigned size without conversion. A loss of 6 still uses
    // the last look; 7 plays the heavy sound and returns.
    if (std::cmp_greater(loss, kHitLooks.size())) {
        playSound(battle_sound::kDamagedHeavily);
        return;
    }
    const HitLook& look = kHitLooks[static_cast<std::size_t>(loss - 1)];
    playSound(look.sound);
    addSprite(&layer(), look.picture, point,
              {.scale = look.startScale, .z = kHitNumberZ, .tag = kHitNumberTag})
        ->runAction(
            sequence(easeBackOut(scaleTo(0.5F, 1.4F)), delay(0.5F), fadeTo(0.9F, 0), removeSelf()));
}

void EventPresenter::changeRage(int seat, int change) {
    HeroLayer* const panel = reportedPanel(seat);
    if (panel == nullptr || change == 0) {
        return;
    }
    effects().showCardInEffectOn(*panel,
                                 {DODGE, SENIORDODGE, SOOTHE, CHEATCARD_SOOTHE, CHEATCARD_ENRAGE});
    // The old value is kept because the threshold check needs both sides of the change.
    const int before = panel->getCurrentRage();
    panel->setCurrentRage(before + change);

    const SkillIDS skill = panel->getRageAbility();
    // A hero without a rage ability still has its rage count updated above, but gets no threshold
    // check and no record.
    if (skill == 0 || skill == kSkillNone) {
        return;
    }
    showRageThreshold(*panel, before, before + change);
    texts().record(change > 0 ? "R3_HERO_GET_RAGE" : "R3_HERO_LOST_RAGE",
                   EventWords(texts(), seat).number(std::abs(change)));
}

void EventPresenter::showRageThreshold(HeroLayer& panel, int before, int after) {
    const SkillIDS skill = panel.getRageAbility();
    const bool enhanced = panel.isRageSkillEnhanced();
    const int threshold = rageCondition(skill).threshold(enhanced);
    const bool open = after >= threshold;
    // Only a crossing counts. With a threshold of 3, going from 2 to 4 opens the skill and from 4
    // to 2 closes it, while 4 to 5 changes nothing and returns here.
    if (open == (before >= threshold)) {
        return;
    }
    if (isLocalSeat(panel.getSeat())) {
        // This state belongs to the local seat alone; other seats get just the words and their
        // panel's button.
        state().activeRageSkill = open ? skill : kSkillNone;
    }
    const Keywords words = EventWords(texts(), panel.getSeat()).rage(skill);
    texts().evtMsg(open ? "EM_SB__RAGE_ACTIVITIED" : "EM_SB__RAGE_CLOSED", words);
    texts().record(open ? "R3_HERO_RAGE_OPEN" : "R3_HERO_RAGE_CLOSE", words);
    panel.setRageButton(open, enhanced);
}

HeroLayer* EventPresenter::heroDying() const {
    const ArrayList<HeroLayer*>& living = seatLayer().getHeros();
    // Searches in the seat layer's order, and counts below zero qualify as well as zero.
    const auto found =
        std::ranges::find_if(living, [](const HeroLayer* panel) { return panel->getHealth() < 1; });
    return found != living.end() ? *found : nullptr;
}

void EventPresenter::changePlayerStatus(int seat, GamePlayerStatus status, int /*otherSeat*/) {
    HeroLayer* const panel = reportedPanel(seat);
    if (panel == nullptr) {
        return;
    }
    switch (status) {
    case PlayerStatusPlaying:
    case PlayerStatusTrusted:
        if (isLocalSeat(seat)) {
            // Playing and Trusted share this branch, so a return to Playing switches off both the
            // automatic play and the panel's sign for it.
            prompts().setAutoPlay(status == PlayerStatusTrusted);
        }
        panel->trusteeship(status == PlayerStatusTrusted);
        break;
    case PlayerStatusOffline:
        panel->offline(true);
        break;
    case PlayerStatusDead:
        if (isOneVersusOne(state().mode)) {
            // The duel's own steps run before PlayerDead, which takes a shorter path in that mode.
            showDuelDeath(*panel);
        }
        PlayerDead(*panel);
        break;
    case PlayerStatusDying:
        panel->dying(true);
        texts().record("R2_HERO_DYING", EventWords(texts(), seat));
        texts().PcsMsg("PM_SB__DYING", EventWords(texts(), seat).kind(BEER));
        if (isLocalSeat(seat)) {
            buttons().setDiscardBtnEnable(false);
        }
        break;
    }
}

void EventPresenter::showDuelDeath(HeroLayer& panel) {
    const int seat = panel.getSeat();
    opening().markDuelHeroDead(seat);
    if (!isLocalSeat(seat)) {
        // When the opponent falls, that seat becomes the current one and the local cancel and
        // ability buttons are turned off during the wait for the next hero.
        state().currentSeat = seat;
        buttons().setCancelBtnEnable(false);
        buttons().setHeroAbilityEnable(false);
    } else {
        // The host may end the fallen hero's question a moment before its bar runs out here.
        prompts().closeInput();
    }
    texts().del_TipMsg();
    localPanel().removeProgressBar();
    texts().constEvtMsg("EM_WAITING_FOR_NEXT_HERO_1V1",
                        {{"role1", getColorStringForRoleFor1v1(panel.getRole())}});
}

void EventPresenter::PlayerDead(HeroLayer& panel) {
    // The longer path below clears this flag at its end, so a repeated report of the same death
    // then stops here, without a second sound or record.
    if (!panel.getIsSelfAlive()) {
        return;
    }
    playSound(battle_sound::kDefeated);
    const bool noRoles = state().noRoles;
    const bool showRole = !noRoles && state().gameType != GameType::Asynchronous3V3;
    // Duels and the tower stop after the panel's own death display: the seat stays in the order
    // and no death message is written here.
    if (isOneVersusOne(state().mode) || state().mode == ModeType::Tower) {
        effects().removeAoeCardEffect();
        panel.dead1V1(showRole);
        return;
    }

    // Seat and role are read before dead runs, so the words below do not depend on what it does to
    // the panel.
    const int seat = panel.getSeat();
    const GameRole role = panel.getRole();
    panel.dead(showRole);
    if (isLocalSeat(seat)) {
        seatLayer().emptySkillWell();
    }
    frame().invisHeroMask(seat);
    if (state().gameType == GameType::PracticeDojo && isLocalSeat(seat) &&
        state().localRole != GameRoleLord) {
        showKnockedOutNotice();
    }
    if (!isDemonstration()) {
        // Without roles, or in a story, the sentence that names no role is chosen, although the
        // role keyword is filled in either way.
        const char* const key =
            noRoles || state().isStory() ? "EM_SB__DEAD_NO_ROLE" : "EM_SB__DEAD";
        const Keywords words =
            EventWords(texts(), seat).other(seat).with("role1", getColorStringForRole(role));
        texts().evtMsg(key, words);
        texts().record(key, words);
    }
    panel.dying(false);
    if (!noRoles) {
        opening().setRoleDeath(role);
    }
    seatLayer().removeFromOrder(&panel);
    panel.setIsSelfAlive(false);
}

void EventPresenter::showKnockedOutNotice() {
    Sprite* const band =
        addSprite(&layer(), "gameui_hosting_01.png", winCenter(), {.z = kKnockedOutZ});
    band->setScale(300, 0.6F);
    knockedOutBand_ = band;
    Sprite* const plate = addSprite(&layer(), "ui_bg_rpg_starlist_txtbg.png", {},
                                    {.scale = 1.15F, .z = table_z::kMasks});
    knockedOutPlate_ = plate;
    // The position is set after creation because it needs the plate's height.
    plate->setPosition(winWidth() / 2 - 30, 55 + plate->getHeight() / 2);
    // The Bad Bartender wins only as the last one standing, so once out it has nothing to wait for.
    const std::string& notice = state().localRole == GameRoleTraitor
                                    ? gameString("UiString_KnockedOutBadBartender")
                                    : languageText().getGameUITipTitleInfoTxt()[kKnockedOutText];
    addLabel(plate, notice, plate->getContentCenter(),
             {.scale = 1.15F,
              .alignment = TextAlignment::Center,
              .fitWidth = plate->getWidth() - 30,
              .fitHeight = plate->getHeight() - 8});
}

void EventPresenter::hideKnockedOutNotice() {
    // Goes through the members by address so that both references are emptied. Calling this with
    // no notice on show does nothing.
    for (WeakRef<Sprite>* part : {&knockedOutBand_, &knockedOutPlate_}) {
        if (Sprite* const sprite = part->get()) {
            sprite->removeFromParent();
        }
        *part = {};
    }
}

} // namespace grumbleton
