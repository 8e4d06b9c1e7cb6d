#pragma once

#include <utility>

#include "rules/game/ThreadRoom.h"

namespace grumbleton {

/// A list whose room is kept on the thread from one owner to the next: it takes the room that the
/// last one made on the thread handed back, empty, and hands its own back emptied as it goes.
/// Only the room is kept, never an element. `Owner` tells apart the lists of the same type that
/// different owners keep. A list made while another holds the thread's room starts without room.
template <typename List, typename Owner>
class KeptList : public List {
public:
    KeptList() : List(taken()) {}
    KeptList(const KeptList&) = delete;
    KeptList& operator=(const KeptList&) = delete;
    ~KeptList() {
        this->clear();
        if (List* room = Room::get()) {
            *room = std::move(static_cast<List&>(*this));
        }
    }

private:
    using Room = ThreadRoom<List, KeptList>;
    static List taken() {
        List* room = Room::peek();
        return room != nullptr ? std::move(*room) : List{};
    }
};

} // namespace grumbleton
