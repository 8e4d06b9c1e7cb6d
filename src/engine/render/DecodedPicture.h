#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Color.h"

struct SDL_Surface;

namespace grumbleton::engine {

/// A picture file's pixels, laid out like an Image's but left in the decoder's own buffer: a sheet
/// takes tens of megabytes, and copying them costs more than decoding them.
class DecodedPicture {
public:
    /// Empty, with a line in the log, when the file cannot be decoded.
    explicit DecodedPicture(const std::filesystem::path& file);

    bool isEmpty() const { return surface_ == nullptr; }
    // These three are for a picture that is not empty.
    int width() const;
    int height() const;
    const Rgba* data() const;

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

} // namespace grumbleton::engine
