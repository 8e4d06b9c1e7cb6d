/*
 * Checks how the talent panel words the first level of a rage skill in four languages. Each round
 * switches the language, opens a fresh page for hero 2, taps the talents tab and the node that
 * unlocks a rage skill, and looks in the info box for the skill's name set into that language's
 * pattern.
 */
#include <algorithm>

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/HeroTalentNode.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using Page = GameManualSingleHeroInfoLayer;

/// Hero 2 learns the rage skill Wheel of Fortune (45) as its first talent (content/data).
constexpr std::uint16_t kHero = 2;
constexpr std::uint16_t kRageSkill = 45;

class HeroTalentNamesTest : public GameTest {};

// The talent panel names a rage skill's first step as its language writes a level.
TEST_F(HeroTalentNamesTest, ARageSkillsStepIsWrittenAsItsLanguageWritesALevel) {
    const std::pair<const char*, const char*> kSteps[] = {
        {"en", "%s Lv1"},
        {"fra", "%s niv.\u00a01"},
        {"ru", "%s, ур.\u00a01"},
        {"ch", "%s 1级"},
    };
    for (const auto& [language, words] : kSteps) {
        SCOPED_TRACE(language);
        switchLanguage(language);
        gameData().heroes().getSingleHeroDetailInfo(kHero)->setHeroBoughtStatus(true);
        Page* page = add(Page::create(kHero, false, HeroPage::Unlocks{}, true));
        tap(page->tabButton(Page::Tab::Talents));
        const auto& nodes = page->talentNodes();
        const auto node = std::ranges::find_if(nodes, [](const WeakRef<HeroTalentNode>& each) {
            return each->first().unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL;
        });
        ASSERT_NE(node, nodes.end());
        tap(node->get());
        // Read after the switch in each round, so a name that changes with the language is still
        // matched.
        const std::string name = gameData()
                                     .cards()
                                     .getSingleGameRageSkillInfoByGameRageSkillID(kRageSkill)
                                     ->getRageSkillName();
        EXPECT_NE(findByText(formatText(words, name), page->infoBox()), nullptr)
            << describe(page->infoBox());
        page->removeFromParent();
        step();
    }
}

} // namespace
} // namespace grumbleton
