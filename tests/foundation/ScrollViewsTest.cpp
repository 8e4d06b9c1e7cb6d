/*
 * Drives scroll views with simulated touches and checks the content offset together with the parts
 * that follow it: a list's bar, fading strips at foot and head, page dots and page buttons.
 * Vertical offsets run from the view's height less the content's at the top of the list up to 0 at
 * its end, so -600 is the top of 1000 points in a view of 400. Content can move on after a
 * release, so tests wait before reading where it came to rest.
 */
#include "foundation/scroll/PageScrollView.h"
#include "foundation/scroll/ScrollFoot.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/TouchSprite.h"
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

constexpr const char* kButton = "ui_button_next_normal.png";

class ScrollViewsTest : public ScreenTest {
protected:
    static Layer* content(Size size) {
        Layer* layer = Layer::create();
        layer->setContentSize(size);
        return layer;
    }

    // The view is 300 by 400. Taller content gets a bar; shorter content is stretched to 400 and
    // gets none.
    VerticalScrollView* addList(float contentHeight) {
        return add(VerticalScrollView::createWithBar(content({300, contentHeight}), {300, 400}, 0));
    }
};

TEST_F(ScrollViewsTest, TheBarFollowsTheListFromItsTop) {
    VerticalScrollView* list = addList(1000);
    EXPECT_EQ(list->getScrollView()->getContentOffset(), Point(0, -600));
    // The bar takes the share of the list in view, 400 * 400 / 1000 = 160. Its position is its
    // centre, so it runs from 400 - 80 = 320 at the top of the list to 80 at the end.
    EXPECT_EQ(list->getScrollBar()->getHeight(), 160);
    EXPECT_EQ(list->gettScrollBarPositon().y, 320);
    drag({100, 20}, {100, 700});
    wait(1);
    EXPECT_EQ(list->gettScrollBarPositon().y, 80);

    list->setExContentSize({300, 100});
    EXPECT_EQ(list->getContentLayer()->getHeight(), 400);
    EXPECT_EQ(list->getScrollView()->getContentOffset(), Point());
}

// The fade lies over the foot of the view while more of the list is below, and goes as the end
// comes up to the foot.
TEST_F(ScrollViewsTest, TheFadingFootShowsWhileMoreOfTheListIsBelow) {
    constexpr const char* kFade = "ui_gameprofile_text_fade.png";
    VerticalScrollView* list = addList(1000);
    list->setPosition(50, 100);
    list->setFadingFoot(kFade);
    const Sprite* foot = findByPicture(kFade);
    ASSERT_NE(foot, nullptr);
    const Rect box = foot->getWorldBoundingBox();
    EXPECT_THAT(box.origin, isNear({50, 100}));
    EXPECT_NEAR(box.size.width, 300, 0.01);
    EXPECT_EQ(foot->getOpacity(), 255);

    // Half the foot's height is still hidden below, which gives half of 255.
    list->getScrollView()->setContentOffset({0, -box.size.height / 2});
    EXPECT_NEAR(foot->getOpacity(), 128, 1);
    drag({100, 120}, {100, 800});
    wait(1);
    EXPECT_EQ(foot->getOpacity(), 0);

    // Clears the first list away, so that the search by picture finds the foot of the new one.
    scene()->removeAllChildren();
    addList(300)->setFadingFoot(kFade);
    EXPECT_EQ(findByPicture(kFade)->getOpacity(), 0);
}

// A foot laid beside a bare scroll view takes the view's place, scale and width, and follows its
// offset; its head, turned over at the window's top, shows while content lies above.
TEST_F(ScrollViewsTest, AFootBesideAScaledViewFollowsItsOffset) {
    constexpr const char* kFade = "ui_gameprofile_text_fade.png";
    constexpr const char* kHeadFade = "ui_language_list_fade.png";
    auto* view = add(ExtScrollView::create({300, 400}, content({300, 1000}), 0));
    view->setDirection(ScrollDirection::Vertical);
    view->setScale(0.5F);
    view->setPosition(50, 100);
    view->setContentOffset({0, -600});
    ASSERT_NE(ScrollFoot::attach(view, kFade, kHeadFade), nullptr);
    const Sprite* foot = findByPicture(kFade);
    const Sprite* head = findByPicture(kHeadFade);
    ASSERT_NE(foot, nullptr);
    ASSERT_NE(head, nullptr);
    // At scale 0.5 the view covers 150 by 200 from (50, 100), which puts its upper edge at 300.
    const Rect box = foot->getWorldBoundingBox();
    EXPECT_THAT(box.origin, isNear({50, 100}));
    EXPECT_NEAR(box.size.width, 150, 0.01);
    const Rect top = head->getWorldBoundingBox();
    EXPECT_NEAR(top.maxY(), 300, 0.01);
    EXPECT_NEAR(top.size.width, 150, 0.01);
    EXPECT_EQ(foot->getOpacity(), 255);
    EXPECT_EQ(head->getOpacity(), 0);

    // The box is measured in the scene at half scale, while the offset is in the view's own units.
    // The full box height is therefore half the foot's own height, and the foot is half faded.
    view->setContentOffset({0, -box.size.height});
    EXPECT_NEAR(foot->getOpacity(), 128, 1);
    EXPECT_EQ(head->getOpacity(), 255);
    view->setContentOffset({});
    EXPECT_EQ(foot->getOpacity(), 0);

    // A view without content has nothing to follow, and no foot is made for it.
    EXPECT_EQ(ScrollFoot::attach(ExtScrollView::create({300, 400}, nullptr, 0), kFade), nullptr);
}

