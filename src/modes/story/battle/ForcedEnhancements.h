#pragma once

#include <cstdint>
#include <map>

#include "data/CardTable.h"

namespace grumbleton {

class RPGInitData;

/// Marks card kinds enhanced or locked as a task demands, for as long as it lives.
class ForcedEnhancements {
public:
    ForcedEnhancements(CardTable& cards, const RPGInitData& task);
    ForcedEnhancements(const ForcedEnhancements&) = delete;
    ForcedEnhancements& operator=(const ForcedEnhancements&) = delete;
    ~ForcedEnhancements();

private:
    void force(const ArrayList<std::uint16_t>& kinds, GeneralCardEnhanceStatusNeum state);

    CardTable& cards_;
    std::map<std::uint16_t, GeneralCardEnhanceStatusNeum> earlier_;
};

} // namespace grumbleton
