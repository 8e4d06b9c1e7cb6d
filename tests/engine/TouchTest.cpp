/*
 * Checks which nodes are asked about a touch, in what order, and which of them follow it to its
 * end. Every pad writes its name and later events into one log string owned by the fixture, so a
 * whole dispatch is compared as one line of text. Pads take no notice of where the touch lies.
 */
#include <climits>

#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using namespace engine;

class Pad : public Node {
public:
    CREATABLE(Pad);
    Pad(std::string name, std::string& log) : name_(std::move(name)), log_(log) {}

    bool onTouchBegan(const Touch&) override {
        log_ += name_;
        // The callback may take the pad out of the scene, yet the pad must live on through it, as
        // claims is read afterwards.
        began();
        return claims;
    }
    void onTouchMoved(const Touch&) override { log_ += " moved:" + name_; }
    void onTouchEnded(const Touch& touch) override {
        log_ += " ended:" + name_;
        last = touch;
    }
    void onTouchCancelled(const Touch&) override { log_ += " cancelled:" + name_; }

    bool claims = false;
    Callback<> began;
    Touch last;

private:
    std::string name_;
    std::string& log_;
};

class TouchTest : public ScreenTest {
protected:
    enum Kind { kRefuses, kClaims, kSwallows };

    Pad* pad(const std::string& name, int priority, Kind kind = kRefuses) {
        Pad* node = Pad::create(name, log_);
        // A refusing pad is registered as a swallower too, which shows that swallowing takes a
        // claim to have effect.
        node->enableTouch(priority, kind != kClaims);
        node->claims = kind != kRefuses;
        return node;
    }

    std::string logOfTap() {
        log_.clear();
        tap({1, 1});
        return log_;
    }

    std::string log_;
};

TEST_F(TouchTest, LowestPriorityFirstThenLatestRegisteredWhateverIsDrawn) {
    add(pad("a", INT_MIN))->setVisible(false);
    add(pad("e", INT_MAX))->setZOrder(100);
    add(pad("d", 0));
    Pad* parent = pad("c", 0);
    parent->addChild(pad("b", 0));
    add(parent);
    add(ColorLayer::create(kBlack));
    // b, c and d share priority 0, where the latest comes first: d was made first and b last.
    EXPECT_EQ(logOfTap(), "abcde");
}

TEST_F(TouchTest, EveryClaimantUpToTheFirstSwallowerFollowsTheTouch) {
    add(pad("a", 1, kClaims));
    add(pad("b", 2));
    add(pad("c", 3, kSwallows));
    add(pad("d", 4, kClaims));
    drag({0, 0}, {5, 5}, 0);
    EXPECT_EQ(log_, "abc moved:a moved:c ended:a ended:c");

    log_.clear();
    press({0, 0});
    // This cancels the open touch, so the release that follows reports nothing more.
    Director::shared().enterBackground();
    release();
    EXPECT_EQ(log_, "abc cancelled:a cancelled:c");
}

TEST_F(TouchTest, HandlersMayComeGoAndChangePriorityDuringDispatch) {
    Pad* first = add(pad("a", 1, kClaims));
    Pad* removed = add(pad("b", 2, kClaims));
    Pad* promoted = add(pad("c", 3, kClaims));
    first->began = [&] {
        // The first tap skips the removed b, leaves out the new d and still reaches c. The second
        // follows the new order, c at -1 before d at 2.
        first->removeFromParent();
        removed->removeFromParent();
        promoted->setTouchPriority(-1);
        add(pad("d", 2, kClaims));
    };
    EXPECT_EQ(logOfTap(), "ac ended:c");
    EXPECT_EQ(logOfTap(), "cd ended:c ended:d");
}

TEST_F(TouchTest, ASwallowerThatRemovesItselfStillSwallows) {
    Pad* front = add(pad("a", 1, kSwallows));
    front->began = [front] { front->removeFromParent(); };
    add(pad("b", 2, kClaims));
    EXPECT_EQ(logOfTap(), "a");
}

TEST_F(TouchTest, ATouchKnowsItsPointsBothWaysUp) {
    const Pad* node = add(pad("a", 0, kSwallows));
    press({10, 20});
    slideTo({30, 40});
    // Ends the touch at a new point, which makes (30, 40) the previous one. Measured from the top
    // of a window 768 high, its height is 768 - 40 = 728.
    TouchDispatcher::shared().touchEnded({50, 60});
    EXPECT_EQ(node->last.getStartLocation(), Point(10, 20));
    EXPECT_EQ(node->last.getPreviousLocationInView(), Point(30, 728));
    EXPECT_EQ(node->last.getDelta(), Point(20, 20));
}

TEST_F(TouchTest, AMenuActivatesTheItemUnderTheRelease) {
    MenuItem* item = MenuItem::create(ColorLayer::create(kRed, {80, 40}), [this] { log_ += "go"; });
    item->setPosition(200, 200);
    add(Menu::create({item}));
    // Pressed on the item but let go beside it, so nothing is activated.
    drag({200, 200}, {400, 200});
    EXPECT_EQ(log_, "");
    tap(item);
    EXPECT_EQ(log_, "go");
}

} // namespace
} // namespace grumbleton
