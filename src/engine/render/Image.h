#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Color.h"

namespace grumbleton::engine {

/// Pixels in memory: premultiplied alpha, top row first.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    /// Empty, with a line in the log, when the file cannot be decoded.
    static Image load(const std::filesystem::path& file);
    bool savePng(const std::filesystem::path& file) const;

    bool isEmpty() const { return pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Rgba at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Rgba* data() { return pixels_.data(); }
    const Rgba* data() const { return pixels_.data(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

} // namespace grumbleton::engine
