#pragma once

#include <cstdint>

// Gold and diamonds are numbered in three different ways, so each way has its own type.

namespace grumbleton {

/// What a price is paid in, or a reward consists of.
enum class GameRewardType : std::uint8_t {
    Free = 0,
    Diamonds = 1,
    Gold = 2,
    Experience = 3,
    Medal = 4,
    Portrait = 5,
    ExperienceBoostGames = 6,
    ExperienceBoostDays = 7,
    GoldBoostGames = 8,
    GoldBoostDays = 9,
    SpecialCard = 10,
    MasterPoints = 11,
    CardEnhancement = 12,
    Hero = 13,
    SpeedUpItem = 15,
    Skin = 16,
};

/// The currency of a row of a reward table.
enum class RewardCurrency : std::uint8_t { Gold = 0, Diamonds = 1 };

/// The currency of a purchase request.
enum class WireCurrency : std::uint8_t { Free = 0, Gold = 1, Diamonds = 2 };

constexpr GameRewardType toRewardType(RewardCurrency currency) {
    return currency == RewardCurrency::Gold ? GameRewardType::Gold : GameRewardType::Diamonds;
}

constexpr GameRewardType toRewardType(WireCurrency currency) {
    switch (currency) {
    case WireCurrency::Gold:
        return GameRewardType::Gold;
    case WireCurrency::Diamonds:
        return GameRewardType::Diamonds;
    default:
        return GameRewardType::Free;
    }
}

constexpr WireCurrency toWireCurrency(GameRewardType type) {
    switch (type) {
    case GameRewardType::Gold:
        return WireCurrency::Gold;
    case GameRewardType::Diamonds:
        return WireCurrency::Diamonds;
    default:
        return WireCurrency::Free;
    }
}

} // namespace grumbleton
