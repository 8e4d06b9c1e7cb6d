/*
 * Holds the rules for which cards can be played, which can be strengthened and whether the skill
 * button is on. The functions work only on the ids, skill data and PlaySituation passed in and
 * change nothing, so HandMarker can also call them just to ask. The mark functions first decide
 * whether a card fits the phase, the asked kind or the skill, then leave the strengthening to
 * markPlayable. An empty result means the rule has no say on the card, which differs from a mark
 * that refuses it.
 */
#include "battle/table/input/Playability.h"

#include <algorithm>

namespace grumbleton {
namespace {

bool mayStrengthen(CARDDETAILTYPE kind, const PlaySituation& situation) {
    // The bound comes first because ANYCARD is no real kind and must not be used as an index into
    // the table.
    return kind < ANYCARD && situation.enhancedKinds[kind];
}

bool isCardCanSup(HandCard card, const PlaySituation& situation) {
    const CARDDETAILTYPE kind = detailTypeById(card.id);
    // A special card has a strong form for a few kinds only. For the others the test relies on the
    // order of the enum: every kind up to and including VULTURE passes.
    const bool hasStrongForm =
        card.special ? kind == BASH || isDodge(kind) || kind == BEER || kind == STIMPACK
                     : kind <= VULTURE;
    return hasStrongForm && mayStrengthen(kind, situation);
}

CardMark markIf(bool playable, HandCard card, Strengthening strengthening,
                const PlaySituation& situation) {
    return playable ? markPlayable(card, strengthening, situation) : CardMark{};
}

bool hasSuit(CardId id) {
    // A card that is neither red nor black has no suit to match, and is refused where a suit is
    // needed.
    return Card(id).isRed() || Card(id).isBlack();
}

/// The first card needs a partner in the hand, and the second must match the first.
bool sameSuitUseable(CardId id, const PlaySituation& situation) {
    const CARDSUIT suit = suitByCardId(id);
    // With two hearts and a club in the hand, both hearts are lit and the club is not, because the
    // count of 2 includes the card itself. Once a heart is lifted, only hearts match.
    if (!situation.lifted.empty()) {
        return suit == suitByCardId(situation.lifted.front());
    }
    return hasSuit(id) && std::ranges::count(situation.hand, suit, suitByCardId) >= 2;
}

/// Nothing when the situation asks for neither a Bash nor a Dodge.
std::optional<bool> swapBashToDodge(CARDDETAILTYPE kind, const PlaySituation& situation) {
    if (!situation.bashAllowed) {
        return std::nullopt;
    }
    // Tested before the own turn, so a Dodge asked for during the player's own turn still takes a
    // Bash. Without an allowed Bash the skill says nothing in either direction.
    if (situation.askedKind && isDodge(*situation.askedKind)) {
        return isBash(kind);
    }
    if (situation.askedKind == BASH || situation.ownTurn) {
        return isDodge(kind);
    }
    return std::nullopt;
}

// False refuses the card, while an empty result leaves its present mark alone. Skills that use no
// cards end in the empty result.
std::optional<bool> skillTakes(SkillUse::Cards cards, CardId id, const PlaySituation& situation) {
    using enum SkillUse::Cards;
    const CARDTYPE type = typeByCardId(id);
    switch (cards) {
    case None:
        break;
    case Any:
        return true;
    case Suited:
        return hasSuit(id);
    case Spells:
        return type == CardTypeAbility || type == CardTypeDelayed;
    case Bashes:
        return isBash(detailTypeById(id));
    case Dodges:
        return isDodge(detailTypeById(id));
    case Black:
        return Card(id).isBlack();
    case Hearts:
        return suitByCardId(id) == CardSuitHeart;
    case Clubs:
        return suitByCardId(id) == CardSuitClub;
    case Equipment:
        return type == CardTypeEquipment;
    case PairOfASuit:
        return sameSuitUseable(id, situation);
    case BashForDodge:
        return swapBashToDodge(detailTypeById(id), situation);
    }
    return std::nullopt;
}

} // namespace

CardMark markPlayable(HandCard card, Strengthening strengthening, const PlaySituation& situation) {
    using enum Strengthening::Rule;
    // EachCard judges the card by its own kind, AsKind by the kind it is played as. Even Always is
    // only half the answer, because the rage must suffice too.
    const bool strong =
        strengthening.rule == Always ||
        (strengthening.rule == EachCard && isCardCanSup(card, situation)) ||
        (strengthening.rule == AsKind && mayStrengthen(strengthening.kind, situation));
    return {.playable = true, .strengthenable = strong && situation.isRageCanStrong()};
}

// The refusals come first so that each carries its own tip: a Beer at full health reports
// FullHealth, and a Bash over the limit reports BashLimit. What is left can be played.
CardMark markForPlayPhase(HandCard card, const PlaySituation& situation) {
    const CARDDETAILTYPE kind = detailTypeById(card.id);
    if (isDodge(kind) || kind == BLUFF) {
        return {.tip = CantPlayTip::AnswerOnly};
    }
    if (kind == BEER && !situation.seat.isWounded()) {
        return {.tip = CantPlayTip::FullHealth};
    }
    if (isBash(kind) && !situation.bashAllowed) {
        return {.tip = CantPlayTip::BashLimit};
    }
    return markPlayable(card, Strengthening::eachCard(), situation);
}

CardMark markForAskedKind(HandCard card, CARDDETAILTYPE asked, const PlaySituation& situation) {
    const CARDDETAILTYPE kind = detailTypeById(card.id);
    // Answers to an area card are normally plain. Outside one, the strong form is that of the
    // asked kind, not of the card given.
    const Strengthening asAsked =
        situation.inAreaCard ? Strengthening::never() : Strengthening::as(asked);
    switch (asked) {
    case BASH:
        return markIf(isBash(kind), card, asAsked, situation);
    case DODGE:
    case SENIORDODGE:
        return markIf(isDodge(kind), card, asAsked, situation);
    case BEER:
        // A Stimpack answers a call for Beer only at health 0 or below; at health 1 it is refused.
        // It is judged by its own kind, whereas a Beer needs no unlocked form here.
        if (kind == STIMPACK) {
            return markIf(situation.seat.health <= 0, card, Strengthening::as(STIMPACK), situation);
        }
        return markIf(kind == BEER, card, Strengthening::always(), situation);
    case BLUFF: {
        // The range relies on the enum order: every kind from TRASH to COMPANIONCUBE passes, so a
        // kind inserted between them would pass as well.
        const bool passesAsBluff = situation.seat.rageSkill == SkillHighPriestess &&
                                   kind >= TRASH && kind <= COMPANIONCUBE;
        const bool wrestling = situation.kindInEffect == ARMWRESTLING;
        // ARMWRESTLING is the exception to the plain answers: a Bluff can be strengthened there
        // even inside an area card.
        return markIf(kind == BLUFF || passesAsBluff, card,
                      wrestling ? Strengthening::as(BLUFF) : asAsked, situation);
    }
    case ANYCARD:
        return markPlayable(card, Strengthening::never(), situation);
    default:
        return markIf(kind == asked, card, Strengthening::always(), situation);
    }
}

std::optional<CardMark> markForSkill(HandCard card, const SkillUse& skill,
                                     const PlaySituation& situation) {
    const std::optional<bool> taken = skillTakes(skill.cards, card.id, situation);
    // The empty result is passed on so that HandMarker::mark leaves the card's verdict as it was;
    // turning it into false would refuse the card.
    if (!taken) {
        return std::nullopt;
    }
    const bool plain = skill.plainInArea && situation.inAreaCard;
    return markIf(*taken, card, plain ? Strengthening::never() : skill.strengthening, situation);
}

// The excited state is passed separately because SeatView is not asked for it. BelowFullRage turns
// the button on at rage 2 of 3 and off at 3 of 3, and Never falls through to false.
bool isSkillAvailable(const SkillUse& skill, const PlaySituation& situation, bool excited) {
    using enum SkillUse::Button;
    const SeatView& seat = situation.seat;
    switch (skill.button) {
    case Never:
        break;
    case Always:
        return true;
    case BelowFullRage:
        return seat.rage < seat.maxRage;
    case BashAllowed:
        return situation.bashAllowed;
    case Wounded:
        return seat.isWounded();
    case Calm:
        return !excited;
    case WithRage:
        return seat.rage > 0;
    }
    return false;
}

CantPlayTip tipForAskedKind(CARDDETAILTYPE asked) {
    switch (asked) {
    case BASH:
        return CantPlayTip::BashAsked;
    case DODGE:
    case SENIORDODGE:
        return CantPlayTip::DodgeAsked;
    case BEER:
        return CantPlayTip::BeerAsked;
    case BLUFF:
        return CantPlayTip::BluffAsked;
    // Also catches ANYCARD, which HandInput::whyNot passes when no kind was asked for.
    default:
        return CantPlayTip::Other;
    }
}

} // namespace grumbleton
