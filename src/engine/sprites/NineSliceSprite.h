#pragma once

#include <optional>

#include "engine/sprites/Sprite.h"

namespace grumbleton::engine {

/// A sprite that fills its content size by stretching the middle of its picture and keeping the
/// corners, which are a third of the picture each way unless insets are set. Where there is no
/// room for the corners they shrink.
class NineSliceSprite : public Sprite {
public:
    static NineSliceSprite* create(std::string_view name);
    static NineSliceSprite* create(std::string_view name, Size size);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame);
    using Sprite::Sprite;

    /// The stretched middle, in points from the picture's top left.
    void setCapInsets(Rect middle) { changeLook(middle_, std::optional<Rect>(middle)); }
    void setPreferredSize(Size size) { setContentSize(size); }
    /// Keeps the content size, once there is one.
    void setDisplayFrame(SpriteFrame* frame) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::optional<Rect> middle_;
};

} // namespace grumbleton::engine
