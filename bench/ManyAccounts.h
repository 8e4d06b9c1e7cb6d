/*
 * Fills an account store at the given path with generated accounts, one per index from 0, drawn
 * from a single seeded generator and created between the store's beginGroup and writeGroup.
 */
#pragma once

#include <fmt/core.h>

#include <filesystem>

#include "base/Random48.h"
#include "data/GameTables.h"
#include "server/Profile.h"
#include "server/store/AccountStore.h"
#include "server/topics/pvp/Ladder.h"
#include "server/topics/threev3/ThreeV3Account.h"

namespace grumbleton::server {

/// Accounts with nicknames, games against people, and 3v3 teams of every credit, a quarter of them
/// shielded, written in one go.
inline void fillWithAccounts(const std::filesystem::path& file, int accounts) {
    const GameTables tables{GameTables::packagedLoader()};
    AccountStore store(file);
    // The fixed seed repeats the same draws on each run; a draw added between the others shifts
    // all that follow it.
    Random48 chance(7);
    const auto below = [&chance](std::uint32_t count) {
        return static_cast<std::uint32_t>(chance.next()) % count;
    };
    store.beginGroup();
    for (int index = 0; index < accounts; ++index) {
        Account account = newAccount(tables);
        account.nickname = fmt::format("Regular{}", index);
        account.lordshipPoints = below(100'000);
        PvpStanding& pvp = account.part<PvpStanding>();
        pvp.gamesSettled = below(3);
        pvp.score = static_cast<std::int32_t>(below(5000));
        ThreeV3Account& team = account.part<ThreeV3Account>();
        team.credit = static_cast<std::uint16_t>(below(3000));
        // The one is 64 bits wide because a shift by 40 overflows a 32-bit int; the value is
        // 1,099,511,627,776.
        team.shieldEndsAt = below(4) == 0 ? std::int64_t{1} << 40 : 0;
        // Heroes 2, 3 and 4 take slots 1, 2 and 3.
        for (std::uint16_t hero = 2; hero <= 4; ++hero) {
            team.team.push_back({.heroID = hero, .slot = static_cast<std::uint8_t>(hero - 1)});
        }
        store.create(fmt::format("bench:{}", index), "", account);
    }
    store.writeGroup();
}

} // namespace grumbleton::server
