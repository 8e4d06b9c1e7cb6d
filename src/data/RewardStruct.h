#pragma once

#include <cstdint>
#include <initializer_list>

#include "base/ArrayList.h"

namespace grumbleton {

class DataRow;

/// One reward of an achievement step or a mission.
struct RewardStruct {
    enum class Kind : std::int32_t {
        Gold = 0,
        Diamonds = 1,
        Portrait = 2,
        Experience = 3,
        Hero = 4,
        MasterPoints = 7
    };

    Kind kind = Kind::Gold;
    std::int32_t value = 0; ///< An amount, or the portrait's or hero's id.

    bool operator==(const RewardStruct&) const = default;
};

/// The key of a data row that holds one kind of reward.
struct RewardKey {
    const char* key;
    RewardStruct::Kind kind;
};

/// One reward for each of `keys` that the row has, even if its value is 0.
ArrayList<RewardStruct> readRewards(const DataRow& row, std::initializer_list<RewardKey> keys);

} // namespace grumbleton
