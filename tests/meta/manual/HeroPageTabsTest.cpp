#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "engine/text/LabelBMFont.h"
#include "foundation/touch/TouchSprite.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using Page = GameManualSingleHeroInfoLayer;

class HeroPageTabsTest : public GameTest {};

// Each tab's caption is set at twice the caption font's size, 35 points below its button's
// centre, and keeps the font's dark outline, in every language: a long one narrows its letters
// but keeps its place and height.
TEST_F(HeroPageTabsTest, EveryCaptionStandsBelowItsTabsCentreInOutlinedLetters) {
    constexpr float kDrop = 35;
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        gameData().heroes().getSingleHeroDetailInfo(1)->setHeroBoughtStatus(true);
        Page* page = add(Page::create(1, true, HeroPage::Unlocks{}, true));
        ASSERT_NE(page, nullptr) << language;
        for (const Page::Tab tab :
             {Page::Tab::Talents, Page::Tab::Cards, Page::Tab::Skills, Page::Tab::Skins}) {
            GraySprite* button = page->tabButton(tab);
            ASSERT_NE(button, nullptr) << language;
            const auto captions = findAll<engine::LabelBMFont>(button);
            ASSERT_EQ(captions.size(), 1U) << language;
            const engine::LabelBMFont& caption = *captions.front();
            const std::string where = std::string(language) + " " + caption.getString();
            EXPECT_FLOAT_EQ(caption.getPositionX(), button->getWidth() / 2) << where;
            EXPECT_FLOAT_EQ(caption.getPositionY(), button->getHeight() / 2 - kDrop) << where;
            EXPECT_GT(caption.getScaleY(), 1.6F) << where;
            EXPECT_LE(caption.getScaleY(), 2.0F) << where;
            EXPECT_TRUE(caption.drawsOutline()) << where;
        }
        page->removeFromParent();
        step();
    }
}

} // namespace
} // namespace grumbleton
