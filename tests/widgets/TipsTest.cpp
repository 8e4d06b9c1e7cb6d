/*
 * Builds tips and description panels straight from the game's tables and checks their texts and
 * layout. Most of them are never added to the scene: the searches take the tip itself as their
 * root. The fixture's one helper measures every label of a frame, so running it over all heroes
 * and cards shows a text that has outgrown its box.
 */
#include "data/HeroTable.h"
#include "foundation/labels/ColorLabelBMFont.h"
#include "support/GameTest.h"
#include "widgets/CardCharacterDescribeLayer.h"
#include "widgets/CardSprite.h"
#include "widgets/GameCardTipInfoLayer.h"
#include "widgets/GameUiTip.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

using Status = GeneralCardEnhanceStatusNeum;

class TipsTest : public GameTest {
protected:
    /// No label sticks out of the frame or runs into another.
    void expectTidy(Node* frame) {
        const Rect inside = frame->getWorldBoundingBox();
        std::vector<Rect> taken;
        for (const Label* label : findAll<Label>(frame)) {
            const Rect box = label->getWorldBoundingBox();
            // Two opposite corners are enough, as both boxes are upright rectangles.
            EXPECT_TRUE(inside.contains(box.origin) && inside.contains({box.maxX(), box.maxY()}))
                << label->getString();
            // Each label is compared with those before it, so every pair is met once.
            for (const Rect& other : taken) {
                const Size shared = box.intersection(other).size;
                // Lines may share their leading.
                EXPECT_TRUE(shared.isEmpty() || shared.height < 8) << label->getString();
            }
            taken.push_back(box);
        }
    }
};

TEST_F(TipsTest, EveryHerosAndEveryCardsTextFitsItsBox) {
    for (const HeroCardInfo* hero : gameData().heroes().getAllHeroDetailInfo()) {
        const auto id = static_cast<std::uint16_t>(hero->getHeroCardID());
        expectTidy(
            GameUiTip::createHeroTip(id, 30, 116, 2, true, true, {SkillGhost})->getuiFrame());
        EXPECT_NE(SpriteFrameCache::shared().findSpriteFrame(heroPicture(id, SkinPicture::Large)),
                  nullptr);
    }
    for (const GeneralCardInfo* card : gameData().cards().getAllGeneralCardDetailInfo()) {
        const auto kind = static_cast<std::uint16_t>(card->getGeneralCardID());
        expectTidy(
            GameCardTipInfoLayer::create(kind, Status::Enhanced, false, true)->getBackground());
    }
}

TEST_F(TipsTest, ACardIsShownEnhancedOnlyWhenThatIsAskedFor) {
    // The card's status is Enhanced both times, so the last argument alone decides.
    for (const bool showEnhance : {false, true}) {
        auto* tip = GameCardTipInfoLayer::create(BASH, Status::Enhanced, false, showEnhance);
        EXPECT_EQ(find<CardSprite>(tip)->getIsCanStrong(), showEnhance);
    }
    EXPECT_TRUE(
        findByText("Hidden Bash", GameCardTipInfoLayer::create(BASH, Status::Locked, true, true)));
}

TEST_F(TipsTest, RageSkillsOfBothRangesAreDescribedAsRageSkills) {
    // One id is taken from each of the two ranges, and both must give a title and a description.
    for (const int id : {36, 116}) {
        const auto* skill = gameData().cards().getSingleGameRageSkillInfoByGameRageSkillID(
            static_cast<std::uint16_t>(id));
        const auto lines = GameHeroTipInfoLayer::createRageSkillText(
            1.4F, 420, {static_cast<SkillIDS>(id)}, -1, true);
        ASSERT_EQ(lines.size(), 2U);
        // The cast is to a reference, so a line of another type throws and fails the test instead
        // of giving a null pointer.
        EXPECT_EQ(dynamic_cast<ColorLabelBMFont&>(*lines[1]).getSourceText(),
                  skill->getRageSkillEnhancedIntroductionInfo());
    }
}

TEST_F(TipsTest, TheFormsOfARageSkillAreListedWithARuleBetweenThem) {
    // The rows to expect for forms from 0 to 4. Values 1 and 2 list one form each, 3 lists both,
    // and 0 and 4 list none. With 2 fixed labels and 3 for each row that makes 2, 5, 5, 8 and 2
    // labels.
    const std::size_t rows[] = {0, 1, 1, 2, 0};
    for (std::uint16_t forms = 0; forms <= 4; ++forms) {
        GameUiTip* tip = GameUiTip::createPokedexRageSkillTip(1, 3, 116, forms);
        EXPECT_EQ(findAll<Label>(tip).size(), 2 + 3 * rows[forms]);
        EXPECT_EQ(findByPicture("gameui_tips_line.png", tip) != nullptr, rows[forms] == 2);
        EXPECT_GE(tip->getuiFrame()->getHeight(), 250);
    }
}

TEST_F(TipsTest, UnknownIdsAreLeftOut) {
    // No table has an entry 999. The tips are still made, only without text, and the picture falls
    // back to a common one.
    const ArrayList<SkillIDS> skills{static_cast<SkillIDS>(999)};
    EXPECT_TRUE(visibleTexts(GameUiTip::createHeroTip(999, 0, 999, 1, true, true, skills)).empty());
    EXPECT_TRUE(visibleTexts(GameHeroTipInfoLayer::create(999, 1, skills)).empty());
    EXPECT_EQ(heroPicture(999, SkinPicture::Small), kUnknownHeroPicture);
}

TEST_F(TipsTest, AHerosDescriptionLeavesRoomForBuyingAndIsReplacedWhole) {
    HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(1);
    auto* panel = CardCharacterDescribeLayer::create(1, "Once upon a time.",
                                                     hero->getCurrentHeroSkillInfo(), {390, 100});
    const float forSale = panel->getHeight();
    // The status has to be set before the update, which lays the panel out anew and gives up the
    // 45 points kept for buying.
    hero->setHeroBoughtStatus(true);
    panel->updateLayerShowHeroCardContent(1, "The end.", hero->getCurrentHeroSkillInfo());
    EXPECT_FLOAT_EQ(panel->getHeight(), forSale - 45);
    // The old text must be gone from the panel, not merely covered by the new one.
    EXPECT_EQ(findByText("Once upon a time.", panel), nullptr);
}

} // namespace
} // namespace grumbleton
