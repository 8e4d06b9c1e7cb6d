#pragma once

#include <optional>
#include <string_view>

#include "foundation/Effects.h"
#include "foundation/Engine.h"
#include "foundation/labels/ColorLabelBMFont.h"

// Short ways to create, place and add the usual nodes. The options are designated initialisers,
// given in the order of their declaration:
//
//     addSprite(panel, "ui_label_line.png", {200, 80}, {.scale = 0.75F, .z = 2});
//     addLabel(panel, title, {200, 120}, {.font = kFontBody, .color = kInkColor});

namespace grumbleton {

/// Text on parchment.
constexpr Color kInkColor{54, 24, 0};

struct Placement {
    float scale = 1;
    std::optional<Point> anchor; ///< The node keeps its own unless one is given.
    int z = 0;
    int tag = kNoTag;
};

struct LabelOptions {
    std::string_view font = kFontCaption;
    float scale = 1;
    Color color = kWhite;
    Point anchor = kAnchorCenter;
    float width = kAutomaticWidth; ///< Where lines wrap, as drawn.
    TextAlignment alignment = TextAlignment::Left;
    /// The letters shrink when the text would be wider than `fitWidth`; with a `fitHeight` it
    /// wraps first, to `fitWidth` or else `width`.
    float fitWidth = 0;
    float fitHeight = 0;
    int z = 0;
    int tag = kNoTag;
};

void placeNode(Node* parent, Node* node, Point position, const Placement& placement);

/// Places and adds a node of any kind, and returns it.
template <class T>
T* addNode(Node* parent, T* node, Point position, const Placement& placement = {}) {
    placeNode(parent, node, position, placement);
    return node;
}

Sprite* addSprite(Node* parent, std::string_view picture, Point position,
                  const Placement& placement = {});

/// A nine-slice sprite of that size.
NineSliceSprite* addPanel(Node* parent, std::string_view picture, Size size, Point position,
                          const Placement& placement = {});

ExLabelBMFont* addLabel(Node* parent, std::string_view text, Point position,
                        const LabelOptions& options = {});

/// Whether `text` on one line in `font` at `scale` would have to shrink below `least` of its size
/// to be at most `width` wide: such a text reads better broken into two lines.
bool shrinksBelow(std::string_view text, std::string_view font, float scale, float width,
                  float least);

/// Fits a name to a plate of `box`, in the label's parent's space, at the label's present scale:
/// the name wraps between its words, a word too long for the plate (or the whole name, on a plate
/// of one line) is set in letters narrowed down to `narrowest` of their width, and only then do
/// the letters shrink.
void fitNameToPlate(LabelBMFont* label, Size box, float narrowest = 0.72F);

/// The height of one line of `font` at `scale`.
float lineHeight(std::string_view font, float scale);

/// A label that understands colour tags.
ColorLabelBMFont* addColorLabel(Node* parent, std::string_view markup, Point position,
                                const LabelOptions& options = {});

/// Removes a remembered node, if it is still there, and empties the reference at once.
template <class T>
void removeAndForget(WeakRef<T>& node) {
    if (T* const removed = node.get()) {
        node.reset();
        removed->removeFromParent();
    }
}

} // namespace grumbleton
