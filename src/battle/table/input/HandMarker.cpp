/*
 * Sets on each hand card whether it can be played, whether it can be strengthened and which tip
 * explains a refusal. The public methods pick a rule from Playability, and mark() runs it over the
 * hand against one PlaySituation. HandInput and DropHalos read the results back from the cards
 * when one is dragged. The refresh methods also record marking_, which lets restore() repeat them
 * later; the useable methods leave it alone.
 */
#include "battle/table/input/HandMarker.h"

#include "battle/panels/HeroLayer.h"
#include "battle/table/TableHost.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/AnswerState.h"
#include "battle/table/input/SeatTargeting.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroLevelTable.h"
#include "data/RPGInitData.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

/// Where cards overlap, a glow alone does not tell whose it is.
constexpr Color kUnplayableTint{135, 128, 122};

HandCard handCardOf(const CardSprite& card) {
    return {card.getCardId(), card.getIsEx()};
}

} // namespace

void HandMarker::grayOfAll() {
    for (CardSprite* card : zones().hand()) {
        card->setIsCanPlay(false, true);
        card->setColor(kWhite);
        card->setCantPlayTipId(static_cast<int>(CantPlayTip::NotYourTurn));
    }
}

void HandMarker::useableOfAll(Strengthening strengthening) {
    mark([&](HandCard card, const PlaySituation& now) {
        return markPlayable(card, strengthening, now);
    });
}

void HandMarker::useableAsEffect(CARDDETAILTYPE kind, bool grayFirst, Strengthening strengthening) {
    // The rule below gives nothing for other kinds, so their old verdicts would survive. Passing
    // false uses this on purpose: a second call can add another kind to those already lit.
    if (grayFirst) {
        grayOfAll();
    }
    // Has to follow grayOfAll, which writes its own tip on every card. The tip set here lasts
    // because mark() skips the verdict for cards of other kinds.
    const bool guided = state().guide.isGuiding();
    for (CardSprite* card : zones().hand()) {
        if (guided && detailTypeById(card->getCardId()) != kind) {
            card->setCantPlayTipId(static_cast<int>(CantPlayTip::NotTheGuidedCard));
        }
    }
    mark([&](HandCard card, const PlaySituation& now) {
        return detailTypeById(card.id) == kind
                   ? std::optional(markPlayable(card, strengthening, now))
                   : std::nullopt;
    });
}

void HandMarker::useableAsSuit(CARDSUIT suit, bool grayFirst, Strengthening strengthening) {
    if (grayFirst) {
        grayOfAll();
    }
    mark([&](HandCard card, const PlaySituation& now) {
        return suitByCardId(card.id) == suit ? std::optional(markPlayable(card, strengthening, now))
                                             : std::nullopt;
    });
}

void HandMarker::reFreshByType(CARDDETAILTYPE asked) {
    rememberKind(asked);
    mark([&](HandCard card, const PlaySituation& now) {
        return markForAskedKind(card, asked, now);
    });
}

void HandMarker::reFreshBySuit(CARDSUIT suit) {
    marking_ = {.by = Marking::By::Suit, .suit = suit};
    // Goes through the unrecorded method, so marking_ is set by hand just before. Cards asked for
    // by suit are never strengthened.
    useableAsSuit(suit, true, Strengthening::never());
}

void HandMarker::reFreshByPLAY() {
    marking_ = {.by = Marking::By::PlayPhase};
    mark(markForPlayPhase);
    heroAbilityControlPLAY();
}

void HandMarker::refreshBySkill() {
    marking_ = {.by = Marking::By::Skill};
    // The marking stores no skill, so a later restore() marks for the skill that answer() holds at
    // that moment.
    const SkillUse& skill = skillUse(answer().skill);
    mark([&](HandCard card, const PlaySituation& now) { return markForSkill(card, skill, now); });
}

