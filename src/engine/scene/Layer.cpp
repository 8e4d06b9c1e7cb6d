#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace grumbleton::engine {

Layer::Layer() {
    setAnchorPoint(kAnchorCenter);
    setIgnoreAnchorPointForPosition(true);
    setContentSize(winSize());
}

bool Layer::onWheel(Point, Point) {
    return isSwallowingTouches() && isVisibleInTree();
}

ColorLayer* ColorLayer::create(Rgba color) {
    return make<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Rgba color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Rgba color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.drawQuad({nullptr, blend_},
                      Quad::make({Point{}, getContentSize()}, {}, getVertexColor()), toWorld);
}

} // namespace grumbleton::engine
