#pragma once

#include <cstdint>

namespace grumbleton {

/// What a won practice game or tower floor pays, before any boost.
struct BattleReward {
    std::uint32_t experience = 0;
    std::uint32_t gold = 0;
    std::uint32_t diamonds = 0;

    bool operator==(const BattleReward&) const = default;
};

} // namespace grumbleton
