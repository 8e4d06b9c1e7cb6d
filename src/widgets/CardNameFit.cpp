#include "widgets/CardNameFit.h"

#include <algorithm>

namespace grumbleton {
namespace {

/// The face prints a name's letters at most this share of the card's height high, in one line or
/// two: words that take more than this much height are two lines.
constexpr float kFullLetters = 0.112F;
constexpr float kOneLineAtMost = 1.25F;
/// A line of words is at least this much higher than what its letters draw.
constexpr float kLineOverInk = 1.25F;

/// The drawn part of the picture, in its own points.
engine::Rect inkOf(const engine::Sprite& name) {
    const engine::SpriteFrame* frame = name.getDisplayFrame();
    return frame != nullptr ? engine::Rect(frame->getOffset(), frame->getRect().size)
                            : engine::Rect();
}

float lineOf(const engine::Sprite& name, const engine::Rect& ink) {
    const float fullLine = name.getContentSize().height * kFullLetters;
    // Two lines draw one line's height and the letters of the second.
    return ink.size.height > fullLine * kOneLineAtMost ? ink.size.height / (1 + 1 / kLineOverInk)
                                                       : ink.size.height * kLineOverInk;
}

} // namespace

engine::Rect cardNameBox(const engine::Sprite& name) {
    const engine::Rect ink = inkOf(name);
    const engine::Point anchor = name.getAnchorPointInPoints();
    const engine::Point scale{name.getScaleX(), name.getScaleY()};
    const engine::Point position = name.getPosition();
    const engine::Point low{position.x + (ink.minX() - anchor.x) * scale.x,
                            position.y + (ink.minY() - anchor.y) * scale.y};
    return {low, engine::Size{ink.size.width * scale.x, ink.size.height * scale.y}};
}

bool cardNameFits(const engine::SpriteFrame& frame, engine::Point home, ShownPart shown) {
    const float left = home.x + frame.getOffset().x - frame.getOriginalSize().width / 2;
    return left >= shown.left + kCardNameMargin &&
           left + frame.getRect().size.width <= shown.right - kCardNameMargin;
}

void fitCardName(engine::Sprite& name, engine::Point home, ShownPart shown, float leastLine) {
    name.setScale(1);
    name.setPosition(home);
    const engine::Rect ink = inkOf(name);
    const engine::Rect box = cardNameBox(name);
    const float left = shown.left + kCardNameMargin;
    const float right = shown.right - kCardNameMargin;
    if (ink.size.width <= 0 || (box.minX() >= left && box.maxX() <= right)) {
        return;
    }
    const float room = std::max(right - left, 0.0F);
    const float needed = std::min(1.0F, room / box.size.width);
    const float least = std::min(1.0F, leastLine / std::max(lineOf(name, ink), 1.0F));
    const float high = std::clamp(needed / kNarrowestCardName, least, 1.0F);
    const float wide = std::max(needed, kNarrowestCardName * high);
    const float width = box.size.width * wide;
    // Where the name just fills its room, rounding may put the two ends of its range the wrong way
    // round: it then stands in the room's middle.
    const float lowest = left + width / 2;
    const float highest = right - width / 2;
    const float middle = width > room       ? lowest
                         : lowest > highest ? (left + right) / 2
                                            : std::clamp(box.center().x, lowest, highest);
    const engine::Point inkMiddle = box.center();
    name.setScale(wide, high);
    name.setPosition(
        {middle - (inkMiddle.x - home.x) * wide, inkMiddle.y - (inkMiddle.y - home.y) * high});
}

} // namespace grumbleton
