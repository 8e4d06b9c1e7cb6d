#pragma once

#include <span>

#include "foundation/Engine.h"

namespace grumbleton {

/// A bubble beside a seat, with its pointer at the foot of the side that faces the seat. It is
/// anchored at that corner, and a speaker in the right half of the table gets a mirrored one. A
/// bubble moved down below its speaker has the pointer at the top of that side instead.
class SpeechBubble : public NineSliceSprite {
public:
    CREATABLE(SpeechBubble);
    /// It has the height of its picture until it is resized.
    explicit SpeechBubble(Point speaker);
    /// On the side given, whatever half of the table the speaker sits in.
    SpeechBubble(Point speaker, bool mirrored);

    /// Also moves the pointer.
    void setContentSize(Size size) override;
    /// Places the bubble by its pointer, and keeps it in the window when it is grown to `scale`.
    /// When it would lie on one of `keepClear` (window boxes) it moves up or down to the nearest
    /// height where it lies on none, or else on as little of them as it can, sliding a little
    /// sideways if that helps.
    struct Placing {
        float covered = 0; ///< The area of `keepClear` that it still covers.
        float moved = 0;   ///< How far it lies from where it was meant to.
    };
    Placing placeBeside(Point speaker, Point unmirroredOffset, float scale = 1,
                        std::span<const Rect> keepClear = {});
    /// The same search from `wanted`, the place of its anchored corner, never below `lowest`.
    Placing placeNear(Point speaker, Point wanted, float scale, std::span<const Rect> keepClear,
                      float lowest = 0);

    bool isMirrored() const { return mirrored_; }
    /// Whether it lies below its speaker, pointing up.
    bool hangs() const { return hangs_; }
    /// Where it lies once grown, as placed by `placeBeside`.
    Rect placedBox() const { return placed_; }
    Sprite* getPointer() const { return pointer_; }

    /// Once touches are enabled, it claims those that land on it.
    bool onTouchBegan(const Touch& touch) override;

private:
    void placePointer();

    bool mirrored_;
    bool hangs_ = false;
    Rect placed_;
    Sprite* pointer_ = nullptr;
};

} // namespace grumbleton
