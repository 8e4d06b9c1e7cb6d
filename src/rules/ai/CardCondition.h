#pragma once

#include <initializer_list>
#include <span>

#include "rules/ai/LentCards.h"
#include "rules/game/FunctionRef.h"
#include "rules/game/RulesTypes.h"

namespace grumbleton::ai {

/// A filter for cards. A new one passes every card; each call narrows one part of it.
class CardCondition {
public:
    using Kinds = std::initializer_list<CARDDETAILTYPE>;

    CardCondition& gType(Kinds kinds);
    CardCondition& exceptType(Kinds kinds);
    CardCondition& gColour(CARDCOLOUR colour);
    CardCondition& gSuit(std::initializer_list<CARDSUIT> suits);
    /// Restricts the numbers of that suit only.
    CardCondition& gNum(CARDSUIT suit, std::initializer_list<int> numbers);
    CardCondition& equipmentOnly();

    bool isMeetConditionsCard(const GameCard& card) const;
    /// The hand cards that pass, in hand order.
    LentCards getPlayerCardFfromCondition(const GamePlayer& seat) const;
    /// Those of the first suit, of club, spade and diamond, that has two; else the hearts.
    LentCards getPlayerCardsOfOneSuit(const GamePlayer& seat) const;

private:
    using Mask = std::uint64_t;
    static constexpr Mask kAny = ~Mask{0};

    Mask kinds_ = kAny;
    Mask colours_ = kAny;
    Mask suits_ = kAny;
    Mask types_ = kAny;
    Mask numbers_ = kAny;
    CARDSUIT numberedSuit_ = CardSuitNone;
};

/// The hand cards of these kinds, and those of any other.
LentCards handCardsOf(const GamePlayer& seat, CardCondition::Kinds kinds);
LentCards handCardsExcept(const GamePlayer& seat, CardCondition::Kinds kinds);

/// The card that the seat wants least, or most: the last among equals, null for an empty list.
GameCard* GetAiMinWeightForCardList(const GamePlayer& seat, const CardList& cards);
/// As `GetAiMinWeightForCardList` over the hand's cards of that kind, without making the list.
GameCard* leastWantedHeld(const GamePlayer& seat, CARDDETAILTYPE kind);
/// The same over the hand's cards that pass `test`.
GameCard* leastWantedHeldIf(const GamePlayer& seat, FunctionRef<bool(const GameCard&)> test);
GameCard* GetAiMaxWeightForCardList(const GamePlayer& seat, const CardList& cards);
/// Up to `count` cards, the least wanted first, into `into`, which starts empty.
void leastWanted(const GamePlayer& seat, std::span<GameCard* const> cards, int count,
                 CardList& into);
CardList leastWanted(const GamePlayer& seat, std::span<GameCard* const> cards, int count);

} // namespace grumbleton::ai
