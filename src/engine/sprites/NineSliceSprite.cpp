/*
 * Draws a picture as a grid of nine quads. Each axis is cut at four places in the picture and four
 * in the content box, and each quad maps a source slice onto its target slice.
 */
#include "engine/sprites/NineSliceSprite.h"

#include <array>

namespace grumbleton::engine {

namespace {

/// Where the three slices of one axis begin and end.
using Cuts = std::array<float, 4>;

// The ends keep their length and the middle takes the rest: cuts 0, 10, 20, 30 at length 50 become
// 0, 10, 40, 50. At length 12 the ends, 20 together, shrink by 0.6 and the cuts are 0, 6, 6, 12.
Cuts stretchCuts(const Cuts& source, float length) {
    const float first = source[1];
    const float last = source[3] - source[2];
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {0, first * squeeze, length - last * squeeze, length};
}

Rect slice(const Cuts& x, const Cuts& y, std::size_t column, std::size_t row) {
    return {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
}

} // namespace

NineSliceSprite* NineSliceSprite::create(std::string_view name) {
    return make<NineSliceSprite>(name);
}

NineSliceSprite* NineSliceSprite::create(std::string_view name, Size size) {
    NineSliceSprite* sprite = create(name);
    sprite->setContentSize(size);
    return sprite;
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make<NineSliceSprite>(frame);
}

void NineSliceSprite::setDisplayFrame(SpriteFrame* frame) {
    // The base call resets the content size to the picture's, so the old size is read first.
    const Size size = getContentSize();
    Sprite::setDisplayFrame(frame);
    if (!size.isEmpty()) {
        setContentSize(size);
    }
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& toWorld) {
    const SpriteFrame* frame = getDisplayFrame();
    if (frame == nullptr || getContentSize().isEmpty()) {
        return;
    }
    const auto [width, height] = frame->getOriginalSize();
    const Rect middle = middle_.value_or(Rect{width / 3, height / 3, width / 3, height / 3});
    const Cuts sourceX{0, middle.minX(), middle.maxX(), width};
    // Insets count down from the top but quads count up from the bottom. In a picture 30 high, a
    // middle from 5 to 15 gives cuts 0, 15, 25, 30.
    const Cuts sourceY{0, height - middle.maxY(), height - middle.minY(), height};
    const Cuts targetX = stretchCuts(sourceX, getWidth());
    const Cuts targetY = stretchCuts(sourceY, getHeight());
    // The quads fill the content box, so the flip mirrors about that and not about the picture's
    // size.
    const Transform placement = withFlips(toWorld, getContentSize());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            renderer.drawQuad(
                getMaterial(),
                frame->makeQuad(slice(sourceX, sourceY, column, row),
                                slice(targetX, targetY, column, row), getVertexColor()),
                placement);
        }
    }
}

} // namespace grumbleton::engine
