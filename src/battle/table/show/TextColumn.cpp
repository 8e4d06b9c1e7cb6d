/*
 * Creates, measures and stacks text labels for a box. The placing relies on the left-middle anchor
 * that the creation sets.
 */
#include "battle/table/show/TextColumn.h"

#include "foundation/labels/ColorLabelBMFont.h"
#include "foundation/labels/Fonts.h"

namespace grumbleton {

TextColumn createTipText(float scale, float width, const std::vector<std::string>& lines) {
    TextColumn labels;
    for (const std::string& line : lines) {
        ColorLabelBMFont* const label = ColorLabelBMFont::create(line, kFontBody, kWhite, width);
        label->setScale(scale);
        label->setAnchorPoint(kAnchorLeft);
        labels.push_back(label);
    }
    return labels;
}

float countTextHeight(const TextColumn& labels, float spacing) {
    float height = 0;
    for (const ColorLabelBMFont* label : labels) {
        // The last label adds its spacing too: two labels 20 high with spacing 5 give 50.
        height += spacing + label->getDrawnSize().height;
    }
    return height;
}

void showCardText(Node* box, const TextColumn& labels, float top, float left, float gap,
                  float height) {
    float upperEdge = height - top;
    for (ColorLabelBMFont* label : labels) {
        const float labelHeight = label->getDrawnSize().height;
        // In a box 200 high with top 10, a label 20 high is centred at 180.
        box->addChildAt(label, {left, upperEdge - labelHeight / 2});
        upperEdge -= gap + labelHeight;
    }
}

} // namespace grumbleton
