/*
 * Decodes a PNG with libpng in bands of rows, as premultiplied pixels of four bytes. The
 * constructor checks the signature and reads the header; each read goes on at the row where the
 * last one stopped. libpng reports an error by jumping to the latest setjmp, so readHeader and
 * readRows each set their own and turn the jump into false.
 */
#include "engine/render/PngStrips.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>

namespace grumbleton::engine {

namespace {

png_structp pngOf(void* png) {
    return static_cast<png_structp>(png);
}

png_infop infoOf(void* info) {
    return static_cast<png_infop>(info);
}

// A damaged file is a failed read, not a line on standard error.

[[noreturn]] void failQuietly(png_structp png, png_const_charp) {
    // libpng requires that an error handler does not return.
    png_longjmp(png, 1);
}

void warnQuietly(png_structp, png_const_charp) {}

} // namespace

PngStrips::PngStrips(const std::filesystem::path& file) : file_(std::fopen(file.c_str(), "rb")) {
    png_byte signature[8] = {};
    if (file_ == nullptr || std::fread(signature, 1, sizeof signature, file_) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        return;
    }
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, warnQuietly);
    info_ = png_ != nullptr ? png_create_info_struct(pngOf(png_)) : nullptr;
    open_ = info_ != nullptr && readHeader();
}

PngStrips::~PngStrips() {
    if (png_ != nullptr) {
        png_structp png = pngOf(png_);
        png_infop info = infoOf(info_);
        // The info is null when creating it failed after the reader itself was made.
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    }
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool PngStrips::readHeader() {
    png_structp png = pngOf(png_);
    png_infop info = infoOf(info_);
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_init_io(png, file_);
    // The constructor has already read the eight bytes of the signature.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        return false;
    }
    // Palettes, low depths, 16 bits and grey all become RGB of 8 bits, with opaque alpha where the
    // file has none, so that a row fits Rgba.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    // Comes after the conversions, so that the row size checked below is the converted one.
    png_read_update_info(png, info);
    width_ = static_cast<int>(png_get_image_width(png, info));
    height_ = static_cast<int>(png_get_image_height(png, info));
    return width_ > 0 && height_ > 0 &&
           png_get_rowbytes(png, info) == static_cast<png_size_t>(width_) * sizeof(Rgba);
}

bool PngStrips::read(int rows, std::vector<Rgba>& pixels) {
    // With 100 rows, reads of 64 give 64, then 36, then false.
    rows = std::min(rows, height_ - next_);
    pixels.resize(static_cast<std::size_t>(std::max(rows, 0)) * width_);
    if (!open_ || rows <= 0 || !readRows(rows, pixels.data())) {
        open_ = false;
        return false;
    }
    next_ += rows;
    // SDL premultiplies only ARGB words, which keep alpha in the same byte as our pixels do.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    const int pitch = width_ * static_cast<int>(sizeof(Rgba));
    SDL_PremultiplyAlpha(width_, rows, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch);
    return true;
}

bool PngStrips::readRows(int rows, Rgba* pixels) {
    png_structp png = pngOf(png_);
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    for (int row = 0; row < rows; ++row) {
        png_read_row(png,
                     reinterpret_cast<png_bytep>(pixels + static_cast<std::size_t>(row) * width_),
                     nullptr);
    }
    return true;
}

} // namespace grumbleton::engine
