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

/// The picture of a node's tree, kept in a texture of the part of the frame that the tree covers.
/// It is drawn again when something in the tree changes, when the node moves or its inherited
/// colour does, when a texture is read again, and when the frame changes size. A tree that changed
/// on the frame before as well is drawn as it is until it rests a frame, so that a moving tree
/// costs no more than it would without the picture; one placed or coloured anew is drawn as it is
/// at once, until it rests two frames. A tree that no picture can show as drawing it over the frame
/// does, as one with something drawn over light it adds or with a blending other than adding light
/// or covering by alpha, is drawn as it is until it changes.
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

    /// Draws the tree into a layer of the pixels it covers; false when it covers none, or when no
    /// picture would show it as drawing it does, which then clears `pictured_`.
    bool redraw(Node& node, Renderer& renderer, const Transform& toWorld);

    std::unique_ptr<LayerTarget> target_;
    Circumstances seenIn_;
    /// Something changed since the tree was last looked at.
    bool stale_ = true;
    /// The layer holds the tree as it is now.
    bool drawn_ = false;
    /// A picture can show the tree as it is now, as far as is known: drawn as it is otherwise,
    /// until it changes.
    bool pictured_ = true;
    bool seen_ = false;
    bool moving_ = false;
    /// Moving since it was placed or coloured anew: drawn as it is until it rests for two frames.
    bool settling_ = false;
    /// The frame in which a change was last seen; none yet.
    std::uint64_t changedFrame_ = ~std::uint64_t{1};
    int redraws_ = 0;
};

} // namespace grumbleton::engine
