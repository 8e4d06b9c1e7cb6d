#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace grumbleton::bake {

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels to draw on with cairo: premultiplied ARGB, y down, transparent at first. Copies share
/// their pixels.
class Image {
public:
    Image(int width, int height);

    /// Throws std::runtime_error when the bytes are no PNG file.
    static Image fromPng(std::string_view bytes);
    /// The bytes of a PNG file (straight alpha).
    std::string toPng() const;

    /// Row by row, each pixel 0xAARRGGBB.
    std::span<std::uint32_t> pixels() const;
    int width() const;
    int height() const;
    cairo_surface_t* surface() const { return surface_.get(); }
    Painter painter() const { return {cairo_create(surface()), cairo_destroy}; }

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

} // namespace grumbleton::bake
