/*
 * Converts a touch's stored world locations to view coordinates on request.
 */
#include "engine/input/Touch.h"

#include "engine/scene/Director.h"

namespace grumbleton::engine {

namespace {

Point toView(Point location) {
    // World y 0 becomes kDesignHeight, and kDesignHeight becomes 0; x is unchanged.
    return {location.x, kDesignHeight - location.y};
}

} // namespace

Point Touch::getLocationInView() const {
    return toView(location_);
}

Point Touch::getPreviousLocationInView() const {
    return toView(previous_);
}

Point Touch::getStartLocationInView() const {
    return toView(start_);
}

} // namespace grumbleton::engine
