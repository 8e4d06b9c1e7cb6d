/*
 * Checks that a manual clock wakes its threads at exact times as a test advances it, and that a
 * stop request cuts a sleep short on both clocks.
 */
#include "base/Clock.h"

#include <gmock/gmock.h>

namespace grumbleton {
namespace {

using namespace std::chrono_literals;

TEST(ManualClock, RunsItsThreadsInLockstep) {
    ManualClock clock;
    std::vector<Clock::Duration> wakes;
    // Declared after the clock and the list, so it is stopped and joined before they go.
    const std::jthread thread = clock.startThread([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            wakes.push_back(clock.now());
            clock.sleepFor(100ms, stop);
        }
    });
    EXPECT_TRUE(wakes.empty());
    clock.advance(250ms);
    EXPECT_THAT(wakes, testing::ElementsAre(0ms, 100ms, 200ms));
    // Reaches 300, when the sleep begun at 200 ends.
    clock.advance(50ms);
    EXPECT_EQ(wakes.back(), 300ms);
}

TEST(Clock, AStopEndsASleep) {
    ManualClock manual;
    for (Clock* clock : {static_cast<Clock*>(&manual), &Clock::system()}) {
        const auto start = clock->now();
        std::jthread thread =
            clock->startThread([&](const std::stop_token& stop) { clock->sleepFor(1h, stop); });
        thread.request_stop();
        thread.join();
        EXPECT_LT(clock->now() - start, 1h);
    }
}

} // namespace
} // namespace grumbleton
