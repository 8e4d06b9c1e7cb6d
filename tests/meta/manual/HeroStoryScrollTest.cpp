#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "foundation/scroll/ExtScrollView.h"
#include "foundation/touch/TouchSprite.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using Page = GameManualSingleHeroInfoLayer;

constexpr std::uint16_t kHero = 2;

class HeroStoryScrollTest : public GameTest {};

// The skills tab's window shows the head of the hero's story; dragged to its end, it shows the
// story's last line and the dark ground under its gold letters whole, in every language.
TEST_F(HeroStoryScrollTest, TheStoryAndItsGroundShowWholeAtTheViewsEnd) {
    for (const char* language : {"en", "de", "fra", "es", "it", "ned", "ru", "ch"}) {
        switchLanguage(language);
        HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(kHero);
        hero->setHeroBoughtStatus(true);
        Page* page = add(Page::create(kHero, false, HeroPage::Unlocks{}, true));
        page->onResponseHeroTalentsRelatedBtnClickedEnd(page->tabButton(Page::Tab::Skills));
        wait(1);
        const auto* view = find<ExtScrollView>(page);
        ASSERT_NE(view, nullptr) << language;
        const Rect window = view->getWorldBoundingBox();
        for (int pull = 0; pull < 3; ++pull) {
            drag(window.origin + Point{400, 20}, window.origin + Point{400, 180}, 0.5F);
            wait(1);
        }
        const Node* story = findByText(hero->getHeroCardBackgroundInfo(), page);
        const Node* ground = findByPicture("ui_frame_portrait_tips.png", page);
        ASSERT_NE(story, nullptr) << language;
        ASSERT_NE(ground, nullptr) << language;
        for (const Rect box : {lettersOf(*story), ground->getWorldBoundingBox()}) {
            EXPECT_GE(box.minY(), window.minY()) << language;
            EXPECT_LE(box.maxY(), window.maxY()) << language;
        }
        page->removeFromParent();
        step();
    }
}

} // namespace
} // namespace grumbleton
