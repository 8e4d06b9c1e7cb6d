#pragma once

#include <bitset>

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
    bool playedCardAIForCardType(CARDDETAILTYPE kind) { return held_[kind] && playHeld(kind); }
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
    /// The kinds in the hand, taken once: choosing a play does not change the hand.
    std::bitset<256> held_;
};

} // namespace grumbleton::ai
