#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

class CardSprite;
struct SkillUse;

/// Turns the local player's drops, seat taps and button presses into answers for the host.
class AnswerSender : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// A card has just been lifted into the temporary area.
    void onCardDropped();
    /// Gives the player back a lifted card of an answer that has not been sent.
    void outOfTemp(CardSprite* card);

    void funcHeroClicked(HeroLayer* panel);
    void funcReleaseAbilityButton();
    void sendConfirm();
    void sendCancel();
    /// Ends the play phase.
    void sendDiscard();
    /// A phase bar has run out. Nothing is sent: the host decides by its own timer.
    void timeOutCallBack(HeroLayer* panel);

    /// Declines what was asked, as Cancel does, with any lifted cards put back.
    void decline();
    /// Marks the prompt as answered and closes the input.
    void finishAnswer();
    /// Ends the lock that a guided answer put on the table, if the script has not.
    void liftGuideLock();

private:
    void playInPLAY();
    void playInNOACTIVE();
    void playInDISCARD();
    void playNormalCard();
    void playSkillCard(const SkillUse& skill);
    void gatherSkillCards(const SkillUse& skill);
    void skillSelectTarget(const SkillUse& skill);
    /// Picks the target for the player when a duel leaves no choice.
    void aimAtOnlyTarget();
    void aimAsGuided();
    void funcHeroClickedOperation(HeroLayer* panel);

    void sendCard(const SeatNumbers& targets);
    void sendAskedCards();
    void skillSendMessage(const SeatNumbers& targets = {});
    /// Undoes a pressed skill, or else declines what was asked.
    void resetCardAndStatus();
    void putSkillAway();

    WeakRef<Node> guideLock_;
};

} // namespace grumbleton
