#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Most replies carry no balance, so client and server must arrive at the same one. Both call these
// functions, which work in single precision and drop fractions.

namespace grumbleton {

class StandingTable;

/// The most gold, diamonds or lordship points that a reward can lead to.
constexpr std::int32_t kBalanceLimit = 9'999'999;

/// A shown price as the amount that a balance must cover: rounded up, as paying it is.
std::uint32_t priceAmount(float shownPrice);

std::int32_t balanceAfterPaying(std::int32_t balance, float shownPrice);

/// An achievement's reward, or lordship points, up to the limit.
std::int32_t balanceAfterReward(std::int32_t balance, std::int32_t amount);

/// A daily task's gold or diamonds with the VIP bonus (a fraction), up to the limit.
std::int32_t balanceAfterTaskReward(std::int32_t balance, std::int32_t amount, float vipBonus);

/// The bonus of one gold exchange, and the VIP level from which it applies.
struct ExchangeBonus {
    std::uint8_t vipLevel = 0;
    float fraction = 0;
};

/// The bonus of the exchange at `index` of ShopTable::goldExchanges. Only indices 1 to 4 have one.
ExchangeBonus getDiamondConvertGoldVIPAdditionInfo(const StandingTable& standing,
                                                   std::size_t index);

/// The gold that an exchange yields to a player of this VIP level.
std::uint32_t exchangedGold(std::uint32_t baseGold, ExchangeBonus bonus, std::uint8_t vipLevel);

/// Whether an exchange must be refused. The bonus does not count.
bool exchangeExceedsLimit(std::int32_t gold, std::uint32_t baseGold);

// The lordship points for reaching a player level and for buying a hero.
std::uint16_t getPlayerLordShipIncreaseValueWhenLevelUp(int level);
std::uint16_t getPlayerLordShipIncreaseValueWhenPlayerUseGoldBuyHero(std::uint32_t price);
std::uint16_t getPlayerLordShipIncreaseValueWhenPlayerUseDiamondBuyHero(std::uint32_t price);

/// The nearest whole number, halves going up; 0 for negative values, the largest for huge ones.
std::uint32_t roundHalfUp(float value);

/// A price label: above 1000, one `mark` stands before the last three digits.
std::string getPointOfAThousandByLongIntNumber(std::uint32_t number, std::string_view mark = ",");

} // namespace grumbleton
