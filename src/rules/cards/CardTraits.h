#pragma once

#include <optional>

#include "rules/game/TriggerEvent.h"

namespace grumbleton {

/// What playing a card says about the player's side.
enum class AttackType { Hostile = 0, Friendly = 1, ByRelation = 2 };

/// Whom the player names when playing a card or casting a skill.
enum class Targeting : std::uint8_t {
    None,       ///< The card finds its own targets.
    AnswerOnly, ///< Never played in the play phase.
    OtherSeat,
    AnySeat,
    SeatWhenEnhanced,
    AllOthers, ///< Nobody is named, and a cast is shown as aimed at every other seat.
};

/// The terms from which the computer works out how much it wants to keep a card.
struct KeepWeights {
    int base = 0;
    int cannotCastBash = 0;
    int cannotCastPickpocket = 0;
    int canCastPickpocket = 0;
    int fullHp = 0;
    int emptyHp = 0;
    int haveWeapon = 0;
    int haveArmor = 0;
    int byLaxative = -20;
    int haveThisCardType = -10;
};

/// The evidence that a play gives of the player's role. A score below 1 tells nothing.
struct IdentityHint {
    AttackType attackType = AttackType::Hostile;
    int score = -1;
};

/// Everything constant about a kind of card.
struct CardTraits {
    CARDDETAILTYPE kind = ANYCARD;
    std::string_view name{};
    CardSubType subType = CardSubTypeSkillMade;
    Targeting targeting = Targeting::None;
    IdentityHint hint{};
    KeepWeights weights{};
    /// The prompt for cancelling it; BluffCauseNone when no Bluff is asked for.
    BluffCause bluffCause = BluffCauseNone;
    /// A weapon's range, or what a horse adds to a distance.
    int reach = 0;
    std::optional<SkillId> skill{};

    CARDTYPE type() const;
};

/// `kind` is a kind of the deck.
const CardTraits& traitsOf(CARDDETAILTYPE kind);

} // namespace grumbleton
