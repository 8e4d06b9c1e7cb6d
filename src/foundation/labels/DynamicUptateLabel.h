#pragma once

#include <cstdint>

#include "foundation/Engine.h"

namespace grumbleton {

/// A character-map label of one integer, 0 at first, that rolls to a new value in tenths.
class DynamicUptateLabel : public LabelAtlas {
public:
    CREATABLE(DynamicUptateLabel);
    /// The picture holds the ten digits in cells of 18 by 32.
    explicit DynamicUptateLabel(std::string_view charMapFile);

    /// Rolls from the value shown to the integer that the text starts with.
    void setStringAgain(std::string_view text);

private:
    void tick();

    std::int64_t current_ = 0;
    std::int64_t target_ = 0;
    std::int64_t step_ = 0;
    int ticksLeft_ = 0;
};

} // namespace grumbleton
