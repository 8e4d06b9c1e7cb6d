/*
 * Adds up the lordship bonuses and notes the running boosts once, on construction, then splits
 * each reward into base, lordship bonus and boost bonus from those figures. Gold and experience
 * earn a percentage of the base, diamonds a fixed amount. A boost that ends later does not change
 * an object already made.
 */
#include "server/BattleBonus.h"

#include <algorithm>
#include <limits>

#include "data/GameTables.h"
#include "data/StandingTable.h"
#include "server/topics/shop/Boosts.h"

namespace grumbleton::server {
namespace {

// A larger amount becomes 65535 instead of wrapping round to a small one.
std::uint16_t toWireAmount(std::uint64_t amount) {
    return static_cast<std::uint16_t>(
        std::min<std::uint64_t>(amount, std::numeric_limits<std::uint16_t>::max()));
}

GameRewardAssembleInfo withBonuses(std::uint32_t base, std::uint64_t lordshipBonus, bool doubles) {
    // The boost repeats the base alone: 200 with a lordship bonus of 20 gives 200, 20 and 200.
    return {.base = toWireAmount(base),
            .lordshipBonus = toWireAmount(lordshipBonus),
            .boostBonus = doubles ? toWireAmount(base) : std::uint16_t{0}};
}

} // namespace

BattleBonus::BattleBonus(const GameTables& tables, std::uint8_t lordshipLevel,
                         const Account& account, std::int64_t now)
    : doublesGold_(boostRuns(account, GameBufferMarkEnumType::DoubleGoldTime, now)),
      doublesExperience_(boostRuns(account, GameBufferMarkEnumType::DoubleExperienceTime, now)) {
    // Every lordship level adds its own share to those of the levels below.
    for (const auto& [level, row] : tables.standing().getGameLordshipLevelRewardDetailInfo()) {
        if (level <= lordshipLevel) {
            goldPercent_ += row.getLordshipRewardGoldValue();
            experiencePercent_ += row.getLordshipRewardExpAdditionValue();
            diamonds_ += row.getLordshipRewardDiamondValue();
        }
    }
}

GameRewardAssembleInfo BattleBonus::gold(std::uint32_t base) const {
    // The product is taken in 64 bits, and the division drops the fraction: 150 at 5 percent earns
    // 7.
    return withBonuses(base, std::uint64_t{base} * goldPercent_ / 100, doublesGold_);
}

GameRewardAssembleInfo BattleBonus::diamonds(std::uint32_t base) const {
    // This bonus does not depend on the base, so it is there even for a base of 0.
    return withBonuses(base, diamonds_, false);
}

GameRewardAssembleInfo BattleBonus::experience(std::uint32_t base) const {
    return withBonuses(base, std::uint64_t{base} * experiencePercent_ / 100, doublesExperience_);
}

} // namespace grumbleton::server
