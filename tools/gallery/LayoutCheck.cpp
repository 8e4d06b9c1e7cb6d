#include "gallery/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ScrollView.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "foundation/dialogs/DialogLayer.h"
#include "widgets/GameUiTip.h"
#include "widgets/TitleRibbon.h"

namespace grumbleton {
namespace {

using engine::Label;
using engine::Node;
using engine::Rect;

/// Letters are drawn inside their line's box, and an outline may cross a panel's rim.
constexpr float kSlack = 3;
/// The smallest letters that read on a 1024 x 768 window, in its pixels.
constexpr float kSmallestLetters = 10;
/// A coloured layer at least this opaque over words dims them: they are behind it on purpose.
constexpr int kLeastShade = 64;
/// The least contrast for words of ordinary size.
constexpr float kLeastContrast = 4.5f;

struct Placed {
    const Label* label;
    std::string text;
    Rect box;
    /// In a list or a clipped area, whose edge may cut it on purpose.
    bool clipped = false;
    /// Whether showing it changes what is drawn; a picture in front may cover it whole. Known
    /// only when the screen is drawn.
    bool seen = true;
    /// The part of the box where its letters show: a picture in front may cover some of them.
    Rect inSight;
    /// How many shades are drawn over it: words under a shade are the screen behind a panel that
    /// dims it on purpose, as a dialog stands in front of its screen.
    int shades = 0;
};

bool isAncestor(const Node* ancestor, const Node* node) {
    for (const Node* parent = node->getParent(); parent != nullptr; parent = parent->getParent()) {
        if (parent == ancestor) {
            return true;
        }
    }
    return false;
}

/// Whether the node or one that holds it was marked as allowed to do this.
bool isAllowed(const Node& node, unsigned licence) {
    for (const Node* each = &node; each != nullptr; each = each->getParent()) {
        if ((each->getLayoutLicences() & licence) != 0) {
            return true;
        }
    }
    return false;
}

/// Rows of a list or a clipped area are cut off at its edge on purpose. Gives the part of the box
/// that the areas holding it let through, or nothing when it is not clipped.
std::optional<Rect> clippedBox(const Node& node, Rect box) {
    bool clipped = false;
    for (const Node* parent = node.getParent(); parent != nullptr; parent = parent->getParent()) {
        const Node* area = dynamic_cast<const engine::ScrollView*>(parent);
        if (const auto* clipping = dynamic_cast<const engine::ClippingNode*>(parent)) {
            area = clipping->getStencil() != nullptr ? clipping->getStencil() : clipping;
        }
        if (area == nullptr) {
            continue;
        }
        clipped = true;
        const Rect frame = area->getWorldBoundingBox();
        if (frame.size.width > 0 && frame.size.height > 0) {
            const float left = std::max(box.minX(), frame.minX());
            const float bottom = std::max(box.minY(), frame.minY());
            box = Rect(left, bottom, std::max(std::min(box.maxX(), frame.maxX()) - left, 0.0f),
                       std::max(std::min(box.maxY(), frame.maxY()) - bottom, 0.0f));
        }
    }
    return clipped ? std::optional(box) : std::nullopt;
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

/// How high one line of the label's letters is drawn, in points: the em of a TrueType label, the
/// line of a bitmap font, the cell of a character map.
float letterHeight(const Label& label) {
    const float scale =
        std::abs(label.convertToWorldSpace({0, 1}).y - label.convertToWorldSpace({0, 0}).y);
    if (const auto* trueType = dynamic_cast<const engine::LabelTTF*>(&label)) {
        return trueType->getDrawnFontSize() * scale;
    }
    int lines = 1;
    if (const auto* bitmap = dynamic_cast<const engine::LabelBMFont*>(&label)) {
        lines = std::max(bitmap->getLineCount(), 1);
    }
    return label.getContentSize().height / static_cast<float>(lines) * scale;
}

float linear(std::uint8_t channel) {
    const float value = static_cast<float>(channel) / 255;
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float luminance(engine::Color color) {
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float contrast(float one, float other) {
    return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

/// The middle colour, by brightness, of the pixels inside the box: a rim, a scratch or a bright
/// corner of the plate does not move it, and it is a colour that is really there, where an
/// average of dark wood and pale paper would be a grey that nobody sees.
engine::Color backgroundOf(const engine::Image& behind, const Rect& box, float pixelsPerPoint) {
    const auto toPixel = [&](float points, int limit) {
        return std::clamp(static_cast<int>(std::lround(points * pixelsPerPoint)), 0, limit);
    };
    const float top = static_cast<float>(behind.height()) / pixelsPerPoint;
    const int left = toPixel(box.minX(), behind.width());
    const int right = toPixel(box.maxX(), behind.width());
    const int upper = toPixel(top - box.maxY(), behind.height());
    const int lower = toPixel(top - box.minY(), behind.height());
    std::vector<std::pair<float, engine::Color>> pixels;
    for (int y = upper; y < lower; ++y) {
        for (int x = left; x < right; ++x) {
            const engine::Rgba pixel = behind.at(x, y);
            const engine::Color color(pixel.r, pixel.g, pixel.b);
            pixels.emplace_back(luminance(color), color);
        }
    }
    if (pixels.empty()) {
        return engine::Color(0, 0, 0);
    }
    const auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](const auto& one, const auto& other) { return one.first < other.first; });
    return middle->second;
}

/// The part of the box where showing the words changes a pixel: words that a picture drawn in
/// front covers whole, such as a tile's name under a held tip, are not seen, so not measured, and
/// of words that it covers in part only the letters left in sight are measured.
std::optional<Rect> seenPart(const engine::Image& shown, const engine::Image& behind,
                             const Rect& box, float pixelsPerPoint) {
    const auto toPixel = [&](float points, int limit) {
        return std::clamp(static_cast<int>(std::lround(points * pixelsPerPoint)), 0, limit);
    };
    const float top = static_cast<float>(behind.height()) / pixelsPerPoint;
    const int right = toPixel(box.maxX(), std::min(behind.width(), shown.width()));
    const int lower = toPixel(top - box.minY(), std::min(behind.height(), shown.height()));
    constexpr int kTolerance = 8;
    int first = right;
    int last = -1;
    for (int y = toPixel(top - box.maxY(), lower); y < lower; ++y) {
        for (int x = toPixel(box.minX(), right); x < right; ++x) {
            const engine::Rgba one = shown.at(x, y);
            const engine::Rgba other = behind.at(x, y);
            if (std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) >
                kTolerance) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    if (last < first) {
        return std::nullopt;
    }
    const float left = std::max(box.minX(), static_cast<float>(first) / pixelsPerPoint);
    const float end = std::min(box.maxX(), static_cast<float>(last + 1) / pixelsPerPoint);
    return Rect(left, box.minY(), std::max(end - left, 0.0f), box.size.height);
}

/// Dark letters go without the outline that light ones get; a thin outline does not count.
bool hasDarkOutline(const Label& label) {
    if (const auto* bitmap = dynamic_cast<const engine::LabelBMFont*>(&label)) {
        return bitmap->drawsOutline();
    }
    if (const auto* trueType = dynamic_cast<const engine::LabelTTF*>(&label)) {
        const auto stroke = trueType->getStrokeColor(1);
        return stroke &&
               contrast(luminance(*stroke), luminance(label.getDisplayedColor())) >= kLeastContrast;
    }
    return false;
}

/// The label's colour as drawn over the background: a fading label lets it shine through.
engine::Color drawnColor(const Label& label, engine::Color background) {
    const float alpha = static_cast<float>(label.getDisplayedOpacity()) / 255;
    const engine::Color own = label.getDisplayedColor();
    const auto mix = [alpha](std::uint8_t front, std::uint8_t back) {
        return static_cast<int>(std::lround(alpha * front + (1 - alpha) * back));
    };
    return {mix(own.r, background.r), mix(own.g, background.g), mix(own.b, background.b)};
}

/// Visible nodes in the order in which they are drawn: a node's children below it first.
void collectDrawn(Node& node, std::vector<Node*>& drawn) {
    if (!node.isVisible()) {
        return;
    }
    const std::vector<Node*> children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) {
        collectDrawn(**child, drawn);
    }
    drawn.push_back(&node);
    for (; child != children.end(); ++child) {
        collectDrawn(**child, drawn);
    }
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.minX() <= inner.minX() + kSlack && outer.maxX() >= inner.maxX() - kSlack &&
           outer.minY() <= inner.minY() + kSlack && outer.maxY() >= inner.maxY() - kSlack;
}

/// What a node, drawn over words, hides or dims on purpose: a coloured layer's area, or a tip's
/// plate, which stands in front of what it explains; nothing for any other node.
std::optional<Rect> shadeOf(const Node& node) {
    if (dynamic_cast<const engine::ColorLayer*>(&node) != nullptr &&
        node.getDisplayedOpacity() >= kLeastShade) {
        return node.getWorldBoundingBox();
    }
    if (const auto* tip = dynamic_cast<const GameUiTip*>(&node); tip && tip->getuiFrame()) {
        return tip->getuiFrame()->getWorldBoundingBox();
    }
    return std::nullopt;
}

/// Counts, for each label, the shades drawn after it over its whole box.
void countShades(Harness& stage, std::vector<Placed>& labels) {
    std::vector<Node*> drawn;
    collectDrawn(*stage.scene(), drawn);
    struct Shade {
        std::size_t order;
        const Node* node;
        Rect area;
    };
    std::vector<Shade> shades;
    std::map<const Node*, std::size_t> order;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        order[drawn[index]] = index;
        if (const std::optional<Rect> area = shadeOf(*drawn[index])) {
            shades.push_back({index, drawn[index], *area});
        }
    }
    for (Placed& placed : labels) {
        const auto found = order.find(placed.label);
        if (found == order.end()) {
            continue;
        }
        for (const Shade& shade : shades) {
            if (shade.order > found->second && !isAncestor(shade.node, placed.label) &&
                covers(shade.area, placed.box)) {
                ++placed.shades;
            }
        }
    }
}

std::vector<Placed> placedLabels(Harness& stage, const Rect& window) {
    std::vector<Placed> labels;
    for (const Label* label : stage.findAll<Label>()) {
        const Rect whole = label->getWorldBoundingBox();
        const std::optional<Rect> clipped = clippedBox(*label, whole);
        const Rect box = clipped.value_or(whole);
        std::string text = label->getDisplayedText();
        // Words wholly outside the window wait there to slide in; nobody sees them. Nor does
        // anybody see a label of nothing but spaces.
        const bool blank = text.find_first_not_of(" \n") == std::string::npos;
        if (!blank && label->getDisplayedOpacity() > 0 && box.size.width > 0 &&
            box.size.height > 0 && box.intersects(window)) {
            labels.push_back({label, std::move(text), box, clipped.has_value()});
        }
    }
    countShades(stage, labels);
    return labels;
}

void findRunOuts(const std::vector<Placed>& labels, const Rect& window,
                 std::vector<std::string>& faults) {
    for (const Placed& placed : labels) {
        if (placed.clipped || isAllowed(*placed.label, engine::LayoutLicence::RunOut)) {
            continue;
        }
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
}

/// The title ribbon's words keep to its band: above its forked ends and between its folds. The
/// words of a ribbon are those whose middle lies on the last ribbon drawn before them, whichever
/// node holds them.
void findRibbonRunOuts(Harness& stage, const std::vector<Placed>& labels,
                       std::vector<std::string>& faults) {
    std::vector<Node*> drawn;
    collectDrawn(*stage.scene(), drawn);
    std::map<const Node*, std::size_t> order;
    std::vector<std::pair<std::size_t, const engine::Sprite*>> ribbons;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        order[drawn[index]] = index;
        const auto* sprite = dynamic_cast<const engine::Sprite*>(drawn[index]);
        if (sprite != nullptr && sprite->getDisplayedOpacity() > 0 &&
            sprite->getPictureName() == kTitleRibbon) {
            ribbons.emplace_back(index, sprite);
        }
    }
    for (const Placed& placed : labels) {
        const auto found = order.find(placed.label);
        if (placed.clipped || found == order.end() ||
            isAllowed(*placed.label, engine::LayoutLicence::RunOut)) {
            continue;
        }
        const engine::Sprite* under = nullptr;
        std::size_t underOrder = 0;
        for (const auto& [index, ribbon] : ribbons) {
            if (index < found->second &&
                ribbon->getWorldBoundingBox().contains(placed.box.center())) {
                under = ribbon;
                underOrder = index;
            }
        }
        // Words on a picture that stands in front of the ribbon, as a card's, are that picture's.
        const engine::Sprite* backing = backingOf(*placed.label);
        if (under == nullptr ||
            (backing != nullptr && backing != under && order[backing] > underOrder)) {
            continue;
        }
        const Rect band = titleRibbonBand(*under);
        const engine::Point one = under->convertToWorldSpace(band.origin);
        const engine::Point other = under->convertToWorldSpace(
            band.origin + engine::Point{band.size.width, band.size.height});
        const Rect world{engine::Point{std::min(one.x, other.x), std::min(one.y, other.y)},
                         engine::Size{std::abs(other.x - one.x), std::abs(other.y - one.y)}};
        if (const float past = overrun(placed.box, world); past > kSlack) {
            faults.push_back(fmt::format("{} leaves the band of its ribbon by {:.0f} points",
                                         quoted(placed.text), past));
        }
    }
}

bool collide(const Placed& one, const Placed& other) {
    const float wide =
        std::min(one.box.maxX(), other.box.maxX()) - std::max(one.box.minX(), other.box.minX());
    const float high =
        std::min(one.box.maxY(), other.box.maxY()) - std::max(one.box.minY(), other.box.minY());
    // A copy of the same words at the same place is a shadow, not a second label.
    const bool shadow = one.text == other.text &&
                        std::abs(one.box.center().x - other.box.center().x) < kSlack &&
                        std::abs(one.box.center().y - other.box.center().y) < kSlack;
    return wide > kSlack && high > kSlack && !shadow && !one.clipped && !other.clipped &&
           one.seen && other.seen && layerOf(*one.label) == layerOf(*other.label) &&
           one.shades == other.shades && !isAncestor(one.label, other.label) &&
           !isAncestor(other.label, one.label) &&
           !isAllowed(*one.label, engine::LayoutLicence::Overlap) &&
           !isAllowed(*other.label, engine::LayoutLicence::Overlap);
}

void findOverlaps(const std::vector<Placed>& labels, std::vector<std::string>& faults) {
    for (std::size_t first = 0; first < labels.size(); ++first) {
        for (std::size_t second = first + 1; second < labels.size(); ++second) {
            if (collide(labels[first], labels[second])) {
                faults.push_back(fmt::format("{} overlaps {}", quoted(labels[first].text),
                                             quoted(labels[second].text)));
            }
        }
    }
}

void findSmallLetters(const std::vector<Placed>& labels, std::vector<std::string>& faults) {
    for (const Placed& placed : labels) {
        if (const float high = letterHeight(*placed.label); high < kSmallestLetters - 0.5f) {
            faults.push_back(fmt::format("{} is {:.1f} pixels high", quoted(placed.text), high));
        }
    }
}

/// Draws the screen without its words, to see what lies behind them, and marks the words whose
/// showing changes nothing, being covered whole by what is drawn in front of them.
engine::Image drawBehindWords(Harness& stage, std::vector<Placed>& labels, float pixelsPerPoint) {
    const engine::Image withWords = stage.capture();
    std::vector<Label*> shown;
    for (const Placed& placed : labels) {
        auto* label = const_cast<Label*>(placed.label);
        if (label->isVisible()) {
            label->setVisible(false);
            shown.push_back(label);
        }
    }
    engine::Image behind = stage.capture();
    for (Label* label : shown) {
        label->setVisible(true);
    }
    if (!behind.isEmpty()) {
        for (Placed& placed : labels) {
            const std::optional<Rect> part =
                seenPart(withWords, behind, placed.box, pixelsPerPoint);
            placed.seen = part.has_value();
            placed.inSight = part.value_or(placed.box);
        }
    }
    return behind;
}

/// What lies behind the words is drawn from the screen itself, with every word hidden, so that a
/// dimming layer, a tinted plate or a picture between the label and its parent counts as what the
/// eye sees; the backing sprite alone would miss them.
///
/// Only the words of the popup in front, or of the screen when none is open, are measured: a
/// popup's shade darkens the words behind it with their background, and its panel may hide them,
/// which a colour compared with the drawing without words cannot tell apart from faint words.
void findFaintWords(Harness& stage, const std::vector<Placed>& labels, const engine::Image& behind,
                    float pixelsPerPoint, std::vector<std::string>& faults) {
    if (behind.isEmpty()) {
        faults.emplace_back("the screen could not be drawn to measure its contrast");
        return;
    }
    const std::vector<DialogLayer*> popups = stage.findAll<DialogLayer>();
    const Node* front = popups.empty() ? nullptr : popups.back();
    for (const Placed& placed : labels) {
        if (isAllowed(*placed.label, engine::LayoutLicence::Greyed) || placed.shades > 0 ||
            (front != nullptr && !isAncestor(front, placed.label)) || !placed.seen) {
            continue;
        }
        const engine::Color background = backgroundOf(behind, placed.inSight, pixelsPerPoint);
        const float letters = luminance(drawnColor(*placed.label, background));
        float best = contrast(letters, luminance(background));
        if (hasDarkOutline(*placed.label)) {
            best = std::max(best, contrast(letters, 0));
        }
        if (best < kLeastContrast) {
            faults.push_back(fmt::format("{} has a contrast of {:.1f}:1 with what lies behind it",
                                         quoted(placed.text), best));
        }
    }
}

} // namespace

std::vector<std::string> findLayoutFaults(Harness& stage, const LayoutCheck& check) {
    const engine::Size space = engine::Director::shared().getWinSize();
    const Rect window(0, 0, space.width, space.height);
    std::vector<Placed> labels = placedLabels(stage, window);
    const float pixelsPerPoint = static_cast<float>(check.width) / space.width;
    // Without the drawing, every word counts as seen.
    const engine::Image behind =
        check.contrast ? drawBehindWords(stage, labels, pixelsPerPoint) : engine::Image();
    std::vector<std::string> faults;
    findRunOuts(labels, window, faults);
    findRibbonRunOuts(stage, labels, faults);
    findOverlaps(labels, faults);
    if (check.width == 1024 && check.height == 768) {
        findSmallLetters(labels, faults);
    }
    if (check.contrast) {
        findFaintWords(stage, labels, behind, pixelsPerPoint, faults);
    }
    return faults;
}

} // namespace grumbleton
