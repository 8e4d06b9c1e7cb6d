/*
 * Holds the text and the settings common to labels and works out how far text must shrink to fit a
 * box. Setters store their value and then call updateLabel, where a subclass lays the text out,
 * asking findFit for the wrap width and factor.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

namespace grumbleton::engine {
namespace {

/// Wrapped text gains room on every line as it shrinks, so it is shrunk in small steps.
constexpr float kShrinkStep = 0.97f;
constexpr int kMostShrinkSteps = 100;

} // namespace

// Does not call updateLabel, which has no body at this level; the subclass must do so once it is
// built.
Label::Label(std::string_view text, TextAlignment alignment) : text_(text), alignment_(alignment) {
    setAnchorPoint(kAnchorCenter);
    setCascadeOpacityEnabled(true);
}

void Label::setString(std::string_view text) {
    if (text != text_) {
        text_ = text;
        updateLabel();
    }
}

void Label::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    updateLabel();
}

void Label::setBalancedLines(bool balanced) {
    if (balanced != balancedLines_) {
        balancedLines_ = balanced;
        updateLabel();
    }
}

void Label::shrinkToFit(Size box) {
    fitBox_ = box;
    updateLabel();
}

Size Label::getDrawnSize() const {
    return {getWidth() * std::abs(getScaleX()), getHeight() * std::abs(getScaleY())};
}

void Label::setScale(float x, float y) {
    const bool changed = x != getScaleX() || y != getScaleY();
    // Must come before updateLabel, as findFit divides the box by the current scale.
    Node::setScale(x, y);
    if (changed && dependsOnScale()) {
        updateLabel();
    }
}

Label::Fit Label::findFit(float wrapWidth, const std::function<Size(float)>& measure) const {
    if (fitBox_.width <= 0 || getScaleX() == 0 || getScaleY() == 0) {
        return {wrapWidth, 1};
    }
    const Size room{fitBox_.width / std::abs(getScaleX()), fitBox_.height / std::abs(getScaleY())};
    if (room.height > 0) {
        wrapWidth = wrapWidth > 0 ? std::min(wrapWidth, room.width) : room.width;
    }
    float factor = 1;
    for (int step = 0; step < kMostShrinkSteps; ++step) {
        const Size size = measure(wrapWidth / factor);
        float fitting = size.width > 0 ? room.width / size.width : 1;
        if (room.height > 0 && size.height > 0) {
            fitting = std::min(fitting, room.height / size.height);
        }
        if (fitting >= factor) {
            break;
        }
        // Unwrapped text scales evenly, so one step settles it: 200 wide in a room of 100 gives
        // 0.5. Wrapped text gets a wider line as the factor falls, so jumping straight to
        // `fitting` could shrink it too far.
        factor = wrapWidth > 0 ? std::max(fitting, factor * kShrinkStep) : fitting;
    }
    return {wrapWidth / factor, factor};
}

float Label::lineOffset(float lineWidth, float blockWidth) const {
    switch (alignment_) {
    case TextAlignment::Center:
        return (blockWidth - lineWidth) / 2;
    case TextAlignment::Right:
        return blockWidth - lineWidth;
    case TextAlignment::Left:
        break;
    }
    return 0;
}

} // namespace grumbleton::engine
