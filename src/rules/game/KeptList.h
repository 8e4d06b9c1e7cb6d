#pragma once

#include <utility>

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
        if (room_ == nullptr && !gone_) {
            // Made here, so that it frees the room as this thread ends.
            owner_.owns = true;
            room_ = new List;
        }
        if (room_ != nullptr) {
            *room_ = std::move(static_cast<List&>(*this));
        }
    }

private:
    static List taken() { return room_ != nullptr ? std::move(*room_) : List{}; }

    /// Frees the thread's room as the thread ends; a list destroyed after that keeps its room
    /// to itself.
    struct RoomOwner {
        bool owns = false;
        ~RoomOwner() {
            delete room_;
            room_ = nullptr;
            gone_ = true;
        }
    };
    // Plain values, readable to the very end of the thread.
    static inline thread_local List* room_ = nullptr;
    static inline thread_local bool gone_ = false;
    static inline thread_local RoomOwner owner_;
};

} // namespace grumbleton
