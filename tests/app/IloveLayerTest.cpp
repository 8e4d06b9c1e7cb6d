/*
 * Covers a popup that asks for a rating: who is told of its yes button, and what disappears with
 * it when it closes, alone or on a top bar.
 */
#include "app/dialogs/IloveLayer.h"

#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using IloveLayerTest = GameTest;

TEST_F(IloveLayerTest, YesIsLeftToTheOwnerAndNoClosesIt) {
    // Held weakly, because the popup is destroyed during the test and the reference must then read
    // as false.
    const WeakRef<IloveLayer> popup = add(IloveLayer::createGiveMeAScore(), winCenter());
    std::vector<Node*> reported;
    popup->registeryesBtnClickedDelegate([&](Node* sender) { reported.push_back(sender); });
    wait(0.3F);
    tapText("Rate us");
    wait(0.5F);
    ASSERT_EQ(reported, std::vector<Node*>{popup.get()});

    tapText("Later");
    // This tap comes while the popup is closing and must not be reported.
    tapText("Rate us");
    wait(0.5F);
    EXPECT_FALSE(popup);
    EXPECT_EQ(reported.size(), 1U);
}

TEST_F(IloveLayerTest, OnTheTopBarItTakesOneBackdropWithIt) {
    auto* topBar = add(CommonDisplayrLayer::create());
    topBar->createBlackBackImageOnCommonLayer(0);
    // With two backdrops down and closing asked for twice, by button and by call, one backdrop
    // must remain.
    topBar->createBlackBackImageOnCommonLayer(0);
    IloveLayer* popup = topBar->addChildAt(IloveLayer::createLoveMe(), winCenter());
    tap(findByPicture("ui_button_close_normal01.png"));
    popup->playAnimiateWhenCloseCurrentLayer();
    wait(0.5F);
    EXPECT_EQ(topBar->getChildrenCount(), 1);
}

} // namespace
} // namespace grumbleton
