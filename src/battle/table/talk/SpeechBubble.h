#pragma once

#include <span>

#include "foundation/Engine.h"

namespace grumbleton {

/// A bubble beside a seat, with its pointer at the foot of the side that faces the seat. It is
/// anchored at that corner, and a speaker in the right half of the table gets a mirrored one.
class SpeechBubble : public NineSliceSprite {
public:
    CREATABLE(SpeechBubble);
    /// It has the height of its picture until it is resized.
    explicit SpeechBubble(Point speaker);

    /// Also moves the pointer.
    void setContentSize(Size size) override;
    /// Places the bubble by its pointer, and keeps it in the window when it is grown to `scale`.
    /// When it would lie on one of `keepClear` (window boxes) it moves up or down to the nearest
    /// height where it lies on none, or else on as little of them as it can.
    void placeBeside(Point speaker, Point unmirroredOffset, float scale = 1,
                     std::span<const Rect> keepClear = {});

    bool isMirrored() const { return mirrored_; }
    Sprite* getPointer() const { return pointer_; }

    /// Once touches are enabled, it claims those that land on it.
    bool onTouchBegan(const Touch& touch) override;

private:
    bool mirrored_;
    Sprite* pointer_ = nullptr;
};

} // namespace grumbleton
