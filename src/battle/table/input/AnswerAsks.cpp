/*
 * Puts each kind of question to the players: give a card of a kind or suit, discard, or use a
 * skill. Each entry point first tells the event presenter which phase the seat enters, and stops
 * there unless the seat is the local one. For the local seat it then records in the shared answer
 * state what is asked, switches buttons, marks the cards that fit, shows the tip and ends with
 * saveStatus. A running number of asks lets a delayed automatic refusal recognise that its
 * question has been replaced.
 */
#include <algorithm>

#include "base/Log.h"
#include "battle/SkillTraits.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/input/AnswerSender.h"
#include "battle/table/input/AnswerState.h"
#include "battle/table/input/CardChoices.h"
#include "battle/table/input/SeatTargeting.h"
#include "battle/table/input/SpecialCardControl.h"
#include "battle/table/show/EventPresenter.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleTexts.h"
#include "foundation/Build.h"
#include "widgets/CardSprite.h"

// The prompts for cards and skills.

namespace grumbleton {
namespace {

// Pairs a skill that comes from an equipped card with the card that the prompt names.
struct CarriedSkill {
    SkillIDS skill;
    CARDDETAILTYPE card;
};

// Searched by skill, so a card may stand here twice: DART serves both SkillDark and SkillDarkNew,
// whose prompts differ in equipmentQuestion.
constexpr CarriedSkill kCarriedSkills[] = {
    {SkillExpiredCloakingDevice, EXPIREDCLOAKINGDEVICE},
    {SkillToiletPaper, TOILETPAPER},
    {SkillHardenedShield, HARDENEDSHIELD},
    {SkillCompanionCube, COMPANIONCUBE},
    {SkillBarStool, BARSTOOL},
    {SkillTray, TRAY},
    {SkillPoolCue, POOLCUE},
    {SkillDark, DART},
    {SkillBarmanShanker, BARMANSHANKER},
    {SkillDarkNew, DART},
};

// The bar stool's text names two cards, the stool and a BASH; the others name just the carried
// card.
MsgData equipmentQuestion(const CarriedSkill& carried) {
    const std::string card = getColorStringForCard(carried.card);
    if (carried.skill == SkillBarStool) {
        return {"TM_DISCARD_FOR_BARSTOOL",
                {{"card1", card}, {"card2", getColorStringForCard(BASH)}}};
    }
    return {carried.skill == SkillDarkNew ? "TM_DISCARD_FOR_DARKNEW" : "TM_ASK_EQUIP",
            {{"card1", card}}};
}

} // namespace

// Returns true only when the local player has to answer, so callers stop on false both for a seat
// without a panel and for another player's seat. In the latter case the phase has still been
// entered.
bool AnswerPrompts::beginAsk(int seat) {
    if (reportedPanel(seat) == nullptr) {
        return false;
    }
    // Counted before anything else changes, so that a refusal still pending from an earlier
    // question no longer matches.
    if (isLocalSeat(seat)) {
        ++asks_;
    }
    events().enterPlayerPhase(seat, GamePhaseInactive);
    if (isLocalSeat(seat)) {
        choices().setAside();
        events().giveWayToQuestion();
    }
    return isLocalSeat(seat);
}

// What comes before beginAsk happens whichever seat is asked: the log line for a beer, the guide's
// step and the kind of bluff being judged. The rest is for the local seat.
void AnswerPrompts::noactivePlayCardByType(int seat, CARDDETAILTYPE kind, BluffCause cause,
                                           int count) {
    GuideState& guide = state().guide;
    const HeroLayer* dying = events().heroDying();
    if (kind == BEER && dying != nullptr && heroBySeat(seat) != nullptr) {
        texts().record("R2_HERO_HLPING", {{"player1", texts().coloredHero(dying->getSeat())},
                                          {"player2", texts().coloredHero(seat)}});
    }
    if (kind == BEER && guide.step == GuideStep::UseSpecialBeer) {
        layer().scheduleOnce("guide the beer", {&tutorial(), &TableTutorial::RpgGuide203}, 0.1F);
    }
    if (kind == BLUFF && (cause == BluffCauseLaxative || cause == BluffCauseRussianRoulette)) {
        state().judgeBluffKind = cause == BluffCauseLaxative ? LAXATIVE : RUSSIANROULETTE;
    }
    if (!beginAsk(seat)) {
        return;
    }

    answer().askedKind = kind;
    // At least 1, even for a count of 0: declineSoon takes a count above 0 as the sign that a card
    // is still asked for.
    answer().askedCount = std::max(count, 1);
    if (guide.allowsCancel()) {
        buttons().setCancelBtnEnable(true);
    }
    // More than a lookup of text: askForKind may also switch the skill and cancel buttons and mark
    // the attacking card. It has to run before canAnswer, which looks at the skill button.
    const MsgData question = askForKind(kind, cause, answer().askedCount);
    if (guide.operation != GuideState::kStrengthenedDodge) {
        marker().reFreshByType(kind);
    }
    texts().tipMsg(question.key, question.keywords);
    // Comes after the tip, because the picture hangs on the tip's box and is placed by its height.
    showBluffedCurse(cause);
    saveStatus();
    const bool specialOffered =
        (kind == BASH || isDodge(kind) || kind == BEER) && !answer().specialUsedInAnswer;
    if (specialOffered) {
        specialCards().setExCardBtnEnable(true);
    }
    // Early refusal is kept out of guided play, where the step waits for the player, and out of
    // auto-play.
    if (!guide.isGuiding() && guide.step == GuideStep::None && !state().autoPlay &&
        !canAnswer(specialOffered)) {
        declineSoon();
    }
}

// One way to answer is enough: a playable hand card, a special card that is offered, available and
// not used up, or the hero's skill button. It relies on the cards having been marked for this
// question already.
bool AnswerPrompts::canAnswer(bool specialOffered) const {
    const CardSprites& hand = zones().hand();
    const bool playable =
        std::ranges::any_of(hand, [](const CardSprite* card) { return card->getIsCanPlay(); });
    const bool special =
        specialOffered && specialCards().isAvailable() && !specialCards().getExCards().empty();
    return playable || special || localPanel().isAbilityButtonAvailable();
}

void AnswerPrompts::declineSoon() {
    // Nothing in the hand, no skill and no special card could answer: the prompt is read, and
    // then let go as Cancel would, rather than left waiting for the clock.
    const unsigned ask = asks_;
    layer().runAfter(kUnanswerableSeconds, [this, ask](Node*) {
        // The number was copied when the wait began. If it was 4 and another question has since
        // made it 5, nothing is declined; the same holds once an answer is sent.
        if (ask == asks_ && !answer().sent && answer().askedCount > 0) {
            sender().decline();
        }
    });
}

MsgData AnswerPrompts::askForKind(CARDDETAILTYPE kind, BluffCause cause, int count) {
    const std::string card = getColorStringForCard(kind);
    switch (kind) {
    case BASH:
        // Also turns the skill button off for a hero with any other skill.
        buttons().setHeroAbilityEnable(localPanel().getAbilityId() == SkillShortTemper);
        return {"TM_ASK_BASH", {{"card1", card}}};
    case DODGE:
    case SENIORDODGE:
        markIncomingHit(count);
        return {"TM_ASK_DODGE",
                {{"number1", getColorStringForNumber(count)},
                 {"card1", getColorStringForCard(kind, count)},
                 {"card2", card}}};
    case BEER:
        return askForBeer();
    case BLUFF:
        return {"TM_ASK_BLUFF_FOR_BUFF",
                {{"buff1", getColorStringForBuff(cause)}, {"card1", card}}};
    case ANYCARD:
        return {"TM_ROBED", {}};
    default:
        return {};
    }
}

// The local player's own need comes first: with health at 0 or below, the prompt is about them
// even if another hero is dying too.
MsgData AnswerPrompts::askForBeer() {
    const bool ownLife = localPanel().getHealth() <= 0;
    const HeroLayer* dying = ownLife ? &localPanel() : events().heroDying();
    const SkillIDS skill = localPanel().getAbilityId();
    buttons().setHeroAbilityEnable(skill == SkillAwaken ||
                                   (ownLife && skill == SkillCarrotAndStick));
    if (ownLife && !state().isStory()) {
        buttons().setCancelBtnEnable(true);
    }
    // The cards needed to bring health to 1: health 0 asks for 1, health -2 asks for 3. With no
    // dying hero known, it asks for 1 and leaves the name blank.
    const int needed = dying != nullptr ? 1 - dying->getHealth() : 1;
    return {ownLife ? "TM_YOU_ASK_TO_OTH" : "TM_OTH_ASK_TO_YOU",
            {{"player1", dying != nullptr ? texts().coloredHero(dying->getSeat()) : ""},
             {"number1", getColorStringForNumber(needed)},
             {"card1", getColorStringForCard(BEER, needed)}}};
}

// Marks the first card of the centre, provided it is a bash or the last skill was one of the two
// named below.
void AnswerPrompts::markIncomingHit(int dodgesNeeded) {
    constexpr int kLargestHitPicture = 6;
    if (zones().tableCards().empty()) {
        return;
    }
    CardSprite* const attack = zones().tableCards().front();
    if (!isBash(detailTypeById(attack->getCardId())) && state().lastSkill != SkillReckless &&
        state().lastSkill != SkillShortTemper) {
        return;
    }
    // A repeated question replaces the mark instead of stacking a second one.
    attack->removeChildByTag(card_tag::kHitMark);
    Sprite* const mark = addSprite(attack, "hit0003.png", {80, 60},
                                   {.scale = 1.4F, .z = 2400, .tag = card_tag::kHitMark});
    // The picture stops at 6, so 8 dodges show picture 6 while the prompt's text still says 8.
    addSprite(mark, fmt::format("gameui_hit{}.png", std::min(dodgesNeeded, kLargestHitPicture)),
              mark->getContentCenter() + Point{5, -5}, {.scale = 1.1F})
        ->setRotation(-15);
}

void AnswerPrompts::showBluffedCurse(BluffCause cause) {
    Node* const box = texts().tipBox();
    if (box == nullptr || (cause != BluffCauseLaxative && cause != BluffCauseRussianRoulette)) {
        return;
    }
    const char* picture =
        cause == BluffCauseLaxative ? "ui_buff_Judge_19.png" : "ui_buff_Judge_20.png";
    addSprite(box, picture, {0, texts().tipHeight()}, {.anchor = kAnchorBottom})
        ->runAction(fadeIn(0.5F));
}

void AnswerPrompts::noactivePlayCardBySuit(int seat, CARDSUIT suit) {
    if (!beginAsk(seat)) {
        return;
    }
    answer().askedCount = 1;
    if (state().guide.allowsCancel()) {
        buttons().setCancelBtnEnable(true);
    }
    marker().reFreshBySuit(suit);
    texts().tipMsg("");
    saveStatus();
}

// Only the discard of the phase itself is compulsory: it enters GamePhaseDiscard instead of going
// through beginAsk, and offers no cancel.
void AnswerPrompts::setCanDiscard(int seat, int count, GamePlayerDiscardReason reason) {
    const bool optional = reason != DiscardReasonPhase;
    if (optional && !beginAsk(seat)) {
        return;
    }
    if (!optional) {
        events().enterPlayerPhase(seat, GamePhaseDiscard);
    }
    if (!isLocalSeat(seat)) {
        return;
    }
    answer().discardCount = std::max(count, 1);
    marker().reFreshByType(ANYCARD);
    // Switches left out are false, so confirm and discard go off here.
    buttons().setSwitches({.cancel = optional});
    setCanPlayCard(true, false);
    if (reason == DiscardReasonLightning) {
        texts().tipMsg("TM_LIGHTNINGENCHANTED");
    } else {
        showDiscardProgress();
    }
    saveStatus();
}

// Second number is what remains: with 3 wanted and 1 card lifted into the temporary area, it shows
// 2.
void AnswerPrompts::showDiscardProgress() {
    const int wanted = answer().discardCount;
    texts().tipMsg("TM_DISCARD_PROGRESS",
                   {{"number1", getColorStringForNumber(wanted)},
                    {"number2", getColorStringForNumber(wanted - zones().temporary().count())}});
}

void AnswerPrompts::askUseAbilityeEvent(int seat, SkillIDS skill) {
    const bool carried = skillType(skill) == SkillClass::Equipment;
    if (!beginAsk(seat)) {
        // False may also mean an unknown seat, so the hero is checked before the others' message
        // names it.
        if (heroBySeat(seat) != nullptr) {
            texts().evtMsg(carried ? "EM_ASK_FOR_DECEIVER_TO_CARD" : "EM_ASK_FOR_DECEIVER",
                           {{"player1", texts().coloredHero(seat)},
                            {carried ? "card1" : "ability1", getColorStringForAbility(skill)}});
        }
        return;
    }

    const SkillUse& use = skillUse(skill);
    // Stored before the marking below, as refreshBySkill is passed no skill.
    answer().skill = skill;
    answer().skillAsked = true;
    localPanel().setAbilityButtonActive(!carried);
    buttons().setConfirmBtnEnable(use.confirmed);
    buttons().setCancelBtnEnable(true);
    if (use.aimsAt) {
        targeting().specialTarget(*use.aimsAt);
    }
    // Everything is greyed first, then the skill's own cards are refreshed; the other order would
    // grey them again.
    marker().grayOfAll();
    marker().refreshBySkill();
    const MsgData question = skillQuestion(skill);
    texts().tipMsg(question.key, question.keywords);
    saveStatus();
}

// Carried skills are settled by the table; the switch sees only the remaining ones.
MsgData AnswerPrompts::skillQuestion(SkillIDS skill) const {
    const auto carried = std::ranges::find(kCarriedSkills, skill, &CarriedSkill::skill);
    if (carried != std::end(kCarriedSkills)) {
        return equipmentQuestion(*carried);
    }
    Keywords words{{"ability1", getColorStringForAbility(skill)}};
    const JudgementCause& judgement = state().judgement;
    switch (skill) {
    case SkillGeneConnection:
        words["number1"] = getColorStringForNumber(2);
        return {"TM_GENECONNECTION", words};
    case SkillKingsportStyle:
        return {"TM_KINGSPORTSTYLE", {}};
    case SkillRegeneration:
        // Shows the present rage and one less, such as 3 and 2.
        words["number1"] = getColorStringForNumber(localPanel().getCurrentRage());
        words["number2"] = getColorStringForNumber(localPanel().getCurrentRage() - 1);
        return {"TM_REGENERATION", words};
    case SkillDeceiver:
        words["player1"] = texts().coloredHero(judgement.seat);
        // judgedId holds a skill or a card id, and bySkill tells which. For a skill, its name
        // replaces the asked skill's under ability1.
        if (judgement.bySkill) {
            words["ability1"] = getColorStringForAbility(static_cast<SkillIDS>(judgement.judgedId));
            return {"TM_ASK_ABILITY_WITH_TARGET_ABILITY", words};
        }
        words["card1"] = getColorStringForCard(CardId{judgement.judgedId});
        return {"TM_ASK_ABILITY_WITH_TARGET_CARD", words};
    default:
        return {"TM_ASK_ABILITY", words};
    }
}

} // namespace grumbleton
