#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

namespace grumbleton::engine {

class DrawnPieces;

/// Where, in a frame, the pieces that a node draws lie under a later opaque piece of their part:
/// what lies there does not show, whether either of them moved or not, so it need not be drawn.
class Hidden {
public:
    /// Of the pieces of one frame, in drawing order. Only nodes whose pieces take in at least
    /// `least` square points are looked at: a smaller one spares less than its squares cost to cut.
    explicit Hidden(const DrawnPieces& pieces, float least = kLeast);

    /// The covers, each cut to the node's box, that lie over what `source` drew as its `detail`
    /// (see Renderer::setSource); none where that drew in more than one part.
    std::span<const Rect> of(const void* source, int detail) const;
    bool empty() const { return hidden_.empty(); }

    static constexpr float kLeast = 64 * 64;

private:
    struct Key {
        const void* source;
        int detail;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>{}(key.source) ^
                   (static_cast<std::size_t>(key.detail) * 0x9e3779b97f4a7c15ULL);
        }
    };
    std::unordered_map<Key, std::vector<Rect>, KeyHash> hidden_;
};

} // namespace grumbleton::engine
