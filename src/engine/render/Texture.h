#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/Opacity.h"

namespace grumbleton::engine {

class Node;

/// A picture for drawing. It reaches the graphics card when it is first drawn, so making one needs
/// no display.
class Texture : public Object {
public:
    /// `density` is in pixels per design point.
    static Texture* create(Image image, float density = 1);
    /// From a PNG file, a file of blocks (base/BlockPicture.h) or another picture. Null, with a
    /// line in the log, when the file is damaged. See also TextureCache.
    static Texture* createFromFile(const std::filesystem::path& file);
    Texture(Image image, float density);
    Texture(std::filesystem::path file, int pixelsWide, int pixelsHigh);
    ~Texture() override;

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    float getDensity() const { return density_; }
    void setDensity(float density) { density_ = density; }
    /// The file it was read from, or empty for a picture made at run time.
    const std::filesystem::path& getFile() const { return file_; }
    /// As uploaded: 1 for a texture kept as blocks, else 4.
    int getBytesPerPixel() const { return asBlocks_ ? 1 : 4; }
    /// In points.
    Size getContentSize() const { return {pixelsWide_ / density_, pixelsHigh_ / density_}; }
    /// The 0..1 coordinates of a rectangle in points from the top left.
    Rect toCoordinates(const Rect& rect) const;

    /// Overwrites a region, given by its top left pixel, of a texture made from an Image.
    void replacePixels(int x, int y, const Image& patch);
    /// Reads and uploads the pixels again when they are next needed.
    void reload();
    /// The OpenGL name, uploading first if need be. Needs a display.
    unsigned upload();
    /// Uploads now where a window shows, so that the first frame that draws it does not stall;
    /// while a `LaterUploads` lives, leaves that to the first frame that draws it.
    void uploadAhead();
    /// While one lives, `uploadAhead` waits: for a screen built while another still shows, whose
    /// pictures would otherwise be held beside all of the other's until the switch.
    class LaterUploads {
    public:
        LaterUploads();
        LaterUploads(const LaterUploads&) = delete;
        LaterUploads& operator=(const LaterUploads&) = delete;
        ~LaterUploads();
    };
    struct Alive {
        std::string name; ///< The file's name, or empty for a picture made at run time.
        int pixelsWide = 0;
        int pixelsHigh = 0;
        bool uploaded = false;
        int bytesPerPixel = 4;     ///< As uploaded: 1 for a texture kept as blocks.
        std::size_t keptBytes = 0; ///< Of decoded pixels held beside the upload.
        bool drawn = false;        ///< Whether a renderer drew or noted it since `forgetDrawn`.
    };
    /// Every texture alive, in no order.
    static std::vector<Alive> listAlive();

    /// Differs for every texture of the process and changes whenever its pixels do: what a drawing
    /// that uses it is compared by from one frame to the next.
    std::uint64_t getLook() const { return look_; }

    /// The side, in pixels, of the squares that the texture's coverage is kept in.
    static constexpr int kCoverageCell = 8;
    /// The side, in those squares, of the blocks by which a picture is found mostly transparent:
    /// a picture none of whose blocks is wholly transparent is drawn whole.
    static constexpr int kCoverageBlock = 4;
    /// Whether the square at that column and row, or the pixels just around it, hold anything but
    /// transparent pixels: whether drawing it can change the picture. True until the pixels have
    /// been read, which uploading does, and again from when they are replaced until then.
    bool isCellCovered(int column, int row) const { return cellStrength(column, row) > 0; }
    /// The strongest channel of any pixel of that square or just around it, as sampled: 0 where
    /// all are transparent; 255 until the pixels have been read, and wherever a texture kept as
    /// blocks shows anything, as the card decodes those.
    std::uint8_t cellStrength(int column, int row) const;
    bool isCoverageKnown() const { return coverageColumns_ > 0 && !stale_; }
    /// The least alpha of any pixel of that square or just around it: how much drawing it with
    /// normal blending hides of what lies below at least. 0 until the pixels have been read.
    std::uint8_t cellLeastAlpha(int column, int row) const;
    /// Whether every pixel of the square at that column and row, and those just around it that
    /// filtering may read, is fully opaque: whether drawing it with normal blending and full
    /// opacity hides whatever lies below. False until the pixels have been read.
    bool isCellOpaque(int column, int row) const;
    /// How many boxes of opaque squares `opaqueBoxes` gives at most, and their least side.
    static constexpr int kMostOpaqueBoxes = 4;
    static constexpr int kLeastOpaqueSide = 3;
    /// The largest boxes of opaque squares within `within` (see largestBoxes), kept for the last
    /// few asked for until the pixels change; none until they have been read.
    std::span<const CellBox> opaqueBoxes(const CellBox& within) const;
    /// Whether every square within `within`, clamped to the picture, is opaque; kept for the last
    /// few asked for until the pixels change. False until the pixels have been read.
    bool isOpaqueWithin(const CellBox& within) const;
    /// Samples the texture, which must be bound, at the nearest texel instead of between texels.
    void sampleNearest(bool nearest);

    /// Notes that something draws it, for the accounting of textures loaded but never shown.
    void markDrawn() { drawn_ = true; }
    /// Forgets every texture's mark, so that `listAlive` tells what is drawn from now on.
    static void forgetDrawn();

private:
    std::filesystem::path file_;
    Image image_;
    int pixelsWide_;
    int pixelsHigh_;
    float density_ = 1;
    /// Measures the coverage of the pixels in hand.
    void noteCoverage(const Rgba* pixels, int width, int height);

    /// The strength of each square (cellStrength).
    std::vector<std::uint8_t> coverage_;
    /// The least alpha of each square (cellLeastAlpha).
    std::vector<std::uint8_t> least_;
    /// By the box asked for (keyOf): a large picture drawn as its squares that show something
    /// asks for each square on every walk.
    mutable std::unordered_map<std::uint64_t, std::vector<CellBox>> opaqueKept_;
    mutable std::unordered_map<std::uint64_t, bool> opaqueWithinKept_;
    /// Lets go of what was kept of the opaque squares of pixels that have changed since.
    void forgetOpaqueOfOldPixels() const;
    mutable std::uint64_t opaqueLook_ = 0;
    int coverageColumns_ = 0;
    unsigned name_ = 0;
    int context_ = 0;
    bool stale_ = true;
    bool drawn_ = false;
    bool asBlocks_ = false;
    bool nearest_ = false;
    std::uint64_t look_;
};

/// Draws the nodes, in order, onto a transparent picture of `size` points. Without OpenGL the
/// picture stays transparent.
Texture* renderToTexture(Size size, const std::vector<Node*>& nodes);

} // namespace grumbleton::engine
