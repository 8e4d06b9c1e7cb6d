/*
 * Replaces the global new and delete operators so that the bytes held through them can be summed,
 * leaving out blocks asked for from the driver's code. A block is judged once, when taken, by the
 * return address of the operator's caller, and the size it was counted for is written in a header
 * in front of it. Giving it back subtracts that same number. Whether headers exist is fixed for
 * the whole process, while counting begins later, when countOwnHeap has recorded the driver's
 * address ranges.
 */
#include "bench/OwnHeap.h"

#include <link.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string_view>

namespace grumbleton::bench {
namespace {

/// Before each block while counted: how many bytes it counts for, none when the driver took it.
struct alignas(std::max_align_t) Header {
    std::size_t counted;
};

struct CodeRange {
    std::uintptr_t from;
    std::uintptr_t to;
};

// Matched anywhere in a library's path, so a folder such as "/dri/" covers each library below it.
constexpr std::array<std::string_view, 5> kDriverLibraries{"/dri/", "libLLVM", "libgallium",
                                                           "_mesa", "libglapi"};
// Segments past the 64th are not recorded, so blocks asked for from them count as the program's
// own.
constexpr std::size_t kMostRanges = 64;

std::array<CodeRange, kMostRanges> driverCode{};
std::size_t driverRanges = 0;
std::atomic<bool> counting{false};
std::atomic<std::int64_t> held{0};

/// Read at the first block, before anything else could be: each block has a header or none.
bool withHeaders() {
    static const bool asked = std::getenv("GRUMBLETON_BENCH_OWN_HEAP") != nullptr;
    return asked;
}

// Called by dl_iterate_phdr for each loaded library; returning 0 lets the walk go on to the next.
int findDriverCode(dl_phdr_info* library, std::size_t /*size*/, void* /*unused*/) {
    const std::string_view name = library->dlpi_name;
    if (std::ranges::none_of(kDriverLibraries, [name](std::string_view part) {
            return name.find(part) != std::string_view::npos;
        })) {
        return 0;
    }
    for (int each = 0; each < library->dlpi_phnum && driverRanges < kMostRanges; ++each) {
        const ElfW(Phdr)& segment = library->dlpi_phdr[each];
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0) {
            // Segment addresses are relative to where the library was loaded: loaded at 0x10000, a
            // segment at 0x2000 of 0x500 bytes covers 0x12000 up to but not including 0x12500.
            const std::uintptr_t from = library->dlpi_addr + segment.p_vaddr;
            driverCode.at(driverRanges++) = {from, from + segment.p_memsz};
        }
    }
    return 0;
}

std::size_t countedSize(std::size_t size, const void* caller) {
    // The acquire pairs with the release in countOwnHeap: a thread that sees true also sees the
    // finished ranges. Blocks taken before that record 0, so freeing them later leaves the sum
    // alone.
    if (!counting.load(std::memory_order_acquire)) {
        return 0;
    }
    const auto address = reinterpret_cast<std::uintptr_t>(caller);
    const bool byDriver = std::any_of(
        driverCode.begin(), driverCode.begin() + static_cast<std::ptrdiff_t>(driverRanges),
        [address](const CodeRange& code) { return address >= code.from && address < code.to; });
    if (byDriver) {
        return 0;
    }
    held.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    return size;
}

void* allocate(std::size_t size, const void* caller) noexcept {
    if (!withHeaders()) {
        // malloc may answer a size of 0 with null, which would pass for a failure.
        return std::malloc(size == 0 ? 1 : size);
    }
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (header == nullptr) {
        return nullptr;
    }
    header->counted = countedSize(size, caller);
    // The header's size is a multiple of the strictest standard alignment, so the block behind it
    // stays aligned as malloc's was.
    return header + 1;
}

void release(void* block) noexcept {
    if (block == nullptr || !withHeaders()) {
        std::free(block);
        return;
    }
    Header* header = static_cast<Header*>(block) - 1;
    held.fetch_sub(static_cast<std::int64_t>(header->counted), std::memory_order_relaxed);
    std::free(header);
}

} // namespace

bool isOwnHeapCounted() {
    return withHeaders();
}

void countOwnHeap() {
    // A second call does nothing; walking the libraries again would append the same ranges twice.
    if (withHeaders() && !counting.load()) {
        dl_iterate_phdr(findDriverCode, nullptr);
        counting.store(true, std::memory_order_release);
    }
}

std::optional<std::int64_t> ownHeapBytes() {
    if (!withHeaders()) {
        return std::nullopt;
    }
    // The sizes asked for, without the headers, of the counted blocks still held; 0 until
    // countOwnHeap has run.
    return held.load();
}

} // namespace grumbleton::bench

// Every replaceable form but the aligned ones, which the standard library keeps apart. Each passes
// on its own caller, so that a block the driver takes through the array form is known as its.

namespace {

void* allocateOrThrow(std::size_t size, const void* caller) {
    void* block = grumbleton::bench::allocate(size, caller);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

} // namespace

void* operator new(std::size_t size) {
    return allocateOrThrow(size, __builtin_return_address(0));
}

void* operator new[](std::size_t size) {
    return allocateOrThrow(size, __builtin_return_address(0));
}

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return grumbleton::bench::allocate(size, __builtin_return_address(0));
}

void* operator new[](std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return grumbleton::bench::allocate(size, __builtin_return_address(0));
}

void operator delete(void* block) noexcept {
    grumbleton::bench::release(block);
}

void operator delete[](void* block) noexcept {
    grumbleton::bench::release(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    grumbleton::bench::release(block);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept {
    grumbleton::bench::release(block);
}

void operator delete(void* block, const std::nothrow_t& /*unused*/) noexcept {
    grumbleton::bench::release(block);
}

void operator delete[](void* block, const std::nothrow_t& /*unused*/) noexcept {
    grumbleton::bench::release(block);
}
