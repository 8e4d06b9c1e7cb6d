/*
 * Loads a picture into one SDL surface of RGBA bytes with premultiplied alpha, all in the
 * constructor; the accessors then read that surface and need it to be there.
 */
#include "engine/render/DecodedPicture.h"

#include <SDL_image.h>

#include "base/Log.h"

namespace grumbleton::engine {

DecodedPicture::DecodedPicture(const std::filesystem::path& file)
    : surface_(IMG_Load(file.c_str()), SDL_FreeSurface) {
    if (surface_ && surface_->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The old surface is freed only after the conversion has read it; a failed conversion
        // gives null and ends in the log like a failed load.
        surface_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface_) {
        logError("Cannot read the picture {}: {}", file.string(), SDL_GetError());
        return;
    }
    // SDL premultiplies only ARGB words, which keep alpha in the same byte as our pixels do.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(width(), height(), SDL_PIXELFORMAT_ARGB8888, surface_->pixels,
                         surface_->pitch, SDL_PIXELFORMAT_ARGB8888, surface_->pixels,
                         surface_->pitch);
}

int DecodedPicture::width() const {
    return surface_->w;
}

int DecodedPicture::height() const {
    return surface_->h;
}

const Rgba* DecodedPicture::data() const {
    return static_cast<const Rgba*>(surface_->pixels);
}

} // namespace grumbleton::engine
