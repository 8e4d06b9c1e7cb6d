#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace grumbleton::engine {

/// A picture: a rectangle of a texture, in points from the texture's top left. Immutable.
class SpriteFrame : public Object {
public:
    /// Null for a null texture.
    static SpriteFrame* create(Texture* texture, std::string name = {});
    static SpriteFrame* create(Texture* texture, Rect rect, std::string name = {});
    /// For a picture whose transparent margin was trimmed, `offset` is the bottom left corner of
    /// what is left within `originalSize`.
    SpriteFrame(Texture* texture, Rect rect, Point offset, Size originalSize, std::string name);

    Texture* getTexture() const { return texture_; }
    Rect getRect() const { return rect_; }
    Point getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }
    const std::string& getName() const { return name_; }

    /// The whole picture, with its bottom left corner at the origin.
    Quad makeQuad(Rgba color) const;
    /// The same picture as the parts of it that can show, once the texture knows its coverage:
    /// a large picture that is mostly transparent costs only what it shows. For a picture drawn
    /// `turned` by other than quarters (Transform::keepsAxes), the parts meet only corner to
    /// corner, so that no pixel along an edge they share is drawn twice or left out.
    void makeVisibleQuads(Rgba color, std::vector<Quad>& quads, bool turned = false) const;
    /// The same, kept until the texture's pixels change, and coloured anew when it is asked for
    /// with another colour: most pictures are drawn alike from one frame, and one pass, to the
    /// next, and those that fade keep their parts.
    std::span<const Quad> visibleQuads(Rgba color, bool turned = false) const;
    /// Stretches `part` of the picture (points from its bottom left) over `area`.
    Quad makeQuad(const Rect& part, const Rect& area, Rgba color) const;
    /// The texture coordinate of a point measured from the picture's bottom left.
    Point coordinateAt(Point point) const;

private:
    /// Whether a block of the texture's coverage (Texture::kCoverageBlock) within those squares
    /// is wholly transparent.
    bool hasBareBlock(int firstColumn, int lastColumn, int firstRow, int lastRow) const;
    /// Quads from the corners of a rectangle's top edge, `above` (columns, first to last, on the
    /// line `top`), to those of its bottom edge, `below`, that share every corner with the
    /// rectangles next to it.
    static void zip(const std::vector<int>& above, const std::vector<int>& below, int top,
                    int bottom, const std::function<Vertex(int, int)>& at,
                    std::vector<Quad>& quads);

    Ref<Texture> texture_;
    Rect rect_;
    Point offset_;
    Size originalSize_;
    std::string name_;
    struct KeptQuads {
        std::vector<Quad> quads;
        Rgba color;
        std::uint64_t look = 0; ///< Of the texture, with its coverage known; 0 for none kept.
        bool turned = false;
    };
    mutable KeptQuads kept_;
};

} // namespace grumbleton::engine
