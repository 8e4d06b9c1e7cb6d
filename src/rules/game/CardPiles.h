#pragma once

#include <array>
#include <memory>
#include <span>

#include "rules/game/Deck.h"
#include "rules/game/GameArena.h"
#include "rules/game/KeptList.h"
#include "rules/game/SmallList.h"

namespace grumbleton {

class DeckCards;

/// The card ids a game's piles are made from.
struct DeckList {
    IdList draw{};
    IdList stimpacks{};
    IdList bashes{};
    IdList seniorDodges{};

    /// The 104 cards of the standard deck, and the 52 of the two-seat deck.
    DeckList& initNewDrawDeck();
    DeckList& initNew1v1DrawDeck();
    /// The reserves that replace discarded Beers and Rage Bashes.
    DeckList& initSTIMPACKDrawDeck();
    DeckList& initBashDrawDeck();
    DeckList& initSeniorDodgeDrawDeck();
    DeckList& initSeniorDodgeDrawDeck1v1();
};

/// Why cards are drawn. Opening hands are announced together, not draw by draw.
enum class DrawReason { Ordinary, GameStart, DuelHeroChange, TowerHeroChange };

/// Owns every card of a game, keeps the piles and moves cards between them and the seats. Whenever
/// an event fires, each real card is in exactly one pile or one zone of one seat.
class CardPiles {
public:
    enum class Pile {
        Draw,
        Discard,
        PlayedSpecial, ///< Used special cards, which are never reshuffled.
        Replaced,      ///< Beers and Rage Bashes for which a reserve card came in.
        StimpackReserve,
        BashReserve,
        SeniorDodgeReserve,
        Revealed,  ///< Laid out for a shared pick.
        OutOfPlay, ///< Turned judgement cards, struck Roulettes and equipment being handed over.
    };
    static constexpr std::size_t kPileCount = 9;

    explicit CardPiles(LocalGame& game);
    ~CardPiles();

    /// Deals a card for each id of the list into the draw pile and the reserves. Ids that name no
    /// card are left out.
    void initAllEntityCard(const DeckList& list, bool shuffle = true);
    /// A new real card, which the caller must place; null when the id names no card.
    GameCard* createCard(CardId id);
    /// Keeps a card for the rest of the game.
    GameCard* adopt(std::unique_ptr<GameCard> card);
    /// Makes a card for the rest of the game in room that the game holds.
    template <class Card, typename... Arguments>
    Card* make(Arguments&&... arguments) {
        Card* card = ::new (arena_.take(sizeof(Card), alignof(Card)))
            Card(std::forward<Arguments>(arguments)...);
        keepMade(card);
        return card;
    }
    /// The room that the game holds for the cards it makes.
    GameArena& cardRoom() { return arena_; }
    /// Keeps a card made in `cardRoom()` for the rest of the game, and destroys it with the game.
    GameCard* keepMade(GameCard* card) {
        made_.push_back(card);
        cards_.push_back(card);
        return card;
    }
    /// Every card made so far, virtual ones included.
    std::span<GameCard* const> allCards() const { return cards_; }
    /// The stand-in for an answer that a skill gave in a seat's place.
    GameCard* placeholder() const { return placeholder_; }

    Deck& pile(Pile pile) { return piles_[static_cast<std::size_t>(pile)]; }
    const Deck& pile(Pile pile) const { return piles_[static_cast<std::size_t>(pile)]; }
    int getDrawCardHeapCount() const { return pile(Pile::Draw).count(); }
    int getDiscardHeapCount() const { return pile(Pile::Discard).count(); }

    /// Turns the top card onto `destination`, reshuffling first if need be; null when none is left.
    GameCard* drawCard(Pile destination);
    /// Deals to a living seat, stopping early when no card is left.
    void drawCards(GamePlayer& seat, int count, DrawReason reason = DrawReason::Ordinary);
    /// Shuffles the discard pile into the draw pile without announcing it.
    void returnDiscards();
    /// Reshuffles, and says so, when the draw pile holds fewer cards than `needed`. The table has
    /// yet to count `unannounced` cards off the pile.
    void refill(int needed, int unannounced = 0);

