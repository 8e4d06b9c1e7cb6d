/*
 * Draws request numbers from one generator, seeded on the first call; the range starts at 1, which
 * keeps 0 out.
 */
#include "net/RequestNumber.h"

#include <limits>
#include <random>

namespace grumbleton {

std::uint32_t newRequestNumber() {
    static std::mt19937 random(std::random_device{}());
    return std::uniform_int_distribution<std::uint32_t>(
        1, std::numeric_limits<std::uint32_t>::max())(random);
}

} // namespace grumbleton
