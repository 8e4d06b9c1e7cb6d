/*
 * Draws a movement as a numbered series of still images. Reading checks the box and the frame
 * count and makes the names; rendering tints each needed picture once, then goes through the
 * layers for every frame, placing each bone within its parent and painting its picture. Layers are
 * painted in their order in the movement, and a parent must come before its children, because its
 * placement is looked up among those already made for that frame.
 */
#include "bake/motion/FrameSeries.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/core/Packing.h"

namespace grumbleton::bake {
namespace {

constexpr int kMostFrames = 200;
/// Below this a picture is not drawn, as a matrix that cannot be inverted spoils the painter.
constexpr double kSmallestArea = 1e-6;

Image tinted(const Image& picture, unsigned color) {
    const Image copy(picture.width(), picture.height());
    std::ranges::transform(picture.pixels(), copy.pixels().begin(), [color](std::uint32_t pixel) {
        // Alpha is kept and the three colour bytes are multiplied: 200 tinted with 128 gives 200 *
        // 128 / 255 = 100. No byte grows, so premultiplied colours never exceed their alpha. The
        // top byte of the colour is ignored.
        std::uint32_t product = pixel & 0xff000000;
        for (const int shift : {0, 8, 16}) {
            product |= (pixel >> shift & 255) * (color >> shift & 255) / 255 << shift;
        }
        return product;
    });
    // cairo has to be told that the pixels were changed without it.
    cairo_surface_mark_dirty(copy.surface());
    return copy;
}

/// A bone's space within the frame, y down.
struct Placement {
    cairo_matrix_t matrix;
    double opacity = 1;
};

// cairo applies the latest change to a point first, so the bone is scaled, then turned, then moved
// in its parent's space. Poses have y up and cairo has y down, hence the minus. Opacities
// multiply: 0.5 within 0.5 gives 0.25.
Placement placed(Placement parent, const Pose& pose) {
    cairo_matrix_translate(&parent.matrix, pose.x, -pose.y);
    cairo_matrix_rotate(&parent.matrix, pose.rotation * std::numbers::pi / 180);
    cairo_matrix_scale(&parent.matrix, pose.scaleX, pose.scaleY);
    parent.opacity *= pose.opacity;
    return parent;
}

// The placement is a copy, so the scale for the picture's size does not reach the bone's children.
void paint(cairo_t* painter, const Layer& layer, const Image& picture, Placement placement,
           double density) {
    cairo_matrix_t& matrix = placement.matrix;
    if (layer.size[1] > 0) {
        cairo_matrix_scale(&matrix, layer.size[0] / picture.width(),
                           layer.size[1] / picture.height());
    } else {
        // With only a width given, it sets the longer side: a 200 by 100 picture at size 50 is
        // drawn 50 by 25. With no size, 1 / density cancels the scale of the root, and one picture
        // pixel covers one frame pixel.
        const double scale = layer.size[0] > 0
                                 ? layer.size[0] / std::max(picture.width(), picture.height())
                                 : 1 / density;
        cairo_matrix_scale(&matrix, scale, scale);
    }
    // A flip passes through scaleX 0, where the determinant is 0. Mirrored pictures have a
    // negative one, so its absolute value is compared.
    if (placement.opacity <= 0 ||
        std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) < kSmallestArea) {
        return;
    }
    cairo_set_matrix(painter, &matrix);
    // The anchor counts from the bottom left: with y at 0.25, a picture 100 high reaches from 75
    // above the bone to 25 below it.
    cairo_set_source_surface(painter, picture.surface(), -layer.anchor[0] * picture.width(),
                             (layer.anchor[1] - 1) * picture.height());
    cairo_set_operator(painter, layer.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_paint_with_alpha(painter, placement.opacity);
}

} // namespace

std::vector<std::string> numberedNames(const std::string& pattern, const Source& source) {
    const int count = source.at("count").integer();
    if (count < 1 || count > kMostFrames) {
        source.fail("a series has from 1 to " + std::to_string(kMostFrames) + " frames");
    }
    std::vector<std::string> names;
    for (int index = 0; index < count; ++index) {
        // The pattern takes the number in printf style: "glow%02d.png" with a count of 2 gives
        // glow01.png and glow02.png.
        names.push_back(fmt::sprintf(pattern, source.integer("first", 1) + index));
    }
    return names;
}

FrameSeries readFrameSeries(const std::string& pattern, const Source& source, const Kinds& kinds) {
    const Pair box = readPair(source, "box", {0, 0});
    // A missing box reads as 0 by 0 and fails here too.
    if (std::min(box[0], box[1]) < 1 || std::max(box[0], box[1]) > kLargestTexture) {
        source.fail("a series needs a box that fits a texture");
    }
    return {numberedNames(pattern, source), box,
            readMovement(without(source, {"count", "first", "box"}), kinds)};
}

std::vector<NamedImage> renderFrames(const FrameSeries& series,
                                     const std::map<std::string, Image>& pictures, double density) {
    const Movement& movement = series.movement;
    // Keyed by picture and colour, so layers that share both share one tinted copy, and no frame
    // has to tint again.
    std::map<std::pair<std::string, unsigned>, Image> tints;
    for (const Layer& layer : movement.layers) {
        if (!layer.picture.empty() && !tints.contains({layer.picture, layer.color})) {
            tints.emplace(std::pair(layer.picture, layer.color),
                          tinted(pictures.at(layer.picture), layer.color));
        }
    }
    std::vector<NamedImage> frames;
    for (const std::string& name : series.names) {
        // Four frames of a 1 second loop show 0, 0.25, 0.5 and 0.75, as the end is the start
        // again. Without a loop they show 0.25 to 1, so the last frame holds the final pose. The
        // step relies on one push_back per name.
        const auto step = static_cast<double>(frames.size() + (movement.loop ? 0 : 1));
        const double time = step / static_cast<double>(series.names.size()) * movement.duration;
        const Image frame(static_cast<int>(series.box[0] * density),
                          static_cast<int>(series.box[1] * density));
        const Painter painter = frame.painter();
        // The origin is the middle of the frame, and one unit is `density` pixels.
        const Placement root{{density, 0, 0, density, frame.width() / 2.0, frame.height() / 2.0}};
        std::map<std::string, Placement> bones;
        for (const Layer& layer : movement.layers) {
            const Placement placement =
                placed(layer.parent.empty() ? root : bones.at(layer.parent), layer.motion(time));
            // Stored even for a layer without a picture, which can thus serve purely as a parent.
            bones[layer.bone] = placement;
            if (!layer.picture.empty()) {
                paint(painter.get(), layer, tints.at({layer.picture, layer.color}), placement,
                      density);
            }
        }
        frames.push_back({name, frame});
    }
    return frames;
}

} // namespace grumbleton::bake
