#include "app/TavernBackdrop.h"

#include <algorithm>
#include <array>

#include "foundation/Build.h"

namespace grumbleton {
namespace {

struct BackdropLayer {
    const char* name;
    bool isArmature;
    float scale;
    float parallax;
    /// Whether it changes over much of the room by itself (Node::setDrawnApart).
    bool apart = false;
};

constexpr std::array<BackdropLayer, 9> kLayers{{
    {"mmbg_01.png", false, 1.44F, 0.285F},
    {"mmbg_02.png", false, 1.44F, 0.333F},
    {"mmbg_03.png", false, 1.44F, 0.4F},
    {"mmbg_04.png", false, 1.44F, 0.5F},
    // The fire, with the glow of the hearth over the whole room.
    {"mmbg_05", true, 1, 0.6F, true},
    {"mmbg_05b.png", false, 1, 0.625F},
    {"mmbg_06", true, 1, 0.75F},
    {"mmbg_07", true, 1, 0.9F},
    {"mmbg_08", true, 1, 0.285F},
}};

} // namespace

TavernBackdrop::TavernBackdrop() {
    // The still layers behind the fire, which is drawn apart, lie in the picture kept below it, and
    // are drawn once.
    Node* still = addChild(Node::create());
    for (const BackdropLayer& layer : kLayers) {
        if (layer.isArmature) {
            still = this;
            layers_.push_back(addArmature(this, layer.name, winCenter()));
            layers_.back()->setDrawnApart(layer.apart);
        } else {
            layers_.push_back(addSprite(still, layer.name, winCenter(), {.scale = layer.scale}));
        }
    }
}

TavernBackdrop::~TavernBackdrop() {
    for (const BackdropLayer& layer : kLayers) {
        if (layer.isArmature) {
            removeArmatureFileInfo(std::string(layer.name) + ".ExportJson");
        }
    }
}

void TavernBackdrop::didAccelerate(Point acceleration) {
    for (std::size_t index = 0; index < kLayers.size(); ++index) {
        const float factor = kLayers[index].parallax;
        Node* layer = layers_[index];
        const Point offset = layer->getPosition() - winCenter();
        const Point shifted{
            std::clamp(offset.x + acceleration.x * 15 * factor, -60 * factor, 50 * factor),
            std::clamp(offset.y + acceleration.y * 10 * factor, -50 * factor, 50 * factor)};
        layer->stopAllActions();
        layer->runAction(moveTo(0.1F, winCenter() + shifted));
    }
}

} // namespace grumbleton
