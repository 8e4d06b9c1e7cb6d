#include "battle/table/talk/SpeechBubble.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {

float overlap(const Rect& box, std::span<const Rect> keepClear) {
    float area = 0;
    for (const Rect& other : keepClear) {
        if (other.size.width > 0 && box.intersects(other)) {
            const float width =
                std::min(box.maxX(), other.maxX()) - std::max(box.minX(), other.minX());
            const float height =
                std::min(box.maxY(), other.maxY()) - std::max(box.minY(), other.minY());
            area += std::max(width, 1.0F) * std::max(height, 1.0F);
        }
    }
    return area;
}

} // namespace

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
    const float highest = winHeight() - grown.height;
    place.y = std::min(place.y, highest);
    const auto boxAt = [&](float y) {
        return Rect{Point{mirrored_ ? place.x - grown.width : place.x, y}, grown};
    };
    // The nearest height at which it lies on none of the boxes; failing that, the one where it
    // covers least of them.
    std::vector<float> heights{place.y};
    for (const Rect& box : keepClear) {
        heights.push_back(box.minY() - kGap - grown.height);
        heights.push_back(box.maxY() + kGap);
    }
    const float wanted = place.y;
    const auto cost = [&](float y) {
        return std::pair{overlap(boxAt(y), keepClear), std::abs(y - wanted)};
    };
    for (const float y : heights) {
        if (y >= 0 && y <= highest && cost(y) < cost(place.y)) {
            place.y = y;
        }
    }
    setPosition(place);
}

bool SpeechBubble::onTouchBegan(const Touch& touch) {
    return containsWorldPoint(touch.getLocation());
}

} // namespace grumbleton
