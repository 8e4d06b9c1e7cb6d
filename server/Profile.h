#pragma once

#include "model/AccountInfo.h"
#include "server/Exchange.h"

// An account as the tables make it look to the client.

namespace grumbleton::server {

/// The heroes, skins and portraits that the tables give everybody, and a purse to start with.
Account newAccount(const GameTables& tables);

AccountInfo profileOf(const Exchange& exchange);

LordshipProgress lordshipOf(const GameTables& tables, std::uint32_t points);

struct VipStanding {
    std::uint8_t grade = 0;
    std::uint32_t nextGradeValue = 0; ///< The top grade's own value once that is reached.
};
VipStanding vipStandingOf(const GameTables& tables, std::uint32_t vipValue);

/// The experience that completes a level of the player, or of a hero.
std::uint32_t playerLevelExperience(int level);
std::uint32_t heroLevelExperience(const GameTables& tables, int level);

} // namespace grumbleton::server
