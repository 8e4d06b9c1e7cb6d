#include "foundation/labels/SharedScale.h"

#include <algorithm>
#include <cmath>

namespace grumbleton {

void shareSmallestScale(std::initializer_list<LabelBMFont*> labels) {
    float smallest = 0;
    for (const LabelBMFont* label : labels) {
        const float scale = std::abs(label->getScaleY());
        smallest = smallest == 0 ? scale : std::min(smallest, scale);
    }
    for (LabelBMFont* label : labels) {
        const float factor = smallest / std::abs(label->getScaleY());
        label->setScale(label->getScaleX() * factor, label->getScaleY() * factor);
    }
}

} // namespace grumbleton
