/*
 * Checks the list, the ring and the random generator of the base library. The generator is
 * compared with the POSIX functions draw by draw, and its faster forms with the plain one, from
 * equal seeds.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <numeric>
#include <span>
#include <vector>

#include "base/ArrayList.h"
#include "base/DoubleLinkList.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;

TEST(ArrayList, ChecksIndicesAndRemovesOnlyTheFirstMatch) {
    ArrayList<int> list{1, 2, 1};
    EXPECT_THROW(list.at(3), std::out_of_range);
    EXPECT_THROW(list.at(-1), std::out_of_range);
    // The value comes first, then the index; an index equal to the count appends. The list is then
    // 0, 1, 2, 1, 9 before the first 1 is removed.
    list.insert(9, 3);
    list.insert(0, 0);
    EXPECT_TRUE(list.remove(1));
    EXPECT_FALSE(list.remove(7));
    EXPECT_THAT(list, ElementsAre(0, 2, 1, 9));
}

TEST(ArrayList, ShuffleKeepsTheElementsAndDrawsFourNumbersForEach) {
    const ArrayList<int> sorted{1, 2, 3, 4, 5, 6};
    ArrayList<int> list = sorted;
    Random48 used(5);
    list.reloadPosition(used);
    EXPECT_NE(list, sorted);
    EXPECT_THAT(list, testing::UnorderedElementsAreArray(sorted.elements()));

    // Skipping 24 draws for the six elements must bring an equally seeded generator to the same
    // state.
    Random48 counted(5);
    for (int draw = 0; draw < 4 * list.count(); ++draw) {
        counted.next();
    }
    EXPECT_EQ(used.next(), counted.next());
}

TEST(Random48, FollowsThePosixGenerator) {
    Random48 random(20240229);
    srand48(20240229);
    for (int draw = 0; draw < 1000; ++draw) {
        ASSERT_EQ(random.next(), lrand48());
    }
}

TEST(Random48, ScalesEachDrawAsAUnitTimesTheCount) {
    // Every count up to a large deck and a few beyond the float's whole numbers.
    std::vector<int> counts(300);
    std::iota(counts.begin(), counts.end(), 1);
    counts.insert(counts.end(), {1 << 20, (1 << 24) + 1, 123456789, 0x7fffffff});
    // The same in a word, as a shuffle draws them.
    Random48 random(77);
    Random48 wide(77);
    srand48(77);
    for (int round = 0; round < 40; ++round) {
        for (const int count : counts) {
            const float unit = static_cast<float>(lrand48()) * 0x1p-31F;
            const int scaled = static_cast<int>(unit * static_cast<float>(count));
            // A draw near the top rounds to a unit of 1 as a float, so the product can equal the
            // count: 5 of 5 then wraps to 0.
            const int expected = scaled < count ? scaled : scaled % count;
            ASSERT_EQ(random.scaledBelow(count), expected) << count;
            ASSERT_EQ(wide.scaledBelow(count, Random48::scaleFor(count)), expected) << count;
        }
    }
    EXPECT_EQ(random.scaledBelow(0), 0);
}

TEST(Random48, DrawsABatchAsItDrawsOneAtATime) {
    // Batches of every length up to two of its rounds of four past a full one, for counts of a
    // small list, of a deck and beyond the float's whole numbers.
    for (const int count : {1, 2, 3, 7, 100, 160, (1 << 24) - 1, 1 << 24, 0x7fffffff}) {
        Random48 batched(count);
        Random48 single(count);
        for (const std::size_t size : {0, 1, 2, 3, 4, 5, 8, 255, 256, 257, 264, 600}) {
            // The extra element past the batch must keep its -1, which shows that nothing is
            // written beyond the span.
            std::vector<std::int32_t> draws(size + 1, -1);
            batched.scaledBelow(std::span(draws).first(size), count);
            for (std::size_t draw = 0; draw < size; ++draw) {
                ASSERT_EQ(draws[draw], single.scaledBelow(count)) << count << " " << size;
            }
            EXPECT_EQ(draws[size], -1);
            // Compares the states after the batch, and moves both on by one draw, so the next size
            // starts level.
            ASSERT_EQ(batched.next(), single.next()) << count << " " << size;
        }
    }
}

TEST(DoubleLinkList, IsARingThatACopyKeepsAlive) {
    DoubleLinkList<int> copy;
    {
        DoubleLinkList<int> ring;
        const auto* only = ring.insert(1);
        EXPECT_EQ(only->next, only);
        EXPECT_EQ(only->previous, only);
        ring.insert(2);
        ring.insert(3);
        copy = ring;
    }
    // The first ring is gone by now, so its elements must live on through the copy.
    const auto* head = copy.getHead();
    EXPECT_EQ(head->next->value, 2);
    EXPECT_EQ(head->previous->value, 3);
    EXPECT_EQ(head->next->next->next, head);
}

} // namespace
} // namespace grumbleton
