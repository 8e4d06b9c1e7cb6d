#pragma once

#include <new>

namespace grumbleton {

/// One `T` for each thread, made at its first use there and destroyed as the thread ends. It is
/// reached through a plain pointer, readable to the very end of the thread: once the thread has
/// destroyed it, both calls give null, so that what is destroyed after it keeps its room to itself.
/// `Tag` tells apart the rooms of the same type that different users keep.
template <typename T, typename Tag = T>
class ThreadRoom {
public:
    /// The thread's room, made now if it was not yet; null where it cannot be made, so that it
    /// may be asked for where nothing may throw.
    static T* get() {
        if (room_ == nullptr && !gone_) {
            // Set, so that the owner is made on this thread and destroys the room with it.
            owner_.owns = true;
            room_ = new (std::nothrow) T;
        }
        return room_;
    }
    /// The thread's room if it has one, without making it.
    static T* peek() { return room_; }

private:
    struct Owner {
        bool owns = false;
        ~Owner() {
            delete room_;
            room_ = nullptr;
            gone_ = true;
        }
    };
    static inline thread_local T* room_ = nullptr;
    static inline thread_local bool gone_ = false;
    static inline thread_local Owner owner_;
};

} // namespace grumbleton
