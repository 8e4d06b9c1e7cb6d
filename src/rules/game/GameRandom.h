#pragma once

#include <cstdint>
#include <optional>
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
        const float scale = Random48::scaleFor(count);
        Element* const elements = list.data();
        for (int swap = 0; swap < swaps; ++swap) {
            const std::int64_t first = generator_.scaledBelow(count, scale);
            const std::int64_t second = generator_.scaledBelow(count, scale);
            std::swap(elements[first], elements[second]);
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
