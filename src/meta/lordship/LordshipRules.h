#pragma once

#include <cstdint>
#include <map>

#include "base/ArrayList.h"

namespace grumbleton {

class LordshipLevelRewardInfo;

/// One bonus of a level: its kind and its amount.
struct LordshipBonus {
    std::uint8_t kind = 0;
    std::uint16_t value = 0;

    bool operator==(const LordshipBonus&) const = default;
};

/// What a lordship level grants, in this order: diamonds (kind 1), per cent of gold (2) and of
/// experience (3), each when not 0; a level without any has the single entry (0, 0).
ArrayList<LordshipBonus> lordshipBonusesOf(const LordshipLevelRewardInfo& level);

/// The diamonds, gold and experience that every level up to `reached` grants together.
struct LordshipTotals {
    std::uint16_t diamonds = 0;
    std::uint16_t gold = 0;
    std::uint16_t experience = 0;
};
LordshipTotals lordshipTotalsUpTo(const std::map<std::uint8_t, LordshipLevelRewardInfo>& levels,
                                  std::uint8_t reached);

/// Where the chain of tiles scrolls to bring the tile at `tileX` into a window `windowWidth`
/// wide: the ends stay at the window's edges.
float lordshipScrollTarget(float tileX, float windowWidth, float contentWidth);

/// The picture of a bonus tile's icon, and whether its label is a percentage, by kind.
struct BonusLook {
    const char* icon;
    bool percent;
};
BonusLook bonusLookOf(std::uint8_t kind);

} // namespace grumbleton
