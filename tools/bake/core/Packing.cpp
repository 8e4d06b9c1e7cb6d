/*
 * Packs margin-padded boxes with stb_rect_pack, trying again at growing widths while the height
 * limit stays at kLargestTexture. The result is trimmed to what the boxes cover, so the width
 * tried is only an upper bound.
 */
#include "bake/core/Packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace grumbleton::bake {
namespace {

bool packAtWidth(std::vector<stbrp_rect>& boxes, int width) {
    // With as many nodes as pixels of width, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, kLargestTexture, nodes.data(), width);
    return stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size())) != 0;
}

} // namespace

std::optional<Packing> packRects(std::vector<PixelRect> rects, int margin) {
    if (rects.empty()) {
        return Packing{};
    }
    std::vector<stbrp_rect> boxes;
    double area = 0;
    int widest = 1;
    for (const PixelRect& rect : rects) {
        stbrp_rect& box = boxes.emplace_back();
        box.w = rect.width + 2 * margin;
        box.h = rect.height + 2 * margin;
        area += static_cast<double>(box.w) * box.h;
        widest = std::max(widest, box.w);
    }
    // Start near a square and widen until everything fits.
    int width =
        std::min(kLargestTexture, std::max(widest, static_cast<int>(std::sqrt(area) * 1.1)));
    // Each retry adds about an eighth: 800 becomes 901. A box wider than kLargestTexture fails at
    // that width too and ends the search.
    while (!packAtWidth(boxes, width)) {
        if (width == kLargestTexture) {
            return std::nullopt;
        }
        width = std::min(kLargestTexture, width + width / 8 + 1);
    }
    Packing packing;
    for (std::size_t index = 0; index < rects.size(); ++index) {
        // The boxes come back in the order given, so indices still match. With margin 2, a box at
        // 0 puts its rectangle at 2.
        const stbrp_rect& box = boxes[index];
        rects[index].x = box.x + margin;
        rects[index].y = box.y + margin;
        packing.width = std::max(packing.width, box.x + box.w);
        packing.height = std::max(packing.height, box.y + box.h);
    }
    packing.rects = std::move(rects);
    return packing;
}

} // namespace grumbleton::bake
