#include <algorithm>

#include "data/AchievementTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameTables.h"
#include "foundation/Build.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "meta/achievements/AchievementLayer.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

class AchievementRowTest : public GameTest {};

/// The rim of a row's plate, which a name must not cross.
constexpr float kRim = 6;
/// Below this the letters of a name are too small to read at a glance.
constexpr float kSmallestTitle = 0.7F;

// Every name, on one line or on two, stands inside its row's rim and clear of the stars below
// it, in letters that still read, in every language.
TEST_F(AchievementRowTest, EveryNameStaysInsideItsRowAboveTheStars) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        for (const auto& [id, achievement] : gameData().achievements().all()) {
            auto* row = add(AchievementItemSprite::create(&achievement), {512, 384});
            const std::string& name = achievement.getBigAchieveInfoName();
            const auto* title = findIf<ExLabelBMFont>(
                [&name](const ExLabelBMFont& label) { return label.getString() == name; }, row);
            ASSERT_NE(title, nullptr) << language << " " << id;
            float starTop = 0;
            for (const engine::Sprite* star : findAll<engine::Sprite>(row)) {
                if (star->getPictureName().starts_with("ui_icon_achievement_")) {
                    starTop = std::max(starTop, star->getBoundingBox().maxY());
                }
            }
            ASSERT_GT(starTop, 0) << language << " " << id;
            const engine::Rect box = title->getBoundingBox();
            EXPECT_LE(box.maxY(), row->getHeight() - kRim) << language << " " << name;
            EXPECT_GE(box.minY(), starTop) << language << " " << name;
            const float letters =
                title->getDrawnSize().height /
                (static_cast<float>(title->getLineCount()) * lineHeight(kFontBody, 1));
            EXPECT_GE(letters, kSmallestTitle) << language << " " << name;
            row->removeFromParent();
        }
    }
}

} // namespace
} // namespace grumbleton
