#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ProgressionRecords.h"

namespace grumbleton {

class HeroCardInfo;

/// The heroes that signing in earns, in table order: those whose way to get them is the sign-in,
/// unless they can never be had. Each one's condition is the count of sign-ins that earns it.
std::vector<HeroCardInfo*> signInHeroes();

/// Day tiles lie five to a row, and the grid opens at its bottom when today's lies in the fourth
/// row or below it. `today` counts from 1; 0 or below is none.
inline constexpr int kDaysPerRow = 5;
bool opensAtTheBottom(int today);

/// Adds today's reward to the profile as the server has: gold and diamonds up to the balance
/// limit, special cards to the count held. The top bar shows boosts; nothing else changes here.
void applySignInReward(const SingleRegisterRewardInfo& reward);

} // namespace grumbleton
