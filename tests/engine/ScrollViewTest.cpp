/*
 * Drives a scroll view with a simulated finger, wheel turns and timed waits, then looks at its
 * offset, its colours on screen and the pieces noted as drawn. The fixture is itself the view's
 * delegate and counts the scroll reports. With a window 200 tall and content 1000 tall, the
 * offset's limits are -800, where the content's top meets the window's top, and 0.
 */
#include <set>

#include "engine/render/Damage.h"
#include "engine/render/Renderer.h"
#include "support/ScreenTest.h"

namespace grumbleton::engine {
namespace {

/// A vertical view of 200 by 200 at (100, 100) on red content 1000 tall, scrolled to -400.
class ScrollViewTest : public ScreenTest, public ScrollViewDelegate {
protected:
    ScrollViewTest() {
        view->setDirection(ScrollDirection::Vertical);
        // Set before the delegate is, so this move is not counted in scrolls.
        view->setContentOffset({0, -400});
        view->setDelegate(this);
    }

    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    float offset() const { return view->getContentOffset().y; }

    ScrollView* view =
        add(ScrollView::create({200, 200}, ColorLayer::create(kRed, {200, 1000})), {100, 100});
    int scrolls = 0;
};

TEST_F(ScrollViewTest, FollowsADragThatStartsInsideAlongItsDirection) {
    drag({50, 150}, {50, 250});
    // The first small slide does not scroll yet. Once scrolling starts, the offset follows the
    // whole way from the press: -400 + (250 - 150) = -300, and the 60 sideways are ignored.
    press({200, 150});
    slideTo({203, 154});
    EXPECT_EQ(scrolls, 0);
    slideTo({260, 250});
    EXPECT_THAT(view->getContentOffset(), isNear({0, -300}));
    wait(0.3f);
    release();
    wait(1);
    EXPECT_NEAR(offset(), -300, 0.01f) << "a finger that rested flings nothing";
}

TEST_F(ScrollViewTest, AFlingCoastsUntilItIsCaught) {
    drag({200, 150}, {200, 250});
    wait(0.2f);
    const float caughtAt = offset();
    // The drag alone brings the offset to -300; whatever lies beyond that is coasting.
    EXPECT_GT(caughtAt, -270);
    tap(Point{200, 200});
    wait(1);
    EXPECT_EQ(offset(), caughtAt);
}

TEST_F(ScrollViewTest, SpringsBackFromBeyondItsEndsUnlessItCannotGoThere) {
    press({200, 110});
    slideTo({200, 700});
    EXPECT_NEAR(offset(), 190, 0.01f);
    release();
    wait(0.5f);
    EXPECT_EQ(offset(), 0);

    // An offset set by code may stay out of range while the view can bounce; otherwise it is
    // clamped to 200 - 1000 = -800.
    view->setContentOffset({0, -2000});
    wait(0.5f);
    EXPECT_EQ(offset(), -2000);
    view->setBounceable(false);
    view->setContentOffset({0, -2000});
    EXPECT_EQ(offset(), -800);
}

TEST_F(ScrollViewTest, AnAnimatedMoveReportsEachFrameAndSurvivesATap) {
    view->setContentOffsetInDuration({0, -800}, 0.5f);
    tap(Point{200, 200});
    wait(0.6f);
    EXPECT_EQ(offset(), -800);
    EXPECT_GE(scrolls, 20);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndShortContentStaysAtTheTop) {
    turnWheel({50, 50}, 1);
    EXPECT_EQ(offset(), -400);
    turnWheel({200, 200}, 100);
    EXPECT_EQ(offset(), -800);
    view->setContentSize({200, 50});
    turnWheel({200, 200}, 1);
    // Content of 50 in a window of 200 has its top at the window's top when the offset is 200 - 50
    // = 150.
    EXPECT_EQ(offset(), 150);
}

TEST_F(ScrollViewTest, ClipsToItsWindow) {
    const Image picture = capture();
    EXPECT_THAT(colorAt(picture, {200, 295}), isNearColor(kRed));
    // The content spans -300 to 700 on the screen, so only clipping to 100 to 300 makes these
    // points black.
    EXPECT_THAT(colorAt(picture, {200, 305}), isNearColor(kBlack));
    EXPECT_THAT(colorAt(picture, {200, 95}), isNearColor(kBlack));
}

// What it holds out of its window draws nothing: the frame loop, which notes every piece drawn to
// find what changed, need not note it.
TEST_F(ScrollViewTest, WhatLiesOutsideItsWindowIsNotNotedAsDrawn) {
    Node* shown = view->getContainer()->addChild(ColorLayer::create(kWhite, {20, 20}));
    // Lands at 100 - 400 + 450 = 150 on the screen, inside the window; the other node lands at
    // 600, above it.
    shown->setPosition(0, 450);
    Node* away = view->getContainer()->addChild(ColorLayer::create(kWhite, {20, 20}));
    away->setPosition(0, 900);
    const auto noted = [this](bool clippedAway) {
        DrawnPieces pieces;
        Renderer noting;
        noting.notePieces(&pieces);
        noting.noteClippedAway(clippedAway);
        scene()->visit(noting, {});
        noting.flush();
        std::set<const void*> sources;
        for (const DrawnPieces::Piece& piece : pieces.pieces()) {
            sources.insert(piece.source);
        }
        return sources;
    };
    EXPECT_TRUE(noted(false).contains(shown));
    EXPECT_FALSE(noted(false).contains(away));
    // Asked for, as where each node's own pieces are counted with the node drawn alone.
    EXPECT_TRUE(noted(true).contains(away));
}

} // namespace
} // namespace grumbleton::engine
