// A seat's three card zones.

#include "rules/cards/EquipCard.h"
#include "rules/game/GamePlayer.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {
namespace {

/// Room for the cards of most discards without a trip to the heap.
constexpr std::size_t kUsualThrow = 8;

} // namespace

CardList GamePlayer::getEquipCards() const {
    CardList cards;
    for (EquipCard* card : equipment_) {
        if (card != nullptr) {
            cards.push_back(card);
        }
    }
    return cards;
}

bool GamePlayer::isWearing(const GameCard* card) const {
    return std::ranges::any_of(equipment_, [card](const EquipCard* worn) { return worn == card; });
}

CardList GamePlayer::getAllCards() const {
    CardList cards = hand_;
    std::ranges::copy(getEquipCards(), std::back_inserter(cards));
    std::ranges::copy(judgeZone_, std::back_inserter(cards));
    return cards;
}

int GamePlayer::getAllCardsCount() const {
    const auto worn = std::ranges::count_if(equipment_, [](auto* card) { return card != nullptr; });
    return countOf(hand_) + countOf(judgeZone_) + static_cast<int>(worn);
}

GameCard* GamePlayer::findOneCardFromID(CardId id) const {
    return findCard(realCardsOf(getAllCards()), id);
}

CardList GamePlayer::getHandCardsIf(FunctionRef<bool(const GameCard&)> test) const {
    // Counted first, so that the list takes its room at once, and none when it stays empty.
    const auto passes = [&](const GameCard* card) { return test(*card); };
    const int count = countHandCardsIf(test);
    CardList cards;
    if (count > 0) {
        cards.reserve(static_cast<std::size_t>(count));
        std::ranges::copy_if(hand_, std::back_inserter(cards), passes);
    }
    return cards;
}

int GamePlayer::countHandCardsIf(FunctionRef<bool(const GameCard&)> test) const {
    return static_cast<int>(
        std::ranges::count_if(hand_, [&](const GameCard* card) { return test(*card); }));
}

bool GamePlayer::holdsEquipmentInHand() const {
    return std::ranges::any_of(
        hand_, [](const GameCard* card) { return card->getCardType() == CardTypeEquipment; });
}

CardList GamePlayer::getHandCardsforType(CARDDETAILTYPE kind) const {
    return getHandCardsIf([=](const GameCard& card) { return card.getCardDetailType() == kind; });
}

CardList GamePlayer::getHandCardsDetailBarringType(CARDDETAILTYPE kind) const {
    return getHandCardsIf([=](const GameCard& card) { return card.getCardDetailType() != kind; });
}

CardList GamePlayer::getHandCardsforColour(CARDCOLOUR colour) const {
    return getHandCardsIf([=](const GameCard& card) { return card.getCardColour() == colour; });
}

CardList GamePlayer::getHandCardsforSuit(CARDSUIT suit) const {
    return getHandCardsIf([=](const GameCard& card) { return card.getCardSuit() == suit; });
}

CardList GamePlayer::getHandCardsforBaseType(CARDTYPE type) const {
    return getHandCardsIf([=](const GameCard& card) { return card.getCardType() == type; });
}

GameCard* GamePlayer::getSameBuffCard(CARDDETAILTYPE kind) const {
    const auto found = std::ranges::find(judgeZone_, kind, &GameCard::getCardDetailType);
    return found != judgeZone_.end() ? *found : nullptr;
}

GamePlayer* GamePlayer::GetNextAllowSameBuff(CARDDETAILTYPE kind) {
    for (GamePlayer* seat : game_.getAlivePlayersFrom(*this)) {
        if (!seat->containsSameBuff(kind)) {
            return seat;
        }
    }
    return this;
}

void GamePlayer::addOneHandCard(GameCard* card) {
    // Every caller places a card it has just taken from a pile or a zone, or made: the hand
    // cannot hold it already. The room is most often there; taking more is left out of line, so
    // that the common case saves no registers.
    if (hand_.data() + hand_.size() != hand_.data() + hand_.capacity()) [[likely]] {
        hand_.push_back(card);
    } else {
        addToFullHand(card);
    }
    if (card != nullptr) {
        const CARDDETAILTYPE kind = card->getCardDetailType();
        ++handKinds_[kind];
        handKindBits_ |= std::uint64_t{1} << kind;
    }
}

