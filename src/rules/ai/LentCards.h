#pragma once

#include <array>
#include <utility>

#include "rules/game/RulesTypes.h"
#include "rules/game/ThreadRoom.h"

namespace grumbleton::ai {

/// A list of cards for the computer's own choices, whose room the thread lends: it takes a spare
/// room that an earlier list handed back, and hands its own back, emptied, as it goes. The lists
/// of a choice live only while it is made, so a few spare rooms save them their trips to the heap.
/// Only the room is kept, never a card. Moved into a plain `CardList`, the room goes with it.
class LentCards : public CardList {
public:
    LentCards() : CardList(borrow()) {}
    /// Takes over that list's room, to hand it back in its turn.
    LentCards(CardList&& list) noexcept : CardList(std::move(list)) {}
    LentCards(LentCards&& other) noexcept = default;
    LentCards& operator=(LentCards&& other) noexcept = default;
    LentCards(const LentCards&) = delete;
    LentCards& operator=(const LentCards&) = delete;
    ~LentCards() { giveBack(*this); }

private:
    struct Spares {
        std::array<CardList, 8> rooms;
        std::size_t count = 0;
    };
    using Room = ThreadRoom<Spares, LentCards>;

    static CardList borrow() {
        Spares* spares = Room::peek();
        if (spares == nullptr || spares->count == 0) {
            return {};
        }
        return std::move(spares->rooms[--spares->count]);
    }
    static void giveBack(CardList& list) noexcept {
        if (list.capacity() == 0) {
            return;
        }
        Spares* spares = Room::get();
        if (spares != nullptr && spares->count < spares->rooms.size()) {
            list.clear();
            spares->rooms[spares->count++] = std::move(list);
        }
    }
};

} // namespace grumbleton::ai
