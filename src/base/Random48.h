#pragma once

#include <cstdint>

namespace grumbleton {

/// The 48-bit linear congruential generator of POSIX `lrand48`, as a value: each game owns one,
/// so a seed repeats a game exactly. Not thread-safe.
class Random48 {
public:
    explicit Random48(std::uint32_t value = 0) { seed(value); }

    /// The main thread's generator, for the screens' own random choices.
    static Random48& shared() {
        static Random48 generator;
        return generator;
    }

    void seed(std::uint32_t value) { state_ = ((std::uint64_t{value} << 16) | 0x330E) << 16; }

    /// A value of 31 bits.
    std::int32_t next() {
        // The 48 bits of the state are kept at the top of the word, so that the product wraps
        // round on its own and needs no mask.
        state_ = state_ * 0x5DEECE66DULL + (std::uint64_t{0xB} << 16);
        return static_cast<std::int32_t>(state_ >> 33);
    }

    /// From 0 to 1; single precision rounds the very largest draws up to 1.
    float unit() { return static_cast<float>(next()) * 0x1p-31F; }

    /// From 0 to `count` - 1 by remainder; 0 for a count below 1.
    int below(int count) { return count > 0 ? next() % count : 0; }

    /// From 0 to `count` - 1 by scaling `unit()`; 0 for a count below 1. A draw that rounds up
    /// to `count` wraps round to 0; the division is left to that rare case.
    int scaledBelow(int count) {
        if (count <= 0) {
            return 0;
        }
        // `unit() * count` in one multiplication: scaling by a power of two is exact, so the
        // product is rounded only once either way.
        const int scaled = static_cast<int>(static_cast<float>(next()) * scaleFor(count));
        return scaled < count ? scaled : scaled % count;
    }

    /// `scaledBelow(count)` for many draws of one count above 0, given `scale` =
    /// `scaledBelow`'s factor for it, in a word: an index with no widening.
    std::int64_t scaledBelow(std::int64_t count, float scale) {
        const auto scaled = static_cast<std::int64_t>(static_cast<float>(next()) * scale);
        return scaled < count ? scaled : scaled % count;
    }
    /// The factor of `scaledBelow` for a count.
    static float scaleFor(int count) { return static_cast<float>(count) * 0x1p-31F; }

    float between(float low, float high) { return low + unit() * (high - low); }

private:
    /// The generator's 48 bits, shifted up by 16.
    std::uint64_t state_ = 0;
};

} // namespace grumbleton
