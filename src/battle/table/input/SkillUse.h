#pragma once

#include <optional>

#include "battle/table/input/Strengthening.h"
#include "battle/table/input/Targets.h"

namespace grumbleton {

/// How the local player uses a skill: when its button is on, which cards it takes, whom it is aimed
/// at and what it uses up.
struct SkillUse {
    /// When the skill button is on in the play phase.
    enum class Button { Never, Always, BelowFullRage, BashAllowed, Wounded, Calm, WithRage };
    enum class Cards {
        None,
        Any,
        Suited,
        Spells,
        Bashes,
        Dodges,
        Black,
        Hearts,
        Clubs,
        Equipment,
        PairOfASuit,
        BashForDodge, ///< Either stands for the other.
    };
    /// As many cards as the player likes.
    static constexpr int kAnyCount = -1;

    SkillIDS id = kSkillNone;
    Button button = Button::Never;
    Cards cards = Cards::None;
    int cardCount = 0;
    Strengthening strengthening;
    /// Whom it is aimed at: those that this card could reach, or else these seats.
    std::optional<CardId> aimsLike;
    std::optional<SpecialTargetType> aimsAt;

    bool confirmed = false; ///< Asked with the confirm button.
    bool oncePerTurn = false;
    bool countsAsBash = false;
    bool endsExcitement = false;
    bool plainInArea = false; ///< Cannot be strengthened in answer to an area card.
    bool namesTarget = false; ///< The prompt changes to ask for the target.
};

/// A skill that the player has no say in gives a record that offers nothing.
const SkillUse& skillUse(SkillIDS skill);

} // namespace grumbleton
