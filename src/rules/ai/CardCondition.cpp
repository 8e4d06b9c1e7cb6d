#include "rules/ai/CardCondition.h"

#include "rules/cards/GameCard.h"
#include "rules/game/GamePlayer.h"

namespace grumbleton::ai {
namespace {

template <typename Value>
std::uint64_t maskOf(std::initializer_list<Value> values) {
    std::uint64_t mask = 0;
    for (const Value value : values) {
        mask |= std::uint64_t{1} << value;
    }
    return mask;
}

bool isIn(std::uint64_t mask, int value) {
    return (mask >> value & 1) != 0;
}

template <typename Order>
GameCard* lastByWeight(const GamePlayer& seat, const CardList& cards, Order order) {
    GameCard* best = nullptr;
    int bestWeight = 0;
    for (GameCard* card : cards) {
        const int weight = card->getAIGetAndDiscardWeight(seat);
        if (best == nullptr || order(weight, bestWeight)) {
            best = card;
            bestWeight = weight;
        }
    }
    return best;
}

} // namespace

CardCondition& CardCondition::gType(Kinds kinds) {
    kinds_ = maskOf(kinds);
    return *this;
}

CardCondition& CardCondition::exceptType(Kinds kinds) {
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
    return isIn(kinds_, card.getCardDetailType()) && isIn(colours_, card.getCardColour()) &&
           isIn(suits_, card.getCardSuit()) && isIn(types_, card.getCardType()) &&
           (card.getCardSuit() != numberedSuit_ || isIn(numbers_, card.getCardNum()));
}

CardList CardCondition::getPlayerCardFfromCondition(const GamePlayer& seat) const {
    return seat.getHandCardsIf([this](const GameCard& card) { return isMeetConditionsCard(card); });
}

CardList CardCondition::getPlayerCardsOfOneSuit(const GamePlayer& seat) const {
    CardList cards;
    for (const CARDSUIT suit : {CardSuitClub, CardSuitDark, CardSuitDiamond, CardSuitHeart}) {
        cards = CardCondition(*this).gSuit({suit}).getPlayerCardFfromCondition(seat);
        if (cards.size() >= 2) {
            break;
        }
    }
    return cards;
}

CardList handCardsOf(const GamePlayer& seat, CardCondition::Kinds kinds) {
    return CardCondition().gType(kinds).getPlayerCardFfromCondition(seat);
}

CardList handCardsExcept(const GamePlayer& seat, CardCondition::Kinds kinds) {
    return CardCondition().exceptType(kinds).getPlayerCardFfromCondition(seat);
}

GameCard* GetAiMinWeightForCardList(const GamePlayer& seat, const CardList& cards) {
    return lastByWeight(seat, cards, std::less_equal());
}

GameCard* GetAiMaxWeightForCardList(const GamePlayer& seat, const CardList& cards) {
    return lastByWeight(seat, cards, std::greater_equal());
}

CardList leastWanted(const GamePlayer& seat, CardList cards, int count) {
    CardList taken;
    while (countOf(taken) < count && !cards.empty()) {
        taken.push_back(GetAiMinWeightForCardList(seat, cards));
        eraseFirst(cards, taken.back());
    }
    return taken;
}

} // namespace grumbleton::ai
