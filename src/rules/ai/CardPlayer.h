#pragma once

#include <cstdint>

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
    /// Choosing a play does not change the hand, so the kinds it holds are noted once.
    bool holdsKind(CARDDETAILTYPE kind) const { return (heldKinds_ >> kind & 1) != 0; }
    bool playedCardAIForCardType(CARDDETAILTYPE kind) { return holdsKind(kind) && playHeld(kind); }
    /// The first of the kinds, in this order, that makes a play; most hands hold none of them.
    template <CARDDETAILTYPE... kKinds>
    bool playAnyOf() {
        constexpr std::uint64_t kMask = ((std::uint64_t{1} << kKinds) | ...);
        // The tests of the bits inline, so that only a kind held costs a call.
        return (heldKinds_ & kMask) != 0 && ((holdsKind(kKinds) && playHeld(kKinds)) || ...);
    }
    bool playHeld(CARDDETAILTYPE kind);
    // These test the hand inline, as most hands hold none of their cards.
    bool playedCardAIForAlly(CARDDETAILTYPE kind) { return holdsKind(kind) && playOnAllies(kind); }
    bool playedCardAIForLAXATIVE() { return holdsKind(LAXATIVE) && playLaxative(); }
    /// Relieves a friend of a Laxative.
    bool playedCardAIForSPLASHASHTRAY() {
        return (holdsKind(PICKPOCKET) || holdsKind(SPLASHASHTRAY)) && relieveLaxative();
    }
    bool playOnAllies(CARDDETAILTYPE kind);
    bool playLaxative();
    bool relieveLaxative();
    bool playBash();
    /// The first held card of the kind, on the first of those seats that it suits.
    bool playOnFirstOf(std::span<GamePlayer* const> seats, CARDDETAILTYPE kind);
    GamePlayer* findTargetFor(const GameCard& card) const;
    void setUp(GameCard& card, GamePlayer& target);

    GamePlayer& seat_;
    const TargetRanking& ranking_;
    CardUseStruct& use_;
    /// A bit for each kind of card in the hand.
    std::uint64_t heldKinds_ = 0;
};

} // namespace grumbleton::ai
