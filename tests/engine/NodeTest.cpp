
/*
 * Checks the node tree and the director that runs it: coordinate conversion, child order,
 * cascading colour, lifetimes, scene changes and frames. Many tests hinge on what happens at once
 * and what waits for step(), which runs a frame: scenes are switched and unheld nodes are freed
 * there. Witness scenes write their life cycle into the fixture's log, so a test can compare the
 * exact order of events, and their hooks let it change the tree in the middle of entering or
 * leaving.
 */
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using namespace engine;
using ::testing::ElementsAre;

/// Writes its life cycle into a shared log.
class Witness : public Scene {
public:
    CREATABLE(Witness);
    // Keeps a reference to the log and writes to it even when destroyed, so the log must outlive
    // the witness.
    Witness(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    ~Witness() override { log_.push_back(name_ + " destroyed"); }

    void onEnter() override {
        log_.push_back(name_ + " enter");
        // The hook runs before the base class passes the event on, so it can change the tree
        // before later nodes are reached.
        entering();
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log_.push_back(name_ + " ready");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        log_.push_back(name_ + " exit");
        exiting();
        Scene::onExit();
    }

    Callback<> entering;
    Callback<> exiting;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class NodeTest : public ScreenTest {
protected:
    // Drops the scenes while log_ still exists. Members are destroyed before the base class, so
    // witnesses left to ScreenTest's destructor would write into a dead log.
    ~NodeTest() override { Director::shared().reset(); }

    std::vector<std::string> log_;
};

TEST_F(NodeTest, ConvertsThroughAnchorMirrorAndClockwiseRotation) {
    Node* parent = add(Node::create(), {100, 100});
    parent->setScale(-2, 2);
    Node* child = parent->addChildAt(Node::create(), {10, 0});
    child->setContentSize({40, 20});
    child->setAnchorPoint(kAnchorCenter);
    child->setRotation(90);

    // The middle of the right edge has turned to the bottom.
    EXPECT_THAT(child->convertToWorldSpace({40, 10}), isNear({80, 60}));
    EXPECT_THAT(child->convertToNodeSpaceFromAnchor({80, 60}), isNear({20, 0}));
    EXPECT_THAT(child->getWorldBoundingBox().origin, isNear({60, 60}));
    EXPECT_TRUE(child->containsWorldPoint({95, 135}));
    EXPECT_FALSE(child->containsWorldPoint({105, 100}));

    // A scale of 0 cannot be inverted, so not even the point at the anchor counts as inside.
    child->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint({80, 100}));
}

TEST_F(NodeTest, LayersArePlacedByTheirCornerAndScaleAboutTheirCentre) {
    Layer* layer = add(Layer::create(), {10, 0});
    layer->setScale(0.5f);
    // Scaling by half about the centre of the 1024 by 768 layer moves its corner by {256, 192}, to
    // which the position adds 10.
    EXPECT_EQ(layer->getBoundingBox(), Rect(266, 192, 512, 384));
}

TEST_F(NodeTest, ChildrenStandInZThenArrivalOrderAndTagsFindTheFirst) {
    Node* first = scene()->addChild(Node::create(), 1, -5);
    Node* second = scene()->addChild(Node::create(), 1, -5);
    Node* behind = scene()->addChild(Node::create(), -1);
    EXPECT_THAT(scene()->getChildren(), ElementsAre(behind, first, second));
    // The tag is found on a plain Node, which is not a Sprite, so the typed lookup gives null.
    EXPECT_EQ(scene()->getChildByTag<Sprite>(-5), nullptr);

    // Setting even the same z makes the node the latest arrival, so it now stands after second,
    // and removing by tag takes second instead.
    first->setZOrder(1);
    scene()->removeChildByTag(-5);
    // Removing by -1 takes nothing away, not even the child that was added without a tag.
    scene()->removeChildByTag(-1);
    // Adding an ancestor to its own descendant would close a loop, so it must be refused.
    first->addChild(scene());
    EXPECT_THAT(scene()->getChildren(), ElementsAre(behind, first));
    EXPECT_EQ(first->getChildrenCount(), 0);
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhereSwitchedOn) {
    Node* child = add(Node::create());
    Node* grandchild = child->addChild(Node::create());
    scene()->setOpacity(51);
    scene()->setColor(kRed);
    EXPECT_EQ(child->getVertexColor(), Rgba(kWhite));

    scene()->setCascadeOpacityEnabled(true);
    // Vertex colours are premultiplied: white at opacity 51 becomes 51 in all four channels. The
    // switch belongs to the parent that hands its value down, so the grandchild stays white while
    // its own parent has it off.
    EXPECT_EQ(child->getVertexColor(), Rgba(51, 51, 51, 51));
    scene()->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getVertexColor(), Rgba(51, 0, 0, 51));
    EXPECT_EQ(grandchild->getVertexColor(), Rgba(kWhite));
}

