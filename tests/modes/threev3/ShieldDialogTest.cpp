/*
 * Drives the shield dialog by taps and reads back which offer is marked, what the buy button costs
 * and which callbacks ran. open() has to come first in a test: it fills dialog_, which shield()
 * reads, and registers the callbacks that write bought_ and closes_.
 */
#include <gmock/gmock.h>

#include "foundation/touch/ClickableButtonSprite.h"
#include "modes/threev3/Asynchronous3V3ShieldInfoLayer.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using Dialog = Asynchronous3V3ShieldInfoLayer;

class ShieldDialogTest : public GameTest {
protected:
    Dialog* open() {
        dialog_ = add(Dialog::create());
        dialog_->registerAsynchronous3V3ShieldInfoLayerBtnClickedDelegate(
            [this](Node* dialog) {
                bought_.push_back(static_cast<Dialog*>(dialog)->getGameAsynchronous3V3ShildID());
            },
            [this](Node*) { ++closes_; });
        return dialog_;
    }
    // A shield's id is also its tag among the panel's children.
    Node* shield(std::uint16_t id) { return dialog_->getPanel()->getChildByTag(id); }
    Node* marker() { return findByPicture("u_icon_magicacademy_timeselect.png"); }
    // The choice is judged by where the marker is drawn: its centre must lie less than half a unit
    // from the shield's on both axes.
    bool isMarked(std::uint16_t id) {
        const Point offset = centerOf(marker()) - centerOf(shield(id));
        return std::abs(offset.x) < 0.5F && std::abs(offset.y) < 0.5F;
    }
    std::string price() {
        return findByTag<ClickableButtonSprite>(Dialog::kBuyButtonTag)->getLabel()->getString();
    }

    Dialog* dialog_ = nullptr;
    std::vector<std::uint16_t> bought_;
    int closes_ = 0;
};

TEST_F(ShieldDialogTest, OpensOnTheFirstOfferAndAClickChoosesAnother) {
    open();
    wait(0.6F);
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"8h", "24h", "72h", "Shields"}));
    EXPECT_LT(centerOf(shield(1)).x, centerOf(shield(2)).x);
    EXPECT_TRUE(isMarked(1));
    EXPECT_EQ(price(), "15");

    tap(shield(3));
    EXPECT_TRUE(isMarked(3));
    EXPECT_EQ(price(), "90");
    // A second tap on the chosen shield is no toggle: the offer and its price stay.
    tap(shield(3));
    EXPECT_EQ(price(), "90");

    tap(findByTag<ClickableButtonSprite>(Dialog::kBuyButtonTag));
    EXPECT_EQ(bought_, (std::vector<std::uint16_t>{3}));
    // Buying runs the first callback alone; it does not also report a closing.
    EXPECT_EQ(closes_, 0);
}

TEST_F(ShieldDialogTest, ATapOutsideClosesOnlyOnceTheDialogHasSettled) {
    open();
    wait(0.2F);
    // Only 0.2 has passed since opening, so this tap is ignored; the same tap after another 0.5
    // closes the dialog.
    tap({20, 20});
    EXPECT_EQ(closes_, 0) << "too soon";
    wait(0.5F);
    tap(centerOf(dialog_->getPanel()) + Point{0, 60});
    EXPECT_EQ(closes_, 0) << "on the panel";
    tap({20, 20});
    EXPECT_EQ(closes_, 1);
    EXPECT_TRUE(bought_.empty());
}

} // namespace
} // namespace grumbleton
