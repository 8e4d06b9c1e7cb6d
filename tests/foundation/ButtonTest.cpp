/*
 * Checks how buttons, tabs and a count badge behave under a simulated finger: which presses click,
 * how far the finger may stray, which sprite keeps a press from another, and what is left on
 * screen afterwards. Most tests put a button at one fixed point, press or drag from there, and
 * look at a click counter in the fixture. Sprites with a lower touch priority are asked first,
 * apart from those at 0, which go by their z-order.
 */
#include "foundation/CountBadge.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "foundation/touch/TabBar.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

constexpr const char* kPicture = "ui_button_shop_PopUpBox_buy_gold.png";
constexpr Point kMiddle{500, 400};

class ButtonTest : public GameTest {
protected:
    template <class Button>
    Button* addCounted(Button* button) {
        button->setOnClick([this] { ++clicks_; });
        return add(button, kMiddle);
    }

    /// Whether a press in the middle, lifted that far to the right, clicks.
    bool clicksAfter(float travel) {
        // Compared with the count before, so that a test can ask several times without resetting
        // the counter.
        const int before = clicks_;
        drag(kMiddle, kMiddle + Point{travel, 0});
        return clicks_ > before;
    }

    int clicks_ = 0;
};

TEST_F(ButtonTest, EachKindKeepsItsOwnClickRule) {
    const auto clickable = [](bool insideOnly) {
        return ClickableButtonSprite::create(kPicture, ClickableButtonLabelStyle{"Go"}, "", -1,
                                             true, insideOnly);
    };
    const auto anywhere = [] {
        auto* sprite = TouchSprite::create(kPicture, -1, true);
        sprite->setClickNearStartOnly(false);
        return sprite;
    };
    // The press starts at the button's centre, so this is how far the finger can go sideways
    // before it leaves the picture.
    const float edge = pictureSize(kPicture).width / 2;
    const struct {
        // A Ref keeps each button alive while it waits in the table for its turn in the scene.
        Ref<TouchSprite> button;
        float farthestClick;
        bool hasLimit;
    } cases[] = {
        {TouchSprite::create(kPicture, -1, true), 24.9F, true},
        {anywhere(), 400, false},
        {ZoomInOutButtonSprite::create(kPicture, -1, false, true), 24.9F, true},
        // The touch area does not shrink with the pressed button.
        {ZoomInOutButtonSprite::create(kPicture, -1, true, true), edge - 0.1F, true},
        {clickable(false), 24.9F, true},
        {clickable(true), edge * 0.95F, false},
    };
    for (const auto& [button, farthestClick, hasLimit] : cases) {
        SCOPED_TRACE(farthestClick);
        addCounted(button.get());
        // Each button is tried at its distance and again 0.2 farther: 24.9 clicks and 25.1 does
        // not where there is a limit, while without one both click.
        EXPECT_TRUE(clicksAfter(farthestClick));
        EXPECT_EQ(clicksAfter(farthestClick + 0.2F), !hasLimit);
        // The second try may end without a click, and even then the button must be back at full
        // size.
        EXPECT_EQ(button->getScale(), 1);
        // Taken away so that it cannot catch the presses meant for the next button.
        button->removeFromParent();
    }
}

TEST_F(ButtonTest, ALongPressFiresAfterASecondUnlessTheSpriteWasDragged) {
    int longPresses = 0;
    auto* sprite = add(TouchSprite::create(kPicture, -1, true), kMiddle);
    sprite->registTouchEventListener(
        {}, {}, [&] { ++clicks_; }, [&] { ++longPresses; });
    sprite->setIsEventLongPress(true);
    sprite->setIsCanMove(true);
    hold(kMiddle, 0.9F);
    EXPECT_EQ(longPresses, 0);
    hold(kMiddle, 1.1F);
    EXPECT_EQ(longPresses, 1);
    // A long press does not use up the click: both holds, the short and the long, counted one.
    EXPECT_EQ(clicks_, 2);

    drag(kMiddle, {600, 450});
    EXPECT_THAT(sprite->getPosition(), isNear({600, 450}));
    // The earlier drag still counts here: a sprite that has been moved gives no long press on a
    // later touch either.
    hold(sprite, 1.1F);
    EXPECT_EQ(longPresses, 1);
}

