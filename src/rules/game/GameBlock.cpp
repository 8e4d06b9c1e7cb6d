// The room of a game, kept on its thread from one game to the next.

#include <new>
#include <utility>

#include "rules/game/LocalGame.h"
#include "rules/game/ThreadRoom.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GRUMBLETON_POISON(block, size) __asan_poison_memory_region(block, size)
#define GRUMBLETON_UNPOISON(block, size) __asan_unpoison_memory_region(block, size)
#else
#define GRUMBLETON_POISON(block, size) static_cast<void>(0)
#define GRUMBLETON_UNPOISON(block, size) static_cast<void>(0)
#endif

namespace grumbleton {
namespace {

/// Before each block, its size, in room that keeps the game as aligned as the heap would.
constexpr std::size_t kHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
static_assert(alignof(LocalGame) <= kHeader);

/// The block of the last game destroyed on the thread, with the size it was taken with.
struct KeptBlock {
    void* block = nullptr;
    std::size_t size = 0;
    ~KeptBlock() {
        if (block != nullptr) {
            GRUMBLETON_UNPOISON(block, size);
            ::operator delete(static_cast<std::byte*>(block) - kHeader);
        }
    }
};
using ThreadBlock = ThreadRoom<KeptBlock>;

std::size_t sizeOf(void* block) {
    return *reinterpret_cast<std::size_t*>(static_cast<std::byte*>(block) - kHeader);
}

} // namespace

void* LocalGame::operator new(std::size_t size) {
    KeptBlock* kept = ThreadBlock::peek();
    if (kept != nullptr && kept->block != nullptr && kept->size >= size) {
        void* block = std::exchange(kept->block, nullptr);
        GRUMBLETON_UNPOISON(block, kept->size);
        return block;
    }
    auto* raw = static_cast<std::byte*>(::operator new(kHeader + size));
    *reinterpret_cast<std::size_t*>(raw) = size;
    return raw + kHeader;
}

void LocalGame::operator delete(void* block, std::size_t /*size*/) noexcept {
    if (block == nullptr) {
        return;
    }
    const std::size_t size = sizeOf(block);
    KeptBlock* kept = ThreadBlock::get();
    if (kept != nullptr && (kept->block == nullptr || kept->size < size)) {
        if (kept->block != nullptr) {
            GRUMBLETON_UNPOISON(kept->block, kept->size);
        }
        std::swap(kept->block, block);
        kept->size = size;
        GRUMBLETON_POISON(kept->block, size);
    }
    if (block != nullptr) {
        ::operator delete(static_cast<std::byte*>(block) - kHeader);
    }
}

} // namespace grumbleton
