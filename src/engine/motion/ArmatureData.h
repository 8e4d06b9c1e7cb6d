#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace grumbleton::engine {

/// A value over time: straight lines between keys, level before the first and after the last. A
/// value held and then changed within a frame, as a motion in steps is written, jumps at the middle
/// of that frame: a clock that is not in time with the keys shows one change, not two.
struct Curve {
    struct Key {
        float time;
        float value;
    };
    std::vector<Key> keys;

    float at(float time, float withoutKeys) const;
    /// The first time after `time` at which `at` may give another value than at `time`: `time`
    /// itself where the value is on its way, and infinity where it stays to the end.
    float heldUntil(float time) const;
    /// Whether it holds a value and then changes it within a frame, as a motion in steps does.
    bool holdsPoses() const;
    /// The times at which it jumps so, in order.
    std::vector<float> stepTimes() const;
};

/// What one picture does in one movement.
struct TrackData {
    static constexpr int kNone = -1;

    std::string bone;
    int parent = kNone;  ///< An earlier track of the movement.
    int picture = kNone; ///< In ArmatureData::pictures.
    Size size;
    Point anchor = kAnchorCenter;
    Color color;
    bool additive = false;
    Curve x;
    Curve y;
    Curve scaleX;
    Curve scaleY;
    Curve rotation;
    Curve opacity;

    Transform transformAt(float time) const;
    /// The first time after `time` at which the track's placing or opacity may change
    /// (Curve::heldUntil).
    float heldUntil(float time) const;
    /// The size at which a picture is drawn before the track's scale applies.
    Size fit(Size natural) const;
};

struct MovementData {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<Event> events;     ///< In order of time.
    std::vector<TrackData> tracks; ///< Back to front.
    /// Whether a track holds its poses for a while (`steps`): a loop that does starts on the
    /// frame clock's cycle of beats (engine/motion/Beats.h).
    bool holdsPoses = false;
    /// The longest step, in whole beats of kPoseBeatSeconds, of a track whose steps all fall
    /// within a frame of a multiple of it, in a movement that lasts a multiple of it: 4 for a
    /// glow that holds each pose 0.48 s. 0 where no track steps so.
    int stepBeats = 0;
};

/// An armature file; docs/motion-and-sound.md describes the format.
struct ArmatureData {
    Size size;
    std::vector<std::string> pictures;
    std::vector<MovementData> movements;

    /// A missing file is a recorded miss and a malformed one is logged; both have no movements.
    static ArmatureData read(const std::string& file);

    const MovementData* find(std::string_view movement) const;
    bool hasBone(const std::string& name) const;
};

} // namespace grumbleton::engine
