#include "rules/game/DeckStock.h"

#include <mutex>

#include "rules/cards/GameCardCreater.h"
#include "rules/game/CardPiles.h"

namespace grumbleton {
namespace {

/// Enough for the variants that the threads of a host play at once; more are not kept.
constexpr std::size_t kMostKept = 16;

std::array<const IdList*, DeckCards::kPartCount> partsOf(const DeckList& list) {
    return {&list.draw, &list.stimpacks, &list.bashes, &list.seniorDodges};
}

struct Stock {
    std::mutex mutex;
    std::vector<std::unique_ptr<DeckCards>> kept;
};

Stock& stock() {
    // Never destroyed, so that a game ending as the program exits can still hand its cards back.
    static Stock* const shared = new Stock;
    return *shared;
}

} // namespace

DeckCards::DeckCards(const DeckList& list) {
    const auto lists = partsOf(list);
    for (std::size_t part = 0; part < kPartCount; ++part) {
        ids_[part] = *lists[part];
        parts_[part].reserve(ids_[part].size());
        for (const CardId id : ids_[part]) {
            if (GameCard::isVirtualId(id)) {
                continue;
            }
            if (GameCard* card = GameCardCreater::createFromID(id, &arena_)) {
                parts_[part].push_back(card);
            }
        }
    }
    // Each pile can hold the whole deck, the discard pile included.
    std::size_t count = 0;
    for (const CardList& part : parts_) {
        count += part.size();
    }
    for (CardList& room : pileRoom_) {
        room.reserve(count);
    }
}

DeckCards::~DeckCards() {
    // The arena's cards are freed with it.
    for (const CardList& part : parts_) {
        for (GameCard* card : part) {
            card->~GameCard();
        }
    }
}

bool DeckCards::madeFrom(const DeckList& list) const {
    const auto lists = partsOf(list);
    for (std::size_t part = 0; part < kPartCount; ++part) {
        if (ids_[part] != *lists[part]) {
            return false;
        }
    }
    return true;
}

void DeckCards::reset() {
    for (const CardList& part : parts_) {
        for (GameCard* card : part) {
            card->resetForNextGame();
        }
    }
    for (CardList& room : pileRoom_) {
        room.clear();
    }
}

namespace deckStock {

std::unique_ptr<DeckCards> lend(const DeckList& list) {
    std::unique_ptr<DeckCards> found;
    {
        Stock& shared = stock();
        const std::scoped_lock lock(shared.mutex);
        for (auto& kept : shared.kept) {
            if (kept->madeFrom(list)) {
                found = std::move(kept);
                kept = std::move(shared.kept.back());
                shared.kept.pop_back();
                break;
            }
        }
    }
    if (!found) {
        return std::make_unique<DeckCards>(list);
    }
    found->reset();
    return found;
}

void giveBack(std::unique_ptr<DeckCards> cards) {
    Stock& shared = stock();
    const std::scoped_lock lock(shared.mutex);
    if (shared.kept.size() < kMostKept) {
        shared.kept.push_back(std::move(cards));
    }
    // Otherwise the cards are destroyed with the argument, once the lock is released.
}

void forgetKept() {
    std::vector<std::unique_ptr<DeckCards>> kept;
    {
        Stock& shared = stock();
        const std::scoped_lock lock(shared.mutex);
        kept.swap(shared.kept);
    }
}

std::size_t keptCount() {
    Stock& shared = stock();
    const std::scoped_lock lock(shared.mutex);
    return shared.kept.size();
}

} // namespace deckStock

} // namespace grumbleton