TEST_F(NodeTest, AnUnheldOrRemovedNodeLivesToTheEndOfTheFrame) {
    const WeakRef<Node> loose = Node::create();
    const Ref<Node> held = Node::create();
    const WeakRef<Node> removed = add(Node::create());
    step();
    EXPECT_FALSE(loose);
    // The frame's end has let go of the reference that kept the new node alive, leaving the test's
    // own.
    EXPECT_TRUE(held->hasSingleOwner());

    int calls = 0;
    const Callback<> callback{removed.get(), [&] { ++calls; }};
    removed->removeFromParent();
    // The callback is tied to the node's life, not to its place in the tree: it still runs after
    // the removal, but does nothing once the frame has freed the node.
    callback();
    step();
    callback();
    EXPECT_FALSE(removed);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, CreateGivesNullWhenInitFails) {
    struct Broken : Node {
        bool init() override { return false; }
    };
    EXPECT_EQ(add(make<Broken>()), nullptr);
}

TEST_F(NodeTest, ACallbackMayReplaceItselfWhileItRuns) {
    Callback<> callback;
    // Assigning null drops the closure while it runs, yet the captured text is read afterwards. At
    // 100 characters it is too long for a string's inline buffer, so using it after release would
    // be likely to show.
    callback = [&, text = std::string(100, 'x')] {
        callback = nullptr;
        log_.push_back(text);
    };
    callback();
    callback();
    EXPECT_THAT(log_, ElementsAre(std::string(100, 'x')));
}

TEST_F(NodeTest, TheOldSceneIsDestroyedBeforeTheNewOneEnters) {
    Director::shared().replaceScene(Witness::create("old", log_));
    step();
    log_.clear();
    Scene* next = Witness::create("new", log_);
    next->addChild(Witness::create("child", log_));
    Director::shared().replaceScene(next);
    // The switch waits for the next frame, so the old scene is still the current one.
    EXPECT_NE(scene(), next);

    step();
    EXPECT_THAT(log_, ElementsAre("old exit", "old destroyed", "new enter", "child enter",
                                  "new ready", "child ready"));
}

TEST_F(NodeTest, AReplacedSceneIsDestroyedOnceTheSwitchIsDone) {
    /// Counts its destructions.
    struct Counted : Scene {
        explicit Counted(int& destroyed) : destroyed_(destroyed) {}
        ~Counted() override { ++destroyed_; }
        int& destroyed_;
    };
    int destroyed = 0;
    const WeakRef<Scene> shown = runScene(make<Counted>(destroyed));
    // One replaced while it is shown, one replaced before it was ever shown.
    const WeakRef<Scene> skipped = make<Counted>(destroyed);
    Director::shared().replaceScene(skipped);
    Director::shared().replaceScene(make<Counted>(destroyed));
    EXPECT_TRUE(shown);
    step();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(skipped);
    // The third scene is on screen and must not be counted.
    EXPECT_EQ(destroyed, 2);

    Ref<Node> held = Node::create();
    const WeakRef<Node> watched = held.get();
    step();
    // The step has already released the frame's hold, so dropping the last reference destroys the
    // node at once.
    held.reset();
    EXPECT_FALSE(watched);
}

TEST_F(NodeTest, HooksMayChangeTheTree) {
    Node* group = Node::create();
    Witness* first = group->addChild(Witness::create("first", log_));
    Witness* doomed = group->addChild(Witness::create("doomed", log_));
    // The first child removes a sibling that has not entered yet and adds another: the removed one
    // must log nothing, and the new one must enter exactly once.
    first->entering = [&] {
        doomed->removeFromParent();
        group->addChild(Witness::create("late", log_));
    };
    // Runs while first is itself being removed, so it must not exit twice, and "late" must still
    // get its exit.
    first->exiting = [&] { group->removeAllChildren(); };
    add(group);
    EXPECT_THAT(log_, ElementsAre("first enter", "late enter", "first ready", "late ready"));

    log_.clear();
    first->removeFromParent();
    EXPECT_THAT(log_, ElementsAre("first exit", "late exit"));

    Witness* shy = Witness::create("shy", log_);
    shy->entering = [&] { shy->removeFromParent(); };
    EXPECT_FALSE(add(shy)->isRunning());
}

TEST_F(NodeTest, TheDesignWidthFollowsTheWindowWithinLimits) {
    // The height stays 768 and the width follows the window's ratio: 1920 by 1200 gives 1228.8,
    // cut to 1228. A ratio of 0.75 would give 576 and is raised to 1024; the widest would give
    // 2730 and is held at 1792.
    for (const auto& [pixels, width] : {std::pair{Size{2048, 1536}, 1024},
                                        {{1920, 1200}, 1228},
                                        {{600, 800}, 1024},
                                        {{5120, 1440}, 1792}}) {
        Director::shared().setFrameSize(static_cast<int>(pixels.width),
                                        static_cast<int>(pixels.height));
        EXPECT_EQ(static_cast<int>(winWidth()), width);
        EXPECT_EQ(winHeight(), 768);
    }
}

TEST_F(NodeTest, NoFrameRunsInTheBackground) {
    // Even a delay of 0 waits for a frame. The step in the background must neither run the action
    // nor lose it.
    scene()->runAfter(0, [&] { log_.emplace_back("ran"); });
    Director::shared().enterBackground();
    step();
    EXPECT_TRUE(log_.empty());
    Director::shared().enterForeground();
    step();
    EXPECT_THAT(log_, ElementsAre("ran"));
}

} // namespace
} // namespace grumbleton
