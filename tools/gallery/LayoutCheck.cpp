#include "gallery/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/ScrollView.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {
namespace {

using engine::Label;
using engine::Node;
using engine::Rect;

/// Letters are drawn inside their line's box, and an outline may cross a panel's rim.
constexpr float kSlack = 3;

struct Placed {
    const Label* label;
    std::string text;
    Rect box;
};

bool isAncestor(const Node* ancestor, const Node* node) {
    for (const Node* parent = node->getParent(); parent != nullptr; parent = parent->getParent()) {
        if (parent == ancestor) {
            return true;
        }
    }
    return false;
}

/// Rows of a list or a clipped area are cut off at its edge on purpose.
bool isClipped(const Node& node) {
    for (const Node* parent = node.getParent(); parent != nullptr; parent = parent->getParent()) {
        if (dynamic_cast<const engine::ScrollView*>(parent) != nullptr ||
            dynamic_cast<const engine::ClippingNode*>(parent) != nullptr) {
            return true;
        }
    }
    return false;
}

/// How far the box reaches beyond the frame, in points; 0 when it fits.
float overrun(const Rect& box, const Rect& frame) {
    return std::max({frame.minX() - box.minX(), box.maxX() - frame.maxX(),
                     frame.minY() - box.minY(), box.maxY() - frame.maxY(), 0.0f});
}

/// The picture that a label is drawn on: its nearest ancestor sprite that holds its middle.
const engine::Sprite* backingOf(const Label& label) {
    const engine::Point middle = label.getWorldBoundingBox().center();
    for (const Node* parent = label.getParent(); parent != nullptr; parent = parent->getParent()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(parent);
        if (sprite != nullptr && sprite->getWorldBoundingBox().size.width > 0 &&
            sprite->getWorldBoundingBox().contains(middle)) {
            return sprite;
        }
    }
    return nullptr;
}

/// The dialog that a label belongs to; null for the screen itself. A dialog stands in front of the
/// screen, or of another dialog, on purpose: only words of one layer can collide.
const Node* layerOf(const Label& label) {
    for (const Node* parent = label.getParent(); parent != nullptr; parent = parent->getParent()) {
        if (dynamic_cast<const DialogLayer*>(parent) != nullptr) {
            return parent;
        }
    }
    return nullptr;
}

std::string quoted(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return "'" + text + "'";
}

} // namespace

std::vector<std::string> findLayoutFaults(const Harness& stage, int width, int height) {
    const Rect window(0, 0, width, height);
    std::vector<Placed> labels;
    for (const Label* label : stage.findAll<Label>()) {
        const Rect box = label->getWorldBoundingBox();
        std::string text = label->getDisplayedText();
        // Words wholly outside the window wait there to slide in; nobody sees them.
        if (!text.empty() && label->getDisplayedOpacity() > 0 && box.size.width > 0 &&
            box.intersects(window) && !isClipped(*label)) {
            labels.push_back({label, std::move(text), box});
        }
    }
    std::vector<std::string> faults;
    for (const Placed& placed : labels) {
        if (const float beyond = overrun(placed.box, window); beyond > kSlack) {
            faults.push_back(fmt::format("{} runs {:.0f} points outside the window",
                                         quoted(placed.text), beyond));
        } else if (const engine::Sprite* backing = backingOf(*placed.label)) {
            if (const float past = overrun(placed.box, backing->getWorldBoundingBox());
                past > kSlack) {
                faults.push_back(fmt::format("{} runs {:.0f} points outside {}",
                                             quoted(placed.text), past, backing->getPictureName()));
            }
        }
    }
    for (std::size_t first = 0; first < labels.size(); ++first) {
        for (std::size_t second = first + 1; second < labels.size(); ++second) {
            const Placed& one = labels[first];
            const Placed& other = labels[second];
            const float wide = std::min(one.box.maxX(), other.box.maxX()) -
                               std::max(one.box.minX(), other.box.minX());
            const float high = std::min(one.box.maxY(), other.box.maxY()) -
                               std::max(one.box.minY(), other.box.minY());
            // A copy of the same words at the same place is a shadow, not a second label.
            const bool shadow = one.text == other.text &&
                                std::abs(one.box.center().x - other.box.center().x) < kSlack &&
                                std::abs(one.box.center().y - other.box.center().y) < kSlack;
            if (wide > kSlack && high > kSlack && !shadow &&
                layerOf(*one.label) == layerOf(*other.label) &&
                !isAncestor(one.label, other.label) && !isAncestor(other.label, one.label)) {
                faults.push_back(
                    fmt::format("{} overlaps {}", quoted(one.text), quoted(other.text)));
            }
        }
    }
    return faults;
}

} // namespace grumbleton
