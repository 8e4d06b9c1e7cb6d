#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "data/ProgressCounter.h"

namespace grumbleton::server {

class Document;

/// The player's part of the achievements. A step's progress is its achievement's count, so the
/// steps of one achievement move together.
struct AchievementState {
    /// Events summed; standings at the best value seen.
    std::map<ProgressCounter, std::uint32_t> counts;
    std::set<std::uint16_t> reached;
    std::set<std::uint16_t> rewarded; ///< Always reached too.
};

void describe(Document& field, AchievementState& state);

} // namespace grumbleton::server
