/*
 * Packs rendered frames onto one texture and writes the frame list that tells where each one lies.
 * For each frame sheetFiles decides which part to keep, packs those parts, then paints and records
 * them one by one. The frames, the kept parts and the packed rectangles share one index, so their
 * order must not change in between. The texture leaves as a PNG or, through blockFile, as a file
 * of blocks.
 */
#include "bake/art/SheetFiles.h"

#include "base/BlockPicture.h"

#include "bake/core/Expression.h"
#include "bake/core/Packing.h"
#include "bake/core/PlistFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace grumbleton::bake {
namespace {

/// Each frame's edge pixels are repeated this far, so that filtering never reads a neighbour.
constexpr int kFrameMargin = 2;

/// The visible pixels and one transparent pixel around them, which keeps the edge soft.
PixelRect visiblePart(const Image& image) {
    // The bounds start inside out, so the first visible pixel sets all four. A right edge still at
    // 0 after the loop means that there was none.
    int left = image.width();
    int top = image.height();
    int right = 0;
    int bottom = 0;
    const auto pixels = image.pixels();
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        if (pixels[index] != 0) {
            // Index 25 in a width of 10 is row 2, column 5. The right and bottom bounds are
            // exclusive: column 5 gives left 4 and right 7, which keeps columns 4 to 6. The
            // clamping keeps the extra pixel inside the image.
            const auto [y, x] = std::div(static_cast<int>(index), image.width());
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, image.width()));
            bottom = std::max(bottom, std::min(y + 2, image.height()));
        }
    }
    // An empty frame keeps one pixel, so it still has a size to pack and a record in the list.
    return right == 0 ? PixelRect{0, 0, 1, 1} : PixelRect{left, top, right - left, bottom - top};
}

void place(const Image& image, const PixelRect& kept, const PixelRect& rect, cairo_t* painter) {
    // The image is shifted so that the corner of the kept part meets the corner of its rectangle:
    // with kept.x 4 and rect.x 100, the image starts at 96.
    cairo_set_source_surface(painter, image.surface(), rect.x - kept.x, rect.y - kept.y);
    // Setting a source surface creates a new pattern, so the extend mode has to be set after it
    // for each frame. Without it, the margin beyond the image's edge would stay transparent.
    cairo_pattern_set_extend(cairo_get_source(painter), CAIRO_EXTEND_PAD);
    cairo_rectangle(painter, rect.x - kFrameMargin, rect.y - kFrameMargin,
                    rect.width + 2 * kFrameMargin, rect.height + 2 * kFrameMargin);
    cairo_fill(painter);
}

Source frameRecord(const Image& image, const PixelRect& kept, const PixelRect& rect) {
    Source record(Source::Kind::Map, {});
    const auto set = [&](const char* key, int value) {
        record.append(key, Source(std::to_string(value), {}));
    };
    set("x", rect.x);
    set("y", rect.y);
    set("width", rect.width);
    set("height", rect.height);
    // The extra keys appear only for a trimmed frame, so a reader must take their absence as the
    // whole picture. Comparing sizes is enough, because a kept part of full size can only start at
    // 0, 0.
    if (kept.width != image.width() || kept.height != image.height()) {
        set("offsetX", kept.x);
        set("offsetY", kept.y);
        set("sourceWidth", image.width());
        set("sourceHeight", image.height());
    }
    return record;
}

} // namespace

std::string blockFile(const Image& image) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(4 * image.pixels().size());
    for (const std::uint32_t pixel : image.pixels()) {
        // The shifts reorder each pixel into red, green, blue and alpha bytes: 0x80402010 becomes
        // 40, 20, 10, 80 in hexadecimal.
        for (const int shift : {16, 8, 0, 24}) {
            pixels.push_back(static_cast<std::uint8_t>(pixel >> shift));
        }
    }
    return blocks::fileBytes(blocks::encode(pixels, image.width(), image.height()), image.width(),
                             image.height());
}

OutputFiles sheetFiles(const std::string& frameListName, const std::vector<NamedImage>& frames,
                       const SheetForm& form) {
    std::vector<PixelRect> kept;
    for (const auto& [name, image] : frames) {
        kept.push_back(form.trim ? visiblePart(image)
                                 : PixelRect{0, 0, image.width(), image.height()});
    }
    // The margin passed here must be the one that place paints, or the repeated edges would run
    // into neighbouring frames.
    const auto packing = packRects(kept, kFrameMargin);
    if (!packing) {
        throw std::runtime_error(
            fmt::format("sheet '{0}' is overfull: its frames do not fit {1} x {1} pixels",
                        frameListName, kLargestTexture));
    }

    const Image texture(packing->width, packing->height);
    const Painter painter = texture.painter();
    Source records(Source::Kind::Map, {});
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const auto& [name, image] = frames[index];
        place(image, kept[index], packing->rects[index], painter.get());
        records.append(name, frameRecord(image, kept[index], packing->rects[index]));
    }
    // "shop.plist" gives "shop.png" or "shop.blocks". The same string names the file and fills the
    // list's "texture", so the two cannot disagree.
    const std::string textureName =
        std::filesystem::path(frameListName).replace_extension(form.blocks ? ".blocks" : ".png");
    Source list(Source::Kind::Map, {});
    list.append("texture", Source(textureName, {}));
    list.append("density", Source(numberText(form.density), {}));
    list.append("frames", std::move(records));
    return {{textureName, form.blocks ? blockFile(texture) : texture.toPng()},
            plistFile(frameListName, list)};
}

} // namespace grumbleton::bake
