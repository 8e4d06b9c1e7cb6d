#pragma once

#include <cstdint>

#include "model/Currency.h"

// Most replies carry no balance, so the client and the server must arrive at the same amounts.
// Both call these functions, which compute in single precision.

namespace grumbleton {

/// A price or a reward.
struct SingleRewardInfo {
    GameRewardType currencyType{};
    std::uint16_t currencyValue = 0;

    bool operator==(const SingleRewardInfo&) const = default;
};

/// The diamonds that finish an academy practice at once: 1 for a minute, 30 for an hour, 600 for a
/// day and 400 for each further day.
SingleRewardInfo getQuickCompleteNeedCurrencyTypeAndValueBySurplusTime(std::uint32_t seconds);

/// The diamonds for `count` special-card uses, each of which is paid for.
std::uint32_t specialCardUsesPrice(float unitPrice, std::uint32_t count);

/// The lordship points for buying a talent, and for experience gained in the academy.
std::uint32_t lordshipForTalent(std::uint32_t price);
std::uint32_t lordshipForPractice(std::uint32_t experience);

} // namespace grumbleton
