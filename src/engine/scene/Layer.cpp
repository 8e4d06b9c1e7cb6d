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
    // A plain colour over the whole window shows the same however far past its edges it reaches:
    // drawn as the window, it stays the same piece while, say, the popup that holds it swells
    // and settles, and nothing under it is drawn again for that.
    const Size size = getContentSize();
    if (toWorld.b == 0 && toWorld.c == 0 && toWorld.a > 0 && toWorld.d > 0) {
        const Point least = toWorld.apply({});
        const Point most = toWorld.apply({size.width, size.height});
        const Size window = winSize();
        if (least.x <= 0 && least.y <= 0 && most.x >= window.width && most.y >= window.height) {
            renderer.drawQuad({nullptr, blend_},
                              Quad::make({Point{}, window}, {}, getVertexColor()), Transform{});
            return;
        }
    }
    renderer.drawQuad({nullptr, blend_}, Quad::make({Point{}, size}, {}, getVertexColor()),
                      toWorld);
}

} // namespace grumbleton::engine