void GamePlayer::addToFullHand(GameCard* card) {
    hand_.push_back(card);
}

bool GamePlayer::takeFromHand(const GameCard* card) {
    if ((card != nullptr && handKinds_[card->getCardDetailType()] == 0) || hand_.empty()) {
        return false;
    }
    // A hand is short: one walk of all its cards moves each card after the first of `card` up
    // one place, without a branch on where that lies, which is anywhere. Each card is written a
    // place lower once that one has been met, which the next writes over; the list then drops
    // its last place.
    GameCard** const cards = hand_.data();
    const std::size_t count = hand_.size();
    std::size_t met = 0;
    for (std::size_t place = 0; place < count; ++place) {
        GameCard* const each = cards[place];
        cards[place - met] = each;
        met |= each == card ? 1U : 0U;
    }
    if (met == 0) {
        return false;
    }
    hand_.pop_back();
    if (card != nullptr) {
        const CARDDETAILTYPE kind = card->getCardDetailType();
        const int left = --handKinds_[kind];
        handKindBits_ &= ~(std::uint64_t{left == 0 ? 1U : 0U} << kind);
    }
    return true;
}

bool GamePlayer::removeHandCard(const GameCard* card) {
    return takeFromHand(card);
}

void GamePlayer::addOneBuff(GameCard* card) {
    if (!listContains(judgeZone_, card)) {
        judgeZone_.push_back(card);
    }
}

void GamePlayer::equip(EquipCard& card) {
    equipment_[static_cast<std::size_t>(card.cardplace())] = &card;
    wornKinds_ |= std::uint64_t{1} << card.getCardDetailType();
}

bool GamePlayer::liftCard(const GameCard* card) {
    return takeFromHand(card) || liftLaidCard(card);
}

bool GamePlayer::liftLaidCard(const GameCard* card) {
    const auto standsForCard = [card](const GameCard* buff) {
        return buff == card || listContains(buff->getSubCards(), card);
    };
    if (std::erase_if(judgeZone_, standsForCard) > 0) {
        return true;
    }
    const auto slot = std::ranges::find_if(equipment_, [card](auto* worn) { return worn == card; });
    if (slot == equipment_.end()) {
        return false;
    }
    // The card's own skill still sees it worn while it reacts to being taken off.
    (*slot)->onUninstall(*this);
    wornKinds_ &= ~(std::uint64_t{1} << (*slot)->getCardDetailType());
    *slot = nullptr;
    return true;
}

bool GamePlayer::removeOneCard(const GameCard* card) {
    game_.trigger(TriggerEvent::CardLeftSeat, this);
    return liftCard(card);
}

void GamePlayer::throwOneCard(GameCard* card) {
    if (liftCard(card)) {
        game_.piles().addCardToDiscardHeap(card);
    }
}

void GamePlayer::throwAndShow(std::span<GameCard* const> cards) {
    SmallList<GameCard*, kUsualThrow> thrown;
    addRealCardsOf(cards, thrown);
    for (GameCard* card : thrown) {
        throwOneCard(card);
    }
    if (!thrown.empty()) {
        game_.broadcaster().broadcastPlayerDiscards(this, thrown.view());
    }
}

void GamePlayer::throwAllHandCardsAndEquips() {
    throwAndShow(hand_);
    std::array<GameCard*, kEquipSlotCount> worn{};
    std::size_t count = 0;
    for (EquipCard* card : equipment_) {
        if (card != nullptr) {
            worn[count++] = card;
        }
    }
    throwAndShow({worn.data(), count});
}

void GamePlayer::throwAllCards() {
    throwAllHandCardsAndEquips();
    throwAndShow(judgeZone_);
}

void GamePlayer::dead() {
    clearFlags();
    clearHistory();
    throwAllCards();
}

void GamePlayer::drawCards(int count) {
    game_.piles().drawCards(*this, count);
}

void GamePlayer::shuffleHand() {
    game_.random().shuffle(hand_);
}

CardList GamePlayer::forceToDiscard(int count, bool withEquipment) {
    CardList cards = hand_;
    if (withEquipment) {
        std::ranges::copy(getEquipCards(), std::back_inserter(cards));
    }
    if (countOf(cards) < count) {
        return {};
    }
    game_.random().shuffle(cards);
    cards.resize(static_cast<std::size_t>(count));
    return cards;
}

} // namespace grumbleton
