#pragma once

#include <cstdint>
#include <string>

#include "model/Currency.h"

namespace grumbleton {

/// One practice slot of the academy.
struct GameAcademySingleHeroSlotInfo {
    enum class State { Practising = 1, Finished = 2, Empty = 3, Locked = 4 };

    std::uint8_t slotID = 0;    ///< From 1.
    std::uint8_t slotLevel = 0; ///< 0 while locked.
    std::uint16_t heroID = 0;   ///< 0 while empty.
    std::uint8_t practiceHours = 0;
    GameRewardType currencyPaid{};
    std::uint32_t secondsLeft = 0;

    State state() const {
        if (slotLevel == 0) {
            return State::Locked;
        }
        if (heroID == 0) {
            return State::Empty;
        }
        return secondsLeft > 0 ? State::Practising : State::Finished;
    }

    bool operator==(const GameAcademySingleHeroSlotInfo&) const = default;
};

/// One kind of speed-up item. Its table row has the pictures, the server's reply has the count.
struct AccelerationPropsBaseInfo {
    std::uint16_t AccelerationPropsTimeInfo = 0; ///< The minutes it saves, and its identifier.
    std::string AccelerationPropsImageInfo;
    std::string AccelerationPropsRewardImageInfo;
    std::uint32_t count = 0;

    bool operator==(const AccelerationPropsBaseInfo&) const = default;
};

} // namespace grumbleton
