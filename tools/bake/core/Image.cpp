/*
 * Converts between PNG bytes and a Cairo surface in memory. Cairo keeps colours multiplied by
 * their alpha in one 32-bit number per pixel, while the PNG side uses four separate bytes with
 * plain colours, so fromPng multiplies and toPng divides. Both reach the surface through pixels().
 */
#include "bake/core/Image.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>
#include <vector>

namespace grumbleton::bake {
namespace {

constexpr std::uint32_t kOpaque = 255;

png_image pngHeader() {
    png_image header{};
    // libpng's simplified interface requires the version to be set and the other fields to start
    // at zero.
    header.version = PNG_IMAGE_VERSION;
    return header;
}

void check(int succeeded, const png_image& header) {
    if (succeeded == 0) {
        throw std::runtime_error(fmt::format("PNG error: {}", header.message));
    }
}

} // namespace

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy) {
    // Cairo reports a failure through the surface's status instead of a null pointer. An empty
    // size is refused here as well.
    if (width <= 0 || height <= 0 || cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot make an image of {} x {}", width, height));
    }
}

Image Image::fromPng(std::string_view bytes) {
    png_image header = pngHeader();
    check(png_image_begin_read_from_memory(&header, bytes.data(), bytes.size()), header);
    header.format = PNG_FORMAT_RGBA;
    // The size depends on the format, so the format has to be set first.
    std::vector<std::uint8_t> straight(PNG_IMAGE_SIZE(header));
    check(png_image_finish_read(&header, nullptr, straight.data(), 0, nullptr), header);

    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    const std::uint8_t* from = straight.data();
    for (std::uint32_t& pixel : image.pixels()) {
        const std::uint32_t alpha = from[3];
        const auto scaled = [&](int channel) {
            // Adding half the divisor rounds to the nearest value: 200 at alpha 128 becomes 25727
            // / 255, which is 100.
            return (from[channel] * alpha + kOpaque / 2) / kOpaque;
        };
        pixel = alpha << 24 | scaled(0) << 16 | scaled(1) << 8 | scaled(2);
        from += 4;
    }
    // Cairo has to be told of pixels written behind its back, or it may go on using what it had
    // cached.
    cairo_surface_mark_dirty(image.surface());
    return image;
}

std::string Image::toPng() const {
    std::vector<std::uint8_t> straight(pixels().size() * 4);
    std::uint8_t* to = straight.data();
    for (const std::uint32_t pixel : pixels()) {
        const std::uint32_t alpha = pixel >> 24;
        // A fully transparent pixel keeps zeros for its colour, which also avoids dividing by its
        // alpha.
        for (int channel = 0; alpha != 0 && channel < 3; ++channel) {
            const std::uint32_t value = (pixel >> (16 - 8 * channel)) & kOpaque;
            // Undoes the multiplication with rounding, but not without loss: 100 at alpha 128
            // gives 25564 / 128, which is 199, where fromPng may have started from 200. The limit
            // covers a colour greater than its alpha.
            to[channel] = static_cast<std::uint8_t>(
                alpha == kOpaque ? value
                                 : std::min(kOpaque, (value * kOpaque + alpha / 2) / alpha));
        }
        to[3] = static_cast<std::uint8_t>(alpha);
        to += 4;
    }

    png_image header = pngHeader();
    header.width = static_cast<png_uint_32>(width());
    header.height = static_cast<png_uint_32>(height());
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    // size goes in as the room available and comes back as the bytes written, to which the string
    // is then cut.
    check(png_image_write_to_memory(&header, bytes.data(), &size, 0, straight.data(), 0, nullptr),
          header);
    bytes.resize(size);
    return bytes;
}

std::span<std::uint32_t> Image::pixels() const {
    // Completes any drawing still pending, so that the memory holds the current picture. Whoever
    // writes through the span must mark the surface dirty afterwards, as fromPng does.
    cairo_surface_flush(surface());
    // Rows of four-byte pixels need no padding, so they follow one another directly.
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(width()) * static_cast<std::size_t>(height())};
}

int Image::width() const {
    return cairo_image_surface_get_width(surface());
}

int Image::height() const {
    return cairo_image_surface_get_height(surface());
}

} // namespace grumbleton::bake
