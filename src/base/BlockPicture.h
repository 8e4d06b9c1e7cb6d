#pragma once

// Pictures kept as blocks of 4 x 4 pixels, 16 bytes each: 8 of alpha (two ends and a 3-bit step
// for each pixel) and 8 of colour (two ends of 5:6:5 bits and a 2-bit step for each pixel), the
// layout that graphics cards sample directly as DXT5 (BC3). A picture so kept takes one byte a
// pixel where four bytes take four. Pixels are RGBA bytes, premultiplied, rows top first.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace grumbleton::blocks {

constexpr int kSide = 4;
constexpr std::size_t kBlockBytes = 16;

constexpr int blocksAcross(int pixels) {
    return (pixels + kSide - 1) / kSide;
}

/// The blocks of a picture, row of blocks after row. `pixels` holds width x height pixels.
std::string encode(std::span<const std::uint8_t> pixels, int width, int height);

/// Decodes one row of blocks of a picture `width` pixels wide into its first `rows` (1 to 4)
/// rows of pixels, `width` pixels each.
void decodeRow(const std::uint8_t* blocks, int width, int rows, std::uint8_t* pixels);

/// A file of blocks: a header with the size in pixels, then the blocks, deflated.
std::string fileBytes(std::string_view encoded, int width, int height);

/// A file of blocks read a band at a time, so that no more than a band is held beside its use.
class BlockFile {
public:
    /// Not open when the file is missing or its header is no block file's.
    explicit BlockFile(const std::filesystem::path& file);
    ~BlockFile();
    BlockFile(const BlockFile&) = delete;
    BlockFile& operator=(const BlockFile&) = delete;

    /// Whether the file begins as a block file does, for telling it from other pictures.
    static bool isBlockFile(const std::filesystem::path& file);

    bool isOpen() const { return open_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// The next `blockRows` rows of blocks, fewer at the end; false, and nothing more to read,
    /// when the file is damaged or at its end.
    bool read(int blockRows, std::string& blocks);

private:
    struct Inflater;

    std::FILE* file_ = nullptr;
    std::unique_ptr<Inflater> inflater_;
    int width_ = 0;
    int height_ = 0;
    int nextRow_ = 0;
    bool open_ = false;
};

} // namespace grumbleton::blocks
