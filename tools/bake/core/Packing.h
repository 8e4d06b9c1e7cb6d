#pragma once

#include <optional>
#include <vector>

namespace grumbleton::bake {

/// The largest texture that every supported device accepts.
inline constexpr int kLargestTexture = 4096;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Packing {
    int width = 1;
    int height = 1;
    /// In the order given.
    std::vector<PixelRect> rects;
};

/// Places rectangles (their x and y are ignored) on one small texture, each with `margin` free
/// pixels of its own on every side. Nothing when they do not fit the largest texture.
std::optional<Packing> packRects(std::vector<PixelRect> rects, int margin);

} // namespace grumbleton::bake
