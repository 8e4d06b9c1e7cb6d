#include "engine/scene/DrawingCache.h"

#include "engine/core/Changes.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Node.h"

namespace grumbleton::engine {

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
    const auto [width, height] = device->getLayerSize();
    if (target_ && (target_->context() != GraphicsDevice::currentContext() ||
                    target_->width() != width || target_->height() != height)) {
        target_.reset();
    }
    if (!target_ || stale_ || !(now == drawnIn_)) {
        if (!target_) {
            target_ = std::make_unique<LayerTarget>(width, height);
        }
        renderer.flush();
        device->beginLayer(*target_);
        stale_ = false;
        node.drawTree(renderer, toWorld);
        renderer.flush();
        device->endLayer();
        drawnIn_ = now;
        ++redraws_;
    }
    renderer.leaveCachedDrawing();
    renderer.drawLayer(*target_);
}

} // namespace grumbleton::engine
