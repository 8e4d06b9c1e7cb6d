#pragma once

#include <optional>

#include "battle/BattleTypes.h"

namespace grumbleton {

/// What the local seat has used up in its turn.
struct TurnFlags {
    int bashCount = 0;
    bool abilityUsed = false;
    bool specialUsed = false;
};

/// The answer to one prompt, as far as it has come. Every prompt starts a fresh one.
struct AnswerProgress {
    bool sent = false;
    SkillIDS skill = kSkillNone; ///< Its cards or its target are being chosen.
    bool skillAsked = false;     ///< The prompt offered that skill; the player did not press it.
    bool strengthened = false;   ///< The latest card went on the rage halo.
    std::optional<CARDDETAILTYPE> askedKind;
    int askedCount = 0;   ///< The cards that an ask wants; 0 for any other prompt.
    int discardCount = 0; ///< The same for a discard.

    bool hasSkill() const { return skill != kSkillNone; }
    bool isDiscarding() const { return discardCount > 0; }
};

/// Shared by the input components.
struct AnswerState : AnswerProgress {
    bool canPlay = false; ///< A card may be dropped now.
    bool specialUsedInAnswer = false;
    TurnFlags turn;

    void startAfresh() { static_cast<AnswerProgress&>(*this) = {}; }
};

} // namespace grumbleton
