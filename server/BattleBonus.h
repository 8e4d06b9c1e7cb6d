#pragma once

#include <cstdint>

#include "model/SettlementRecords.h"

namespace grumbleton {
class GameTables;
}

namespace grumbleton::server {

struct Account;

/// What a battle's reward of each kind comes to on one account: its base, the bonus of the
/// account's lordship level, and, while a bought boost of that kind runs, the base once more.
/// Gold and experience have boosts; diamonds have none. Every mode whose settlement has lines for
/// these bonuses pays through this, so that each is paid, and told, the same way.
class BattleBonus {
public:
    /// The lordship level is the one that the settlement begins with, before it pays anything.
    BattleBonus(const GameTables& tables, std::uint8_t lordshipLevel, const Account& account,
                std::int64_t now);

    GameRewardAssembleInfo gold(std::uint32_t base) const;
    GameRewardAssembleInfo diamonds(std::uint32_t base) const;
    GameRewardAssembleInfo experience(std::uint32_t base) const;

private:
    std::uint64_t goldPercent_ = 0;
    std::uint64_t experiencePercent_ = 0;
    std::uint64_t diamonds_ = 0;
    bool doublesGold_ = false;
    bool doublesExperience_ = false;
};

} // namespace grumbleton::server
