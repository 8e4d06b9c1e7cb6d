/*
 * Creates the usual nodes and sets their scale, anchor and place, with every path ending in
 * `placeNode`. Labels also get their colour and, if asked, a final shrink to fit. The measuring
 * functions build labels that are never added to a parent, just to read their width.
 */
#include "foundation/Build.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/text/BitmapFont.h"

namespace grumbleton {
namespace {

template <class LabelKind>
LabelKind* placeLabel(Node* parent, LabelKind* label, Point position, const LabelOptions& options) {
    label->setColor(options.color);
    placeNode(parent, label, position, {options.scale, options.anchor, options.z, options.tag});
    if (options.fitWidth > 0 || options.fitHeight > 0) {
        // With `width` 200 and only a `fitHeight` of 60 the box is 200 by 60; with only a
        // `fitWidth` of 150 it is 150 by 0.
        const float width = options.fitWidth > 0 ? options.fitWidth : options.width;
        label->shrinkToFit(Size{width, options.fitHeight});
    }
    return label;
}

} // namespace

void placeNode(Node* parent, Node* node, Point position, const Placement& placement) {
    // A scale of 1 leaves the node's own scale alone, so a scale set earlier survives a default
    // placement.
    if (placement.scale != 1) {
        node->setScale(placement.scale);
    }
    if (placement.anchor) {
        node->setAnchorPoint(*placement.anchor);
    }
    parent->addChildAt(node, position, placement.z, placement.tag);
}

Sprite* addSprite(Node* parent, std::string_view picture, Point position,
                  const Placement& placement) {
    return addNode(parent, Sprite::create(picture), position, placement);
}

NineSliceSprite* addPanel(Node* parent, std::string_view picture, Size size, Point position,
                          const Placement& placement) {
    return addNode(parent, NineSliceSprite::create(picture, size), position, placement);
}

bool shrinksBelow(std::string_view text, std::string_view font, float scale, float width,
                  float least) {
    // A text 500 wide at scale 0.8 takes 400; with `least` 0.7 it could go down to 280, so a width
    // of 260 gives true and 300 gives false.
    return ExLabelBMFont::create(text, font)->getWidth() * scale * least > width;
}

void fitNameToPlate(LabelBMFont* label, Size box, float narrowest) {
    // A mirrored label has a negative scale; sizes are worked out with the positive value.
    const float scale = std::abs(label->getScaleY());
    const std::string_view name = label->getString();
    // On a plate of one line the whole name is as unbreakable as a word.
    const bool oneLine = box.height < 2 * lineHeight(label->getFntFile(), scale);
    float widest = 0;
    for (std::size_t start = 0; start < name.size();) {
        const std::size_t end =
            oneLine ? name.size() : std::min(name.find_first_of(" \n", start), name.size());
        // Neighbouring separators give an empty word, which needs no measuring.
        if (end > start) {
            const std::string_view word = name.substr(start, end - start);
            widest = std::max(widest, ExLabelBMFont::create(word, label->getFntFile())->getWidth());
        }
        start = end + 1;
    }
    // At scale 0.5 a widest word of 400 takes 200. A box 160 wide gives 0.8, so the letters are
    // drawn at 0.4 by 0.5; a box 100 wide would give 0.5, which is held at `narrowest`, and
    // shrinkToFit deals with the rest. An empty name has a widest of 0 and never reaches the
    // division.
    const float narrowing =
        widest * scale > box.width ? std::max(narrowest, box.width / (widest * scale)) : 1;
    // The horizontal sign is put back here, so a mirrored label stays mirrored.
    label->setScale(std::copysign(scale * narrowing, label->getScaleX()), scale);
    label->shrinkToFit(box);
}

float lineHeight(std::string_view font, float scale) {
    constexpr float kUsualLine = 28;
    // A font that cannot be loaded still gives a usable height, 28 times the scale.
    const std::shared_ptr<const BitmapFont> loaded = BitmapFont::load(font);
    return (loaded ? loaded->getLineHeight() : kUsualLine) * scale;
}

ExLabelBMFont* addLabel(Node* parent, std::string_view text, Point position,
                        const LabelOptions& options) {
    auto* label = ExLabelBMFont::create(text, options.font, options.width, options.alignment);
    return placeLabel(parent, label, position, options);
}

ColorLabelBMFont* addColorLabel(Node* parent, std::string_view markup, Point position,
                                const LabelOptions& options) {
    auto* label = ColorLabelBMFont::create(markup, options.font, options.color, options.width,
                                           options.alignment);
    return placeLabel(parent, label, position, options);
}

} // namespace grumbleton
