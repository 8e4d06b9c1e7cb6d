#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

/// Shows what the game host reports. An event about an unknown seat or card is logged and skipped.
class EventPresenter : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// The turn moves on.
    void phaseChange(int seat, GamePhase phase);
    /// A seat acts, in its turn or, with GamePhaseInactive, in answer. Stores the current seat and
    /// phase and tells `AnswerPrompts::onPhaseEntered`.
    void enterPlayerPhase(int seat, GamePhase phase);

    /// `special`: a special card, which does not come off the deck.
    void addSelfCards(const CardIds& ids, bool special);
    void addOthCards(int count, int seat);
    void playerPickOneCardOrMore(int fromSeat, int toSeat, const CardIds& ids);
    void cardFromHeroToHero(const CardIds& ids, int fromSeat, int toSeat);
    void cardFromHeroToTable(const CardIds& ids, int seat);
    void PlayerDisCard(int seat, const CardIds& ids);
    void playerPickAGCard(int seat, CardId id);

    void PlayerPlayOneCard(int seat, const CardIds& ids, const SeatNumbers& targets, bool enhanced);
    void PlayerUseSkill(int seat, SkillIDS skill, const CardIds& ids, const SeatNumbers& targets,
                        bool enhanced);

    void playerLostBlood(int seat, int change, bool enhanced);
    void changeRage(int seat, int change);
    void changePlayerStatus(int seat, GamePlayerStatus status, int otherSeat);
    /// The first living panel without hit points, or null.
    HeroLayer* heroDying() const;
};

} // namespace grumbleton
