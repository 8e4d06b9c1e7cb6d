#pragma once

#include <array>
#include <memory>
#include <memory_resource>
#include <span>

#include "rules/game/RulesTypes.h"

namespace grumbleton {

struct DeckList;

/// The cards made from one deck list: the draw pile's and each reserve's, in the order of the
/// list, ids that name no card left out. A game borrows them from the stock and hands them back
/// when it ends, so that the next game with the same list need not make them again.
class DeckCards {
public:
    /// The parts of a deck list, in the order the piles are filled.
    enum class Part { Draw, Stimpacks, Bashes, SeniorDodges };
    static constexpr std::size_t kPartCount = 4;

    explicit DeckCards(const DeckList& list);
    DeckCards(const DeckCards&) = delete;
    DeckCards& operator=(const DeckCards&) = delete;
    ~DeckCards();

    bool madeFrom(const DeckList& list) const;
    std::span<GameCard* const> cards(Part part) const {
        return parts_[static_cast<std::size_t>(part)];
    }
    /// Every card as it was made, whatever the last game did with it.
    void reset();
    /// Room for the lists of a game's piles, kept with the cards so that the next game's piles
    /// need not take it again: empty lists, one for each pile.
    static constexpr std::size_t kPileCount = 9;
    std::array<CardList, kPileCount>& pileRoom() { return pileRoom_; }

private:
    std::array<IdList, kPartCount> ids_;
    std::array<CardList, kPartCount> parts_;
    std::array<CardList, kPileCount> pileRoom_;
    /// Room for the cards of a standard deck and its reserves; the arena takes more from the
    /// heap beyond it.
    std::pmr::monotonic_buffer_resource arena_{16 * 1024};
};

/// Lends the cards of a deck list and takes them back. A few are kept between games, for any
/// thread to borrow; the rest are destroyed as they come back.
namespace deckStock {

/// Cards made from `list`, reset, or made now when none are kept.
std::unique_ptr<DeckCards> lend(const DeckList& list);
/// Nothing of the game that borrowed them may be touched afterwards.
void giveBack(std::unique_ptr<DeckCards> cards);
/// Destroys every kept set, so that the next lend makes its cards afresh.
void forgetKept();
/// How many sets are kept.
std::size_t keptCount();

} // namespace deckStock

} // namespace grumbleton
