/*
 * Cuts a sprite's frame into a jittered grid of triangles and moves them frame by frame. `create`
 * builds the vertices, three in a row for each entry of `shards_`, and keeps an untouched copy in
 * `startVertices_`. `boom` and `boomBack` just set `flying_` and schedule `update`, which either
 * moves `vertices_` or copies the start back and unschedules itself. `draw` renders whatever
 * `vertices_` holds at that moment.
 */
#include "foundation/effects/QuillonShatterSprite.h"

#include <array>
#include <span>

#include "base/Random48.h"

namespace grumbleton {
namespace {

constexpr int kCells = 8;
/// How far, in cells, an inner corner may stray from the grid.
constexpr float kJitter = 0.45f;

using Corners = std::array<std::array<Vertex, kCells + 1>, kCells + 1>;

float randomWithin(float reach) {
    return Random48::shared().between(-reach, reach);
}

/// Only the pixels kept in the sheet are cut: a trimmed margin lies over other pictures.
Corners cutCorners(const SpriteFrame& frame) {
    const Size cell = frame.getRect().size * (1.0f / kCells);
    Corners corners;
    for (int column = 0; column <= kCells; ++column) {
        for (int row = 0; row <= kCells; ++row) {
            Point corner = frame.getOffset() + Point{cell.width * column, cell.height * row};
            // Corners on the border stay put to keep the outline straight. Inner ones stray by
            // less than half a cell, so two neighbours moving towards each other still stay a
            // tenth of a cell apart.
            if (column % kCells != 0 && row % kCells != 0) {
                corner += {randomWithin(cell.width * kJitter), randomWithin(cell.height * kJitter)};
            }
            // The texture coordinate is taken from the moved corner, so the uneven cut stays
            // invisible while the shards are in place.
            corners[column][row] = {corner, frame.coordinateAt(corner), kWhite};
        }
    }
    return corners;
}

} // namespace

QuillonShatterSprite* QuillonShatterSprite::create(Sprite* source, float speed, float spin) {
    auto* const sprite = make<QuillonShatterSprite>();
    sprite->shatterSprite(source, speed, spin);
    return sprite;
}

void QuillonShatterSprite::shatterSprite(Sprite* source, float speed, float spin) {
    if (source == nullptr || source->getDisplayFrame() == nullptr) {
        // Without a frame to cut, the sprite has no shards and no vertices.
        return;
    }
    setDisplayFrame(source->getDisplayFrame());
    const Corners corners = cutCorners(*getDisplayFrame());
    const auto addShard = [&](const Vertex& first, const Vertex& second, const Vertex& third) {
        vertices_.insert(vertices_.end(), {first, second, third});
        // The velocity is drawn for each axis separately, so a diagonal shard can be faster than
        // `speed`.
        shards_.push_back({{randomWithin(speed), randomWithin(speed)}, randomWithin(spin)});
    };
    for (int column = 0; column < kCells; ++column) {
        const auto& left = corners[column];
        const auto& right = corners[column + 1];
        for (int row = 0; row < kCells; ++row) {
            // The two triangles share the diagonal from the lower right to the upper left corner
            // and wind the same way. Cells share their corners too, so the uncut picture has no
            // gaps.
            addShard(left[row], right[row], left[row + 1]);
            addShard(right[row + 1], left[row + 1], right[row]);
        }
    }
    startVertices_ = vertices_;
    markChanged();
}

void QuillonShatterSprite::boom() {
    flying_ = true;
    scheduleUpdate();
}

void QuillonShatterSprite::boomBack() {
    flying_ = false;
    scheduleUpdate();
}

void QuillonShatterSprite::restore() {
    // Copies the start instead of reversing the motion, which would keep rounding errors.
    // `flying_` is unchanged, so shards in flight set off again from the whole picture.
    vertices_ = startVertices_;
    markChanged();
}

void QuillonShatterSprite::update(float) {
    if (!flying_) {
        restore();
        unscheduleUpdate();
        return;
    }
    markChanged();
    for (std::size_t index = 0; index < shards_.size(); ++index) {
        const std::span corners = std::span(vertices_).subspan(index * 3, 3);
        const Point centroid =
            (corners[0].position + corners[1].position + corners[2].position) / 3;
        const Transform turn = Transform::rotation(-toDegrees(shards_[index].spin));
        for (Vertex& corner : corners) {
            // Turning about the shard's own centroid keeps its shape. The step ignores the elapsed
            // time: with a `speed` of 5, ten frames carry a shard up to 50 points along each axis.
            corner.position =
                centroid + shards_[index].velocity + turn.apply(corner.position - centroid);
        }
    }
}

void QuillonShatterSprite::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.drawTriangles(getMaterial(), vertices_, toWorld);
}

} // namespace grumbleton
