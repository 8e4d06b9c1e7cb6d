#pragma once

#include "rules/ai/TargetRanking.h"

namespace grumbleton::ai {

/// Chooses one card for a seat to play. Each call that says true has put the play into `use`.
class CardPlayer {
public:
    CardPlayer(GamePlayer& seat, const TargetRanking& ranking, CardUseStruct& use);

    /// The first play that makes sense, in the computer's fixed order of preference.
    bool askPlayerPlayCard();
    /// An attack, looked for because `target` is nearly dead. It still goes to the ranking's best.
    bool AiIfPlayerCanFatBeatTarget(const GamePlayer& target);

private:
    /// The hand's counts of each kind follow its cards, and choosing a play does not change it.
    bool playedCardAIForCardType(CARDDETAILTYPE kind) {
        return holds(seat_, kind) && playHeld(kind);
    }
    bool playHeld(CARDDETAILTYPE kind);
    bool playedCardAIForAlly(CARDDETAILTYPE kind);
    bool playedCardAIForLAXATIVE();
    /// Relieves a friend of a Laxative.
    bool playedCardAIForSPLASHASHTRAY();
    bool playAnyOf(std::initializer_list<CARDDETAILTYPE> kinds);
    bool playBash();
    /// The first held card of the kind, on the first of those seats that it suits.
    bool playOnFirstOf(std::span<GamePlayer* const> seats, CARDDETAILTYPE kind);
    GamePlayer* findTargetFor(const GameCard& card) const;
    void setUp(GameCard& card, GamePlayer& target);

    GamePlayer& seat_;
    const TargetRanking& ranking_;
    CardUseStruct& use_;
};

} // namespace grumbleton::ai
