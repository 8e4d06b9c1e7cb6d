#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"

namespace grumbleton {

/// Counts an integer towards a target in half a second, on the time of the node that owns it.
class NumberRoll : public engine::Trackable {
public:
    /// `show` gets each value to display. Negative values on the way to the target are passed over.
    NumberRoll(engine::Node& owner, std::function<void(int)> show);

    /// Replaces any roll that is under way.
    void setValue(int value, bool animated);
    int getCurrent() const { return static_cast<int>(current_); }
    int getTarget() const { return static_cast<int>(target_); }

private:
    void tick();

    engine::Node& owner_;
    std::function<void(int)> show_;
    std::int64_t current_ = 0;
    std::int64_t target_ = 0;
    std::int64_t step_ = 0;
};

} // namespace grumbleton
