// Whole games on the real rules, played by touch.
//
// GRUMBLETON_GAMES=100-299 plays those seeds in place of the usual few, and GRUMBLETON_FAILURES
// names a folder for a picture of the table wherever one goes wrong.

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "base/Log.h"
#include "rules/game/LocalGame.h"
#include "rules/hosts/LocalGameServer.h"
#include "support/GameTest.h"
#include "support/battle/BattleDriver.h"
#include "support/battle/SeededBattleScene.h"

namespace grumbleton {
namespace {

/// Any twenty-four in a row cover every kind of battle: calmly, restlessly and in a hurry.
auto seeds() {
    int first = 14;
    int last = 22;
    if (const char* range = std::getenv("GRUMBLETON_GAMES")) {
        std::sscanf(range, "%d-%d", &first, &last);
    }
    return testing::Range(first, last + 1);
}

class WholeGames : public GameTest, public testing::WithParamInterface<int> {
protected:
    WholeGames() {
        setLogListener([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) {
                warnings_.emplace_back(line);
            }
        });
    }
    ~WholeGames() override { setLogListener({}); }

    std::vector<std::string> warnings_;
};

TEST_P(WholeGames, ArePlayedToTheEndWithTheTableEqualToTheRules) {
    const auto seed = static_cast<std::uint32_t>(GetParam());
    const BattleKind kind = kBattleKinds[seed % kBattleKinds.size()];
    const std::size_t round = seed / kBattleKinds.size();
    // So short that answers often come too late.
    const bool hurried = round % 4 == 3 && kind <= BattleKind::Duel;
    auto* scene =
        runScene(SeededBattleScene::create(SeededBattle{kind, seed, hurried ? 1 : kNoTimeLimit}));
    BattleDriver driver(*this, *scene, seed);
    driver.setRestless(round % 2 == 1);

    const std::string problem = driver.playToEnd();
    if (const char* folder = std::getenv("GRUMBLETON_FAILURES"); folder && !problem.empty()) {
        savePng(fmt::format("{}/{}.png", folder, seed));
    }
    ASSERT_EQ(problem, "");
    wait(5);
    EXPECT_TRUE(static_cast<LocalGameServer*>(scene->getGameServer())->getGame()->getWinningRole());
    if (!hurried) {
        EXPECT_THAT(scene->refusedPlays(), testing::IsEmpty());
    }
    EXPECT_THAT(warnings_, testing::IsEmpty());
    RecordProperty("comparisons", driver.comparisons());
}

INSTANTIATE_TEST_SUITE_P(Seeded, WholeGames, seeds(), testing::PrintToStringParamName());

} // namespace
} // namespace grumbleton