// Taken by value: the methods called here assign marking_, and marking() hands out a reference to
// that very field.
void HandMarker::restore(Marking marking) {
    switch (marking.by) {
    case Marking::By::Kind:
        return reFreshByType(marking.kind);
    case Marking::By::Suit:
        return reFreshBySuit(marking.suit);
    case Marking::By::PlayPhase:
        return reFreshByPLAY();
    case Marking::By::Skill:
        return refreshBySkill();
    }
}

bool HandMarker::isCanEnhancement(CARDDETAILTYPE kind) const {
    const RPGInitData* task = state().isStory() ? host().getRPGInitData() : nullptr;
    // A kind the task opens counts as unlocked whatever the hero's level, and this is tested
    // before the closed kinds, so a kind in both sets is open.
    if (task != nullptr && task->getAdditionalCardEnhancementOpen().contains(kind)) {
        return true;
    }
    const HeroLayer& hero = localPanel();
    return !isEnhancementClosed(kind) &&
           gameData().heroLevels().getGeneralCardEnhanceStatusNeumByGeneralCardIDAndHeroID(
               kind, hero.getHeroID(), hero.getCurrentHeroPracticeLevel()) ==
               GeneralCardEnhanceStatusNeum::Enhanced;
}

bool HandMarker::isEnhancementClosed(CARDDETAILTYPE kind) const {
    const RPGInitData* task = state().isStory() ? host().getRPGInitData() : nullptr;
    return task != nullptr && task->getAdditionalCardEnhancementClose().contains(kind);
}

bool HandMarker::isBashCanPlay() const {
    // The count must stay below the limit: with a limit of 1, a Bash is allowed at count 0 and
    // refused at count 1.
    return answer().turn.bashCount < bashLimit(targeting().viewOf(localPanel()));
}

// Judges the cards afresh by the play phase rule and changes no marks, so it can be asked while
// the hand is marked for something else.
bool HandMarker::hasCardForPlayPhase() const {
    const PlaySituation now = situation();
    return std::ranges::any_of(zones().hand(), [&](const CardSprite* card) {
        return markForPlayPhase(handCardOf(*card), now).playable;
    });
}

PlaySituation HandMarker::situation() const {
    PlaySituation now{.seat = targeting().viewOf(localPanel()),
                      .hand = toIdList(zones().hand()),
                      .lifted = toIdList(zones().temporary()),
                      .ownTurn = isLocalSeat(state().turnSeat),
                      .bashAllowed = isBashCanPlay(),
                      .inAreaCard = state().areaCardInProgress,
                      .kindInEffect = state().play.kind,
                      .askedKind = answer().askedKind};
    // Without enough rage the lookups are skipped, since markPlayable refuses strengthening then
    // whatever the table says. The table holds the kinds below ANYCARD.
    for (int kind = 0; kind < ANYCARD && now.isRageCanStrong(); ++kind) {
        now.enhancedKinds[kind] = isCanEnhancement(static_cast<CARDDETAILTYPE>(kind));
    }
    return now;
}

void HandMarker::mark(const Rule& rule) {
    // Taken once before the loop, so all cards are judged against the same hand and rage.
    const PlaySituation now = situation();
    for (CardSprite* card : zones().hand()) {
        if (const std::optional<CardMark> verdict = rule(handCardOf(*card), now)) {
            card->setIsCanPlay(verdict->playable, verdict->strengthenable);
            card->setCantPlayTipId(static_cast<int>(verdict->tip));
        }
        // Runs for skipped cards as well. After grayOfAll has turned the hand white, this is what
        // shades the cards the rule said nothing about.
        card->setColor(card->getIsCanPlay() ? kWhite : kUnplayableTint);
    }
}

void HandMarker::heroAbilityControlPLAY() {
    const HeroLayer& hero = localPanel();
    // A skill already used this turn stays off even if its button rule is Always. The rest is
    // judged from a new situation and not from the marks on the cards.
    buttons().setHeroAbilityEnable(
        !answer().turn.abilityUsed &&
        isSkillAvailable(skillUse(hero.getAbilityId()), situation(), hero.isExcitement()));
}

} // namespace grumbleton
