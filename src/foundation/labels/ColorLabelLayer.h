#pragma once

#include <vector>

#include "foundation/labels/ColorLabelBMFont.h"

namespace grumbleton {

/// A column of labels of fixed width that fills from the top and grows once it is full.
class ColorLabelLayer : public Layer {
public:
    static ColorLabelLayer* create(Size size);
    explicit ColorLabelLayer(Size size);

    /// Wraps the label to the column's width and puts it below the others. Scale it first.
    void addColorLabel(ColorLabelBMFont* label);
    float getAllLabelHeight() const { return totalHeight_; }

private:
    float width_;
    std::vector<Ref<ColorLabelBMFont>> labels_;
    float totalHeight_ = 0;
    float lastLabelY_;
};

} // namespace grumbleton
