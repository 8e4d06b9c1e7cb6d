#pragma once

#include "engine/core/Geometry.h"

namespace grumbleton::engine {

struct Material;
struct Vertex;

/// What a batch of quads lets the device leave out and still draw the same pixels: each a
/// slower path of a renderer that draws on the processor (bench/PixelCostBench.cpp).
struct DrawShortcuts {
    /// Every corner white at full opacity: the texture alone gives the colour.
    bool untinted = false;
    /// Fully opaque wherever it is drawn, with normal blending: it covers what lies below exactly
    /// as drawing it without blending does.
    bool opaque = false;
    /// Drawn upright, a texel to a pixel, on whole pixels: every pixel's centre falls on a texel's,
    /// where filtering between texels reads that texel alone.
    bool nearest = false;

    static constexpr DrawShortcuts all() { return {true, true, true}; }
    DrawShortcuts operator&(const DrawShortcuts& other) const {
        return {untinted && other.untinted, opaque && other.opaque, nearest && other.nearest};
    }
    bool operator==(const DrawShortcuts&) const = default;
};

/// How the world falls on the pixels drawn: a pixel's left is `origin.x + x * scale.width`.
struct PixelMapping {
    Point origin;
    Size scale{1, 1};
};

/// The shortcuts that a quad allows, from its placed corners: bottom left, bottom right, top left
/// and top right.
DrawShortcuts shortcutsOf(const Material& material, const Vertex& bottomLeft,
                          const Vertex& bottomRight, const Vertex& topLeft, const Vertex& topRight,
                          const PixelMapping& pixels);

} // namespace grumbleton::engine
