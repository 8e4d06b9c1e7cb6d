/*
 * Works out the numbers and pictures of the lordship page from a level's rewards, without keeping
 * any state: bonuses per level, running totals, scroll offset and icon.
 */
#include "meta/lordship/LordshipRules.h"

#include <cmath>

#include "data/StandingTable.h"

namespace grumbleton {

ArrayList<LordshipBonus> lordshipBonusesOf(const LordshipLevelRewardInfo& level) {
    ArrayList<LordshipBonus> bonuses;
    const auto add = [&bonuses](std::uint8_t kind, std::uint16_t value) {
        if (value != 0) {
            bonuses.add({kind, value});
        }
    };
    add(1, level.getLordshipRewardDiamondValue());
    add(2, level.getLordshipRewardGoldValue());
    add(3, level.getLordshipRewardExpAdditionValue());
    if (bonuses.empty()) {
        // The zero entry means the list is never empty, and bonusLookOf answers its kind 0 with
        // the default picture.
        bonuses.add({0, 0});
    }
    return bonuses;
}

LordshipTotals lordshipTotalsUpTo(const std::map<std::uint8_t, LordshipLevelRewardInfo>& levels,
                                  std::uint8_t reached) {
    LordshipTotals totals;
    for (const auto& [number, level] : levels) {
        if (number > reached) {
            // A std::map runs in ascending key order, so the first level past the reached one ends
            // the sum.
            break;
        }
        totals.diamonds =
            static_cast<std::uint16_t>(totals.diamonds + level.getLordshipRewardDiamondValue());
        totals.gold = static_cast<std::uint16_t>(totals.gold + level.getLordshipRewardGoldValue());
        totals.experience = static_cast<std::uint16_t>(totals.experience +
                                                       level.getLordshipRewardExpAdditionValue());
    }
    return totals;
}

// With a window of 800 and content of 2000, a tile at 300 gives 0, one at 1900 gives -1200, and
// one at 1000 is centred by -600.
float lordshipScrollTarget(float tileX, float windowWidth, float contentWidth) {
    if (tileX < windowWidth / 2) {
        return 0;
    }
    if (contentWidth - tileX < windowWidth / 2) {
        return windowWidth - contentWidth;
    }
    return windowWidth / 2 - tileX;
}

BonusLook bonusLookOf(std::uint8_t kind) {
    switch (kind) {
    case 1:
        return {"ui_icon_hardcurrencybig.png", false};
    case 2:
        return {"ui_icon_softcurrencybig.png", true};
    case 3:
        return {"ui_icon_experience.png", true};
    default:
        return {"ui_lordship_level0.png", false};
    }
}

} // namespace grumbleton
