#include "engine/scene/DrawingCache.h"

#include <algorithm>
#include <vector>

#include "engine/core/Changes.h"
#include "engine/render/Damage.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Node.h"

namespace grumbleton::engine {

namespace {

/// Whether a picture of the pieces, laid over any frame, shows what drawing them there gives. A
/// blending other than adding light or covering by alpha (multiplying, replacing) treats the frame
/// below as no picture laid over it can; and light added saturates in the frame, not in the
/// picture, so a piece drawn over light that it may darken would show the frame through undarkened.
bool showsAsDrawn(const DrawnPieces& pieces) {
    std::vector<Rect> lights;
    for (const DrawnPieces::Piece& piece : pieces.pieces()) {
        if (piece.lowersAlpha) {
            return false;
        }
        if (piece.addsLight) {
            lights.push_back(piece.area);
        } else if (std::ranges::any_of(lights, [&piece](const Rect& light) {
                       const Rect both = light.intersection(piece.area);
                       return both.size.width > 0 && both.size.height > 0;
                   })) {
            return false;
        }
    }
    return true;
}

} // namespace

DrawingCache::DrawingCache() = default;
DrawingCache::~DrawingCache() = default;

void DrawingCache::draw(Node& node, Renderer& renderer, const Transform& toWorld) {
    if (renderer.isSkipping()) {
        return;
    }
    GraphicsDevice* device = renderer.getDevice();
    renderer.enterCachedDrawing();
    if (!renderer.canDrawLayer()) {
        node.drawTree(renderer, toWorld);
        renderer.leaveCachedDrawing();
        return;
    }
    const Circumstances now{toWorld, node.getVertexColor(), Changes::getTextureGeneration(),
                            device->getWorldSize(), device->getViewport()};
    if (target_ && target_->context() != GraphicsDevice::currentContext()) {
        target_.reset();
        drawn_ = false;
    }
    const std::uint64_t frame = renderer.getFrameCount();
    if (stale_ || !(now == seenIn_)) {
        // Becoming cached is no change of the tree's. A tree placed or coloured anew, as one that
        // starts to shake or fade, mostly goes on so, often in steps held for two frames: it is
        // drawn as it is until it has rested for two frames, not into a picture that the next
        // step would leave behind.
        if (seen_) {
            const bool placedAnew =
                !(now.toWorld == seenIn_.toWorld) || !(now.inherited == seenIn_.inherited);
            moving_ = frame == changedFrame_ + 1 || (frame == changedFrame_ && moving_) ||
                      (frame != changedFrame_ && placedAnew);
            settling_ = moving_ && (placedAnew || (frame == changedFrame_ && settling_));
            changedFrame_ = frame;
        }
        seen_ = true;
        seenIn_ = now;
        stale_ = false;
        drawn_ = false;
        pictured_ = true;
    } else if (frame > changedFrame_ + (settling_ ? 1 : 0)) {
        moving_ = false;
        settling_ = false;
    }
    if (!drawn_ && (moving_ || !pictured_)) {
        node.drawTree(renderer, toWorld);
        renderer.leaveCachedDrawing();
        return;
    }
    if (!drawn_) {
        drawn_ = redraw(node, renderer, toWorld);
        if (!drawn_) {
            target_.reset();
        }
        if (!pictured_) {
            node.drawTree(renderer, toWorld);
            renderer.leaveCachedDrawing();
            return;
        }
    }
    renderer.leaveCachedDrawing();
    if (target_) {
        const Rect box = device->worldBoxOf(*target_);
        renderer.drawLayer(*target_, {&box, 1});
    }
}

bool DrawingCache::redraw(Node& node, Renderer& renderer, const Transform& toWorld) {
    GraphicsDevice* device = renderer.getDevice();
    DrawnPieces pieces;
    Renderer noting;
    noting.notePieces(&pieces);
    node.drawTree(noting, toWorld);
    noting.flush();
    if (pieces.empty()) {
        return false;
    }
    if (!showsAsDrawn(pieces)) {
        pictured_ = false;
        return false;
    }
    Rect covered = pieces.pieces().front().area;
    for (const DrawnPieces::Piece& piece : pieces.pieces()) {
        covered = covered.united(piece.area);
    }
    const auto [left, bottom, right, top] = device->pixelsOf(covered);
    if (right <= left || top <= bottom) {
        return false;
    }
    if (!target_ || target_->left() != left || target_->bottom() != bottom ||
        target_->width() != right - left || target_->height() != top - bottom) {
        target_ = std::make_unique<LayerTarget>(right - left, top - bottom, left, bottom);
    }
    renderer.flush();
    device->beginLayer(*target_);
    node.drawTree(renderer, toWorld);
    renderer.flush();
    device->endLayer();
    ++redraws_;
    return true;
}

} // namespace grumbleton::engine
