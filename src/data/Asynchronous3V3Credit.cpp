/*
 * Works out the gold and credit that a 3v3 fight is worth from the two teams' credits alone, with
 * no stored state.
 */
#include "data/Asynchronous3V3Credit.h"

#include <algorithm>
#include <cmath>

namespace grumbleton {

std::uint32_t asynchronous3V3WinGold(std::uint32_t ownCredit, std::uint32_t opponentCredit) {
    const double both = static_cast<double>(ownCredit) + opponentCredit;
    if (both == 0) {
        return 0;
    }
    const double closer = std::min(ownCredit, opponentCredit);
    // The share runs from 10% to 25% at equal credits: 100 against 300 gives 300 * 0.175 = 52.5,
    // rounded up to 53, so 153 gold.
    const double share = std::ceil(opponentCredit * (0.1 + 0.3 * closer / both));
    return std::min(kMostAsynchronous3V3WinGold, ownCredit + static_cast<std::uint32_t>(share));
}

std::uint32_t asynchronous3V3WinGoldAfterDefence(std::uint32_t ownCredit,
                                                 std::uint32_t opponentCredit) {
    return std::min(kMostAsynchronous3V3WinGold, ownCredit + opponentCredit / 4);
}

std::uint16_t asynchronous3V3CreditStake(std::uint16_t winnerCredit, std::uint16_t loserCredit) {
    // Equal credits stake 20, and each 20 points of difference shift it by 1: 1000 beating 1200
    // takes 30, 1200 beating 800 takes the least, 5.
    const int stake = std::clamp(20 + (int{loserCredit} - int{winnerCredit}) / 20, 5, 40);
    return static_cast<std::uint16_t>(stake);
}

} // namespace grumbleton
