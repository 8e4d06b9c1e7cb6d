
/*
 * Runs actions on nodes of a live scene and checks them frame by frame. A frame lasts 0.025 s, and
 * the first step after runAction already counts as one frame of progress, so a delay of 0.1 s ends
 * in frame 4. Timing tests put mark() among the actions and compare the frames it gathers in
 * `marks_`, counted from `start_`; the others read the node's properties after waiting.
 */
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class ActionTest : public ScreenTest {
protected:
    /// Records the frame, counted from the start of the test, in which it runs.
    Action mark() {
        return call([this] {
            marks_.push_back(static_cast<int>(Director::shared().getFrameCount() - start_));
        });
    }

    // Held by a strong reference, so the node outlives its removal from the scene and can be added
    // again.
    Ref<Node> node_ = add(Node::create());
    std::vector<int> marks_;
    std::uint64_t start_ = Director::shared().getFrameCount();
};

TEST_F(ActionTest, CompositesKeepTime) {
    // Time left over carries on: three rounds of 0.04 s end at 0.04, 0.08 and 0.12 s, so in frames
    // 2, 4 and 5. An instant action repeated forever runs once a frame, as it would otherwise
    // never give the frame back. The back easing passes the end of its sequence in frame 7 of 10
    // and then returns, yet the last mark runs once.
    const std::vector<std::pair<Action, std::vector<int>>> cases{
        {sequence(mark(), delay(0.1f), mark(), Action(), delay(0), mark()), {1, 4, 4}},
        {sequence(spawn(delay(0.1f), mark(), delay(0.2f)), mark()), {1, 8}},
        {repeat(sequence(delay(0.04f), mark()), 3), {2, 4, 5}},
        {repeat(mark(), 3), {1, 1, 1}},
        {sequence(delay(0.05f), repeatForever(sequence(delay(0.1f), mark()))), {6, 10}},
        {sequence(delay(0.2f), repeatForever(mark())), {8, 9, 10}},
        {sequence(speed(sequence(delay(0.2f), mark()), 2), mark()), {4, 4}},
        {easeBackInOut(sequence(mark(), delay(0.25f), mark())), {1, 7}},
        {sequence(std::vector<Action>{}), {}},
    };
    for (const auto& [action, frames] : cases) {
        marks_.clear();
        start_ = Director::shared().getFrameCount();
        node_->runAction(action);
        step(10);
        node_->stopAllActions();
        EXPECT_EQ(marks_, frames) << "of " << action.getDuration() << " s";
    }
}

TEST_F(ActionTest, ConcurrentMovesAddUp) {
    // The moves add their steps instead of setting the position. At 0.5 s the curve stands at 2 *
    // 0.375 * 80 = 60, so y is 60 + 10; at 1 s the curve is back at 0, which leaves 10.
    node_->runAction(moveTo(0.5f, {100, 0}));
    node_->runAction(bezierBy(1, {0, 80}, {0, 80}, {0, 0}));
    node_->runAction(sequence(delay(0.25f), moveBy(0.25f, {10, 10})));
    wait(0.5f);
    EXPECT_THAT(node_->getPosition(), isNear({110, 70}));
    wait(0.5f);
    EXPECT_THAT(node_->getPosition(), isNear({110, 10}));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, PropertiesPassThroughTheMiddleAndEndExactly) {
    // From 350 to 10 the shorter way leads up through 360, not back through 180.
    node_->setRotation(350);
    node_->runAction(spawn(scaleTo(1, 0.1f, 3), rotateTo(1, 10), fadeOut(1),
                           tintTo(1, {55, 0, 255}), orbit(1, 180, 90), blink(1, 4)));
    wait(0.5f);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 2);
    EXPECT_FLOAT_EQ(node_->getRotation(), 360);
    EXPECT_NEAR(node_->getOpacity(), 128, 1);
    EXPECT_EQ(node_->getColor().r, 155);
    EXPECT_FLOAT_EQ(node_->getOrbitAngle(), 225);
    EXPECT_FALSE(node_->isVisible());
    wait(0.5f);
    // Compared exactly: the end value has to be set as given, without the rounding of an
    // interpolation.
    EXPECT_EQ(node_->getScaleX(), 0.1f);
    EXPECT_EQ(node_->getOpacity(), 0);
    EXPECT_TRUE(node_->isVisible());
}