TEST_F(ScrollViewsTest, ANarrowedBarAndTrackKeepTheirHeightAndMoveAlongTogether) {
    VerticalScrollView* list = addList(1000);
    NineSliceSprite* bar = list->getScrollBar();
    NineSliceSprite* track = list->getScrollBarBg();
    const Point barAt = bar->getPosition();
    const Point trackAt = track->getPosition();
    list->narrowScrollBar(0.35F, 0.4F, 3);
    EXPECT_EQ(bar->getScaleX(), 0.35F);
    EXPECT_EQ(track->getScaleX(), 0.4F);
    EXPECT_EQ(bar->getScaleY(), 1);
    EXPECT_EQ(track->getScaleY(), 1);
    EXPECT_EQ(bar->getPosition(), barAt + Point(3, 0));
    EXPECT_EQ(track->getPosition(), trackAt + Point(3, 0));
}

TEST_F(ScrollViewsTest, AShortListHasNoBarToOperate) {
    VerticalScrollView* list = addList(300);
    // There is no bar behind these calls, and they must do nothing rather than reach for one.
    list->setScrollBarScaleY(2);
    list->narrowScrollBar(0.35F, 0.4F, 3);
    list->setScrollBarPositon({5, 5});
    list->hideScrollBarCallBack();
    EXPECT_EQ(list->getScrollBar(), nullptr);
    EXPECT_EQ(list->getContentLayer()->getHeight(), 400);
}

TEST_F(ScrollViewsTest, AControlledListStopsAtItsEndAndWhenItHasLeftTheView) {
    VerticalScrollView* list = addList(1000);
    list->setIsControlScrollView(true);
    press({100, 200});
    // The finger's 1800 points would carry the list far past its end, but it is held at 0. On the
    // way back it stops at -1000, its own height, where it has just left the view; after the
    // release it returns to its top at -600.
    slideTo({100, 2000});
    EXPECT_EQ(list->getScrollView()->getContentOffset().y, 0);
    slideTo({100, 0});
    EXPECT_EQ(list->getScrollView()->getContentOffset().y, -1000);
    release();
    wait(1);
    EXPECT_EQ(list->getScrollView()->getContentOffset().y, -600);
}

TEST_F(ScrollViewsTest, ADragOfMoreThanAHundredPointsTurnsOnePage) {
    auto* view = add(PageScrollView::create(content({1000, 300}), {400, 300}, -5, true));
    // Content of 1000 is widened to whole pages of 400, three of them.
    EXPECT_EQ(view->getContentLayer()->getWidth(), 1200);
    // Exactly 100 points do not turn the page, 101 do. The second drag of -190 starts on the last
    // page and stays there.
    const std::pair<float, int> dragsAndPages[] = {
        {-100, 0}, {-101, 1}, {-190, 2}, {-190, 2}, {150, 1}};
    for (const auto& [distance, page] : dragsAndPages) {
        wait(0.3f);
        drag({200, 150}, {200 + distance, 150});
        wait(1);
        EXPECT_EQ(view->getCurrentPage(), page);
        EXPECT_THAT(view->getScrollView()->getContentOffset(), isNear({-400 * page, 0}));
        EXPECT_EQ(findByPicture("ui_frame_label_point_a.png")->getPositionX(), 167 + 28 * page);
    }

    view->setTouchEnable(false);
    // A page below the first is taken as the first. Scrolling from code still works with touch
    // off, while the drag of 300 that follows must not turn the page.
    view->scrollToPage(-7);
    wait(1);
    drag({350, 150}, {50, 150});
    wait(1);
    EXPECT_EQ(view->getScrollView()->getContentOffset(), Point());
}

TEST_F(ScrollViewsTest, PageButtonsTurnOncePerTurnAndVanishAtTheEnds) {
    auto* view = add(
        PageScrollView::createWithLRButton(content({1200, 300}), {400, 300}, 0, kButton, kButton),
        {200, 200});
    wait(0.3f);
    EXPECT_EQ(findByPicture("ui_frame_label_point_a.png"), nullptr);
    EXPECT_FALSE(view->getLeftButton()->isVisible());
    tap(view->getRightButton());
    // Comes while the first turn is still running and must be ignored, so the view ends on page 1,
    // not 2.
    tap(view->getRightButton());
    wait(0.3f);
    EXPECT_EQ(view->getCurrentPage(), 1);
    tap(view->getRightButton());
    wait(0.3f);
    EXPECT_EQ(view->getCurrentPage(), 2);
    // Being hidden is not enough: the button must refuse touches as well on the last page.
    EXPECT_FALSE(view->getRightButton()->isVisible() || view->getRightButton()->getIsCanTouch());
    EXPECT_TRUE(view->getLeftButton()->isVisible());
}

} // namespace
} // namespace grumbleton
