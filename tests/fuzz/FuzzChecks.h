#pragma once

// What every fuzz target shares: a check that stops the run where it fails, and the input as text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace grumbleton::fuzz {

/// A failed check ends the run, so that the fuzzer keeps the input that made it.
inline void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace grumbleton::fuzz
