#pragma once

#include <cstddef>
#include <memory_resource>

namespace grumbleton {

/// Room that a game hands out piece by piece and takes back all at once, as it does for its
/// skills, listener lists and the cards it makes. `take` is the arena's own allocation, called
/// without the virtual call of `allocate`, so that making a skill or a card costs a few steps.
class GameArena final : public std::pmr::monotonic_buffer_resource {
public:
    using monotonic_buffer_resource::monotonic_buffer_resource;

    void* take(std::size_t bytes, std::size_t alignment) {
        return monotonic_buffer_resource::do_allocate(bytes, alignment);
    }
};

} // namespace grumbleton
