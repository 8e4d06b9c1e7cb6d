#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace grumbleton::engine {

class LayerTarget;
class Node;
class Renderer;

/// The picture of a node's tree, kept in a texture of the frame's size. It is drawn again when
/// something in the tree changes, when the node moves or its inherited colour does, when a texture
/// is read again, and when the frame changes size.
class DrawingCache {
public:
    DrawingCache();
    DrawingCache(const DrawingCache&) = delete;
    DrawingCache& operator=(const DrawingCache&) = delete;
    ~DrawingCache();

    void invalidate() { stale_ = true; }
    /// Draws the tree straight away where no layer can be had: without a device, or within a clip.
    void draw(Node& node, Renderer& renderer, const Transform& toWorld);
    int getRedrawCount() const { return redraws_; }

private:
    struct Circumstances {
        Transform toWorld;
        Rgba inherited;
        std::uint64_t textureGeneration = 0;
        Size worldSize;
        Rect viewport;

        bool operator==(const Circumstances&) const = default;
    };

    std::unique_ptr<LayerTarget> target_;
    Circumstances drawnIn_;
    bool stale_ = true;
    int redraws_ = 0;
};

} // namespace grumbleton::engine
