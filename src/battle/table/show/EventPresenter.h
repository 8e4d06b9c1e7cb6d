#pragma once

#include "battle/panels/PlayerRoleDemonstrationInfoLayer.h"
#include "battle/table/TableComponent.h"
#include "battle/table/cards/CardZones.h"

namespace grumbleton {

struct SkillPlay;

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
    /// A card that lay open at a seat goes to the centre. With `thrown`, it joins those for the
    /// caller to lay out once with the other cards that go there together.
    void throwOnTable(CardId id, const HeroLayer& panel, CardSprites* thrown = nullptr);

    void PlayerPlayOneCard(int seat, const CardIds& ids, const SeatNumbers& targets, bool enhanced);
    void PlayerUseSkill(int seat, SkillIDS skill, const CardIds& ids, const SeatNumbers& targets,
                        bool enhanced);

    void playerLostBlood(int seat, int change, bool enhanced);
    void changeRage(int seat, int change);
    void changePlayerStatus(int seat, GamePlayerStatus status, int otherSeat);
    /// The first living panel without hit points, or null.
    HeroLayer* heroDying() const;
    /// Takes the practice table's knocked-out notice away, as when the game is over.
    void hideKnockedOutNotice();
    /// Closes the explanation of the role that the turn's start opened, as a touch would: a
    /// question for the local seat is not to wait under it unseen.
    void giveWayToQuestion();

private:
    SeatNumbers knownSeats(const SeatNumbers& seats) const;
    /// The living seat whose open judgements hold this passing card, or null.
    HeroLayer* judgeHolderOf(CardId id) const;
    /// Whether the card that a message names as the seat's lies among its delayed cards. The
    /// table may still show a card there that the rules have judged and dealt again.
    bool liesInJudgeZone(const HeroLayer& panel, CardId id) const;

    void openTableControls();
    void explainRoleOnce();
    void showPhase(HeroLayer& panel, GamePhase phase);

    void showHit(HeroLayer& panel, int loss);
    void showRageThreshold(HeroLayer& panel, int before, int after);
    void PlayerDead(HeroLayer& panel);
    void showDuelDeath(HeroLayer& panel);
    void showKnockedOutNotice();

    /// Flies the seat's equipment and delayed cards among `ids` to a seat, and returns the rest.
    /// These two leave the cards that come to the local hand in `landing`, for the caller to lay
    /// the hand out once for all of them.
    CardIds passOpenCards(const CardIds& ids, HeroLayer& from, HeroLayer& to, CardSprites& landing);
    void passHandCards(const CardIds& ids, HeroLayer& from, HeroLayer& to, CardSprites& landing);
    void playEquipment(HeroLayer& panel, CardId id);
    /// Throws the slot's card on the table, as throwOnTable does, and empties the slot.
    void dropEquipment(HeroLayer& panel, CardSubType slot, CardSprites* thrown = nullptr);

    /// Takes a card that stays in play, as equipment or a delayed card, out of the seat's hand.
    void takeLastingCard(HeroLayer& panel, CardId id);
    void cardEffect(HeroLayer& panel, CardId id, const SeatNumbers& targets, bool enhanced);
    void recordPlay(int seat, CardId id, const SeatNumbers& targets, bool enhanced);
    void describeSkill(const SkillPlay& use);
    void describeEquipmentSkill(const SkillPlay& use);
    void describeActiveSkill(const SkillPlay& use);
    /// What a skill does to cards beyond paying with them.
    void moveSkillCards(const SkillPlay& use);

    bool controlsOpened_ = false;
    WeakRef<PlayerRoleDemonstrationInfoLayer> rolePage_;
    WeakRef<Sprite> knockedOutBand_;
    WeakRef<Sprite> knockedOutPlate_;
};

} // namespace grumbleton
