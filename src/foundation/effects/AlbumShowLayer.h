#pragma once

#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

/// A row of equally large sprites that the player drags sideways. Four fit the middle; towards
/// the sides they shrink and bunch up, and a long drag keeps gliding. The row stands at y = 768 of
/// the layer, and a drag starts anywhere from y = 420 to 670 of the window.
class AlbumShowLayer : public Layer {
public:
    static AlbumShowLayer* create(const std::vector<Sprite*>& sprites);
    explicit AlbumShowLayer(const std::vector<Sprite*>& sprites);

    /// From 0 down to where the last sprite has reached the middle.
    float getOffset() const { return offset_; }

    bool init() override;
    void update(float seconds) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    /// Lays the row out at the present offset, then moves the offset on by `step`.
    void refreshAllSpritePos(float step, bool first);
    void layOut(bool first);
    void placeSprite(int index, float x, int z, bool first);
    float scaleAt(float x) const;

    std::vector<Ref<Sprite>> sprites_;
    float spriteScale_ = 1;
    float spacing_ = 0;
    float leftEdge_ = 0;
    float rightEdge_ = 0;
    float offset_ = 0;
    float glide_ = 0; ///< The distance left, negative towards the left.
    bool moved_ = false;
};

} // namespace grumbleton
