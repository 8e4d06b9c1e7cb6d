#include <gmock/gmock.h>

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "modes/tower/GameVarezoSelfHeroSprite.h"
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

TEST_F(TowerScreensTest, ASlotTakesAHeroAndGivesItBackByItsButtons) {
    auto* slot = add(GameVarezoSelfHeroSprite::create(std::uint16_t{0}), winCenter());
    std::vector<std::string> calls;
    slot->registerGameVarezoSelfHeroSpriteClickResponseDelegate(
        [&calls](Node*) { calls.emplace_back("choose"); },
        [&calls](Node*) { calls.emplace_back("replace"); }, {});
    slot->showHeroCanSelectStatusParticleSystem();
    tap(findByPicture("u_button_devilstower_heroadd.png"));
    slot->showPlayerCurrentSelectHeroImageSprite(2);
    EXPECT_EQ(findByPicture("u_button_devilstower_heroadd.png"), nullptr);
    tap(findByPicture("u_button_devilstower_herosubtract.png"));
    slot->showPlayerCurrentSelectHeroImageSprite(0);
    EXPECT_EQ(findByPicture("u_button_devilstower_herosubtract.png"), nullptr);
    EXPECT_EQ(slot->getCurrentSelectHeroID(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"choose", "replace"}));
}

TEST_F(TowerScreensTest, AFallenHeroIsGreyAndOnlyThenVeiled) {
    playerInfo().updateCurrentGameVarezoAllHeroInfo({{2, 1}});
    auto* slot = add(GameVarezoSelfHeroSprite::create(std::uint16_t{2}), winCenter());
    EXPECT_EQ(findByPicture("u_devilstower_heroframe_05.png"), nullptr) << "one life left";
    slot->updateCurrentGameVarezoSelfHeroSpriteBloodDisplay(0);
    EXPECT_NE(findByPicture("u_devilstower_heroframe_05.png"), nullptr);
    slot->deleteCurrentHeroBloodDisplayWhenGameUseCurrentHero();
    EXPECT_EQ(findByPicture("u_devilstower_heroframe_04.png"), nullptr);
}

} // namespace
} // namespace grumbleton
