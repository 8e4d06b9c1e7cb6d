/*
 * Sizes a speech bubble, attaches its pointer and finds it a place that covers as little as
 * possible of the boxes to be kept clear. placeBeside works out the wanted corner from the speaker
 * and hands it to placeNear, which tries a set of heights and sideways slides and keeps the
 * cheapest. The result decides whether the bubble hangs below its speaker, and placePointer then
 * moves the pointer to match.
 */
#include "battle/table/talk/SpeechBubble.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "foundation/Build.h"

namespace grumbleton {
namespace {

/// From the bubble's edge to the pointer's middle.
constexpr float kPointerOverhang = 19;

} // namespace

// A speaker exactly in the middle gets an unmirrored bubble.
SpeechBubble::SpeechBubble(Point speaker) : SpeechBubble(speaker, speaker.x > winWidth() / 2) {}

SpeechBubble::SpeechBubble(Point /*speaker*/, bool mirrored)
    : NineSliceSprite("tutorial_dialoguebubble.png"), mirrored_(mirrored) {
    setAnchorPoint({mirrored_ ? 1.0F : 0.0F, 0});
    pointer_ = addSprite(this, "tutorial_dialoguebubble_corner.png", {});
    pointer_->setFlipX(mirrored_);
    // Setting the size it already has puts the new pointer in place.
    SpeechBubble::setContentSize(getContentSize());
}

void SpeechBubble::setContentSize(Size size) {
    NineSliceSprite::setContentSize(size);
    placePointer();
}

void SpeechBubble::placePointer() {
    if (pointer_ == nullptr) {
        return;
    }
    // The pointer reaches 2 past the bubble's edge: at a height of 40 its middle is 18 in.
    const float fromEdge = pointer_->getHeight() / 2 - 2;
    pointer_->setFlipY(hangs_);
    pointer_->setPosition(mirrored_ ? getWidth() + kPointerOverhang : -kPointerOverhang,
                          hangs_ ? getHeight() - fromEdge : fromEdge);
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
            // Boxes that intersect cost at least 1, however thin the shared strip, so such a place
            // never counts as clear.
            area += std::max(width, 1.0F) * std::max(height, 1.0F);
        }
    }
    return area;
}

} // namespace

SpeechBubble::Placing SpeechBubble::placeBeside(Point speaker, Point unmirroredOffset, float scale,
                                                std::span<const Rect> keepClear) {
    const Size pointer = pointer_->getContentSize();
    // The corner starts half a pointer from the speaker, towards the bubble's side, and half a
    // pointer lower.
    Point wanted =
        speaker + Point{mirrored_ ? -pointer.width / 2 : pointer.width / 2, -pointer.height / 2};
    if (!mirrored_) {
        wanted += unmirroredOffset;
    }
    return placeNear(speaker, wanted, scale, keepClear);
}

SpeechBubble::Placing SpeechBubble::placeNear(Point speaker, Point wanted, float scale,
                                              std::span<const Rect> keepClear, float lowest) {
    constexpr float kGap = 4;
    // How far it may slide sideways, a step at a time, with its pointer still on the portrait.
    constexpr std::array kSlides{0.0F, -24.0F, 24.0F, -48.0F, 48.0F, -72.0F, 72.0F};
    const Size grown{getWidth() * scale, getHeight() * scale};
    // Uses the grown height, so the top stays in the window after scaling.
    const float highest = winHeight() - grown.height;
    wanted.y = std::min(wanted.y, highest);
    const auto boxAt = [&](Point at) {
        return Rect{Point{mirrored_ ? at.x - grown.width : at.x, at.y}, grown};
    };
    // The nearest place at which it lies on none of the boxes; failing that, the one where it
    // covers least of them.
    std::vector<float> heights{wanted.y};
    for (const Rect& box : keepClear) {
        // A box from 300 to 360 and a grown height of 80 give the heights 216 and 364, each
        // leaving a gap of 4.
        heights.push_back(box.minY() - kGap - grown.height);
        heights.push_back(box.maxY() + kGap);
    }
    const auto cost = [&](Point at) {
        // Pairs compare the covered area first and distance second. Sideways counts double, so a
        // slide of 24 weighs as much as 48 up or down.
        return std::pair{overlap(boxAt(at), keepClear),
                         std::abs(at.y - wanted.y) + 2 * std::abs(at.x - wanted.x)};
    };
    Point place = wanted;
    for (const float slide : kSlides) {
        for (const float y : heights) {
            const Point at{wanted.x + slide, y};
            // On equal cost the earlier candidate stays, so a clear wanted place is never left.
            if (y >= lowest && y <= highest && cost(at) < cost(place)) {
                place = at;
            }
        }
    }
    setPosition(place);
    placed_ = boxAt(place);
    // Moved down past the speaker, it points up at it from its upper corner.
    hangs_ = placed_.maxY() < speaker.y;
    placePointer();
    return {overlap(placed_, keepClear), std::hypot(place.x - wanted.x, place.y - wanted.y)};
}

bool SpeechBubble::onTouchBegan(const Touch& touch) {
    return containsWorldPoint(touch.getLocation());
}

} // namespace grumbleton
