/*
 * Filters a seat's hand by card properties and picks cards by how little or how much the seat
 * wants to keep them. A `CardCondition` holds one bit mask for each property; its setters return
 * the object so that they can be chained, and a card must pass every mask. The weighing functions
 * share one `KeepOutlook` for all the cards of a call and settle equal weights in favour of the
 * later card, so the order of the hand affects the choice.
 */
#include "rules/ai/CardCondition.h"

#include "rules/cards/GameCard.h"
#include "rules/game/GamePlayer.h"
#include "rules/game/SmallList.h"

namespace grumbleton::ai {
namespace {

/// Room for the cards of most hands and choices without a trip to the heap.
constexpr std::size_t kUsualCards = 32;

// Sets one bit for each value: {1, 3} gives binary 1010. Values must lie from 0 to 63, as a wider
// shift is undefined.
template <typename Value>
std::uint64_t maskOf(std::initializer_list<Value> values) {
    std::uint64_t mask = 0;
    for (const Value value : values) {
        mask |= std::uint64_t{1} << value;
    }
    return mask;
}

bool isIn(std::uint64_t mask, int value) {
    // The shift binds tighter than the `&`: for the mask 1010, the value 3 gives 1 and the value 2
    // gives 0.
    return (mask >> value & 1) != 0;
}

// The order has to accept equal weights for the last card to win. With the weights 4, 2, 2, 5,
// `less_equal` picks the third card and `greater_equal` the fourth. An empty list gives null.
template <typename Order>
GameCard* lastByWeight(const GamePlayer& seat, const CardList& cards, Order order) {
    GameCard* best = nullptr;
    int bestWeight = 0;
    const GameCard::KeepOutlook outlook(seat);
    for (GameCard* card : cards) {
        const int weight = card->getAIGetAndDiscardWeight(outlook);
        if (best == nullptr || order(weight, bestWeight)) {
            best = card;
            bestWeight = weight;
        }
    }
    return best;
}

/// The last of the lightest hand cards that pass `test`, without making their list.
template <typename Test>
GameCard* lastLightestHeld(const GamePlayer& seat, const Test& test) {
    GameCard* best = nullptr;
    int bestWeight = 0;
    const GameCard::KeepOutlook outlook(seat);
    for (GameCard* card : seat.getAllHandCards()) {
        if (!test(*card)) {
            continue;
        }
        const int weight = card->getAIGetAndDiscardWeight(outlook);
        // The starting weight of 0 is never compared, because the first card that passes is taken
        // whatever it weighs.
        if (best == nullptr || weight <= bestWeight) {
            best = card;
            bestWeight = weight;
        }
    }
    return best;
}

} // namespace

// Replaces the mask of kinds. `exceptType` writes the same mask, so of the two the later call
// counts and they do not combine.
CardCondition& CardCondition::gType(Kinds kinds) {
    kinds_ = maskOf(kinds);
    return *this;
}

CardCondition& CardCondition::exceptType(Kinds kinds) {
    // The complement admits every kind that is not listed.
    kinds_ = ~maskOf(kinds);
    return *this;
}

CardCondition& CardCondition::gColour(CARDCOLOUR colour) {
    colours_ = maskOf({colour});
    return *this;
}

CardCondition& CardCondition::gSuit(std::initializer_list<CARDSUIT> suits) {
    suits_ = maskOf(suits);
    return *this;
}

// Limits the numbers within this one suit and leaves the other suits alone. A second call replaces
// the first, suit included.
CardCondition& CardCondition::gNum(CARDSUIT suit, std::initializer_list<int> numbers) {
    numberedSuit_ = suit;
    numbers_ = maskOf(numbers);
    return *this;
}

CardCondition& CardCondition::equipmentOnly() {
    types_ = maskOf({CardTypeEquipment});
    return *this;
}

bool CardCondition::isMeetConditionsCard(const GameCard& card) const {
    // After `gNum(CardSuitHeart, {2, 3})` a heart 5 fails but a club 5 passes; only `gSuit` can
    // keep the clubs out.
    return isIn(kinds_, card.getCardDetailType()) && isIn(colours_, card.getCardColour()) &&
           isIn(suits_, card.getCardSuit()) && isIn(types_, card.getCardType()) &&
           (card.getCardSuit() != numberedSuit_ || isIn(numbers_, card.getCardNum()));
}

LentCards CardCondition::getPlayerCardFfromCondition(const GamePlayer& seat) const {
    LentCards cards;
    for (GameCard* card : seat.getAllHandCards()) {
        if (isMeetConditionsCard(*card)) {
            cards.push_back(card);
        }
    }
    return cards;
}

// Tries the suits in the order written and stops at the first with two or more matching cards. If
// none has two, the result is what the last suit, hearts, gave: one card or none.
LentCards CardCondition::getPlayerCardsOfOneSuit(const GamePlayer& seat) const {
    LentCards cards;
    for (const CARDSUIT suit : {CardSuitClub, CardSuitDark, CardSuitDiamond, CardSuitHeart}) {
        // Works on a copy, so the condition itself is unchanged. The suit set here replaces any
        // that was chosen with `gSuit` before.
        const CardCondition ofSuit = CardCondition(*this).gSuit({suit});
        cards.clear();
        for (GameCard* card : seat.getAllHandCards()) {
            if (ofSuit.isMeetConditionsCard(*card)) {
                cards.push_back(card);
            }
        }
        if (cards.size() >= 2) {
            break;
        }
    }
    return cards;
}

LentCards handCardsOf(const GamePlayer& seat, CardCondition::Kinds kinds) {
    return CardCondition().gType(kinds).getPlayerCardFfromCondition(seat);
}

LentCards handCardsExcept(const GamePlayer& seat, CardCondition::Kinds kinds) {
    return CardCondition().exceptType(kinds).getPlayerCardFfromCondition(seat);
}

GameCard* GetAiMinWeightForCardList(const GamePlayer& seat, const CardList& cards) {
    return lastByWeight(seat, cards, std::less_equal());
}

GameCard* leastWantedHeld(const GamePlayer& seat, CARDDETAILTYPE kind) {
    // Without a card of the kind the seat's outlook need not be worked out.
    if (seat.getHandCardsCountforType(kind) == 0) {
        return nullptr;
    }
    return lastLightestHeld(
        seat, [kind](const GameCard& card) { return card.getCardDetailType() == kind; });
}

GameCard* leastWantedHeldIf(const GamePlayer& seat, FunctionRef<bool(const GameCard&)> test) {
    return lastLightestHeld(seat, test);
}

GameCard* GetAiMaxWeightForCardList(const GamePlayer& seat, const CardList& cards) {
    return lastByWeight(seat, cards, std::greater_equal());
}

void leastWanted(const GamePlayer& seat, std::span<GameCard* const> cards, int count,
                 CardList& into) {
    // Taking a card out of the list changes no weight, so each is worked out once; each turn takes
    // the last of the lightest, as GetAiMinWeightForCardList would over what is left. A taken card
    // keeps its place and is passed over, which leaves the others in their order.
    SmallList<int, kUsualCards> weightList;
    const std::span<int> weights = weightList.reset(cards.size());
    SmallList<std::uint8_t, kUsualCards> takenList;
    const std::span<std::uint8_t> isTaken = takenList.reset(cards.size());
    const GameCard::KeepOutlook outlook(seat);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        weights[index] = cards[index]->getAIGetAndDiscardWeight(outlook);
        isTaken[index] = 0;
    }
    CardList& taken = into;
    // The room for what is taken, at once.
    if (count > 0 && !cards.empty()) {
        taken.reserve(std::min(static_cast<std::size_t>(count), cards.size()));
    }
    // Ends at the number asked for or when no card is left, so the result may be shorter than
    // `count`; a count of zero or less takes nothing.
    while (countOf(taken) < count && taken.size() < cards.size()) {
        // The size of the list stands for "none found yet", as it is no valid index. With the
        // weights 3, 1, 1, 2 and a count of 2, the first turn takes index 2 and the second index
        // 1.
        std::size_t lightest = cards.size();
        for (std::size_t index = 0; index < cards.size(); ++index) {
            if (isTaken[index] == 0 &&
                (lightest == cards.size() || weights[index] <= weights[lightest])) {
                lightest = index;
            }
        }
        taken.push_back(cards[lightest]);
        isTaken[lightest] = 1;
    }
}

CardList leastWanted(const GamePlayer& seat, std::span<GameCard* const> cards, int count) {
    CardList taken;
    leastWanted(seat, cards, count, taken);
    return taken;
}

} // namespace grumbleton::ai