TEST_F(ActionTest, EasingsFollowTheirCurves) {
    const Action move = moveBy(1, {100, 0});
    // At a quarter of the time, easeIn with rate 2 gives 0.25 squared, 6.25 of 100, and easeOut
    // the square root, 50. Easing back in starts below zero.
    const std::vector<std::pair<Action, float>> atOneQuarter{
        {easeIn(move, 2), 6.25f},          {easeOut(move, 2), 50},
        {easeInOut(move, 2), 12.5f},       {easeSineIn(move), 7.61f},
        {easeSineOut(move), 38.27f},       {easeSineInOut(move), 14.64f},
        {easeBackIn(move), -6.41f},        {easeBackOut(move), 81.74f},
        {easeBounceOut(move), 47.27f},     {easeBounceIn(move), 2.73f},
        {easeExponentialOut(move), 82.32f}};
    for (const auto& [action, x] : atOneQuarter) {
        Node* node = add(Node::create());
        node->runAction(action);
        wait(0.25f);
        EXPECT_THAT(node->getPosition(), isNear({x, 0}));
        wait(0.75f);
        // Exact for every curve, even the exponential one, whose formula 1 - 2^-10 stops just
        // short of 1.
        EXPECT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(ActionTest, RemovalWithCleanUpCancelsEverythingAtOnce) {
    // A weak reference, so that the test does not itself keep the parent alive and can see it
    // freed.
    const WeakRef<Node> parent = add(Node::create());
    Node* child = parent->addChild(Node::create());
    // Removing the parent in the middle of the child's first action must cancel the rest of that
    // sequence, the child's second action and the parent's own, all within the frame; only the
    // first mark remains.
    child->runAction(sequence(mark(), call([&] { parent->removeFromParent(); }), mark()));
    child->runAction(mark());
    parent->runAction(mark());
    step();
    EXPECT_THAT(marks_, ElementsAre(1));
    EXPECT_FALSE(parent);
}

TEST_F(ActionTest, RemovalWithoutCleanUpKeepsTheActionForTheNextParent) {
    // Frame 1 removes the node and uses up 0.025 s of the delay. Nothing runs while the node is
    // out of the scene, so the other three frames are 11 to 13.
    node_->runAction(sequence(removeSelf(false), delay(0.1f), mark()));
    step(10);
    add(node_.get());
    step(10);
    EXPECT_THAT(marks_, ElementsAre(13));
}

TEST_F(ActionTest, AnActionMayStopItselfAndStartAnother) {
    // The round of 0.01 s would fit twice into one frame, so stopping must take hold at once. The
    // action started from the callback first runs in the next frame.
    node_->runAction(repeatForever(sequence(delay(0.01f), mark(), call([this] {
                                                node_->stopAllActions();
                                                node_->runAction(mark());
                                            }))));
    step(5);
    EXPECT_THAT(marks_, ElementsAre(1, 2));
}

TEST_F(ActionTest, StopsByTagAndPauses) {
    node_->runAction(moveBy(1, {40, 0}), 7);
    node_->runAction(moveBy(1, {0, 40}), 7);
    step();
    // Stops only the older of the two actions tagged 7, so x stays at 1 while y goes on to 2 after
    // the pause. A tag that no action has is ignored.
    node_->stopActionByTag(7);
    node_->stopActionByTag(8);
    node_->pauseActions();
    step(5);
    node_->resumeActions();
    step();
    EXPECT_THAT(node_->getPosition(), isNear({1, 2}));
    EXPECT_TRUE(node_->hasAction(7));
    stopAllActionsEverywhere();
    EXPECT_FALSE(node_->hasAction(7));
}

TEST_F(ActionTest, ASubclassIsStoppedOnceWhetherItEndsOrIsCutShort) {
    struct Counter : IntervalAction {
        explicit Counter(int& count) : IntervalAction(0.1f), stops(count) {}
        void update(float) override {}
        void stop() override { ++stops; }
        // The count lives outside the action, which is handed over as a temporary and cannot be
        // asked afterwards.
        int& stops;
    };
    int stops = 0;
    node_->runAction(repeat(easeSineIn(Counter(stops)), 5));
    wait(0.25f);
    // Two rounds of 0.1 s have ended by 0.25 s; cleanup cuts the third short, and the rounds never
    // begun add no stop.
    EXPECT_EQ(stops, 2);
    node_->cleanup();
    wait(1);
    EXPECT_EQ(stops, 3);
}

TEST_F(ActionTest, AnimateShowsEachFrameForItsDelayAndOutlivesTheCache) {
    Texture* texture = Texture::create({4, 1});
    // The null frame is left out. At 0.05 s a unit, "a" gives way in frame 2, "b" lasts two units,
    // four frames, and "c" appears in frame 6 and stays after the animation ends in frame 8.
    Animation* animation = Animation::create({SpriteFrame::create(texture, "a"), nullptr}, 0.05f);
    animation->addSpriteFrame(SpriteFrame::create(texture, "b"), 2);
    animation->addSpriteFrame(SpriteFrame::create(texture, "c"));
    Sprite* sprite = add(Sprite::create());
    sprite->runAction(animate(animation));
    std::string shown;
    for (int frame = 0; frame < 9; ++frame) {
        step();
        shown += sprite->getPictureName();
    }
    EXPECT_EQ(shown, "abbbbcccc");
}

} // namespace
} // namespace grumbleton
