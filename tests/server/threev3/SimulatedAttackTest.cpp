#include <gtest/gtest.h>

#include "data/GameTables.h"
#include "server/topics/threev3/SimulatedAttack.h"

namespace grumbleton::server {
namespace {

ArrayList<Game3V3ModeSingleHeroInfo> team(std::uint16_t first) {
    ArrayList<Game3V3ModeSingleHeroInfo> lineUp;
    for (std::uint8_t slot = 1; slot <= 3; ++slot) {
        lineUp.add({.heroID = static_cast<std::uint16_t>(first + slot - 1),
                    .level = 1,
                    .slot = slot,
                    .maxLife = 4,
                    .initialMaxRage = 0});
    }
    return lineUp;
}

// The attack is a game of the rules engine: its seed decides it, and either side can win.
TEST(SimulatedAttack, IsAGameThatEitherSideCanWin) {
    GameTables tables(GameTables::packagedLoader());
    tables.loadAllData();
    int wins = 0;
    constexpr int kGames = 8;
    for (std::uint32_t seed = 1; seed <= kGames; ++seed) {
        const bool won = playAttack(tables, team(2), team(5), seed);
        EXPECT_EQ(playAttack(tables, team(2), team(5), seed), won) << seed;
        wins += won ? 1 : 0;
    }
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, kGames);
}

} // namespace
} // namespace grumbleton::server
