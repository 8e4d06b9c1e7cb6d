#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grumbleton {
namespace random48 {

/// A step of a linear congruential generator, or several taken as one.
struct Step {
    std::uint64_t multiplier = 1;
    std::uint64_t increment = 0;
};

/// `steps` of those steps as one.
constexpr Step ahead(Step step, int steps) {
    Step taken;
    for (int count = 0; count < steps; ++count) {
        taken = {taken.multiplier * step.multiplier,
                 taken.increment * step.multiplier + step.increment};
    }
    return taken;
}

} // namespace random48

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
        state_ = state_ * kStep.multiplier + kStep.increment;
        return top(state_);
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

    /// Fills `draws` with as many draws of `scaledBelow(count)`, in order, `count` above 0: the
    /// same numbers, worked out together. Four states follow from the four before them, so that
    /// no multiplication waits for the one before it, and four draws are scaled at once.
    void scaledBelow(std::span<std::int32_t> draws, int count) {
        if (count >= kExactCounts) {
            const float scale = scaleFor(count);
            for (std::int32_t& draw : draws) {
                draw = static_cast<std::int32_t>(scaledBelow(count, scale));
            }
            return;
        }
        for (std::size_t done = 0; done < draws.size(); done += kBatch) {
            drawBatch(draws.subspan(done, std::min(kBatch, draws.size() - done)), count);
        }
    }

    float between(float low, float high) { return low + unit() * (high - low); }

private:
    static constexpr random48::Step kStep{0x5DEECE66DULL, std::uint64_t{0xB} << 16};
    static constexpr random48::Step kFourSteps = random48::ahead(kStep, 4);
    /// Below this a count's factor is exact, so that no draw scales beyond the count itself.
    static constexpr int kExactCounts = 1 << 24;
    /// The draws that `scaledBelow` works out at once, a multiple of four.
    static constexpr std::size_t kBatch = 256;

    static std::int32_t top(std::uint64_t state) { return static_cast<std::int32_t>(state >> 33); }

    /// At most kBatch draws for a count below kExactCounts.
    void drawBatch(std::span<std::int32_t> draws, int count) {
        // The states of the draws, and of up to three more, which are never used.
        alignas(16) std::uint64_t states[kBatch];
        const std::size_t rounded = (draws.size() + 3) & ~std::size_t{3};
        std::uint64_t first = state_ * kStep.multiplier + kStep.increment;
        std::uint64_t second = first * kStep.multiplier + kStep.increment;
        std::uint64_t third = second * kStep.multiplier + kStep.increment;
        std::uint64_t fourth = third * kStep.multiplier + kStep.increment;
        // Unrolled, as the loops below: two rounds of four to a test of the end.
#pragma GCC unroll 2
        for (std::size_t done = 0; done < rounded; done += 4) {
            states[done] = first;
            states[done + 1] = second;
            states[done + 2] = third;
            states[done + 3] = fourth;
            first = first * kFourSteps.multiplier + kFourSteps.increment;
            second = second * kFourSteps.multiplier + kFourSteps.increment;
            third = third * kFourSteps.multiplier + kFourSteps.increment;
            fourth = fourth * kFourSteps.multiplier + kFourSteps.increment;
        }
        state_ = states[draws.size() - 1];
        // A draw that rounds up to `count` wraps round to 0, as in `scaledBelow(count)`.
        const float scale = scaleFor(count);
        std::size_t done = 0;
#if defined(__SSE2__)
        // The same roundings, four to an instruction: the top 31 bits of each state are the odd
        // halves of the words, shifted by one.
        const __m128 scales = _mm_set1_ps(scale);
        const __m128i counts = _mm_set1_epi32(count);
#pragma GCC unroll 2
        for (; done + 4 <= draws.size(); done += 4) {
            const __m128 low = _mm_load_ps(reinterpret_cast<const float*>(states + done));
            const __m128 high = _mm_load_ps(reinterpret_cast<const float*>(states + done + 2));
            const __m128i tops = _mm_srli_epi32(
                _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1))), 1);
            const __m128i scaled = _mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(tops), scales));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(draws.data() + done),
                             _mm_andnot_si128(_mm_cmpeq_epi32(scaled, counts), scaled));
        }
#endif
        for (; done < draws.size(); ++done) {
            const auto scaled =
                static_cast<std::int32_t>(static_cast<float>(top(states[done])) * scale);
            draws[done] = scaled < count ? scaled : 0;
        }
    }

    /// The generator's 48 bits, shifted up by 16.
    std::uint64_t state_ = 0;
};

} // namespace grumbleton
