/*
 * Shows a frame as textured quads, plain or bent by a distortion function. Setters that pick a
 * picture by name, texture, rect or crop go through the virtual setDisplayFrame, so a subclass can
 * adjust what follows a change. Drawing uses the frame's offset within its original size, so a
 * picture with trimmed edges stays in place.
 */
#include "engine/sprites/Sprite.h"

#include <algorithm>

#include "engine/sprites/SpriteFrameCache.h"

namespace grumbleton::engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view name) {
    return make<Sprite>(name);
}

Sprite* Sprite::create(std::string_view name, Rect part) {
    Sprite* sprite = create(name);
    sprite->cropTo(part);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make<Sprite>(frame);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::create(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
    return createWithSpriteFrame(SpriteFrame::create(texture, rect));
}

Sprite::Sprite() {
    setAnchorPoint(kAnchorCenter);
}

Sprite::Sprite(std::string_view name) : Sprite(spriteFrame(name)) {}

Sprite::Sprite(SpriteFrame* frame) : Sprite() {
    // The class is named because a virtual call made here would not reach a subclass override. The
    // content size therefore starts as the picture's in subclasses too.
    Sprite::setDisplayFrame(frame);
}

void Sprite::setPicture(std::string_view name) {
    setDisplayFrame(spriteFrame(name));
}

std::string Sprite::getPictureName() const {
    return frame_ ? frame_->getName() : std::string();
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (frame_.get() != frame) {
        frame_ = frame;
        markChanged();
    }
    // This runs for an unchanged frame too, so setting it again brings back the picture's size
    // after setContentSize.
    setContentSize(frame != nullptr ? frame->getOriginalSize() : Size{});
}

void Sprite::setTexture(Texture* texture) {
    setDisplayFrame(SpriteFrame::create(texture));
}

Texture* Sprite::getTexture() const {
    return frame_ ? frame_->getTexture() : nullptr;
}

void Sprite::setTextureRect(Rect rect) {
    if (frame_) {
        // The name is handed on so that getPictureName still answers after the change.
        setDisplayFrame(SpriteFrame::create(getTexture(), rect, getPictureName()));
    } else {
        setContentSize(rect.size);
    }
}

Rect Sprite::getTextureRect() const {
    return frame_ ? frame_->getRect() : Rect{};
}

void Sprite::cropTo(Rect part) {
    if (!frame_) {
        return;
    }
    const Rect stored = frame_->getRect();
    // Offsets count from the bottom left and the part from the top left. In a picture 100 high
    // with offset 10 and 70 stored, the stored pixels begin 20 from the top.
    const Point trimmed{frame_->getOffset().x, frame_->getOriginalSize().height -
                                                   frame_->getOffset().y - stored.size.height};
    const Rect kept = part.intersection({trimmed, stored.size});
    const Rect rect{stored.origin + kept.origin - trimmed, kept.size};
    // The new picture has the size of the part even where that covers trimmed edges. With 20
    // trimmed above, a part from 10 to 50 keeps 20 to 50, so the offset is 0 and a gap of 10 stays
    // on top.
    const Point offset{kept.minX() - part.minX(), part.maxY() - kept.maxY()};
    setDisplayFrame(make<SpriteFrame>(getTexture(), rect, offset, part.size, getPictureName()));
}

void Sprite::setDistortion(Size grid, std::function<Point(Point)> move) {
    grid_ = grid;
    distortion_ = std::move(move);
    // Functions cannot be compared, so each call counts as a change.
    markChanged();
}

Transform Sprite::withFlips(const Transform& toWorld, Size size) const {
    if (!flipX_ && !flipY_) {
        return toWorld;
    }
    // Scaling by -1 mirrors about the origin and would put the picture outside its box, so it is
    // shifted back by the size. At width 100, x 30 goes to -30 and then to 70.
    return toWorld * Transform::translation({flipX_ ? size.width : 0, flipY_ ? size.height : 0}) *
           Transform::scaling(flipX_ ? -1 : 1, flipY_ ? -1 : 1);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!frame_) {
        return;
    }
    const Transform placement = withFlips(toWorld, frame_->getOriginalSize());
    // The distorted path skips the visibility test, since the function may move corners outside
    // the frame's bounds.
    if (distortion_) {
        drawDistorted(renderer, placement);
    } else if (!renderer.isUnseen(
                   placement.bounds({frame_->getOffset(), frame_->getRect().size}))) {
        renderer.drawQuads(getMaterial(),
                           frame_->visibleQuads(getVertexColor(), !placement.keepsAxes()),
                           placement);
    }
}

void Sprite::drawDistorted(Renderer& renderer, const Transform& toWorld) const {
    constexpr float kMostCells = 128;
    // Clamping comes before the cast, so an empty grid still gives one cell and a huge one cannot
    // overflow the int or flood the renderer: 0 becomes 1 and 500 becomes 128.
    const int columns = static_cast<int>(std::clamp(grid_.width, 1.0f, kMostCells));
    const int rows = static_cast<int>(std::clamp(grid_.height, 1.0f, kMostCells));
    const Size size = frame_->getRect().size;
    const Rgba color = getVertexColor();
    const auto corner = [&](int column, int row) {
        const Point point =
            frame_->getOffset() + Point{size.width * column / columns, size.height * row / rows};
        // Only the position goes through the function; the texture coordinate comes from the
        // unmoved point, and that difference bends the picture. Cells that share a corner compute
        // it from the same column and row, so they meet as long as the function gives equal
        // results for equal points.
        return Vertex{distortion_(point), frame_->coordinateAt(point), color};
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            renderer.drawQuad(getMaterial(),
                              {corner(column, row), corner(column + 1, row),
                               corner(column, row + 1), corner(column + 1, row + 1)},
                              toWorld);
        }
    }
}

} // namespace grumbleton::engine
