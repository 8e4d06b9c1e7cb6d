#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/Random48.h"

namespace grumbleton {

class Clock;

/// A game's source of chance.
class GameRandom {
public:
    /// With a seed the sequence is fixed. Without one it follows the clock's time of day.
    GameRandom(std::optional<std::uint32_t> seed, const Clock* clock);

    /// Stirs in the time of day. Does nothing in a seeded game.
    void reseedFromClock();

    /// From 0 to `count` - 1.
    int index(int count) { return generator_.scaledBelow(count); }
    /// From 0 to 99.
    int percent() { return index(100); }
    float unit() { return generator_.unit(); }

    /// `list` must not be empty.
    template <typename Element>
    Element pick(const std::vector<Element>& list) {
        return list.at(static_cast<std::size_t>(index(static_cast<int>(list.size()))));
    }

    /// Tries `swaps` random exchanges among the first `count` elements.
    template <typename Element>
    void shuffle(std::vector<Element>& list, int count, int swaps) {
        if (count <= 0) {
            // Every index would be 0, drawn without a number.
            return;
        }
        // The places of a batch of exchanges are drawn together, then exchanged in turn.
        constexpr int kBatch = 128;
        std::array<std::int32_t, 2 * kBatch> places;
        Element* const elements = list.data();
        for (int done = 0; done < swaps; done += kBatch) {
            const int batch = std::min(kBatch, swaps - done);
            generator_.scaledBelow(std::span(places).first(2 * static_cast<std::size_t>(batch)),
                                   count);
#pragma GCC unroll 2
            for (int swap = 0; swap < batch; ++swap) {
                std::swap(elements[places[2 * swap]], elements[places[2 * swap + 1]]);
            }
        }
    }

    /// Two exchanges for each element.
    template <typename Element>
    void shuffle(std::vector<Element>& list) {
        const int count = static_cast<int>(list.size());
        shuffle(list, count, 2 * count);
    }

private:
    Random48 generator_;
    const Clock* clock_;
};

} // namespace grumbleton
