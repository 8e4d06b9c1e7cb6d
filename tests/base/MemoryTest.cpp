#include "base/Memory.h"

#include <gmock/gmock.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>
#include <vector>

namespace grumbleton {
namespace {

// The sanitizers put their own allocator in glibc's place, which neither takes its settings nor
// counts its blocks.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

/// A block filled and kept from the optimiser, which may otherwise drop a block never read.
void* filledBlock(std::size_t size) {
    void* block = std::malloc(size);
    std::memset(block, 1, size);
    asm volatile("" : : "g"(block) : "memory");
    return block;
}

/// Bytes in blocks that have pages of their own.
std::size_t bytesInOwnPages() {
    return mallinfo2().hblkhd;
}

TEST(Memory, LargeBlocksKeepPagesOfTheirOwnAfterALargerOneIsFreed) {
    keepLargeBlocksApart();
    // Freeing a block of 8 MB would raise the heap's own bound past every block below.
    std::free(filledBlock(8 << 20));

    for (const std::size_t size : {std::size_t{kOwnPagesFrom}, std::size_t{3 << 20}}) {
        const std::size_t before = bytesInOwnPages();
        void* block = filledBlock(size);
        EXPECT_GE(bytesInOwnPages(), before + size) << size;
        std::free(block);
        EXPECT_EQ(bytesInOwnPages(), before) << size << " handed back when freed";
    }
}

TEST(Memory, BlocksFreedAtTheTopOfTheHeapStayForTheNext) {
    keepLargeBlocksApart();
    // Each below the bound of large blocks: all of them lie in the heap, whose top they make.
    constexpr std::size_t kBlock = 64 << 10;
    constexpr std::size_t kCount = 64;
    std::vector<void*> blocks;
    blocks.reserve(kCount);
    for (std::size_t index = 0; index < kCount; ++index) {
        blocks.push_back(filledBlock(kBlock));
    }
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
        std::free(*block);
    }
    EXPECT_GE(mallinfo2().keepcost, kBlock * kCount) << "handed back, to be faulted in again";
}

#endif

} // namespace
} // namespace grumbleton