TEST_F(ButtonTest, AnUntouchableSpriteBlocksWhereAnUntouchableButtonLetsBy) {
    addCounted(TouchSprite::create(kPicture, -1, true));
    auto* button = add(ZoomInOutButtonSprite::create(kPicture, -2, true, true), kMiddle);
    button->setIsCanTouch(false);
    // The switched-off button at -2 is asked first and lets the press through to the sprite at -1.
    EXPECT_TRUE(clicksAfter(0));

    // A plain sprite that is switched off still keeps the press to itself, so the counted sprite
    // behind it hears nothing.
    add(TouchSprite::create(kPicture, -3, true), kMiddle)->setIsCanTouch(false);
    EXPECT_FALSE(clicksAfter(0));
}

TEST_F(ButtonTest, PriorityZeroFollowsTheZOrderAndTheClickSwitchStopsAll) {
    auto* front = scene()->addChildAt(TouchSprite::create(kPicture, 0, true), kMiddle, 5);
    front->setOnClick([&] { ++clicks_; });
    // By number this sprite at -4 would come before the one at 0, but that one stands higher, at
    // z-order 5, and gets the click.
    add(TouchSprite::create(kPicture, -4, true), kMiddle);
    EXPECT_TRUE(clicksAfter(0));

    gameData().setMarkCurrentGameWhetherResponseClickEventFlag(false);
    EXPECT_FALSE(clicksAfter(0));
}

TEST_F(ButtonTest, ATipShowsWhileHeldWhereverTheFingerGoes) {
    bool shown = false;
    auto* button = add(ZoomInOutButtonSprite::create(kPicture, -1, true, true), kMiddle);
    button->setHoldForTip([&] { shown = true; }, [&] { shown = false; });
    press(kMiddle);
    EXPECT_TRUE(shown);
    // With a tip to show, the pressed button does not change its size.
    EXPECT_EQ(button->getScale(), 1);
    slideTo({0, 0});
    release();
    EXPECT_FALSE(shown);
}

TEST_F(ButtonTest, APressLeavesNoHighlightBehind) {
    auto* button = add(GameBtnSpriteEffect::create(kPicture, "", false, -1, true), kMiddle);
    button->registSubButtonClickDelegate([&] { ++clicks_; });
    press(kMiddle);
    // The highlight is a child of the button that lives only as long as the press.
    EXPECT_EQ(button->getChildrenCount(), 1);
    release();
    EXPECT_EQ(button->getChildrenCount(), 0);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, OnlyAnotherTabCanBeSelected) {
    TabBar tabs;
    std::vector<int> selections;
    tabs.setOnSelect([&](int tag) { selections.push_back(tag); });
    tabs.addTab(scene(), "One", {300, 400}, -1, 1);
    tabs.addTab(scene(), "Two", {600, 400}, -1, 2);
    // Selecting by code reports nothing, and neither does a tap on the tab already selected: four
    // taps give only 2 and then 1.
    tabs.select(1);
    for (const char* title : {"One", "Two", "Two", "One"}) {
        tapText(title);
    }
    EXPECT_THAT(selections, testing::ElementsAre(2, 1));
}

TEST_F(ButtonTest, ABadgeCountsDownThroughItsThreeLooks) {
    auto* badge = add(CountBadge::create(10), kMiddle);
    EXPECT_THAT(visibleTexts(), testing::IsEmpty());
    EXPECT_TRUE(findByPicture("ui_icon_push_more.png"));
    // The badge takes either a new count or the marker for one fewer. At 10 it shows a picture
    // without a number, at 9 the number, and at 0 it hides; one fewer than 0 stays 0.
    badge->applyUpdate(CountBadge::kOneFewer);
    EXPECT_THAT(visibleTexts(), testing::ElementsAre("9"));
    badge->applyUpdate(0);
    badge->applyUpdate(CountBadge::kOneFewer);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(badge->getCount(), 0);
}

} // namespace
} // namespace grumbleton
