/*
 * Stacks labels downwards by tracking the bottom of the latest one in `lastLabelY_`. While there
 * is room, it equals the layer's height less `totalHeight_`; after that the layer grows and the
 * bottom stays at 0.
 */
#include "foundation/labels/ColorLabelLayer.h"

namespace grumbleton {

ColorLabelLayer* ColorLabelLayer::create(Size size) {
    return make<ColorLabelLayer>(size);
}

ColorLabelLayer::ColorLabelLayer(Size size) : width_(size.width), lastLabelY_(size.height) {
    Layer::setContentSize(size);
}

void ColorLabelLayer::addColorLabel(ColorLabelBMFont* label) {
    label->setLineBreakWithoutSpace(true);
    label->setAnchorPoint(kAnchorBottom);
    label->setWrapWidth(width_);
    // Measured after wrapping, which decides the height.
    const Size drawn = label->getDrawnSize();

    lastLabelY_ -= drawn.height;
    totalHeight_ += drawn.height;
    if (const float growth = totalHeight_ - getHeight(); growth > 0) {
        setContentSize({width_, totalHeight_});
        for (ColorLabelBMFont* earlier : labels_) {
            // In a layer 100 high, a third label of 40 makes the total 120, so the first two rise
            // by 20 and the new one stands at 0.
            earlier->setPositionY(earlier->getPositionY() + growth);
        }
        lastLabelY_ = 0;
    }
    labels_.emplace_back(addChildAt(label, {drawn.width / 2, lastLabelY_}));
}

} // namespace grumbleton
