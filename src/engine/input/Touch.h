#pragma once

#include "engine/core/Geometry.h"

namespace grumbleton::engine {

/// A finger or the left mouse button. Locations are in world space, y up; the "in view" ones are
/// measured from the top of the window, y down.
class Touch {
public:
    Touch() = default;
    explicit Touch(Point location) : location_(location), previous_(location), start_(location) {}

    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previous_; }
    Point getStartLocation() const { return start_; }
    Point getDelta() const { return location_ - previous_; }
    Point getLocationInView() const;
    Point getPreviousLocationInView() const;
    Point getStartLocationInView() const;

    void advanceTo(Point location) {
        previous_ = location_;
        location_ = location;
    }

private:
    Point location_;
    Point previous_;
    Point start_;
};

} // namespace grumbleton::engine
