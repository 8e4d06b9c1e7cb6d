/*
 * Keeps pictures as OpenGL textures, filled no earlier than the first upload. A texture made from
 * a file holds only its path and size; `upload` then decodes it in bands, or as a whole when that
 * fails, and measures its coverage in the same pass. That coverage, in squares of 8 pixels,
 * answers what a square shows and what it hides. `stale_` and `look_` tie this together: a change
 * of pixels sets the one and renews the other, which makes the coverage unknown until the next
 * upload and empties the kept answers about opaque boxes. The state shared between textures is
 * plain and unlocked, for one thread.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "base/BlockPicture.h"
#include "engine/core/Changes.h"
#include "engine/render/DecodedPicture.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PngStrips.h"
#include "engine/scene/Director.h"
#include "engine/window/Display.h"

namespace grumbleton::engine {

namespace {

/// The size in the header of a PNG file that is whole, so that decoding can wait until it is drawn.
std::optional<std::array<int, 2>> peekPngSize(const std::filesystem::path& file) {
    using namespace std::string_view_literals;
    // The zero bytes belong to the signature, so it has to be a `sv` literal: as a plain C string
    // it would end at the first of them.
    constexpr auto kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr auto kEnd = "IEND\xae\x42\x60\x82"sv;
    constexpr std::uint32_t kLargestSide = 16384;

    // The 8 bytes after the signature are the width and the height, 4 bytes each.
    std::string head(kStart.size() + 8, '\0');
    std::string tail(kEnd.size(), '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(head.data(), std::ssize(head));
    stream.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
    // One test serves both reads: a file too short for either leaves the stream failed, and it
    // stays failed through the seek. A missing end means that the file was cut short, which shows
    // here without decoding.
    if (!stream || !head.starts_with(kStart) || tail != kEnd) {
        return std::nullopt;
    }
    std::array<int, 2> size{};
    for (std::size_t side = 0; side < size.size(); ++side) {
        std::uint32_t pixels = 0;
        for (const unsigned char byte : head.substr(kStart.size() + 4 * side, 4)) {
            // The highest byte comes first: 0, 0, 1, 44 gives 1 << 8 | 44 = 300. The byte is read
            // as unsigned, or those from 128 up would be negative and set all the higher bits.
            pixels = pixels << 8 | byte;
        }
        if (pixels == 0 || pixels > kLargestSide) {
            return std::nullopt;
        }
        size[side] = static_cast<int>(pixels);
    }
    return size;
}

/// Every texture alive, for accounting; textures live on the main thread only.
std::unordered_set<Texture*>& aliveTextures() {
    // Built on first use, so a texture made while other statics are still being set up finds it
    // ready.
    static std::unordered_set<Texture*> alive;
    return alive;
}

/// How many `Texture::LaterUploads` live.
int uploadsPutOff = 0;

// The first look given out is 1, never 0: `opaqueLook_` starts at 0 and so matches no texture's
// look before the first question.
std::uint64_t nextLook() {
    static std::uint64_t looks = 0;
    return ++looks;
}

// An empty picture becomes a single transparent pixel, so that the name has something to sample
// even when a file could not be decoded.
template <class Picture>
void fill(unsigned name, const Picture& picture) {
    if (picture.isEmpty()) {
        const Rgba blank{};
        GraphicsDevice::fillTexture(name, 1, 1, &blank);
    } else {
        GraphicsDevice::fillTexture(name, picture.width(), picture.height(), picture.data());
    }
}

/// Which squares of a picture hold anything but transparent pixels, and which anything but fully
/// opaque ones, gathered a row at a time.
struct Coverage {
    /// The strongest channel that each square's pixels, and those just around it, hold.
    std::vector<std::uint8_t> cells;
    /// The least alpha of each square's pixels and those just around it.
    std::vector<std::uint8_t> least;
    int columns = 0;
    int width = 0;
    int height = 0;
    /// Of the row in hand: the strongest channel and the least alpha of its pixels that reach
    /// each column of squares.
    std::vector<std::uint8_t> rowCovers;
    std::vector<std::uint8_t> rowLeast;
};

// Rounds up, so a last square may be partly filled: 100 pixels make (100 + 7) / 8 = 13 columns,
// the last with 4 pixels. Strengths start at 0 and alphas at 255, the values that the first
// maximum and minimum taken against them replace.
Coverage startCoverage(int width, int height) {
    const int columns = (width + Texture::kCoverageCell - 1) / Texture::kCoverageCell;
    const int rows = (height + Texture::kCoverageCell - 1) / Texture::kCoverageCell;
    const auto cells = static_cast<std::size_t>(columns) * rows;
    return {std::vector<std::uint8_t>(cells),
            std::vector<std::uint8_t>(cells, 255),
            columns,
            width,
            height,
            std::vector<std::uint8_t>(static_cast<std::size_t>(columns)),
            std::vector<std::uint8_t>(static_cast<std::size_t>(columns))};
}

/// Notes the squares that each pixel of row `y` reaches.
void coverRow(Coverage& coverage, const Rgba* row, int y) {
    // Filtering reads a pixel's neighbours, so a square counts what lies just around it too.
    constexpr int kReach = 2;
    constexpr int kCell = Texture::kCoverageCell;
    std::ranges::fill(coverage.rowCovers, 0);
    std::ranges::fill(coverage.rowLeast, 255);
    for (int x = 0; x < coverage.width; ++x) {
        const bool empty = row[x] == Rgba{};
        // Opaque pixels cannot lower the least alpha, which starts at 255. Their strength is left
        // to the second loop, which can pass over runs of them.
        if (!empty && row[x].a == 255) {
            continue;
        }
        // With a reach of 2 and squares of 8, pixel 5 touches column 0 only, while pixel 6 reaches
        // 4 to 8 and so touches columns 0 and 1.
        const auto firstColumn = static_cast<std::size_t>(std::max(0, x - kReach) / kCell);
        const auto lastColumn =
            static_cast<std::size_t>(std::min(coverage.width - 1, x + kReach) / kCell);
        // The colours count beside the alpha: a pixel of alpha 0 with red 40 still has strength
        // 40, since some blending would show it.
        const std::uint8_t strength = std::max({row[x].r, row[x].g, row[x].b, row[x].a});
        for (std::size_t column = firstColumn; column <= lastColumn; ++column) {
            coverage.rowLeast[column] = std::min(coverage.rowLeast[column], row[x].a);
            coverage.rowCovers[column] = std::max(coverage.rowCovers[column], strength);
        }
    }
    // A fully opaque pixel covers the squares it reaches as well, at full strength.
    for (int x = 0; x < coverage.width; ++x) {
        if (row[x].a == 255) {
            const int firstColumn = std::max(0, x - kReach) / kCell;
            const int lastColumn = std::min(coverage.width - 1, x + kReach) / kCell;
            for (int column = firstColumn; column <= lastColumn; ++column) {
                coverage.rowCovers[static_cast<std::size_t>(column)] = 255;
            }
            // Jumps to the last pixel that reaches no column beyond those just set, and the loop's
            // own step goes one further. From x = 0 that is 8 - 2 - 1 = 5, so the next pixel
            // looked at is 6, the first to reach column 1. Only this loop may skip so, as the
            // least alpha needs every pixel that is not opaque.
            x = std::max(x, (lastColumn + 1) * kCell - kReach - 1);
        }
    }
    const int firstRow = std::max(0, y - kReach) / kCell;
    const int lastRow = std::min(coverage.height - 1, y + kReach) / kCell;
    // A pixel row near the edge of a square counts for two rows of squares, as row 7 does for 0
    // and 1. The results are merged rather than stored, because up to 12 pixel rows add to the
    // same squares.
    for (int cellRow = firstRow; cellRow <= lastRow; ++cellRow) {
        const auto start = static_cast<std::size_t>(cellRow) * coverage.columns;
        for (std::size_t column = 0; column < coverage.rowCovers.size(); ++column) {
            coverage.cells[start + column] =
                std::max(coverage.cells[start + column], coverage.rowCovers[column]);
            coverage.least[start + column] =
                std::min(coverage.least[start + column], coverage.rowLeast[column]);
        }
    }
}

/// Decodes a PNG file into the texture a band of rows at a time, so that its pixels are never all
/// held beside their upload, and notes its coverage. False when it cannot be read so.
bool uploadInStrips(unsigned name, const std::filesystem::path& file, Coverage& coverage) {
    constexpr int kRowsAtOnce = 64;
    PngStrips strips(file);
    if (!strips.isOpen()) {
        return false;
    }
    // Sets the size without pixels; the bands below fill it in.
    GraphicsDevice::fillTexture(name, strips.width(), strips.height(), nullptr);
    coverage = startCoverage(strips.width(), strips.height());
    std::vector<Rgba> band;
    for (int first = 0; first < strips.height(); first += kRowsAtOnce) {
        if (!strips.read(kRowsAtOnce, band)) {
            // A failure midway leaves the texture partly filled. The coverage measured so far is
            // dropped, and `upload` goes on to another way of reading, which fills the texture
            // from the start.
            coverage = {};
            return false;
        }
        // Taken from what was read, as the last band may be shorter: a picture 150 pixels high
        // comes in 64, 64 and 22 rows.
        const int rows = static_cast<int>(band.size()) / strips.width();
        GraphicsDevice::fillTextureRows(name, first, strips.width(), rows, band.data());
        for (int row = 0; row < rows; ++row) {
            coverRow(coverage, band.data() + static_cast<std::size_t>(row) * strips.width(),
                     first + row);
        }
    }
    return true;
}

/// Reads a file of blocks into the texture a band at a time: as blocks where the context samples
/// them, else as the pixels they decode to; notes its coverage either way. False when it cannot be
/// read so.
bool uploadBlocks(unsigned name, const std::filesystem::path& file, Coverage& coverage,
                  bool& asBlocks) {
    constexpr int kBlockRowsAtOnce = 16;
    blocks::BlockFile source(file);
    if (!source.isOpen()) {
        return false;
    }
    const int width = source.width();
    const int height = source.height();
    // Set before the reading starts, so a failure further down has to take it back:
    // `getBytesPerPixel` and the rounding of the coverage in `upload` go by it.
    asBlocks = GraphicsDevice::takesBlocks();
    if (asBlocks) {
        GraphicsDevice::fillBlockTexture(name, width, height);
    } else {
        GraphicsDevice::fillTexture(name, width, height, nullptr);
    }
    coverage = startCoverage(width, height);
    std::string band;
    std::vector<Rgba> pixels;
    // The bytes of one row of blocks, which holds `kSide` rows of pixels; `band` holds up to 16
    // such rows on end.
    const std::size_t rowBytes = blocks::kBlockBytes * blocks::blocksAcross(width);
    for (int first = 0; first < height; first += kBlockRowsAtOnce * blocks::kSide) {
        if (!source.read(kBlockRowsAtOnce, band)) {
            coverage = {};
            asBlocks = false;
            return false;
        }
        // The height need not be a multiple of the block's side, so the last band, and the last
        // row of blocks within it, are cut to the pixels that the picture has.
        const int rows = std::min(height - first, kBlockRowsAtOnce * blocks::kSide);
        pixels.resize(static_cast<std::size_t>(width) * rows);
        // Decoded even when the card takes the blocks as they are, because the coverage is
        // measured from pixels.
        for (int top = 0; top < rows; top += blocks::kSide) {
            blocks::decodeRow(reinterpret_cast<const std::uint8_t*>(band.data()) +
                                  rowBytes * (top / blocks::kSide),
                              width, std::min(blocks::kSide, rows - top),
                              &pixels[static_cast<std::size_t>(top) * width].r);
        }
        if (asBlocks) {
            GraphicsDevice::fillBlockRows(name, first, width, rows, band);
        } else {
            GraphicsDevice::fillTextureRows(name, first, width, rows, pixels.data());
        }
        for (int row = 0; row < rows; ++row) {
            coverRow(coverage, &pixels[static_cast<std::size_t>(row) * width], first + row);
        }
    }
    return true;
}

} // namespace

// The image stays in memory beside the upload, since a reload or a new context fills the texture
// from it again.
Texture* Texture::create(Image image, float density) {
    return make<Texture>(std::move(image), density);
}

// Tries the cheapest way first. A whole PNG or a file of blocks gives its size without its pixels
// being kept, and is decoded on upload. Anything else is decoded here and becomes a texture
// without a file, so `getFile` is empty for it and its pixels stay in memory.
Texture* Texture::createFromFile(const std::filesystem::path& file) {
    if (const auto size = peekPngSize(file)) {
        return make<Texture>(file, (*size)[0], (*size)[1]);
    }
    if (const blocks::BlockFile blocks(file); blocks.isOpen()) {
        return make<Texture>(file, blocks.width(), blocks.height());
    }
    Image image = Image::load(file);
    return image.isEmpty() ? nullptr : create(std::move(image));
}

// The size is read from the member, as the parameter has been moved from by then. This relies on
// `image_` being declared before `pixelsWide_` and `pixelsHigh_`.
Texture::Texture(Image image, float density)
    : image_(std::move(image)),
      pixelsWide_(image_.width()),
      pixelsHigh_(image_.height()),
      density_(density),
      look_(nextLook()) {
    aliveTextures().insert(this);
}

Texture::Texture(std::filesystem::path file, int pixelsWide, int pixelsHigh)
    : file_(std::move(file)), pixelsWide_(pixelsWide), pixelsHigh_(pixelsHigh), look_(nextLook()) {
    aliveTextures().insert(this);
}

Texture::~Texture() {
    aliveTextures().erase(this);
    // A name means something only in the context that made it. Deleting it in a later one could
    // take away another texture that was given the same number there.
    if (name_ != 0 && context_ == GraphicsDevice::currentContext()) {
        GraphicsDevice::deleteTexture(name_);
    }
}

std::vector<Texture::Alive> Texture::listAlive() {
    std::vector<Alive> alive;
    for (const Texture* texture : aliveTextures()) {
        alive.push_back({texture->file_.filename().string(), texture->pixelsWide_,
                         texture->pixelsHigh_, texture->name_ != 0, texture->getBytesPerPixel(),
                         static_cast<std::size_t>(texture->image_.width()) *
                             texture->image_.height() * sizeof(Rgba),
                         texture->drawn_});
    }
    return alive;
}

void Texture::forgetDrawn() {
    for (Texture* texture : aliveTextures()) {
        texture->drawn_ = false;
    }
}

// Points and not pixels: a picture of 200 by 100 pixels with density 2 measures 100 by 50 points,
// so a rectangle at (25, 10) of 50 by 20 gives (0.25, 0.2) and 0.5 by 0.4. An empty size would
// divide by zero, so it gives an empty rectangle.
Rect Texture::toCoordinates(const Rect& rect) const {
    const Size size = getContentSize();
    if (size.isEmpty()) {
        return {};
    }
    return {rect.origin.x / size.width, rect.origin.y / size.height, rect.size.width / size.width,
            rect.size.height / size.height};
}

// A patch that does not fit entirely is ignored rather than clipped. A texture read from a file on
// upload has an empty `image_`, so nothing fits it and the call does nothing.
void Texture::replacePixels(int x, int y, const Image& patch) {
    if (patch.isEmpty() || x < 0 || y < 0 || x + patch.width() > image_.width() ||
        y + patch.height() > image_.height()) {
        return;
    }
    for (int row = 0; row < patch.height(); ++row) {
        std::copy_n(patch.data() + row * patch.width(), patch.width(), &image_.at(x, y + row));
    }
    // The whole image is uploaded again, not just the patch. Until then the coverage counts as
    // unknown, and the new look tells drawings that they are out of date.
    stale_ = true;
    look_ = nextLook();
    Changes::markTextureChanged();
}

// A texture with a file reads it anew, while one made from an image sends the pixels it holds. The
// size in pixels stays as it was at creation, even if the file has another by now.
void Texture::reload() {
    stale_ = true;
    look_ = nextLook();
    Changes::markTextureChanged();
}

unsigned Texture::upload() {
    // The name from an earlier context is worthless in this one, so the texture takes a new name
    // and is filled again. The old one is not deleted, as that number may be in use here.
    if (context_ != GraphicsDevice::currentContext()) {
        context_ = GraphicsDevice::currentContext();
        glGenTextures(1, &name_);
        stale_ = true;
    }
    // Cleared before the work and not after it: `isCoverageKnown`, asked at the end of this block,
    // is false while the flag is set.
    if (std::exchange(stale_, false)) {
        asBlocks_ = false;
        nearest_ = false; // Filled anew, it is sampled between texels.
        if (file_.empty()) {
            fill(name_, image_);
            noteCoverage(image_.data(), image_.width(), image_.height());
        } else if (Coverage coverage; uploadInStrips(name_, file_, coverage) ||
                                      uploadBlocks(name_, file_, coverage, asBlocks_)) {
            // The file may have changed since its size was read. Its squares would then not match
            // the size that callers reckon with, so the coverage is left unknown: 0 columns.
            const bool asPeeked = coverage.width == pixelsWide_ && coverage.height == pixelsHigh_;
            coverage_ = asPeeked ? std::move(coverage.cells) : std::vector<std::uint8_t>{};
            least_ = asPeeked ? std::move(coverage.least) : std::vector<std::uint8_t>{};
            if (asBlocks_) {
                // The card decodes blocks on its own, perhaps rounding otherwise: whatever
                // shows there counts at full strength, and hides only where fully opaque.
                for (std::uint8_t& strength : coverage_) {
                    strength = strength > 0 ? 255 : 0;
                }
                for (std::uint8_t& alpha : least_) {
                    // An alpha of 254 becomes 0 and only 255 stays, while above a strength of 3
                    // becomes 255. Both err towards drawing too much rather than leaving something
                    // out.
                    alpha = alpha == 255 ? 255 : 0;
                }
            }
            coverageColumns_ = asPeeked ? coverage.columns : 0;
        } else {
            const DecodedPicture picture(file_);
            fill(name_, picture);
            if (!picture.isEmpty()) {
                noteCoverage(picture.data(), picture.width(), picture.height());
            }
        }
        // One fully opaque square is enough, as notes made earlier took the texture to hide
        // nothing.
        if (isCoverageKnown() && std::ranges::find(least_, 255) != least_.end()) {
            Changes::markNotesStale(); // Its pieces may now hide what lies below them.
        }
    }
    return name_;
}

void Texture::uploadAhead() {
    // Asked again for a texture that is up to date, `upload` only returns its name, so repeated
    // calls cost little.
    if (uploadsPutOff == 0 && Director::shared().hasWindow()) {
        upload();
    }
}

Texture::LaterUploads::LaterUploads() {
    // A count and not a flag, so that these may nest or overlap. When the last one goes nothing is
    // uploaded at that point; the textures passed over wait until they are drawn or asked for
    // again.
    ++uploadsPutOff;
}

Texture::LaterUploads::~LaterUploads() {
    --uploadsPutOff;
}

void Texture::noteCoverage(const Rgba* pixels, int width, int height) {
    // Leaves early for an empty picture too, so `pixels` is not read then. Setting the columns to
    // 0 is what marks the coverage as unknown.
    if (width != pixelsWide_ || height != pixelsHigh_ || width <= 0 || height <= 0) {
        coverage_.clear();
        least_.clear();
        coverageColumns_ = 0;
        return;
    }
    Coverage coverage = startCoverage(width, height);
    for (int y = 0; y < height; ++y) {
        coverRow(coverage, pixels + static_cast<std::size_t>(y) * width, y);
    }
    coverage_ = std::move(coverage.cells);
    least_ = std::move(coverage.least);
    coverageColumns_ = coverage.columns;
}

std::uint8_t Texture::cellStrength(int column, int row) const {
    // Unknown squares and those outside count as fully strong, so that nothing is left undrawn by
    // mistake. The column needs its own test: with 13 columns, column 13 of row 0 would give index
    // 13, which is column 0 of row 1. A row too far down is caught by the size below.
    if (!isCoverageKnown() || column < 0 || row < 0 || column >= coverageColumns_) {
        return 255;
    }
    const std::size_t index = static_cast<std::size_t>(row) * coverageColumns_ + column;
    return index < coverage_.size() ? coverage_[index] : 255;
}

std::uint8_t Texture::cellLeastAlpha(int column, int row) const {
    // The doubtful answer is the opposite of the one in `cellStrength`: 0 hides nothing, so what
    // lies below is still drawn.
    if (!isCoverageKnown() || column < 0 || row < 0 || column >= coverageColumns_) {
        return 0;
    }
    const std::size_t index = static_cast<std::size_t>(row) * coverageColumns_ + column;
    return index < least_.size() ? least_[index] : 0;
}

bool Texture::isCellOpaque(int column, int row) const {
    // False in doubt, for a wrong true would leave out something that shows through.
    if (!isCoverageKnown() || column < 0 || row < 0 || column >= coverageColumns_) {
        return false;
    }
    const std::size_t index = static_cast<std::size_t>(row) * coverageColumns_ + column;
    return index < least_.size() && least_[index] == 255;
}

namespace {

/// How many boxes asked for a picture keeps the answers to, before it starts again.
constexpr std::size_t kMostKept = 4096;

/// A key for each box of squares of up to 65,535 squares a side from the picture's corner.
std::uint64_t keyOf(const CellBox& box) {
    const auto part = [](int value, int shift) {
        // The cut to 16 bits keeps a negative side from spilling into the other three, and the
        // widening has to come before the shift, as 48 is more than an int holds. Left 1 and top 2
        // alone give 1 + 2 * 65,536 = 131,073.
        return static_cast<std::uint64_t>(static_cast<std::uint16_t>(value)) << shift;
    };
    return part(box.left, 0) | part(box.top, 16) | part(box.right, 32) | part(box.bottom, 48);
}

// Call it before adding, never after, or the new answer would go as well. It empties the map as a
// whole, which ends the spans that `opaqueBoxes` gave out before.
template <typename Kept>
void makeRoom(Kept& kept) {
    if (kept.size() >= kMostKept) {
        kept.clear();
    }
}

} // namespace

std::span<const CellBox> Texture::opaqueBoxes(const CellBox& within) const {
    if (!isCoverageKnown()) {
        return {};
    }
    // Must come before the look into the map, which could otherwise answer for the pixels of
    // before.
    forgetOpaqueOfOldPixels();
    const std::uint64_t key = keyOf(within);
    if (const auto kept = opaqueKept_.find(key); kept != opaqueKept_.end()) {
        return kept->second;
    }
    makeRoom(opaqueKept_);
    // The span points into the kept vector. Adding other boxes does not move it, but it ends when
    // the map is emptied, so use it at once rather than store it. An empty result is kept too,
    // which saves searching again where nothing is opaque.
    return opaqueKept_
        .emplace(key,
                 largestBoxes([this](int column, int row) { return isCellOpaque(column, row); },
                              within, kMostOpaqueBoxes, kLeastOpaqueSide))
        .first->second;
}

void Texture::forgetOpaqueOfOldPixels() const {
    // Compares looks instead of being told of each change, so whatever changes the pixels need
    // only renew `look_`.
    if (opaqueLook_ != look_) {
        opaqueKept_.clear();
        opaqueWithinKept_.clear();
        opaqueLook_ = look_;
    }
}

bool Texture::isOpaqueWithin(const CellBox& within) const {
    if (!isCoverageKnown()) {
        return false;
    }
    forgetOpaqueOfOldPixels();
    const std::uint64_t key = keyOf(within);
    if (const auto kept = opaqueWithinKept_.find(key); kept != opaqueWithinKept_.end()) {
        return kept->second;
    }
    // No division by zero here, as known coverage has at least one column.
    const int rows = static_cast<int>(least_.size()) / coverageColumns_;
    // Right and bottom are exclusive. With 13 columns, a box from -1 to 15 is tested from 0 to 12;
    // one wholly outside the picture leaves no square to test and counts as opaque.
    const CellBox box{std::max(within.left, 0), std::max(within.top, 0),
                      std::min(within.right, coverageColumns_), std::min(within.bottom, rows)};
    bool opaque = true;
    for (int row = box.top; row < box.bottom && opaque; ++row) {
        for (int column = box.left; column < box.right && opaque; ++column) {
            opaque = isCellOpaque(column, row);
        }
    }
    makeRoom(opaqueWithinKept_);
    opaqueWithinKept_.emplace(key, opaque);
    return opaque;
}

void Texture::sampleNearest(bool nearest) {
    // The filter belongs to the texture and is set only when it changes. With another texture
    // bound, that one would get the filter while this one noted it as its own.
    if (std::exchange(nearest_, nearest) != nearest) {
        const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
}

Texture* renderToTexture(Size size, const std::vector<Node*>& nodes) {
    // Rounded to whole pixels and at least 1 each way: 10.4 by 0.3 becomes 10 by 1. The texture
    // has density 1, so its points are its pixels.
    const Size pixels{std::max(1.0f, std::round(size.width)),
                      std::max(1.0f, std::round(size.height))};
    Display* display = Director::shared().getDisplay();
    if (display == nullptr) {
        return Texture::create({static_cast<int>(pixels.width), static_cast<int>(pixels.height)});
    }
    return Texture::create(display->render(nodes, pixels, pixels, Rgba{}));
}

} // namespace grumbleton::engine
