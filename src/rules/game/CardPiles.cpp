#include "rules/game/CardPiles.h"

#include "rules/game/DeckStock.h"

#include "rules/ai/TrustAI.h"
#include "rules/cards/GameCardCreater.h"
#include "rules/game/LocalGame.h"
#include "rules/game/SmallList.h"

namespace grumbleton {
namespace {

/// Room for the cards of most draws without a trip to the heap.
constexpr std::size_t kUsualDraw = 8;
/// The deck, its reserves and the virtual cards of a long game, in one allocation.
constexpr std::size_t kUsualCardCount = 256;

} // namespace

CardPiles::CardPiles(LocalGame& game) : game_(game) {
    cards_.reserve(kUsualCardCount);
    placeholder_ = keepMade(GameCardCreater::createPlaceholder(&arena_));
    // Every discarded card is first looked for there.
    pile(Pile::Discard).countOnCards();
}

CardPiles::~CardPiles() {
    // The arena's cards are freed with it.
    for (GameCard* card : made_) {
        card->~GameCard();
    }
    if (roomBorrowed_) {
        exchangeRoom(*lent_.front());
    }
    for (std::unique_ptr<DeckCards>& deck : lent_) {
        deckStock::giveBack(std::move(deck));
    }
}

void CardPiles::exchangeRoom(DeckCards& deck) {
    static_assert(DeckCards::kPileCount == kPileCount);
    for (std::size_t index = 0; index < kPileCount; ++index) {
        piles_[index].swapRoom(deck.pileRoom()[index]);
    }
}

void CardPiles::initAllEntityCard(const DeckList& list, bool shuffle) {
    // The cards are borrowed from those kept since earlier games, as they were made, with the
    // room of the piles, which hand theirs back as the game ends.
    DeckCards& deck = *lent_.emplace_back(deckStock::lend(list));
    const bool empty = std::ranges::all_of(piles_, &Deck::isEmpty);
    if (lent_.size() == 1 && empty) {
        exchangeRoom(deck);
        roomBorrowed_ = true;
    }
    deal(Pile::Draw, deck.cards(DeckCards::Part::Draw));
    if (shuffle) {
        pile(Pile::Draw).washDeck(game_.random());
    }
    deal(Pile::StimpackReserve, deck.cards(DeckCards::Part::Stimpacks));
    deal(Pile::BashReserve, deck.cards(DeckCards::Part::Bashes));
    deal(Pile::SeniorDodgeReserve, deck.cards(DeckCards::Part::SeniorDodges));
}

void CardPiles::deal(Pile destination, std::span<GameCard* const> cards) {
    cards_.insert(cards_.end(), cards.begin(), cards.end());
    pile(destination).addAll(cards);
}

GameCard* CardPiles::createCard(CardId id) {
    if (GameCard::isVirtualId(id)) {
        return nullptr;
    }
    GameCard* card = GameCardCreater::createFromID(id, &arena_);
    if (card != nullptr) {
        made_.push_back(card);
        cards_.push_back(card);
    }
    return card;
}

GameCard* CardPiles::adopt(std::unique_ptr<GameCard> card) {
    cards_.push_back(card.get());
    return adopted_.emplace_back(std::move(card)).get();
}

void CardPiles::returnDiscards() {
    pile(Pile::Draw).addDeck(pile(Pile::Discard));
    pile(Pile::Draw).washDeck(game_.random());
}

void CardPiles::refill(int needed, int unannounced) {
    if (getDrawCardHeapCount() >= needed) {
        return;
    }
    returnDiscards();
    game_.getGameStatData().AddDrawDeckWashCount();
    game_.broadcaster().broadcastWashCard(unannounced);
}

GameCard* CardPiles::drawCard(Pile destination) {
    // The cards of a shared pick are announced together, once all are out.
    refill(1, destination == Pile::Revealed ? pile(destination).count() : 0);
    GameCard* card = pile(Pile::Draw).drawOneCard();
    if (card != nullptr) {
        pile(destination).add(card);
    }
    return card;
}

void CardPiles::drawCards(GamePlayer& seat, int count, DrawReason reason) {
    if (seat.isDead()) {
        return;
    }
    refill(count);
    SmallList<GameCard*, kUsualDraw> drawn;
    while (static_cast<int>(drawn.size()) < count && !pile(Pile::Draw).isEmpty()) {
        GameCard* card = pile(Pile::Draw).drawOneCard();
        drawn.push_back(card);
        seat.addOneHandCard(card);
    }
    if (drawn.size() == 0 || reason == DrawReason::GameStart ||
        reason == DrawReason::TowerHeroChange) {
        return;
    }
    game_.broadcaster().broadcastPlayerDrawCards(seat, drawn.view());
    game_.getTrustAi().delPlayerCardFlag(seat);
}

void CardPiles::throwCard(GameCard* card, GamePlayer& seat) {
    game_.trigger(TriggerEvent::CardLeftSeat, &seat);
    if (card->isVirtualCard()) {
        throwCard(card->getSubCards(), seat);
    } else {
        seat.throwOneCard(card);
    }
}

void CardPiles::throwCard(const CardList& cards, GamePlayer& seat) {
    // Copied, because the list may be the very zone that the cards leave.
    const SmallList<GameCard*, kUsualDraw> copied(cards);
    for (GameCard* card : copied) {
        throwCard(card, seat);
    }
}

void CardPiles::throwAndShow(const CardList& cards, GamePlayer& seat) {
    // The real cards, taken before they go: the list may be the very zone that they leave.
    SmallList<GameCard*, kUsualDraw> shown;
    addRealCardsOf(cards, shown);
    if (shown.size() == 0) {
        return;
    }
    if (std::ranges::none_of(cards, [](const GameCard* card) { return card->isVirtualCard(); })) {
        // The real cards are the cards themselves, already copied.
        for (GameCard* card : shown) {
            throwCard(card, seat);
        }
    } else {
        throwCard(cards, seat);
    }
    game_.broadcaster().broadcastPlayerDiscards(&seat, shown.view());
}

void CardPiles::removeCard(GameCard* card, GamePlayer& seat) {
    for (GameCard* real : realCardsOf(card)) {
        if (seat.removeOneCard(real)) {
            pile(Pile::OutOfPlay).add(real);
        }
    }
}

void CardPiles::discardApart(GameCard* card) {
    if (card->isVirtualCard()) {
        for (GameCard* real : card->getSubCards()) {
            addCardToDiscardHeap(real);
        }
        return;
    }
    pile(Pile::PlayedSpecial).add(card);
}

void CardPiles::handOver(const CardList& cards, GamePlayer& from, GamePlayer& to) {
    SmallList<GameCard*, kUsualDraw> moved;
    handOver(cards, from, to, moved);
}

template <std::size_t kInline>
void CardPiles::handOver(std::span<GameCard* const> cards, GamePlayer& from, GamePlayer& to,
                         SmallList<GameCard*, kInline>& moved) {
    SmallList<GameCard*, kUsualDraw> real;
    addRealCardsOf(cards, real);
    for (GameCard* card : real) {
        if (from.removeOneCard(card)) {
            to.addOneHandCard(card);
            moved.push_back(card);
        }
    }
}

void CardPiles::moveCardFromPlayerToPlayer(const CardList& cards, GamePlayer& from,
                                           GamePlayer& to) {
    // What lay open, worn or laid for judgement, is taken in view of everyone; hand cards pass
    // face down.
    SmallList<GameCard*, kUsualDraw> open;
    SmallList<GameCard*, kUsualDraw> hidden;
    SmallList<GameCard*, kUsualDraw> real;
    addRealCardsOf(cards, real);
    for (GameCard* card : real) {
        const bool laid = from.isWearing(card) ||
                          std::ranges::any_of(from.getBuffList(), [card](const GameCard* buff) {
                              return buff == card || listContains(buff->getSubCards(), card);
                          });
        (laid ? open : hidden).push_back(card);
    }
    for (const auto& [cardsOf, inView] : {std::pair{&open, true}, std::pair{&hidden, false}}) {
        SmallList<GameCard*, kUsualDraw> moved;
        handOver(cardsOf->view(), from, to, moved);
        if (!moved.empty()) {
            game_.broadcaster().broadcastDrawCardsFromPlayer(from, to, moved.view(), inView);
        }
    }
}

void CardPiles::takeAG(GamePlayer& seat, GameCard* card) {
    if (pile(Pile::Revealed).remove(card)) {
        seat.addOneHandCard(card);
    }
}

bool CardPiles::takeBack(const GameCard* card) {
    return std::ranges::any_of(
        std::array{Pile::Discard, Pile::PlayedSpecial, Pile::Replaced, Pile::OutOfPlay},
        [&](Pile source) { return pile(source).remove(card); });
}

bool CardPiles::takeBackToHand(GameCard* card, GamePlayer& seat) {
    if (!takeBack(card)) {
        return false;
    }
    seat.addOneHandCard(card);
    return true;
}

} // namespace grumbleton
