/*
 * Follows a hero page's large skin pictures into and out of the shared texture cache. The fixture
 * marks hero 2 as bought and lists its sheets before any page exists; each test then opens a page
 * and asks the cache which sheets it holds. One test follows the count from one to all to none
 * over the page's life, the other chooses a skin whose picture has not come yet.
 */
#include <algorithm>

#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "foundation/touch/TouchSprite.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/HeroCardSkinSprite.h"
#include "meta/manual/HeroSheets.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using Page = GameManualSingleHeroInfoLayer;

/// A hero with two skins: the page holds the large picture of each.
constexpr std::uint16_t kHero = 2;

class HeroPagePicturesTest : public GameTest {
protected:
    HeroPagePicturesTest() {
        hero().setHeroBoughtStatus(true);
        sheets_ = heroLargePictureSheets(hero());
    }
    static HeroCardInfo& hero() { return *gameData().heroes().getSingleHeroDetailInfo(kHero); }
    static bool isLoaded(const std::string& sheet) {
        return TextureCache::shared().textureForKey(sheet + ".png") != nullptr;
    }
    // Counts by asking the cache for each sheet in turn, so a texture counts whoever holds it.
    long loadedCount() const { return std::ranges::count_if(sheets_, isLoaded); }
    std::string sheetOfDefaultSkin() const {
        return largePictureSheet(
            *gameData().heroes().getHeroSingleSkinInfo(hero().getHeroDefaultSkinID()));
    }

    std::vector<std::string> sheets_;
};

TEST_F(HeroPagePicturesTest, OpensWithThePictureInViewAndTakesTheOthersAFrameApart) {
    ASSERT_GE(sheets_.size(), 2U);
    Page* page = add(Page::create(kHero, false, HeroPage::Unlocks{}, true));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(isLoaded(sheetOfDefaultSkin()));
    EXPECT_EQ(loadedCount(), 1) << "the others would hold the first frame up";

    // Two frames for each sheet: with two sheets that is four steps, room enough for the one still
    // missing.
    step(static_cast<int>(sheets_.size()) * 2);
    EXPECT_EQ(loadedCount(), static_cast<long>(sheets_.size())) << "one every second frame";

    page->removeFromParent();
    step();
    EXPECT_EQ(loadedCount(), 0) << "released with the page";
}

TEST_F(HeroPagePicturesTest, ASkinChosenBeforeItsPictureCameShowsIt) {
    Page* page = add(Page::create(kHero, false, HeroPage::Unlocks{}, true));
    page->onResponseHeroTalentsRelatedBtnClickedEnd(page->getHeroSkinBtnSprite());
    const auto& tiles = page->skinTiles();
    ASSERT_GE(tiles.size(), 2U);
    HeroCardSkinSprite* last = tiles.back().get();
    const std::string sheet = largePictureSheet(*last->getHeroCardSkinInfo());
    // No frame has been stepped since the page was made. If the sheet were here already, the check
    // after the choice would prove nothing.
    ASSERT_FALSE(isLoaded(sheet));
    page->setSpecifiedHeroSkinSlideToScreenCenter(
        static_cast<std::uint16_t>(last->getHeroCardSkinInfo()->getHeroSkinID()));
    EXPECT_TRUE(isLoaded(sheet));
    EXPECT_EQ(page->getCurrentHeroCardSkinSprite(), last);
}

} // namespace
} // namespace grumbleton
