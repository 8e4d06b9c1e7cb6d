/*
 * Turns remaining seconds, card uses and point amounts into whole prices, with fractions rounded
 * up.
 */
#include "data/ModePrices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace grumbleton {
namespace {

/// Beyond `seconds` the price climbs from `diamonds` at `slope` a second.
struct PriceBand {
    std::uint32_t seconds;
    float diamonds;
    float slope;
};

// The lookup takes the first band that the time exceeds, so the bands must stay in falling order
// of seconds.
constexpr std::array<PriceBand, 4> kQuickCompleteBands = {{
    {86400, 600, 0.0046296297f},
    {3600, 30, 0.0068840580f},
    {60, 1, 0.0081920903f},
    {0, 1, 0},
}};

std::uint16_t roundUpPrice(float price) {
    // The cap of 65535 comes before the cast, because converting a float beyond the target's range
    // is undefined.
    constexpr float kHighest = std::numeric_limits<std::uint16_t>::max();
    return price > 0 ? static_cast<std::uint16_t>(std::ceil(std::min(price, kHighest))) : 0;
}

// Dividing first avoids the overflow that adding 9 could cause: 21 gives 2 + 1 = 3.
std::uint32_t tenthRoundedUp(std::uint32_t amount) {
    return amount / 10 + (amount % 10 == 0 ? 0 : 1);
}

} // namespace

SingleRewardInfo getQuickCompleteNeedCurrencyTypeAndValueBySurplusTime(std::uint32_t seconds) {
    for (const PriceBand& band : kQuickCompleteBands) {
        if (seconds > band.seconds) {
            // 7200 seconds lie 3600 beyond the hour band: 30 + 24.78 rounds up to 55.
            const float climb = static_cast<float>(seconds - band.seconds) * band.slope;
            return {GameRewardType::Diamonds, roundUpPrice(band.diamonds + climb)};
        }
    }
    return {GameRewardType::Diamonds, 0};
}

std::uint32_t specialCardUsesPrice(float unitPrice, std::uint32_t count) {
    return roundUpPrice(unitPrice * static_cast<float>(count));
}

std::uint32_t lordshipForTalent(std::uint32_t price) {
    return tenthRoundedUp(price);
}

std::uint32_t lordshipForPractice(std::uint32_t experience) {
    return tenthRoundedUp(experience);
}

} // namespace grumbleton
