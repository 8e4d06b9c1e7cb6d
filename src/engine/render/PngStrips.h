#pragma once

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/Color.h"

namespace grumbleton::engine {

/// A PNG file read a band of rows at a time, as premultiplied pixels: a large sheet reaches its
/// texture without all of its pixels being held beside it. Interlaced files are not read so.
class PngStrips {
public:
    /// Not open when the file is missing, not a PNG, interlaced or damaged in its header.
    explicit PngStrips(const std::filesystem::path& file);
    ~PngStrips();
    PngStrips(const PngStrips&) = delete;
    PngStrips& operator=(const PngStrips&) = delete;

    bool isOpen() const { return open_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// The next `rows` rows, fewer at the end, top first; false, and nothing more to read, when
    /// the file is damaged.
    bool read(int rows, std::vector<Rgba>& pixels);

private:
    bool readHeader();
    bool readRows(int rows, Rgba* pixels);

    std::FILE* file_ = nullptr;
    void* png_ = nullptr;
    void* info_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int next_ = 0;
    bool open_ = false;
};

} // namespace grumbleton::engine
