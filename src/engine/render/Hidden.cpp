/*
 * Finds the opaque rectangles that lie over what each source drew. One walk over the pieces
 * gathers those rectangles and, for each source and detail, the box, last index and part of its
 * drawing. A second walk, over these records, keeps the rectangles that come later and in the same
 * part, cut to the box. All this happens in the constructor; afterwards a query is only a look-up
 * in hidden_.
 */
#include "engine/render/Hidden.h"

#include <algorithm>

#include "engine/render/Damage.h"
#include "engine/render/Texture.h"

namespace grumbleton::engine {

Hidden::Hidden(const DrawnPieces& pieces, float least) {
    struct Drawer {
        Rect box;
        std::size_t last = 0;
        int part = 0;
        bool oneParted = true;
    };
    std::unordered_map<Key, Drawer, KeyHash> drawers;
    struct Cover {
        std::size_t at;
        int part;
        Rect rect;
    };
    std::vector<Cover> covers;
    const auto& all = pieces.pieces();
    for (std::size_t index = 0; index < all.size(); ++index) {
        const DrawnPieces::Piece& piece = all[index];
        // A texture kept as blocks is sampled a hair short of opaque, which lets what lies below
        // round a level otherwise.
        const auto* texture = static_cast<const Texture*>(piece.texture);
        if (texture == nullptr || texture->getBytesPerPixel() == 4) {
            for (const Rect& rect : pieces.coversOf(piece)) {
                // Added in drawing order, so covers stays sorted by `at`, which the binary search
                // below needs.
                covers.push_back({index, piece.part, rect});
            }
        }
        if (piece.source == nullptr) {
            continue;
        }
        // Stores only the first piece of a key; later ones widen the box, and a differing part
        // clears oneParted for good.
        const auto [found, fresh] = drawers.try_emplace(Key{piece.source, piece.detail},
                                                        Drawer{piece.area, index, piece.part});
        Drawer& drawer = found->second;
        if (!fresh) {
            drawer.box = drawer.box.united(piece.area);
            drawer.last = index;
            drawer.oneParted = drawer.oneParted && drawer.part == piece.part;
        }
    }
    if (covers.empty()) {
        return;
    }
    for (const auto& [key, drawer] : drawers) {
        if (!drawer.oneParted || drawer.box.size.width * drawer.box.size.height < least) {
            continue;
        }
        // Only what is drawn after the last of its pieces lies over each of them.
        const auto after = std::ranges::upper_bound(covers, drawer.last, {}, &Cover::at);
        std::vector<Rect> over;
        for (auto cover = after; cover != covers.end(); ++cover) {
            if (cover->part == drawer.part && cover->rect.overlaps(drawer.box)) {
                over.push_back(cover->rect.intersection(drawer.box));
            }
        }
        if (!over.empty()) {
            hidden_.emplace(key, std::move(over));
        }
    }
}

// The span views a vector in hidden_, so it must not outlive this object. A key left out as too
// small, many-parted or uncovered gives an empty span.
std::span<const Rect> Hidden::of(const void* source, int detail) const {
    const auto found = hidden_.find(Key{source, detail});
    return found != hidden_.end() ? std::span<const Rect>(found->second) : std::span<const Rect>{};
}

} // namespace grumbleton::engine
