/*
 * Collects the rewards that a data row names, in the order of the given keys, not of the row.
 */
#include "data/RewardStruct.h"

#include "data/DataRow.h"

namespace grumbleton {

ArrayList<RewardStruct> readRewards(const DataRow& row, std::initializer_list<RewardKey> keys) {
    ArrayList<RewardStruct> rewards;
    for (const auto& [key, kind] : keys) {
        if (row.has(key)) {
            rewards.add({kind, row.integer(key)});
        }
    }
    return rewards;
}

} // namespace grumbleton
