/*
 * Builds the server's own 3v3 teams from a fixed list of names and credits and the hero table, and
 * compares a rung's heroes with a player's team. Nothing is random, so a rung's index means the
 * same team in every ladder built from the same tables.
 */
#include "server/topics/threev3/Ladder.h"

#include <algorithm>
#include <array>

#include "data/GameTables.h"
#include "data/HeroTable.h"

namespace grumbleton::server {
namespace {

struct Rung {
    const char* nickName;
    std::uint16_t credit;
};

constexpr std::array kRungs{
    Rung{"Barnaby Mudboots", 0}, Rung{"Old Tansy", 60},          Rung{"Pip Crumbwell", 150},
    Rung{"Gorse the Loud", 260}, Rung{"Widow Hobnail", 380},     Rung{"Ferris Alewise", 520},
    Rung{"Morrow Tankard", 680}, Rung{"Quill Bramblecote", 860}, Rung{"Hesper Flint", 1060},
    Rung{"Sir Oddlin", 1300},    Rung{"Maud Ironladle", 1600},   Rung{"The Cellar King", 2000},
};

constexpr std::uint8_t kMostLevel = 30;

} // namespace

std::vector<LadderTeam> makeLadder(const GameTables& tables) {
    std::vector<std::uint16_t> heroes;
    for (const HeroCardInfo& hero : tables.heroes().all()) {
        heroes.push_back(static_cast<std::uint16_t>(hero.getHeroCardID()));
    }
    std::vector<LadderTeam> ladder;
    // With fewer than three heroes a team would hold one of them twice.
    if (heroes.size() < 3) {
        return ladder;
    }
    for (std::size_t rung = 0; rung < kRungs.size(); ++rung) {
        LadderTeam team{.nickName = kRungs[rung].nickName,
                        .portraitID = static_cast<std::uint16_t>(1 + rung % 6),
                        .credit = kRungs[rung].credit};
        // One level for every 80 credit: 680 gives level 9, and the top rung's 2000 gives 26.
        const auto level =
            static_cast<std::uint8_t>(std::min<int>(kMostLevel, 1 + kRungs[rung].credit / 80));
        for (std::uint8_t slot = 1; slot <= 3; ++slot) {
            // Each rung takes the next three heroes and wraps round: with 10 heroes, rung 3 gets
            // indices 9, 0 and 1.
            const std::uint16_t hero = heroes[(rung * 3 + slot - 1) % heroes.size()];
            team.team.push_back({.heroID = hero, .slot = slot, .level = level});
        }
        ladder.push_back(std::move(team));
    }
    return ladder;
}

bool fieldsTeam(const LadderTeam& rung, std::span<const TeamHero> team) {
    const auto heroesOf = [](std::span<const TeamHero> heroes) {
        std::vector<std::uint16_t> ids;
        for (const TeamHero& hero : heroes) {
            ids.push_back(hero.heroID);
        }
        // Sorted so that the slots do not matter.
        std::ranges::sort(ids);
        return ids;
    };
    return !team.empty() && heroesOf(rung.team) == heroesOf(team);
}

} // namespace grumbleton::server
