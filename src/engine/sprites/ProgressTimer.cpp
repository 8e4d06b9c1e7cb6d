/*
 * Draws the share of a picture that a percentage calls for, as a cropped quad for a bar or a fan
 * of triangles for a sweep. Texture positions follow the drawn points, so the picture is uncovered
 * in place and not stretched.
 */
#include "engine/sprites/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace grumbleton::engine {

namespace {

struct Span {
    float start;
    float length;
};

/// The part of one axis, 0 to 1, that a bar covers.
Span barSpan(float midpoint, float changeRate, float fraction) {
    // Rate 1 makes the length follow the fraction and rate 0 keeps it whole. Rate 0.5 at fraction
    // 0.5 gives 0.75.
    const float length = std::clamp(1 - changeRate + fraction * changeRate, 0.0f, 1.0f);
    // The span is centred on the midpoint, then pushed back inside 0 to 1. At length 0.4,
    // midpoints 0, 0.5 and 1 start it at 0, 0.3 and 0.6, so it grows rightwards, both ways or
    // leftwards.
    return {std::clamp(midpoint - length / 2, 0.0f, 1 - length), length};
}

/// Where a ray from a point within the box leaves it.
Point edgeHit(const Rect& box, Point from, Point direction) {
    // Measures how many steps lead to the side that this axis moves towards. A zero step never
    // gets there, and the huge result lets the other axis win the minimum.
    const auto reach = [](float start, float step, float low, float high) {
        return step == 0 ? std::numeric_limits<float>::max()
                         : ((step > 0 ? high : low) - start) / step;
    };
    return from + direction * std::min(reach(from.x, direction.x, box.minX(), box.maxX()),
                                       reach(from.y, direction.y, box.minY(), box.maxY()));
}

} // namespace

ProgressTimer* ProgressTimer::create(std::string_view name) {
    return make<ProgressTimer>(name);
}

ProgressTimer* ProgressTimer::createBar(std::string_view name, Point midpoint, Point changeRate) {
    ProgressTimer* bar = create(name);
    bar->setType(ProgressType::Bar);
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(changeRate);
    return bar;
}

void ProgressTimer::setPercentage(float percentage) {
    // A NaN fails the comparison and becomes 0, where a plain clamp would let it through.
    changeLook(percentage_, percentage > 0 ? std::min(percentage, 100.0f) : 0.0f);
}

void ProgressTimer::draw(Renderer& renderer, const Transform& toWorld) {
    if (getDisplayFrame() == nullptr || percentage_ == 0) {
        return;
    }
    const Transform placement = withFlips(toWorld, getDisplayFrame()->getOriginalSize());
    if (type_ == ProgressType::Bar) {
        drawBar(renderer, placement);
    } else {
        drawSweep(renderer, placement);
    }
}

void ProgressTimer::drawBar(Renderer& renderer, const Transform& toWorld) const {
    const auto [width, height] = getDisplayFrame()->getOriginalSize();
    const Span x = barSpan(midpoint_.x, changeRate_.x, percentage_ / 100);
    const Span y = barSpan(midpoint_.y, changeRate_.y, percentage_ / 100);
    const Rect part{x.start * width, y.start * height, x.length * width, y.length * height};
    renderer.drawQuad(getMaterial(), getDisplayFrame()->makeQuad(part, part, getVertexColor()),
                      toWorld);
}

void ProgressTimer::drawSweep(Renderer& renderer, const Transform& toWorld) const {
    const SpriteFrame& frame = *getDisplayFrame();
    // The box is the stored part of the picture, but the hub is a fraction of the original size,
    // so trimmed edges do not shift the centre.
    const Rect box{frame.getOffset(), frame.getRect().size};
    const Point hub{midpoint_.x * frame.getOriginalSize().width,
                    midpoint_.y * frame.getOriginalSize().height};
    const float side = reverse_ ? -1 : 1;
    const float end = percentage_ / 100 * 2 * kPi;

    // The fan has a spoke at each end of the sweep and at each corner that it passes.
    std::vector<float> angles{0, end};
    for (const float x : {box.minX(), box.maxX()}) {
        for (const float y : {box.minY(), box.maxY()}) {
            // With x as the first argument, angles run clockwise from straight up. The added turn
            // and fmod bring them into 0 to 2 pi: an upper left corner at -pi/4 becomes 7 pi/4.
            const float angle =
                std::fmod(std::atan2(side * (x - hub.x), y - hub.y) + 2 * kPi, 2 * kPi);
            // A corner beyond the sweep is moved to its end, where it only adds an empty triangle.
            // At 25 percent from the centre of a square, the corner at pi/4 stays, the other three
            // become pi/2, and two triangles have any area.
            angles.push_back(std::min(angle, end));
        }
    }
    // Corners come in box order, but each triangle needs two neighbouring spokes.
    std::ranges::sort(angles);

    const auto vertex = [&](Point point) {
        return Vertex{point, frame.coordinateAt(point), getVertexColor()};
    };
    const auto spoke = [&](float angle) {
        return vertex(edgeHit(box, hub, {side * std::sin(angle), std::cos(angle)}));
    };
    for (std::size_t index = 1; index < angles.size(); ++index) {
        const Vertex triangle[] = {vertex(hub), spoke(angles[index - 1]), spoke(angles[index])};
        renderer.drawTriangles(getMaterial(), triangle, toWorld);
    }
}

} // namespace grumbleton::engine