    /// Discards a seat's card, or the real cards behind a virtual one. Nothing is broadcast.
    void throwCard(GameCard* card, GamePlayer& seat);
    void throwCard(const CardList& cards, GamePlayer& seat);
    /// Discards cards and shows the table that they went.
    void throwAndShow(const CardList& cards, GamePlayer& seat);
    /// Takes a seat's card, or the real cards behind a virtual one, out of play.
    void removeCard(GameCard* card, GamePlayer& seat);
    /// Discards a card that is in no zone, swapping in a reserve card where one is due. Inline for
    /// a real card of the deck, as most discards are: every card thrown from a seat comes here.
    void addCardToDiscardHeap(GameCard* card) {
        if (card->isVirtualCard() || card->isPlayerCardHeap()) {
            discardApart(card);
            return;
        }
        // A Beer or a Rage Bash makes way for a reserve card while any is left.
        const CARDDETAILTYPE kind = card->getCardDetailType();
        GameCard* replacement = nullptr;
        if (kind == BEER) {
            replacement = pile(Pile::StimpackReserve).drawOneCard();
        } else if (kind == RAGEBASH) {
            replacement = pile(Pile::BashReserve).drawOneCard();
        }
        Deck& discard = pile(Pile::Discard);
        if (replacement != nullptr) {
            pile(Pile::Replaced).add(card);
            discard.add(replacement);
        } else if (!discard.contains(card)) {
            discard.add(card);
        }
    }
    /// Moves cards from any zone of one seat to the hand of another and broadcasts the transfer.
    void moveCardFromPlayerToPlayer(const CardList& cards, GamePlayer& from, GamePlayer& to);
    /// The same without the broadcast.
    void handOver(const CardList& cards, GamePlayer& from, GamePlayer& to);
    /// Puts a card of the shared pick into a hand.
    void takeAG(GamePlayer& seat, GameCard* card);

    /// Lifts a used, discarded or turned card off its pile, for the caller to place. False when it
    /// has meanwhile been reshuffled or taken by someone else.
    bool takeBack(const GameCard* card);
    /// The same, straight into a hand.
    bool takeBackToHand(GameCard* card, GamePlayer& seat);

private:
    /// `addCardToDiscardHeap` of a virtual card or a player's special card.
    [[gnu::noinline]] void discardApart(GameCard* card);
    void deal(Pile pile, std::span<GameCard* const> cards);
    /// Hands the real cards over and notes those that moved.
    template <std::size_t kInline>
    void handOver(std::span<GameCard* const> cards, GamePlayer& from, GamePlayer& to,
                  SmallList<GameCard*, kInline>& moved);
    /// Swaps the piles' room with the room kept with the deck's cards; the piles are emptied.
    void exchangeRoom(DeckCards& deck);

    /// Room for the cards that a game makes itself (a story's extra cards, the special cards that
    /// players bring, the cards that skills make in play and their judgement cards), so that
    /// making them costs no trip to the heap; the arena takes more from the heap beyond it.
    static constexpr std::size_t kDeckRoom = 4 * 1024;

    LocalGame& game_;
    alignas(std::max_align_t) std::array<std::byte, kDeckRoom> deckRoom_;
    GameArena arena_{deckRoom_.data(), deckRoom_.size()};
    // These keep their room on the thread from one game to the next.
    struct AllCards;
    struct MadeCards;
    KeptList<std::vector<GameCard*>, AllCards> cards_;
    /// The cards made in the arena, which are destroyed but not freed, and the adopted ones.
    KeptList<std::vector<GameCard*>, MadeCards> made_;
    KeptList<std::vector<std::unique_ptr<GameCard>>, CardPiles> adopted_;
    /// The cards of the deck lists, borrowed for the game.
    KeptList<std::vector<std::unique_ptr<DeckCards>>, CardPiles> lent_;
    /// Whether the piles' room is the first deck's, to be handed back with it.
    bool roomBorrowed_ = false;
    std::array<Deck, kPileCount> piles_;
    GameCard* placeholder_ = nullptr;
};

} // namespace grumbleton
