/*
 * Computes prices, balances and bonuses from the arguments alone, without stored state. Fractional
 * results pass through `truncated`, which turns any float, NaN included, into a whole number
 * within the range of its type. A price rounds up and the balance after paying it rounds down, so
 * the two agree: a price of 4.2 needs 5, and paying it takes 100 to 95.
 */
#include "data/Economy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "data/StandingTable.h"

namespace grumbleton {
namespace {

/// Drops the fraction. Prices come from files and from the server, so the value may be anything.
template <typename Integer>
Integer truncated(float value) {
    using Limits = std::numeric_limits<Integer>;
    // The clamp works in double because float cannot hold the largest 32-bit values exactly, and
    // converting a value out of range would be undefined.
    return std::isnan(value)
               ? 0
               : static_cast<Integer>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace

std::uint32_t priceAmount(float shownPrice) {
    return truncated<std::uint32_t>(std::ceil(shownPrice));
}

std::int32_t balanceAfterPaying(std::int32_t balance, float shownPrice) {
    return truncated<std::int32_t>(static_cast<float>(balance) - shownPrice);
}

std::int32_t balanceAfterReward(std::int32_t balance, std::int32_t amount) {
    // The sum is made in 64 bits so that it cannot overflow before the limit is applied. No lower
    // limit is applied.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{balance} + amount, kBalanceLimit));
}

std::int32_t balanceAfterTaskReward(std::int32_t balance, std::int32_t amount, float vipBonus) {
    const float reward = static_cast<float>(amount) * (1 + vipBonus);
    return std::min(truncated<std::int32_t>(static_cast<float>(balance) + reward), kBalanceLimit);
}

ExchangeBonus getDiamondConvertGoldVIPAdditionInfo(const StandingTable& standing,
                                                   std::size_t index) {
    for (const auto& [level, privileges] :
         standing.getGamePlayerVIPLevelPrivilegeDescriptionInfo()) {
        const auto& bonuses = privileges.getExchangeBonuses();
        // Index 0 and indices past the list find nothing. A zero entry moves on to the next level,
        // so the result is the first level in iteration order that has a bonus.
        if (index >= 1 && index <= bonuses.size() && bonuses[index - 1] != 0) {
            return {level, bonuses[index - 1]};
        }
    }
    return {};
}

std::uint32_t exchangedGold(std::uint32_t baseGold, ExchangeBonus bonus, std::uint8_t vipLevel) {
    if (vipLevel < bonus.vipLevel) {
        return baseGold;
    }
    return truncated<std::uint32_t>(static_cast<float>(baseGold) * (bonus.fraction + 1));
}

bool exchangeExceedsLimit(std::int32_t gold, std::uint32_t baseGold) {
    // With 9,999,000 gold, 999 more is allowed and 1,000 more is refused.
    return std::int64_t{gold} + baseGold > kBalanceLimit;
}

std::uint16_t getPlayerLordShipIncreaseValueWhenLevelUp(int level) {
    return static_cast<std::uint16_t>(2 * level + 9);
}

std::uint16_t getPlayerLordShipIncreaseValueWhenPlayerUseGoldBuyHero(std::uint32_t price) {
    return static_cast<std::uint16_t>(price / 10);
}

std::uint16_t getPlayerLordShipIncreaseValueWhenPlayerUseDiamondBuyHero(std::uint32_t price) {
    return static_cast<std::uint16_t>(price);
}

std::uint32_t roundHalfUp(float value) {
    return truncated<std::uint32_t>(std::round(value));
}

std::string getPointOfAThousandByLongIntNumber(std::uint32_t number, std::string_view mark) {
    // 1000 stays `1000`, 1005 becomes `1,005` and 1234567 becomes `1234,567`; the padding keeps
    // the inner zeros.
    return number <= 1000 ? std::to_string(number)
                          : fmt::format("{}{}{:03}", number / 1000, mark, number % 1000);
}

} // namespace grumbleton
