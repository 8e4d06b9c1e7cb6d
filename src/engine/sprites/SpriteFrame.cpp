#include "engine/sprites/SpriteFrame.h"

namespace grumbleton::engine {

SpriteFrame* SpriteFrame::create(Texture* texture, std::string name) {
    if (texture == nullptr) {
        return nullptr;
    }
    return create(texture, {Point{}, texture->getContentSize()}, std::move(name));
}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, std::string name) {
    if (texture == nullptr) {
        return nullptr;
    }
    return make<SpriteFrame>(texture, rect, Point{}, rect.size, std::move(name));
}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, Point offset, Size originalSize,
                         std::string name)
    : texture_(texture),
      rect_(rect),
      offset_(offset),
      originalSize_(originalSize),
      name_(std::move(name)) {}

Quad SpriteFrame::makeQuad(Rgba color) const {
    return Quad::make({offset_, rect_.size}, texture_->toCoordinates(rect_), color);
}

Quad SpriteFrame::makeQuad(const Rect& part, const Rect& area, Rgba color) const {
    const Rect kept = part.intersection({offset_, rect_.size});
    if (kept.size.isEmpty()) {
        return {};
    }
    const Transform stretch =
        Transform::translation(area.origin) *
        Transform::scaling(area.size.width / part.size.width, area.size.height / part.size.height) *
        Transform::translation(-part.origin);
    const Point topLeft = coordinateAt({kept.minX(), kept.maxY()});
    return Quad::make(stretch.bounds(kept), {topLeft, texture_->toCoordinates(kept).size}, color);
}

Point SpriteFrame::coordinateAt(Point point) const {
    const Point inside = point - offset_;
    return texture_->toCoordinates({rect_.minX() + inside.x, rect_.maxY() - inside.y, 0, 0}).origin;
}

} // namespace grumbleton::engine
