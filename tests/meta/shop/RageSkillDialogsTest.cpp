/*
 * Checks the two dialogs that sell a rage skill and its enhancement: at which diamond balance the
 * price button answers, and which pictures appear. The fixture loads the tables for each test and
 * marks one shared skill record as unlocked and enhanced, and both dialogs are built from that
 * record. To test a price, a helper sets the balance, shows the dialog, taps, and returns the kind
 * that the confirm callback read from it.
 */
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "meta/shop/rageskills/RageSkillDialogs.h"
#include "support/ScreenTest.h"
#include "widgets/RageSkillSprite.h"

namespace grumbleton {
namespace {

constexpr std::uint16_t kKingsRage = 116;

class RageSkillDialogsTest : public ScreenTest {
protected:
    RageSkillDialogsTest() {
        gameData().loadAllData();
        skill_ = gameData().cards().getSingleGameRageSkillInfoByGameRageSkillID(kKingsRage);
        skill_->setRageSkillWhetherUnlockFlag(true);
        skill_->setRageSkillWhetherEnhancedFlag(true);
    }

    /// The kind that a press on the price reports, or None.
    template <class Dialog>
    PlayerBoughtType pressPrice(Dialog* dialog, std::uint32_t diamonds) {
        playerInfo().setDiamond(static_cast<int>(diamonds));
        // Stays None when the callback does not run, which is how an ignored press is told from an
        // answered one.
        PlayerBoughtType reported = PlayerBoughtType::None;
        const NodeCallback remember{[&reported](Node* confirmed) {
            reported = static_cast<RageSkillDialog*>(confirmed)->getPlayerBoughtType();
        }};
        if constexpr (std::is_same_v<Dialog, RageSkillBoughtInfoLayer>) {
            dialog->registerRageSkillConfirmBoughtButtonClickedDelegate(remember);
        } else {
            dialog->registerRageSkillConfirmEnhanceButtonClickedDelegate(remember);
        }
        add(dialog);
        wait(1);
        tap(dialog->getPriceButton());
        wait(0.5F); // The button dips before it answers.
        dialog->removeFromParent();
        step();
        return reported;
    }

    GameRageSkillInfo* skill_ = nullptr;
};

TEST_F(RageSkillDialogsTest, ThePriceAnswersWhenTheDiamondsCoverItAndTheEnhanceOneOnlyAbove) {
    const std::uint32_t buy = skill_->getRageSkillNotEnhancedBoughtDiamondPrice();
    const std::uint32_t enhance = skill_->getRageSkillEnhancedDiamondPrice();
    EXPECT_EQ(pressPrice(RageSkillBoughtInfoLayer::create(skill_), buy),
              PlayerBoughtType::RageSkillForDiamonds);
    // The price is unsigned, so this case needs a price of at least 1; at 0 the subtraction would
    // wrap round.
    EXPECT_EQ(pressPrice(RageSkillBoughtInfoLayer::create(skill_), buy - 1),
              PlayerBoughtType::None);
    EXPECT_EQ(pressPrice(RageSkillEnhanceInfoLayer::create(skill_), enhance),
              PlayerBoughtType::None);
    EXPECT_EQ(pressPrice(RageSkillEnhanceInfoLayer::create(skill_), enhance + 1),
              PlayerBoughtType::RageSkillEnhancementForDiamonds);
}

TEST_F(RageSkillDialogsTest, EitherDialogShowsItsLookWithoutChangingTheSharedRecord) {
    add(RageSkillBoughtInfoLayer::create(skill_));
    add(RageSkillEnhanceInfoLayer::create(skill_));
    wait(1);
    // The buying dialog shows the plain picture although the record says enhanced. A dialog that
    // cleared the flag on the record to get that picture would fail here.
    EXPECT_TRUE(skill_->getRageSkillWhetherEnhancedFlag());
    EXPECT_NE(findByPicture(skill_->getRageSkillNotEnhancedImageName()), nullptr);
    EXPECT_NE(findByPicture(skill_->getRageSkillEnhancedImageName()), nullptr);
    EXPECT_NE(findByPicture("ui_frame_manual_rageskill_01.png"), nullptr);
    EXPECT_NE(findByPicture("ui_frame_manual_rageskill_02.png"), nullptr);

    // Cleared only now, because the checks above need the record unlocked.
    skill_->setRageSkillWhetherUnlockFlag(false);
    add(RageSkillSprite::create(skill_, true));
    step();
    EXPECT_NE(findByPicture("ui_frame_manual_rageskill_03.png"), nullptr) << "a locked skill";
}

} // namespace
} // namespace grumbleton
