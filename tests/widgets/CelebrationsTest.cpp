/*
 * Runs each celebration to its end and checks how long it lasts, how often it calls back and that
 * it leaves the scene empty. The callbacks raise a shared count, which expectEnd compares and sets
 * back to zero, so one test can follow several layers in turn. Each layer must be alone in the
 * scene when expectEnd is called.
 */
#include "data/PlayerInfo.h"
#include "data/StoryTable.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "support/GameTest.h"
#include "widgets/celebrations/EnergyConsumeMainAnimationLayer.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"
#include "widgets/celebrations/GameRewardAnimationLayer.h"
#include "widgets/celebrations/LevelUpAnimations.h"
#include "widgets/celebrations/PlayerGotChestAnimationLayer.h"

namespace grumbleton {
namespace {

class CelebrationsTest : public GameTest {
protected:
    NodeCallback counter() {
        return [this] { ++calls_; };
    }

    /// The layer lasts about that long, has then called back that often, and is destroyed.
    void expectEnd(Node* layer, float seconds, int calls) {
        const WeakRef<Node> remembered = layer;
        // The end must fall in a window around the given time, counted from this call: for 2.18
        // seconds the layer is still there at 2.03 and gone by 2.43.
        wait(seconds - 0.15F);
        EXPECT_TRUE(remembered);
        wait(0.4F);
        EXPECT_FALSE(remembered);
        EXPECT_EQ(scene()->getChildrenCount(), 0) << describe();
        // Leaves time for a late second callback, which would spoil the count.
        wait(3);
        EXPECT_EQ(std::exchange(calls_, 0), calls);
    }

private:
    int calls_ = 0;
};

TEST_F(CelebrationsTest, ALevelUpEndsOnceWithOrWithoutLordship) {
    for (const bool lordship : {false, true}) {
        auto* layer = add(GamePlayerLevelUpAnimationLayer::create());
        layer->registerGamePlayerLevelUpAnimationLayerCloseBtnClickedEndEventDelegate(counter());
        if (lordship) {
            layer->showPlayerLordShipIncreaseAnimation();
        }
        expectEnd(layer, lordship ? 1.4F : 2.18F, 1);
    }
}

TEST_F(CelebrationsTest, AVipBannerSpellsTheLevel) {
    playerInfo().setPlayerCurrentVIPGradeValue(23);
    auto* layer = add(GamePlayerVIPGradeUpdateAnimationLayer::create());
    layer->registerGamePlayerVIPGradeUpdateAnimationLayerCloseBtnClickedEndEventDelegate(counter());
    // The level 23 is spelled with one picture for each digit.
    EXPECT_TRUE(findByPicture("vip2.png") && findByPicture("vip3.png"));
    expectEnd(layer, 1.85F, 1);
}

TEST_F(CelebrationsTest, ANewHeroAndSpentEnergyRemoveThemselves) {
    expectEnd(add(GameHeroOrModeAnimationLayer::create(35)), 2.85F, 0);
    expectEnd(add(EnergyConsumeMainAnimationLayer::create(winCenter())), 1, 0);
    expectEnd(add(EnergyConsumeMainAnimationLayer::create(Point{})), 1, 0);
}

TEST_F(CelebrationsTest, AChestWaitsForATouchAndIgnoresFurtherOnes) {
    auto* layer = add(PlayerGotChestAnimationLayer::create(9));
    layer->registerPlayerGotChestAnimationAfterActionDelegate(counter());
    // Far longer than the closing takes, which shows that the chest does not leave by itself.
    wait(5);
    tap({10, 10});
    // The picture's number is one above the value given to create: 9 shows reward10.
    EXPECT_TRUE(findByPicture("ui_Scoreboard_ai_treasurebox_reward10.png"));
    wait(2);
    // The second touch comes two seconds after the first and must neither restart the closing nor
    // call back again. The layer ends about 2.55 seconds after the first touch.
    tap({10, 10});
    expectEnd(layer, 0.55F, 1);
}

TEST_F(CelebrationsTest, RewardsArriveRefreshOnceEachAndLeave) {
    ArrayList<GameRewardSpriteInfo> rewards;
    for (int kind = 1; kind <= 11; ++kind) {
        rewards.add({static_cast<GameRewardType>(kind), 1, Point{400, 60}});
    }
    rewards.add({GameRewardType::Experience, 5000, winCenter()});
    rewards.add({GameRewardType::Medal, 250, winCenter()});
    auto* layer = add(GameRewardAnimationLayer::create(rewards));
    layer->setOnMoneyArrived(counter());
    layer->setOnExperienceArrived(counter());
    // Thirteen rewards make 21 children, counted before any time has passed.
    EXPECT_EQ(layer->getChildrenCount(), 3 + 3 + 4 + 7 + 4);
    wait(10);
    // The rewards are gone after ten seconds, but the layer itself stays for about 120 more.
    EXPECT_EQ(layer->getChildrenCount(), 0);
    // Money and experience raise the same count, so 3 is the sum of both kinds of callback.
    expectEnd(layer, 120, 3);
}

TEST_F(CelebrationsTest, AMilestoneOffersTheButtonsOfItsKind) {
    using Mode = RPGUnlockGameModeEnum;
    const std::tuple<GameRewardType, Mode, std::string> cases[] = {
        {GameRewardType::Gold, Mode::None, "close "},
        {GameRewardType::Free, Mode::SpecialCards, "close "},
        {GameRewardType::Free, Mode::Tower, "look1 "},
        {GameRewardType::Free, Mode::OneVersusOne, "look5 close "},
        {GameRewardType::Hero, Mode::Hero, "look7 close "},
    };
    for (const auto& [type, mode, expected] : cases) {
        RPGUnlockRewardInfo milestone;
        // Only the Free cases leave this flag unset.
        milestone.setRewardUnlockOrFlag(type != GameRewardType::Free);
        milestone.setRPGRewardType(type);
        milestone.setUnLockModeEnumValueArrayList({mode});
        milestone.setRPGRewardValue({9});
        milestone.setRPGRewardImage("ui_goods_gold_1.png");
        std::string heard;
        add(GameHeroOrModeAnimationLayer::create(
            [&heard] { heard += "close "; },
            [&heard](Node* button) { heard += "look" + std::to_string(button->getTag()) + " "; },
            &milestone));
        wait(5);
        // The lower point is touched before the upper one, so "look5 close " also fixes the places
        // of the two buttons: look below, close above.
        tap(winCenter() - Point{0, 270});
        tap(winCenter() - Point{0, 170});
        EXPECT_EQ(heard, expected);
        // Closing removes the layer. The Tower case offers no close button, so its layer is still
        // there after both taps.
        EXPECT_EQ(scene()->getChildrenCount(), expected.ends_with("close ") ? 0 : 1);
        // The layer's callbacks refer to the string of this round, so it must not live on into the
        // next.
        scene()->removeAllChildren();
    }
}

} // namespace
} // namespace grumbleton
