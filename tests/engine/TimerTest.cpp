
/*
 * Checks on which frames a node's timers fire, by stepping the scene and comparing the frame
 * numbers that the callbacks noted, counted from the ticker's creation. A frame lasts 0.025
 * seconds, so a timer of 0.1 seconds fires on the fourth.
 */
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class Ticker : public Node {
public:
    CREATABLE(Ticker);

    void tick() { frames.push_back(static_cast<int>(Director::shared().getFrameCount() - born_)); }
    void tock(float seconds) { elapsed = seconds; }
    void update(float) override { tick(); }

    std::vector<int> frames;
    float elapsed = 0;

private:
    std::uint64_t born_ = Director::shared().getFrameCount();
};

class TimerTest : public ScreenTest {
protected:
    // The Ref keeps the ticker alive while it is out of the scene, so that tests can add it again.
    Ref<Ticker> ticker_ = add(Ticker::create());
};

TEST_F(TimerTest, FiresOnTheFramesThatItsKindSays) {
    // A delay of 0 means the next frame, not at once. An interval shorter than a frame fires once
    // a frame, and the repeats come on top of the first firing: 2 repeats give three.
    const std::vector<std::pair<std::function<void(Ticker&)>, std::vector<int>>> cases{
        {[](Ticker& node) { node.scheduleOnce(&Ticker::tick, 0); }, {1}},
        {[](Ticker& node) { node.scheduleOnce(&Ticker::tick, 0.15f); }, {6}},
        {[](Ticker& node) { node.schedule(&Ticker::tick, 0.1f); }, {4, 8}},
        {[](Ticker& node) { node.scheduleRepeats(&Ticker::tick, 0.001f, 2); }, {1, 2, 3}},
        {[](Ticker& node) { node.scheduleRepeats(&Ticker::tick, 0.05f, 1, 0.1f); }, {4, 6}},
        {[](Ticker& node) { node.scheduleUpdate(); }, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& [arm, frames] : cases) {
        Ticker* node = add(Ticker::create());
        arm(*node);
        step(9);
        EXPECT_EQ(node->frames, frames);
    }
}

TEST_F(TimerTest, ArmingAgainRestartsThatOperationOnly) {
    ticker_->scheduleOnce(&Ticker::tick, 0.1f);
    ticker_->scheduleOnce(&Ticker::tock, 0.1f);
    step(3);
    ticker_->scheduleOnce(&Ticker::tick, 0.1f);
    ticker_->unschedule("never armed");
    step(10);
    // Armed again after 3 frames, tick needs 4 more; tock keeps its first start.
    EXPECT_THAT(ticker_->frames, ElementsAre(7));
    EXPECT_FLOAT_EQ(ticker_->elapsed, 0.1f);
    EXPECT_FALSE(ticker_->isScheduled(&Ticker::tick));
}

TEST_F(TimerTest, ACallbackMayCancelOrRearmItselfForTheNextFrame) {
    const auto rearm = [this] {
        // The running timer drops its own key and arms it anew: this call ticks on frame 1, the
        // new timer once on frame 2.
        ticker_->unschedule("again");
        ticker_->tick();
        ticker_->scheduleOnce("again", {ticker_.get(), &Ticker::tick}, 0);
    };
    ticker_->schedule("again", rearm);
    step(5);
    EXPECT_THAT(ticker_->frames, ElementsAre(1, 2));
}

TEST_F(TimerTest, RemovalWithCleanUpCancelsEvenWhatIsDueThisFrame) {
    ticker_->scheduleOnce(
        "leave", [this] { scene()->removeAllChildren(); }, 0);
    // Due on the same frame as the removal, which must cancel it; adding the node back does not
    // revive it.
    ticker_->schedule(&Ticker::tick);
    step();
    add(ticker_.get());
    step();
    EXPECT_TRUE(ticker_->frames.empty());
}

TEST_F(TimerTest, WaitsOutsideTheRunningScene) {
    ticker_->scheduleOnce(&Ticker::tick, 0.1f);
    step(2);
    // Without clean-up the timer only pauses: 2 frames counted, 10 passed over and 2 more after
    // the return make 14.
    ticker_->removeFromParent(false);
    step(10);
    add(ticker_.get());
    step(10);
    EXPECT_THAT(ticker_->frames, ElementsAre(14));
}

} // namespace
} // namespace grumbleton
