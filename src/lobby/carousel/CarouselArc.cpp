#include "lobby/carousel/CarouselArc.h"

#include <algorithm>
#include <cmath>

namespace grumbleton {
namespace {

constexpr float kFrontTolerance = 1;
constexpr float kRestingVelocity = 0.2F;
constexpr float kLeastFlickVelocity = 3;
/// A tenth of a second at the game's pace: longer than any pause between the moves of a drag.
constexpr std::uint64_t kRestingFrames = 4;
/// In spacings past the front: a sign is gone before it comes to rest behind the toolbar.
constexpr float kVanishesAt = 0.8F;

float clampOffset(float offset) {
    return std::clamp(offset, CarouselArc::kLeastOffset, CarouselArc::kGreatestOffset);
}

} // namespace

CarouselArc::CarouselArc(float windowWidth)
    : front_(stageLeft(windowWidth) + 454, 350),
      pivot_(stageLeft(windowWidth) + 1024, -105),
      frontAngle_(angleOf(front_)) {}

float CarouselArc::stageLeft(float windowWidth) {
    return (std::trunc(windowWidth) - 1024) / 2;
}

float CarouselArc::angleOf(Point position) const {
    const Point arm = position - pivot_;
    const float angle = toDegrees(std::atan2(std::trunc(arm.y), std::trunc(arm.x)));
    return angle < 0 ? angle + 360 : angle;
}

CarouselArc::Pose CarouselArc::getXY(int index, float offset) const {
    const float evenAngle = frontAngle_ - static_cast<float>(index) * kSpacing - offset;
    // The far buttons crowd together, as if the arc led away from the viewer.
    const float depth = (180 - evenAngle) * 0.2F;
    const float angle = std::min(depth * depth / 14, 45.0F) + 0.75F * evenAngle;

    const float pastFront = (angle - frontAngle_) / kSpacing;
    const float faded = pastFront > 0 ? pastFront / kVanishesAt : -pastFront / 2;
    const Point direction{std::cos(toRadians(angle)), std::sin(toRadians(angle))};
    const Point position = pivot_ + direction * pivot_.distanceTo(front_);
    // A turn comes to rest within the front's tolerance of it, where the sign stands at full
    // opacity: its board then hides what changes behind it.
    const bool atFront = std::abs(frontAngle_ - angleOf(position)) <= kFrontTolerance;
    return {position, 0.3F + 1.67F * (angle - 90) / 90,
            atFront ? 255 : static_cast<int>(std::max(255 * (1 - faded), 0.0F))};
}

float CarouselArc::angleToFront(int index, float offset) const {
    return frontAngle_ - angleOf(getXY(index, offset).position);
}

int CarouselArc::nearestToFront(float offset) const {
    int nearest = 0;
    for (int index = 1; index < kButtonCount; ++index) {
        if (std::abs(angleToFront(index, offset)) < std::abs(angleToFront(nearest, offset))) {
            nearest = index;
        }
    }
    return nearest;
}

bool CarouselArc::isAtFront(int index, float offset) const {
    return std::abs(angleToFront(index, offset)) <= kFrontTolerance;
}

CarouselArc::Turn CarouselArc::approach(int index, Turn turn) const {
    if (isAtFront(index, turn.offset)) {
        return {turn.offset, turn.pace, true};
    }
    const float remaining = angleToFront(index, turn.offset);
    const float step = std::abs(remaining) > turn.pace ? turn.pace : 1;
    return {turn.offset - std::copysign(step, remaining),
            turn.pace > 1 ? turn.pace * 0.9F : turn.pace};
}

CarouselArc::Turn CarouselArc::coast(Turn turn) {
    const float offset = clampOffset(turn.offset);
    if (offset != turn.offset || std::abs(turn.pace) <= kRestingVelocity) {
        return {offset, 0, true};
    }
    return {offset + turn.pace * 0.1F, turn.pace * 0.9F};
}

float CarouselArc::dragged(float offset, float push) {
    return clampOffset(offset + push / 10);
}

float CarouselArc::releaseVelocity(float lastPush, std::uint64_t framesSinceLastMove) {
    if (framesSinceLastMove > kRestingFrames) {
        return 0;
    }
    const float velocity = lastPush * 0.3F;
    return std::abs(velocity) < kLeastFlickVelocity ? 0 : velocity;
}

} // namespace grumbleton
