#include <gmock/gmock.h>

#include <numeric>

#include "rules/game/GameRandom.h"

namespace grumbleton {
namespace {

// A shuffle exchanges the elements at each pair of places in the order they are drawn, as many
// pairs as it is asked for, a batch of them at a time, and leaves the rest of the list alone.
TEST(GameRandom, ShufflesByTheExchangesDrawnInTurn) {
    struct Case {
        int size;
        int count;
        int swaps;
    };
    for (const Case& shuffled :
         {Case{1, 1, 2}, Case{10, 9, 10}, Case{50, 50, 100}, Case{107, 107, 107},
          Case{160, 160, 320}, Case{6, 0, 12}, Case{6, 4, 0}}) {
        std::vector<std::uint16_t> list(static_cast<std::size_t>(shuffled.size));
        std::iota(list.begin(), list.end(), std::uint16_t{0});
        std::vector<std::uint16_t> expected = list;
        GameRandom random(shuffled.size, nullptr);
        Random48 single(shuffled.size);
        random.shuffle(list, shuffled.count, shuffled.swaps);
        for (int swap = 0; swap < shuffled.swaps && shuffled.count > 0; ++swap) {
            const auto first = static_cast<std::size_t>(single.scaledBelow(shuffled.count));
            const auto second = static_cast<std::size_t>(single.scaledBelow(shuffled.count));
            std::swap(expected[first], expected[second]);
        }
        EXPECT_EQ(list, expected) << shuffled.size;
        EXPECT_EQ(random.index(1000), single.scaledBelow(1000)) << shuffled.size;
    }
}

} // namespace
} // namespace grumbleton
