#pragma once

#include "engine/scene/Node.h"

namespace grumbleton::engine {

/// A node of the window's size that is placed by its bottom left corner and scales about its
/// centre. It takes no touches until `enableTouch` is called and `onTouchBegan` overridden.
class Layer : public Node {
public:
    CREATABLE(Layer);
    Layer();

    /// A layer that swallows touches also keeps the wheel from what lies behind it.
    bool onWheel(Point location, Point notches) override;
};

/// A layer filled with its colour at its opacity; transparent black by default.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Rgba color = {});
    static ColorLayer* create(Rgba color, Size size);
    explicit ColorLayer(Rgba color = {});

    void setBlendFunc(BlendFunc blend) { changeLook(blend_, blend); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    BlendFunc blend_;
};

/// The root of what the Director shows.
class Scene : public Layer {
public:
    CREATABLE(Scene);
};

} // namespace grumbleton::engine
