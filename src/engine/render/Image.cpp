/*
 * Keeps premultiplied pixels in memory, fills them from a file through DecodedPicture and writes
 * them as PNG, which stores straight alpha, so saving converts a copy first.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "base/Log.h"
#include "engine/render/DecodedPicture.h"

namespace grumbleton::engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Undoes the premultiplying, rounding down: red 64 at alpha 128 gives 64 * 255 / 128 = 127. Alpha
// 0 returns early, as it would divide by zero.
Rgba withStraightAlpha(Rgba pixel) {
    if (pixel.a == 0 || pixel.a == 255) {
        return pixel;
    }
    return {pixel.r * 255 / pixel.a, pixel.g * 255 / pixel.a, pixel.b * 255 / pixel.a, pixel.a};
}

} // namespace

// Negative sizes become 0; pixels_ is sized from the clamped members, which are declared, and so
// set, before it.
Image::Image(int width, int height, Rgba fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Image Image::load(const std::filesystem::path& file) {
    const DecodedPicture decoded(file);
    if (decoded.isEmpty()) {
        return {};
    }
    Image image(decoded.width(), decoded.height());
    std::copy_n(decoded.data(), image.pixels_.size(), image.data());
    return image;
}

bool Image::savePng(const std::filesystem::path& file) const {
    std::vector<Rgba> straight(pixels_.size());
    std::ranges::transform(pixels_, straight.begin(), withStraightAlpha);
    // SDL does not copy these pixels: `straight` has to outlive the surface, and does, being
    // declared first.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              straight.data(), width_, height_, 32,
                              width_ * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (isEmpty() || !surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        logError("Cannot write the picture {}: {}", file.string(), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace grumbleton::engine
