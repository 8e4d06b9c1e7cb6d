#pragma once

#include "rules/cards/GameCard.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {

struct ViewAsDefinition;

/// A skill that a seat casts: it spends some of the seat's cards, or none, on a card of its making.
class ViewAsSkill final : public GameSkill {
public:
    explicit ViewAsSkill(const ViewAsDefinition& definition);

    bool isMeetTheConditions(const GamePlayer& seat) const override;
    /// Whether these are as many cards as the skill costs, and cards it can work with.
    bool accepts(const CardList& cards) const;
    Targeting getTargeting() const;
    /// ANYCARD when what it makes is no kind of the deck.
    CARDDETAILTYPE getProducedKind() const;

    /// Makes the virtual card, with `cards` as its sub-cards, and counts the use. The game owns the
    /// card. Nothing is shown, and the cards stay in the hand until it is used.
    GameCard* getViewAsCard(const CardList& cards, GamePlayer& seat) const;

private:
    const ViewAsDefinition& definition_;
};

/// Null when the id is not that of a view-as skill.
GameSkill* createViewAsSkill(SkillId id, const SkillMaker& maker);

/// Every seat's access to the special cards that its player brought along.
class PlayerCardHeapSkill final : public GameSkill {
public:
    PlayerCardHeapSkill() : GameSkill("PlayerCardHeapSkill") {}

    static bool isSpecialCardID(CardId id);
    /// Adds a new special card to the hand, unannounced. False for the id of any other card.
    bool takeSpecialCard(CardId id, GamePlayer& seat) const;
};

} // namespace grumbleton
