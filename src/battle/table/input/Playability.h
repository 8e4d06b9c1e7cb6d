#pragma once

#include <bitset>
#include <optional>

#include "battle/table/input/SkillUse.h"

// Which hand cards can be played, as plain functions of one card and the situation.

namespace grumbleton {

/// Why a card cannot be played. The numbers count the language's can't-play tips.
enum class CantPlayTip {
    BashLimit = 1,
    FullHealth,
    BashAsked,
    DodgeAsked,
    BeerAsked,
    NotNow,
    BluffAsked,
    SkillInUse,
    NotYourTurn,
    AnswerOnly,
    PopupOpen,
    NotTheGuidedCard,
    Other,
};

struct HandCard {
    CardId id = 0;
    bool special = false;
};

struct CardMark {
    bool playable = false;
    bool strengthenable = false;
    CantPlayTip tip = CantPlayTip::NotYourTurn;

    bool operator==(const CardMark&) const = default;
};

/// The local seat's situation.
struct PlaySituation {
    SeatView seat;
    std::bitset<ANYCARD> enhancedKinds; ///< What the hero may strengthen.
    CardIds hand;
    CardIds lifted;
    bool ownTurn = false;
    bool bashAllowed = true;
    bool inAreaCard = false; ///< Answers to an area card cannot be strengthened.
    CARDDETAILTYPE kindInEffect = ANYCARD;
    std::optional<CARDDETAILTYPE> askedKind;

    bool isRageCanStrong() const { return seat.rage > 0; }
};

/// A playable card.
CardMark markPlayable(HandCard card, Strengthening strengthening, const PlaySituation& situation);
CardMark markForPlayPhase(HandCard card, const PlaySituation& situation);
CardMark markForAskedKind(HandCard card, CARDDETAILTYPE asked, const PlaySituation& situation);
/// Nothing when the skill leaves the card as it is.
std::optional<CardMark> markForSkill(HandCard card, const SkillUse& skill,
                                     const PlaySituation& situation);

/// Whether the skill button is on in the play phase.
bool isSkillAvailable(const SkillUse& skill, const PlaySituation& situation, bool excited);
CantPlayTip tipForAskedKind(CARDDETAILTYPE asked);

} // namespace grumbleton
