/*
 * Builds the looping loading picture on a layer and adds or removes that layer by its tag.
 */
#include "foundation/dialogs/NetTransLayer.h"

#include <limits>

#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"

namespace grumbleton {

NetTransLayer::NetTransLayer(Rgba color) : ColorLayer(color) {
    // Lower numbers are served first, so the smallest int puts this layer ahead of popups, prompts
    // and closing blockers.
    enableTouch(std::numeric_limits<int>::min(), true);
    animatePacker().loadAnimations("NetTransAnimation.xml");
    addSprite(this, "ui_animation_loading_a0001.png", winCenter())
        ->runAction(repeatForever(animatePacker().getAnimate("NetTransAnimation")));
}

NetTransLayer* NetTransLayer::showOn(Node* parent, Rgba color) {
    return parent->addChild(create(color), kPopupZ, kTag);
}

void NetTransLayer::removeFrom(Node* parent) {
    parent->removeChild(parent->getChildByTag<NetTransLayer>(kTag));
}

} // namespace grumbleton
