#include "battle/table/talk/SpeechBubble.h"

#include <algorithm>

#include "foundation/Build.h"

namespace grumbleton {
namespace {

/// From the bubble's edge to the pointer's middle.
constexpr float kPointerOverhang = 19;

} // namespace

SpeechBubble::SpeechBubble(Point speaker)
    : NineSliceSprite("tutorial_dialoguebubble.png"), mirrored_(speaker.x > winWidth() / 2) {
    setAnchorPoint({mirrored_ ? 1.0F : 0.0F, 0});
    pointer_ = addSprite(this, "tutorial_dialoguebubble_corner.png", {});
    pointer_->setFlipX(mirrored_);
    SpeechBubble::setContentSize(getContentSize());
}

void SpeechBubble::setContentSize(Size size) {
    NineSliceSprite::setContentSize(size);
    if (pointer_ != nullptr) {
        pointer_->setPosition(mirrored_ ? size.width + kPointerOverhang : -kPointerOverhang,
                              pointer_->getHeight() / 2 - 2);
    }
}

void SpeechBubble::placeBeside(Point speaker, Point unmirroredOffset, float scale,
                               std::span<const Rect> keepClear) {
    constexpr float kGap = 4;
    const Size pointer = pointer_->getContentSize();
    const Size grown{getWidth() * scale, getHeight() * scale};
    Point place =
        speaker + Point{mirrored_ ? -pointer.width / 2 : pointer.width / 2, -pointer.height / 2};
    if (!mirrored_) {
        place += unmirroredOffset;
    }
    place.y = std::min(place.y, winHeight() - grown.height);
    const auto boxAt = [&](float y) {
        return Rect{Point{mirrored_ ? place.x - grown.width : place.x, y}, grown};
    };
    for (const Rect& box : keepClear) {
        if (box.size.width <= 0 || !boxAt(place.y).intersects(box)) {
            continue;
        }
        const float below = box.minY() - kGap - grown.height;
        place.y = below >= 0 ? below : std::min(box.maxY() + kGap, winHeight() - grown.height);
    }
    setPosition(place);
}

bool SpeechBubble::onTouchBegan(const Touch& touch) {
    return containsWorldPoint(touch.getLocation());
}

} // namespace grumbleton
