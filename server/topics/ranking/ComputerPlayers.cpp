/*
 * Fills the store with invented accounts and then tells the ladder the stored scores. readyLadder
 * drives both steps: seedComputerPlayers builds the accounts one at a time with computerPlayer and
 * stores them, and the store's scores then go to the hall's ladder. Seeding has to come first, or
 * the ladder would miss the scores just made. A flag in a service of the exchange lets later calls
 * return at once, while the login names show which accounts are already there.
 */
#include "server/topics/ranking/ComputerPlayers.h"

#include <fmt/format.h>

#include <array>

#include "base/Random48.h"
#include "data/GameTables.h"
#include "server/Profile.h"
#include "server/store/AccountStore.h"
#include "server/topics/pvp/Hall.h"
#include "server/topics/pvp/Ladder.h"
#include "server/topics/ranking/RankingState.h"
#include "server/topics/threev3/ThreeV3Account.h"

namespace grumbleton::server {
namespace {

constexpr std::array kFirstNames{"Barley", "Cask",    "Tankard", "Hops",   "Ember", "Flagon",
                                 "Rook",   "Thistle", "Bramble", "Copper", "Mead",  "Pewter"};
constexpr std::array kSecondNames{"wick", "beard", "foot", "hand", "brew"};
constexpr std::uint8_t kMedalsToShare = 8;
constexpr std::uint32_t kSeed = 0x5eed;

std::string loginNameOf(int index) {
    return fmt::format("computer:{}", index);
}

/// Names that read like the tavern's regulars, each one of its own.
std::string nicknameOf(int index) {
    // Twelve first names and five second names give the indexes 0 to 59 a name of their own. Index
    // 13 takes first name 13 % 12 = 1 and second name 13 / 12 = 1, which makes Caskbeard; index 60
    // would be Barleywick again, like index 0.
    const auto first = static_cast<std::size_t>(index) % kFirstNames.size();
    const auto second = static_cast<std::size_t>(index) / kFirstNames.size() % kSecondNames.size();
    return fmt::format("{}{}", kFirstNames[first], kSecondNames[second]);
}

Account computerPlayer(const GameTables& tables, int index, std::uint32_t seed) {
    // The seed differs by index, so a player's numbers don't depend on which others are made. The
    // order of the draws counts too: one added in the middle changes the values after it.
    Random48 chance(seed + static_cast<std::uint32_t>(index));
    const auto below = [&chance](std::uint32_t count) {
        return static_cast<std::uint32_t>(chance.next()) % count;
    };
    Account account = newAccount(tables);
    account.nickname = nicknameOf(index);
    if (!account.portraits.empty()) {
        auto portrait = account.portraits.begin();
        std::advance(portrait, index % static_cast<int>(account.portraits.size()));
        account.portraitID = *portrait;
    }
    account.level = static_cast<std::uint8_t>(5 + below(40));
    // Spread out, so that the boards are in a clear order with a few ties.
    account.lordshipPoints =
        static_cast<std::uint32_t>((kComputerPlayers - index) * 160 + below(4) * 40);
    for (auto& [id, hero] : account.heroes) {
        hero.level = static_cast<std::uint8_t>(1 + below(20));
    }
    PvpStanding& pvp = account.part<PvpStanding>();
    pvp.gamesSettled = 10 + below(200);
    pvp.tableGames = pvp.gamesSettled;
    pvp.score = static_cast<std::int32_t>(100 + below(3000));
    pvp.bestScore = pvp.score;
    ThreeV3Account& team = account.part<ThreeV3Account>();
    team.credit = static_cast<std::uint16_t>(100 + below(2500));
    team.statistics.careerAttacks = 20 + below(100);
    // Drawing below attacks + 1 gives 0 up to the number of attacks, so the wins can't exceed the
    // attacks.
    team.statistics.careerAttackWins = below(team.statistics.careerAttacks + 1);
    team.statistics.careerDefences = 20 + below(100);
    team.statistics.careerDefenceWins = below(team.statistics.careerDefences + 1);
    team.statistics.bestScore = team.credit;
    RankingAccount& ranking = account.part<RankingAccount>();
    ranking.isComputerMade = true;
    if (index < kMedalsToShare) {
        ranking.medals.push_back({.id = static_cast<std::uint8_t>(index + 1),
                                  .slot = 1,
                                  .isSeen = true,
                                  .wonOn = "2026/11/30"});
    }
    return account;
}

void seedComputerPlayers(const Exchange& exchange) {
    AccountStore& store = exchange.store();
    // The accounts are made in rising order, so the last login name tells that the work is done. A
    // run that broke off before it is continued by the loop, which skips the names already stored.
    if (store.findLogin(loginNameOf(kComputerPlayers - 1))) {
        return;
    }
    for (int index = 0; index < kComputerPlayers; ++index) {
        const std::string name = loginNameOf(index);
        if (!store.findLogin(name) && !store.isFull()) {
            Account account = computerPlayer(exchange.tables(), index, kSeed);
            // A person may have taken the name before the computer's players were made.
            const std::string usual = account.nickname;
            // The number goes after the usual name, not after the last attempt: Barleywick2, then
            // Barleywick3.
            for (int number = 2; store.isNicknameTaken(account.nickname, 0); ++number) {
                account.nickname = fmt::format("{}{}", usual, number);
            }
            store.create(name, "", account);
        }
    }
}

/// Whether the ladder has heard of every player stored, the computer's among them.
struct LadderTeaching {
    explicit LadderTeaching(ServerThread& /*thread*/) {}
    bool hasHeardOfEveryone = false;
};

} // namespace

void readyLadder(const Exchange& exchange) {
    bool& hasHeardOfEveryone = exchange.service<LadderTeaching>().hasHeardOfEveryone;
    if (hasHeardOfEveryone) {
        return;
    }
    seedComputerPlayers(exchange);
    Ladder& ladder = exchange.service<Hall>().ladder();
    for (const auto& [player, score] : exchange.store().pvpScores()) {
        ladder.update(player, score);
    }
    // Set only at the end, so that a call that throws on the way leaves the work to the next one.
    hasHeardOfEveryone = true;
}

} // namespace grumbleton::server
