#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

/// Turns what the local seat is asked into lit cards, buttons and a text, and the player's choices
/// into answers.
class AnswerPrompts : public TableComponent {
public:
    using TableComponent::TableComponent;

    // What a seat is asked. For another seat these only show that it is answering.

    void noactivePlayCardByType(int seat, CARDDETAILTYPE kind, BluffCause cause, int count);
    void noactivePlayCardBySuit(int seat, CARDSUIT suit);
    void setCanDiscard(int seat, int count, GamePlayerDiscardReason reason);
    void askUseAbilityeEvent(int seat, SkillIDS skill);

    /// All that a phase does to the local player's input: buttons, lit cards, lifted cards, the
    /// card popup, the turn's flags and the play-phase prompt. Call it once the phase is stored.
    void onPhaseEntered(int seat, GamePhase phase);
    /// The same for auto-play, with the strip that ends it.
    void setAutoPlay(bool on);

    void setCanPlayCard(bool can, bool allowSpecial = true);
    /// Remembers the prompt as it stands, for taking back the next card.
    void saveStatus();
    void clearStatus();
    /// kSkillNone unless the player is choosing cards or a target for a skill.
    SkillIDS skillInUse() const;

    /// Opens a rage skill that needs no rage.
    void initFreeRageSk(HeroLayer* panel, SkillIDS skill, bool enhanced);
};

} // namespace grumbleton
