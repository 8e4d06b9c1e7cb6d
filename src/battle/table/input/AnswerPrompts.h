#pragma once

#include <vector>

#include "battle/table/TableComponent.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/HandMarker.h"
#include "battle/table/talk/BattleWords.h"

namespace grumbleton {

/// A prompt as it stood: its text, its buttons and its lit cards.
struct StatusData {
    MsgData msg;
    AnswerButtons::Switches buttons;
    Marking marking;
};

/// Turns what the local seat is asked into lit cards, buttons and a text. The prompt is kept on a
/// stack, with one more entry for a pressed skill and for each lifted card, so that a half-made
/// answer can be undone step by step.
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
    /// Takes away every means of answering. Lifted cards stay where they are.
    void closeInput();

    void setCanPlayCard(bool can, bool allowSpecial = true);
    /// Says how many cards are still to be discarded.
    void showDiscardProgress();

    /// Remembers the prompt as it stands, for taking back the next card.
    void saveStatus();
    /// Drops the latest `steps` entries and shows the one below them, if there is one.
    void loadStatus(int steps = 1);
    void clearStatus() { statusStack_.clear(); }
    const std::vector<StatusData>& getStatusStack() const { return statusStack_; }

    /// Opens a rage skill that needs no rage.
    void initFreeRageSk(HeroLayer* panel, SkillIDS skill, bool enhanced);

private:
    /// Shows that the seat is answering. True for the local seat, whose prompt the caller builds.
    bool beginAsk(int seat);
    void abandonAnswer();
    void playPhaseUpdate();
    void pointOutSpecialCards();
    MsgData askForKind(CARDDETAILTYPE kind, BluffCause cause, int count);
    MsgData askForBeer();
    MsgData skillQuestion(SkillIDS skill) const;
    void markIncomingHit(int dodgesNeeded);
    void showBluffedCurse(BluffCause cause);
    bool canAnswer(bool specialOffered) const;
    void declineSoon();

    /// How long a prompt that nothing could answer stays before it is declined.
    static constexpr float kUnanswerableSeconds = 1.5F;
    unsigned asks_ = 0; ///< Counts the local seat's prompts.

    std::vector<StatusData> statusStack_;
};

} // namespace grumbleton
