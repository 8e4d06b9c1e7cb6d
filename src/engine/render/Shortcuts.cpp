#include "engine/render/Shortcuts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace grumbleton::engine {

namespace {

/// How near a corner must lie to a whole pixel or texel: the renderer weighs texels in steps of
/// 1/256 of a texel, so that a texel read this near its centre gives its colour alone.
constexpr float kOnPixel = 1.0f / 512;

bool same(float first, float second) {
    return std::abs(first - second) < kOnPixel;
}

bool whole(float value) {
    return same(value, std::round(value));
}

/// Whether drawing a fully opaque pixel with it puts that pixel's colour in place.
bool blendsNormally(const Material& material) {
    return material.shader == Shader::Normal &&
           material.blend.destination == BlendFactor::OneMinusSourceAlpha &&
           (material.blend.source == BlendFactor::One ||
            material.blend.source == BlendFactor::SourceAlpha);
}

/// Whether every texel that drawing the quad can read, filtering included, is fully opaque.
bool readsOnlyOpaque(const Texture& texture, const std::array<Point, 4>& texels) {
    if (!texture.isCoverageKnown()) {
        return false;
    }
    const auto [left, right] = std::ranges::minmax(texels, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(texels, {}, &Point::y);
    // A square counts as opaque only with the texels just around it, which filtering reads.
    // A picture cut along the squares' edges is read up to those edges, give or take rounding:
    // the squares' margin, which filtering reads, takes that in.
    constexpr auto kCell = static_cast<float>(Texture::kCoverageCell);
    constexpr float kRounding = 1.0f / 64;
    return texture.isOpaqueWithin({static_cast<int>(std::floor(left.x / kCell + kRounding)),
                                   static_cast<int>(std::floor(top.y / kCell + kRounding)),
                                   static_cast<int>(std::ceil(right.x / kCell - kRounding)),
                                   static_cast<int>(std::ceil(bottom.y / kCell - kRounding))});
}

} // namespace

DrawShortcuts shortcutsOf(const Material& material, const Vertex& bottomLeft,
                          const Vertex& bottomRight, const Vertex& topLeft, const Vertex& topRight,
                          const PixelMapping& pixels) {
    const std::array<const Vertex*, 4> corners{&bottomLeft, &bottomRight, &topLeft, &topRight};
    const bool white = std::ranges::all_of(corners, [](const Vertex* corner) {
        return corner->color == Rgba{255, 255, 255, 255};
    });
    const bool fullOpacity =
        std::ranges::all_of(corners, [](const Vertex* corner) { return corner->color.a == 255; });
    if (material.texture == nullptr) {
        return {.opaque = fullOpacity && blendsNormally(material)};
    }
    const Texture& texture = *material.texture;
    const auto wide = static_cast<float>(texture.getPixelsWide());
    const auto high = static_cast<float>(texture.getPixelsHigh());
    std::array<Point, 4> texels{};
    std::array<Point, 4> at{};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vertex& corner = *corners[index];
        texels[index] = {corner.coordinate.x * wide, corner.coordinate.y * high};
        at[index] = {pixels.origin.x + corner.position.x * pixels.scale.width,
                     pixels.origin.y + corner.position.y * pixels.scale.height};
    }
    // Bottom left, bottom right, top left, top right: each side along a row or a column of both
    // the pixels and the texels, as long in either.
    const auto isUpright = [](const std::array<Point, 4>& box) {
        return same(box[0].y, box[1].y) && same(box[2].y, box[3].y) && same(box[0].x, box[2].x) &&
               same(box[1].x, box[3].x);
    };
    const bool texelToPixel =
        isUpright(at) && isUpright(texels) &&
        same(std::abs(texels[1].x - texels[0].x), std::abs(at[1].x - at[0].x)) &&
        same(std::abs(texels[2].y - texels[0].y), std::abs(at[2].y - at[0].y));
    const bool onWholePixels = whole(at[0].x) && whole(at[0].y) && whole(texels[0].x) &&
                               whole(texels[0].y) && whole(at[3].x) && whole(at[3].y);
    return {.untinted = white && material.shader == Shader::Normal,
            .opaque = fullOpacity && blendsNormally(material) && readsOnlyOpaque(texture, texels),
            .nearest = texelToPixel && onWholePixels};
}

} // namespace grumbleton::engine
