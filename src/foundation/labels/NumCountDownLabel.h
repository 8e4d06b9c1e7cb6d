#pragma once

#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/labels/NumberRoll.h"

namespace grumbleton {

/// A label of one integer, 0 at first, that can roll to a new value.
class NumCountDownLabel : public ExLabelBMFont {
public:
    CREATABLE(NumCountDownLabel);
    explicit NumCountDownLabel(std::string_view font)
        : ExLabelBMFont("0", font),
          roll_(*this, [this](int value) { setString(std::to_string(value)); }) {}

    void setValue(int value, bool animated) { roll_.setValue(value, animated); }
    /// The value shown, or the one being rolled to.
    int getValue() const { return roll_.getTarget(); }

private:
    NumberRoll roll_;
};

} // namespace grumbleton
