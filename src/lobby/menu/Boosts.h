#pragma once

#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "model/ShopRecords.h"

namespace grumbleton {

class GamePlayerBufferSprite;
class PlayerInfo;

constexpr bool lastsGames(GameBufferMarkEnumType kind) {
    return kind == GameBufferMarkEnumType::DoubleExperienceGames ||
           kind == GameBufferMarkEnumType::DoubleGoldGames;
}

constexpr bool lastsTime(GameBufferMarkEnumType kind) {
    return kind == GameBufferMarkEnumType::DoubleExperienceTime ||
           kind == GameBufferMarkEnumType::DoubleGoldTime;
}

/// Adds that many games or days to the player's boost of that kind. Other kinds are ignored.
void addBoost(PlayerInfo& player, GameBufferMarkEnumType kind, std::uint32_t amount);

/// A boost's time in words. From one hour on, a started hour counts as whole.
std::string boostDurationText(std::uint32_t hours, std::uint32_t minutes);

/// Says what the boost of that icon gives, and for how long.
Node* createBoostTip(const GamePlayerBufferSprite& icon);

} // namespace grumbleton
