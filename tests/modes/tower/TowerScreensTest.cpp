#include <gmock/gmock.h>

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "modes/tower/VarezoReliveHeroLayer.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

class TowerScreensTest : public GameTest {
protected:
    /// The tags of the price buttons pressed.
    std::vector<int> pressRevivalButtons(std::uint8_t floor, std::uint8_t vipGrade) {
        playerInfo().setPlayerCurrentVIPGradeValue(vipGrade);
        std::vector<int> pressed;
        auto* popup = add(VarezoReliveHeroLayer::create(floor));
        popup->registerRelivebtnClickResponseDelegate(
            [&pressed](Node* button) { pressed.push_back(button->getTag()); });
        wait(1);
        for (Sprite* button : findAll<Sprite>()) {
            if (button->getPictureName() == "ui_button_shop_PopUpBox_buy_diamond.png") {
                tap(button);
            }
        }
        texts_ = visibleTexts();
        popup->removeFromParent();
        return pressed;
    }

    std::vector<std::string> texts_;
};

TEST_F(TowerScreensTest, RevivalOffersTheFloorsPricesAndRestructuresOnlyFromItsVipLevel) {
    EXPECT_THAT(pressRevivalButtons(4, 3),
                testing::ElementsAre(VarezoReliveHeroLayer::kReviveAllTag));
    EXPECT_THAT(texts_, testing::IsSupersetOf({"Floor 4", "15", "VIP4"}));

    EXPECT_THAT(pressRevivalButtons(11, 4),
                testing::UnorderedElementsAre(VarezoReliveHeroLayer::kReviveAllTag,
                                              VarezoReliveHeroLayer::kRestructureTag));
    EXPECT_THAT(texts_, testing::IsSupersetOf({"35", "50"})) << "the prices of floor 11";
}

} // namespace
} // namespace grumbleton
