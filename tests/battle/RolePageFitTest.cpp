#include <tuple>

#include "battle/panels/PlayerRoleDemonstrationInfoLayer.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "engine/sprites/NineSliceSprite.h"
#include "support/GameTest.h"

// Every caption of the role explanation stands on its panel, clear of its rim, in the languages of
// the longest role names and at both window shapes.

namespace grumbleton {
namespace {

using Case = std::tuple<int, int, const char*>;

class RolePageFitTest : public GameTest, public testing::WithParamInterface<Case> {
protected:
    RolePageFitTest()
        : GameTest({.width = std::get<0>(GetParam()),
                    .height = std::get<1>(GetParam()),
                    .language = std::get<2>(GetParam())}) {}

    /// The panel the pictures stand on: the smaller of the page's two frames.
    Rect panelOf(Node* page) const {
        Rect panel;
        for (const auto* frame : findAll<NineSliceSprite>(page)) {
            const Rect box = frame->getWorldBoundingBox();
            if (panel.size.height == 0 || box.size.height < panel.size.height) {
                panel = box;
            }
        }
        return panel;
    }
};

TEST_P(RolePageFitTest, EveryCaptionStandsOnThePanel) {
    // The panel's rim, drawn inside its box.
    constexpr float kRim = 4;
    // The roles' names, then "You".
    constexpr int kFirstCaption = 23;
    constexpr int kLastCaption = 27;
    for (int role = GameRoleLord; role <= GameRoleIntruder; ++role) {
        auto* page = add(PlayerRoleDemonstrationInfoLayer::create(static_cast<GameRole>(role)));
        step();
        const Rect panel = panelOf(page);
        ASSERT_GT(panel.size.height, 0);
        for (int caption = kFirstCaption; caption <= kLastCaption; ++caption) {
            const std::string& text = languageText().getGameUITipTitleInfoTxt()[caption];
            const Node* label = findByText(text, page);
            if (label == nullptr) {
                continue; // not on this role's page
            }
            const Rect letters = lettersOf(*label);
            EXPECT_GE(letters.minY(), panel.minY() + kRim) << "role " << role << ": " << text;
            EXPECT_LE(letters.maxY(), panel.maxY() - kRim) << "role " << role << ": " << text;
        }
        page->removeFromParent();
        step();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RolePageFitTest,
                         testing::Combine(testing::Values(1024, 2016), testing::Values(768, 864),
                                          testing::Values("ru", "de", "fra")));

} // namespace
} // namespace grumbleton
