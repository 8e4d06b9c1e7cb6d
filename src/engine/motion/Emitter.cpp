/*
 * Moves, spawns and draws the particles of one stream. Each advance first moves and ages the
 * particles in flight, then adds those that fall due, and only then puts the clock on. A
 * particle's offset is kept apart from its birthplace; the two are joined again in draw, which
 * works out place, colour and opacity afresh from the particle's age.
 */
#include "engine/motion/Emitter.h"

#include <algorithm>
#include <cmath>

#include "base/Random48.h"
#include "engine/motion/Tint.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace grumbleton::engine {
namespace {

/// Bounds the cost of a file that asks for too much.
constexpr float kMostParticles = 1000;

/// Not the shared generator: how many sparks fly must not change what the screens draw from it.
float randomBetween(float low, float high) {
    static Random48 generator;
    return generator.between(low, high);
}

float randomWithin(float reach) {
    return randomBetween(-reach, reach);
}

Point direction(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

float angleOf(Point vector) {
    return toDegrees(std::atan2(vector.y, vector.x));
}

// The point is relative to the middle of the area. A disc or a ring becomes an ellipse where width
// and height differ.
Point randomPointOf(EmitterData::Shape shape, Size area) {
    using enum EmitterData::Shape;
    const Point half = area.center();
    if (shape == Disc || shape == Ring) {
        // The square root spreads points evenly over the disc: the inner half of the radius is a
        // quarter of the area, and a quarter of the draws, those below 0.25, land there.
        const float radius = shape == Ring ? 1 : std::sqrt(randomBetween(0, 1));
        const Point unit = direction(randomWithin(180)) * radius;
        return {unit.x * half.x, unit.y * half.y};
    }
    Point point{randomWithin(half.x), randomWithin(half.y)};
    // Edges are chosen by their length: an area of 30 by 10 puts three points in four on its
    // horizontal edges. The sign of the point decides which of the two opposite edges it goes to.
    if (shape == Border && randomBetween(0, half.x + half.y) < half.x) {
        point.y = std::copysign(half.y, point.y);
    } else if (shape == Border) {
        point.x = std::copysign(half.x, point.x);
    }
    return point;
}

Color between(Color from, Color to, float share) {
    const auto mix = [share](float start, float end) {
        return static_cast<int>(std::lerp(start, end, share));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

// Rises from 0 to 1 over `length`; a length of 0 gives 1 from the start and divides by nothing.
float ramp(float share, float length) {
    return share < length ? share / length : 1;
}

} // namespace

Emitter::Emitter(const EmitterData& data) : data_(data), frame_(spriteFrame(data.picture)) {}

// `owed_` and `lastBirthplace_` are left as they are: with `hasBegun_` cleared, the next emit sets
// both.
void Emitter::restart() {
    particles_.clear();
    time_ = 0;
    emitting_ = true;
    hasBegun_ = false;
}

void Emitter::advance(float seconds, Point birthplace) {
    move(seconds);
    if (emitting_ && time_ >= data_.delay) {
        emit(seconds, birthplace);
    }
    time_ += seconds;
}

void Emitter::move(float seconds) {
    // Exponential, so that one long step slows a particle by the same factor as several short ones
    // of the same total time.
    const float kept = std::exp(-data_.drag * seconds);
    const Transform swirl = Transform::rotation(data_.swirl * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = swirl.apply(particle.velocity * kept) + data_.gravity * seconds;
        particle.position = swirl.apply(particle.position) + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.life; });
}

void Emitter::emit(float seconds, Point birthplace) {
    if (!std::exchange(hasBegun_, true)) {
        owed_ = data_.burst;
        lastBirthplace_ = birthplace;
    }
    // The upper bound is the room left below kMostParticles, so the count taken from it can't pass
    // the limit. The fraction is carried over: at 0.75 particles a frame and no burst, four frames
    // give 0, 1, 1 and 1.
    owed_ = std::clamp(owed_ + data_.rate * seconds, 0.0f,
                       kMostParticles - static_cast<float>(particles_.size()));
    const auto count = static_cast<int>(owed_);
    owed_ -= static_cast<float>(count);
    for (int index = 0; index < count; ++index) {
        // Spread along the way since the last frame, so that a fast system leaves an even trail.
        const float lag = static_cast<float>(index) / static_cast<float>(count);
        particles_.push_back(makeParticle(birthplace + (lastBirthplace_ - birthplace) * lag));
    }
    lastBirthplace_ = birthplace;
    // `time_` still holds the start of this frame, hence the added seconds. A duration of 0 emits
    // in one call, which is enough for a burst.
    emitting_ = data_.duration < 0 || time_ + seconds < data_.delay + data_.duration;
}

Emitter::Particle Emitter::makeParticle(Point birthplace) const {
    const auto varied = [this](float value) { return value * (1 + randomWithin(data_.variance)); };
    const Point position = randomPointOf(data_.shape, data_.area);
    // Half the spread goes to either side: 60 gives up to 30 degrees each way.
    const float heading =
        (data_.outward ? angleOf(position) : data_.angle) + randomWithin(data_.spread / 2);
    return {.birthplace = birthplace,
            .position = position,
            .velocity = direction(heading) * varied(data_.speed),
            .life = varied(data_.life),
            .size = varied(1),
            .rotation = randomWithin(data_.tilt),
            .spin = randomWithin(data_.spin)};
}

Transform Emitter::placeOf(const Particle& particle) const {
    const float progress = particle.age / particle.life;
    // Swelling things start fast and settle; dwindling ones go evenly.
    const float growth = data_.endSize > data_.startSize ? progress * (2 - progress) : progress;
    const Size picture = frame_->getOriginalSize();
    // Sizes are widths in points, so they are divided by the picture's own width; the height
    // follows in proportion, and `stretch` alters the width alone.
    const float scale =
        std::lerp(data_.startSize, data_.endSize, growth) * particle.size / picture.width;
    return Transform::translation(data_.center + particle.position) *
           Transform::rotation(data_.align ? -angleOf(particle.velocity) : particle.rotation) *
           Transform::scaling(scale * data_.stretch, scale) *
           Transform::translation(-picture.center());
}

void Emitter::draw(Renderer& renderer, const Transform& toWorld, const Transform& fromRestingSpace,
                   Rgba nodeColor) const {
    if (!frame_ || frame_->getOriginalSize().isEmpty()) {
        return;
    }
    for (const Particle& particle : particles_) {
        // A variance of 1 can give a life of 0, which would divide by zero below.
        if (particle.life <= 0) {
            continue;
        }
        const float progress = particle.age / particle.life;
        const float opacity =
            data_.opacity * ramp(progress, data_.fadeIn) * ramp(1 - progress, data_.fadeOut);
        const Color tint = between(data_.startColor, data_.endColor, progress);
        // Only the birthplace is brought back from the resting space; the offset from it is in the
        // node's own space and turns and scales with the node.
        const Transform drift = Transform::translation(fromRestingSpace.apply(particle.birthplace));
        renderer.drawQuad({frame_->getTexture()},
                          frame_->makeQuad(tintedVertex(nodeColor, tint, opacity, data_.additive)),
                          toWorld * drift * placeOf(particle));
    }
}

} // namespace grumbleton::engine
