/*
 * Shows sprites in a row and turns drags and glides into one shared offset. The constructor
 * measures the sprites, `init` derives the two edges and does the first layout, and from then on
 * touches and `update` go through `refreshAllSpritePos`, which limits the offset and has `layOut`
 * place the sprites. A long drag leaves a distance in `glide_`, which `update` uses up a fifth per
 * frame until little is left, the row hits a limit or a new touch begins.
 */
#include "foundation/effects/AlbumShowLayer.h"

#include <algorithm>
#include <cmath>

namespace grumbleton {
namespace {

constexpr int kTouchPriority = -127;
constexpr int kSpritePriority = -40;
constexpr int kSpritesInMiddle = 4;
constexpr float kGap = 10;
constexpr float kRowY = 768;
constexpr float kDragAreaY = 420;
constexpr float kDragAreaHeight = 250;
constexpr float kSmallestScale = 0.4f;
constexpr float kShortestGlidingDrag = 200;
constexpr float kGlideShare = 0.2f;
constexpr float kGlideEnd = 10;
/// Keeps a sprite that stands on an edge in the middle despite rounding.
constexpr float kEdgeSlack = 0.01f;

/// How far beyond an edge a sprite is drawn that would stand `distance` beyond it in a flat row.
float bunched(float distance) {
    const float squeezed = distance - distance / 1.5f;
    // `squeezed` is a third of the distance: 300 gives 100 and returns about 79. The result peaks
    // at 121 for a distance of 726 and then falls, so `layOut` keeps a running extreme to stop far
    // sprites from turning back inwards.
    return squeezed - (squeezed / 22) * (squeezed / 22);
}

} // namespace

AlbumShowLayer* AlbumShowLayer::create(const std::vector<Sprite*>& sprites) {
    return make<AlbumShowLayer>(sprites);
}

AlbumShowLayer::AlbumShowLayer(const std::vector<Sprite*>& sprites)
    : sprites_(sprites.begin(), sprites.end()) {
    if (!sprites.empty()) {
        // Read before the first layout, because `placeSprite` overwrites the scale. The last
        // sprite stands for all: a width of 190 at scale 0.5 gives a spacing of 100.
        spriteScale_ = sprites.back()->getScale();
        spacing_ = (sprites.back()->getWidth() + kGap) * spriteScale_;
    }
}

bool AlbumShowLayer::init() {
    // Three spacings lie between the edges, so the outer two of four sprites stand exactly on
    // them.
    leftEdge_ = winWidth() / 2 - 1.5f * spacing_;
    rightEdge_ = winWidth() / 2 + 1.5f * spacing_;
    for (const Ref<Sprite>& sprite : sprites_) {
        addChild(sprite);
    }
    refreshAllSpritePos(0, true);
    enableTouch(kTouchPriority, false);
    return true;
}

void AlbumShowLayer::refreshAllSpritePos(float step, bool first) {
    const int hidden = std::max(0, static_cast<int>(sprites_.size()) - kSpritesInMiddle);
    const float limited = std::clamp(offset_ + step, -spacing_ * static_cast<float>(hidden), 0.0f);
    // At a limit the offset is set before the layout, so the row is drawn right at its end. Six
    // sprites allow offsets from minus two spacings to 0; four or fewer cannot move.
    if (limited != offset_ + step) {
        offset_ = limited;
        glide_ = 0;
    }
    layOut(first);
    offset_ = limited;
}

void AlbumShowLayer::layOut(bool first) {
    const auto count = static_cast<int>(sprites_.size());
    const auto flatX = [this](int index) {
        return leftEdge_ + offset_ + spacing_ * static_cast<float>(index);
    };
    float rightmost = rightEdge_;
    for (int index = 0; index < count; ++index) {
        if (flatX(index) > rightEdge_ + kEdgeSlack) {
            rightmost = std::max(rightmost, rightEdge_ + bunched(flatX(index) - rightEdge_));
            // The negative z puts sprites farther right behind nearer ones.
            placeSprite(index, rightmost, -index, first);
        } else if (flatX(index) >= leftEdge_) {
            placeSprite(index, flatX(index), index, first);
        }
    }
    float leftmost = leftEdge_;
    for (int index = count - 1; index >= 0; --index) {
        if (flatX(index) < leftEdge_) {
            leftmost = std::min(leftmost, leftEdge_ - bunched(leftEdge_ - flatX(index)));
            placeSprite(index, leftmost, index, first);
        }
    }
}

void AlbumShowLayer::placeSprite(int index, float x, int z, bool first) {
    Sprite* const sprite = sprites_[index];
    sprite->setZOrder(z);
    sprite->setPosition(x, kRowY);
    if (!first) {
        // A higher z gives a lower number: z 3 gives -43, z -5 gives -35.
        sprite->setTouchPriority(kSpritePriority - z);
    }
    sprite->setScale(scaleAt(x) * spriteScale_);
}

float AlbumShowLayer::scaleAt(float x) const {
    const float beyond = std::max({0.0f, leftEdge_ - x, x - rightEdge_});
    // This also keeps a spacing of 0 out of the division below.
    if (beyond >= spacing_) {
        return kSmallestScale;
    }
    return std::lerp(kSmallestScale, 1.0f, std::cos(beyond * kPi / (2 * spacing_)));
}

bool AlbumShowLayer::onTouchBegan(const Touch& touch) {
    // Stops a glide even when the touch lies outside the drag area and is declined.
    glide_ = 0;
    return Rect{0, kDragAreaY, winWidth(), kDragAreaHeight}.contains(touch.getLocation());
}

void AlbumShowLayer::onTouchMoved(const Touch& touch) {
    refreshAllSpritePos(touch.getDelta().x, false);
    moved_ = true;
}

void AlbumShowLayer::onTouchEnded(const Touch& touch) {
    const float dragged = touch.getLocation().x - touch.getStartLocation().x;
    if (std::exchange(moved_, false) && std::abs(dragged) > kShortestGlidingDrag) {
        glide_ = dragged;
        scheduleUpdate();
    }
}

void AlbumShowLayer::update(float) {
    if (std::abs(glide_) <= kGlideEnd) {
        unscheduleUpdate();
        return;
    }
    const float step = glide_ * kGlideShare;
    // Subtracted before the call, because `refreshAllSpritePos` may set `glide_` to 0 at a limit,
    // and a later subtraction could send the row back. A drag of 300 glides by 60, 48, 38.4 and so
    // on, for 16 frames.
    glide_ -= step;
    refreshAllSpritePos(step, false);
}

} // namespace grumbleton
