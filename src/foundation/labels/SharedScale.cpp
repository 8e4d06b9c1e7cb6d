#include "foundation/labels/SharedScale.h"

#include <algorithm>
#include <cmath>

#include "engine/text/BitmapFont.h"

namespace grumbleton {
float drawnScale(const LabelBMFont& label) {
    const float lines = static_cast<float>(std::max(label.getLineCount(), 1));
    const float unshrunk = lines * label.getFont().getLineHeight();
    const float shrinking = unshrunk > 0 ? std::min(label.getHeight() / unshrunk, 1.0F) : 1;
    return std::abs(label.getScaleY()) * shrinking;
}

void shareSmallestScale(std::initializer_list<LabelBMFont*> labels) {
    float smallest = 0;
    for (const LabelBMFont* label : labels) {
        const float scale = drawnScale(*label);
        smallest = smallest == 0 ? scale : std::min(smallest, scale);
    }
    // Set at the smallest size, a larger caption fits its width without shrinking, so its node
    // takes that size itself.
    for (LabelBMFont* label : labels) {
        if (drawnScale(*label) > smallest) {
            const float factor = smallest / std::abs(label->getScaleY());
            label->setScale(label->getScaleX() * factor, label->getScaleY() * factor);
        }
    }
}

} // namespace grumbleton
