/*
 * Builds rich text with one element for each colour run, then applies shadows and strokes to the
 * labels that result. `create` parses the markup, formats the elements and adds the shadow. The
 * effect methods all go through `runs`, which looks up the label children afresh at each call, so
 * an effect reaches just the runs that exist at that moment.
 */
#include "foundation/labels/ColorLabelTTF.h"

namespace grumbleton {
namespace {

constexpr Size kShadowOffset{2, -2};
constexpr float kShadowOpacity = 200.0f / 255;

} // namespace

ColorLabelTTF* ColorLabelTTF::create(std::string_view text, std::string_view face, float fontSize,
                                     float width, Color color, bool ignoreSize) {
    auto* label = make<ColorLabelTTF>();
    label->setLineWidth(ignoreSize ? 0 : width);
    int tag = 0;
    for (const ColorTextInfo& run : parseRuns(text)) {
        // Text outside the tags takes the `color` argument. A tag with an unreadable colour counts
        // as white, not as untagged, so `color` does not apply to it.
        label->pushBackElement(RichElementText{++tag, run.color.value_or(color), 255, run.text,
                                               std::string(face), fontSize});
    }
    label->formatText();
    // Must follow `formatText`: the shadow is set on child labels, and before formatting there are
    // none to find for the new elements.
    label->enableShadow(kShadowOffset, kShadowOpacity, 0);
    return label;
}

ColorLabelTTF* ColorLabelTTF::create(const std::vector<std::string>& parts,
                                     const std::vector<std::string>& values, std::string_view face,
                                     float fontSize, float width, bool ignoreSize) {
    return create(joinTypedParts(parts, values), face, fontSize, width, kWhite, ignoreSize);
}

std::vector<LabelTTF*> ColorLabelTTF::runs() const {
    std::vector<LabelTTF*> labels;
    for (Node* child : getChildren()) {
        // Children of other types are skipped. The pointers are borrowed from the child list, so
        // they should not be kept beyond the call.
        if (auto* label = dynamic_cast<LabelTTF*>(child)) {
            labels.push_back(label);
        }
    }
    return labels;
}

void ColorLabelTTF::enableShadow(Size offset, float opacity, float blur) {
    for (LabelTTF* run : runs()) {
        run->enableShadow(offset, opacity, blur);
    }
}

void ColorLabelTTF::disableShadow() {
    for (LabelTTF* run : runs()) {
        run->disableShadow();
    }
}

void ColorLabelTTF::enableStroke(Color color, float size) {
    for (LabelTTF* run : runs()) {
        run->enableStroke(color, size);
    }
}

void ColorLabelTTF::disableStroke() {
    for (LabelTTF* run : runs()) {
        run->disableStroke();
    }
}

} // namespace grumbleton
