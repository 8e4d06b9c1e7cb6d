/*
 * Checks the arc's arithmetic by itself, without a scene or touches. A Turn holds an offset and a
 * step or speed, and is passed repeatedly through approach() or coast() until isOver. The offset
 * where it ends then gives a pose or the nearest button, which is what the tests compare.
 */
#include "lobby/carousel/CarouselArc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace grumbleton {
namespace {

constexpr int kButtons = CarouselArc::kButtonCount;

/// The offset at which an approach ends.
float settle(const CarouselArc& arc, int index, float offset) {
    CarouselArc::Turn turn{offset, CarouselArc::kFirstApproachStep};
    // Each returned turn is the next frame's input. The 200 frames bound an approach that does not
    // end, so that it fails the expectation below instead of hanging the test.
    for (int frame = 0; frame < 200 && !turn.isOver; ++frame) {
        turn = arc.approach(index, turn);
    }
    EXPECT_TRUE(turn.isOver) << "button " << index << " from " << offset;
    return turn.offset;
}

TEST(CarouselArcTest, EveryButtonComesToTheFrontFromEveryOther) {
    // The front keeps its place left of the window's centre at every width from 4:3 to 21:9.
    for (const float width : {1024.0F, 1365.3F, 1792.0F}) {
        const CarouselArc arc(width);
        // The centre comes from the whole part of the width: 1365.3 becomes 1365, half of that is
        // 682.5, and the front stands at 624.5.
        const Point front{std::trunc(width) / 2 - 58, 350};
        for (int from = 0; from < kButtons; ++from) {
            for (int to = 0; to < kButtons; ++to) {
                const float offset = settle(arc, to, settle(arc, from, 0));
                const CarouselArc::Pose pose = arc.getXY(to, offset);
                EXPECT_LT(pose.position.distanceTo(front), 15) << from << " to " << to;
                EXPECT_NEAR(pose.scale, 1.254F, 0.02F);
                EXPECT_EQ(pose.opacity, 255) << from << " to " << to;
                EXPECT_EQ(arc.nearestToFront(offset), to);
            }
        }
    }
}

TEST(CarouselArcTest, ButtonsFadeFasterBelowTheFrontThanAboveIt) {
    const CarouselArc arc(1024);
    const float secondAtFront = -74.9F;
    // The two neighbours of the front differ: button 0 is already at 0 while button 2 still has
    // 163.
    const int expected[kButtons] = {0, 255, 163, 92, 42};
    for (int index = 0; index < kButtons; ++index) {
        EXPECT_NEAR(arc.getXY(index, secondAtFront).opacity, expected[index], 2) << index;
    }
    EXPECT_EQ(arc.getXY(0, CarouselArc::kLeastOffset).opacity, 0);
}

TEST(CarouselArcTest, AFlickRunsOnButNeverBeyondTheEnds) {
    const struct {
        float offset;
        float lastPush;
        float rest;
    } cases[] = {{-100, 9, -100}, {-100, 50, -85.2F}, {-40, 200, -30}, {-170, -200, -175}};
    for (const auto& [offset, lastPush, rest] : cases) {
        CarouselArc::Turn turn{offset, CarouselArc::releaseVelocity(lastPush)};
        while (!turn.isOver) {
            turn = CarouselArc::coast(turn);
        }
        EXPECT_NEAR(turn.offset, rest, 0.1F) << lastPush;
    }
    // A drag is held at the same end as a coast: a push of 500 from -35 stops at -30, where the
    // case from -40 also rests.
    EXPECT_EQ(CarouselArc::dragged(-35, 500), -30);
    EXPECT_FLOAT_EQ(CarouselArc::releaseVelocity(50, 4), 15);
    EXPECT_EQ(CarouselArc::releaseVelocity(50, 5), 0);
}

// Where a drag of 250 points to the left from the first sign comes to rest depends on its last
// move alone: a steady drag turns one sign on, a flick of the same length coasts further.
TEST(CarouselArcTest, ADragLandsByItsLengthAndItsLastMove) {
    const CarouselArc arc(1024);
    const struct {
        int moves;
        int lands;
    } cases[] = {{20, 1}, {10, 1}, {5, 1}, {4, 2}, {2, 2}, {1, 4}};
    for (const auto& [moves, lands] : cases) {
        float offset = settle(arc, 0, 0);
        // The moves add up to 250 points in each case, so only the size of the last one differs: 5
        // moves of 50 land on sign 1, 4 moves of 62.5 on sign 2.
        const float push = -250.0F / static_cast<float>(moves);
        for (int move = 0; move < moves; ++move) {
            offset = CarouselArc::dragged(offset, push);
        }
        CarouselArc::Turn turn{offset, CarouselArc::releaseVelocity(push)};
        while (!turn.isOver) {
            turn = CarouselArc::coast(turn);
        }
        EXPECT_EQ(arc.nearestToFront(turn.offset), lands) << moves << " moves";
    }
}

} // namespace
} // namespace grumbleton
