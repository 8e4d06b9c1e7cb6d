/*
 * Reads armature files into ArmatureData and works out what its tracks show at a given time.
 * ArmatureData::read looks for a copy that parses; readMovement and readTrack turn its JSON into
 * curves, picture numbers and parent numbers. Malformed input is thrown and caught in
 * parseArmature, so a copy is taken whole or not at all. Curve's at, heldUntil and stepTimes share
 * one rule for a jump, a hold followed by a change within one frame, and must change together.
 */
#include "engine/motion/ArmatureData.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "base/Files.h"
#include "base/Log.h"
#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "engine/motion/Beats.h"
#include "engine/motion/Tint.h"

namespace grumbleton::engine {
namespace {

// Refuses a value too large for a float, which would come out infinite; a missing number reads as
// 0.
float readNumber(const Json::Value& json) {
    const float value = json.asFloat();
    if (!std::isfinite(value)) {
        throw std::runtime_error("a number is out of range");
    }
    return value;
}

// A missing pair gives the fallback, but a short one is filled up with 0: a size of [40] is width
// 40 and height 0, which fit takes as a limit on the longer side.
template <class Pair>
Pair readPair(const Json::Value& json, Pair fallback = {}) {
    return json.isNull() ? fallback : Pair{readNumber(json[0]), readNumber(json[1])};
}

Curve readCurve(const Json::Value& json) {
    Curve curve;
    for (const Json::Value& key : json) {
        curve.keys.push_back(readPair<Curve::Key>(key));
    }
    // The searches in at and heldUntil need this order; keys at the same time stay as written.
    std::ranges::stable_sort(curve.keys, {}, &Curve::Key::time);
    return curve;
}

TrackData readTrack(const Json::Value& json, const std::vector<TrackData>& earlier,
                    std::vector<std::string>& pictures) {
    TrackData track;
    track.bone = json["bone"].asString();
    if (const std::string parent = json["parent"].asString(); !parent.empty()) {
        // With the search limited to earlier tracks, a parent's number is below its child's and no
        // ring can form. Of tracks that share a bone name, the first is taken.
        const auto found = std::ranges::find(earlier, parent, &TrackData::bone);
        if (found == earlier.end()) {
            throw std::runtime_error("the parent " + parent + " is not an earlier track");
        }
        track.parent = static_cast<int>(found - earlier.begin());
    }
    if (const std::string picture = json["picture"].asString(); !picture.empty()) {
        // A picture not yet listed gets the number one past the end, which the push_back then
        // makes valid: the third distinct picture gets 2.
        track.picture = static_cast<int>(std::ranges::find(pictures, picture) - pictures.begin());
        if (track.picture == std::ssize(pictures)) {
            pictures.push_back(picture);
        }
    }
    track.size = readPair<Size>(json["size"]);
    track.anchor = readPair(json["anchor"], kAnchorCenter);
    track.color = readTint(json["color"].asString());
    track.additive = json["additive"].asBool();
    track.x = readCurve(json["x"]);
    track.y = readCurve(json["y"]);
    track.scaleX = readCurve(json["scaleX"]);
    track.scaleY = readCurve(json["scaleY"]);
    track.rotation = readCurve(json["rotation"]);
    track.opacity = readCurve(json["opacity"]);
    return track;
}

/// The longest step, in whole beats, to which every step of the track keeps within the frame to
/// which the baker rounds each, and the movement's duration too; 0 for none.
int stepBeatsOf(const TrackData& track, float duration) {
    constexpr float kLeeway = 1.0f / 40 + 1e-4f;
    std::vector<float> steps;
    for (const Curve* curve :
         {&track.x, &track.y, &track.scaleX, &track.scaleY, &track.rotation, &track.opacity}) {
        const std::vector<float> times = curve->stepTimes();
        steps.insert(steps.end(), times.begin(), times.end());
    }
    if (steps.empty()) {
        return 0;
    }
    // The small addition keeps a duration that comes out as 3.9999 beats from counting as three.
    const auto mostBeats = static_cast<int>(std::floor(duration / kPoseBeatSeconds + 1e-3f));
    // Counting down makes the first fit the longest. Where a beat is far longer than the leeway,
    // steps at beats 2, 4 and 6 of 8 return 2: a step of 4 suits the duration but misses beat 2.
    for (int beats = mostBeats; beats > 0; --beats) {
        const float step = static_cast<float>(beats) * kPoseBeatSeconds;
        const auto keepsTo = [step](float time) {
            return std::abs(time - std::round(time / step) * step) <= kLeeway;
        };
        if (keepsTo(duration) && std::ranges::all_of(steps, keepsTo)) {
            return beats;
        }
    }
    return 0;
}

MovementData readMovement(const Json::Value& json, std::vector<std::string>& pictures) {
    MovementData movement{json["name"].asString(), std::max(0.0f, readNumber(json["duration"])),
                          json["loop"].asBool()};
    for (const Json::Value& event : json["events"]) {
        // An event past the end is pulled back to it, since the pass ends there and would not
        // reach it.
        movement.events.push_back(
            {std::min(readNumber(event["time"]), movement.duration), event["name"].asString()});
    }
    std::ranges::stable_sort(movement.events, {}, &MovementData::Event::time);
    for (const Json::Value& track : json["tracks"]) {
        movement.tracks.push_back(readTrack(track, movement.tracks, pictures));
        const TrackData& read = movement.tracks.back();
        movement.holdsPoses = movement.holdsPoses || read.x.holdsPoses() || read.y.holdsPoses() ||
                              read.scaleX.holdsPoses() || read.scaleY.holdsPoses() ||
                              read.rotation.holdsPoses() || read.opacity.holdsPoses();
        movement.stepBeats = std::max(movement.stepBeats, stepBeatsOf(read, movement.duration));
    }
    return movement;
}

} // namespace

/// The longest change that counts as a jump: one frame, and some rounding.
constexpr float kOneFrame = 1.0f / 40 + 1e-4f;

float Curve::at(float time, float withoutKeys) const {
    if (keys.empty()) {
        return withoutKeys;
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.end() ? keys.back().value : next->value;
    }
    const Key& last = *std::prev(next);
    // Two equal values mark a hold, and a quick change after it is shown as a jump at its middle
    // instead of a blend: with keys (0, 5), (1, 5), (1.02, 9), time 1.005 gives 5 and 1.015 gives
    // 9.
    const bool afterHold =
        std::prev(next) != keys.begin() && std::prev(next, 2)->value == last.value;
    if (afterHold && next->time - last.time <= kOneFrame) {
        return time - last.time < (next->time - last.time) / 2 ? last.value : next->value;
    }
    // upper_bound puts next strictly after time and last at or before it, so the divisor is above
    // 0 even where keys share a time.
    return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

// Walks past keys that repeat the present value and returns when the curve leaves for one that
// differs. Keys (0, 5), (1, 5), (1.02, 9) at time 0.3 give 1.01; with the last key at 2 instead,
// they give 1.
float Curve::heldUntil(float time) const {
    constexpr float kEver = std::numeric_limits<float>::infinity();
    auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (keys.size() < 2 || next == keys.end()) {
        return kEver;
    }
    const float value = at(time, 0);
    for (; next != keys.end(); ++next) {
        if (next->value == value) {
            continue;
        }
        if (next == keys.begin()) {
            return time; // Before the first key the value is that key's: not reached.
        }
        const Key& last = *std::prev(next);
        const bool afterHold =
            std::prev(next) != keys.begin() && std::prev(next, 2)->value == last.value;
        // A jump within a frame comes at its middle (at); a slope leaves the value at its start.
        const float leaves = afterHold && next->time - last.time <= kOneFrame
                                 ? last.time + (next->time - last.time) / 2
                                 : last.time;
        // On a slope last.time has already passed, so time itself comes back: nothing holds, and
        // the pose is worked out anew each frame.
        return std::max(time, leaves);
    }
    return kEver;
}

bool Curve::holdsPoses() const {
    return !stepTimes().empty();
}

// Gives the middle of each jump, the moment when at changes its value. A jump needs two equal keys
// before it, hence the start at index 2.
std::vector<float> Curve::stepTimes() const {
    std::vector<float> times;
    for (std::size_t index = 2; index < keys.size(); ++index) {
        if (keys[index - 2].value == keys[index - 1].value &&
            keys[index].value != keys[index - 1].value &&
            keys[index].time - keys[index - 1].time <= kOneFrame) {
            times.push_back((keys[index - 1].time + keys[index].time) / 2);
        }
    }
    return times;
}

// The rightmost acts first: scale, then turn, then move. A scale without keys is 1, as 0 would
// shrink the picture to nothing.
Transform TrackData::transformAt(float time) const {
    return Transform::translation({x.at(time, 0), y.at(time, 0)}) *
           Transform::rotation(rotation.at(time, 0)) *
           Transform::scaling(scaleX.at(time, 1), scaleY.at(time, 1));
}

float TrackData::heldUntil(float time) const {
    return std::min({x.heldUntil(time), y.heldUntil(time), scaleX.heldUntil(time),
                     scaleY.heldUntil(time), rotation.heldUntil(time), opacity.heldUntil(time)});
}

// A width alone bounds the longer side: for width 50, 200x100 becomes 50x25 and 100x200 becomes
// 25x50. An empty picture returns early, ahead of the division.
Size TrackData::fit(Size natural) const {
    if (size.width <= 0 || natural.isEmpty()) {
        return natural;
    }
    return size.height > 0 ? size
                           : natural * (size.width / std::max(natural.width, natural.height));
}

namespace {

std::optional<ArmatureData> parseArmature(const std::filesystem::path& file) {
    try {
        Json::Value parsed;
        std::istringstream(readFile(file).value_or("")) >> parsed;
        // The const reference matters: looking up a missing member on a non-const Json::Value
        // would add it.
        const Json::Value& json = parsed;
        ArmatureData data{readPair<Size>(json["size"])};
        for (const Json::Value& movement : json["movements"]) {
            data.movements.push_back(readMovement(movement, data.pictures));
        }
        if (data.movements.empty()) {
            throw std::runtime_error("it has no movements");
        }
        return data;
    } catch (const std::exception& error) {
        logWarning("the armature file {} is malformed: {}", file.string(), error.what());
        return std::nullopt;
    }
}

} // namespace

// Empty data comes back when no copy exists, which is a recorded miss, or when none parses, which
// is logged.
ArmatureData ArmatureData::read(const std::string& file) {
    const auto found = SearchPaths::shared().find(file);
    if (!found) {
        recordResourceMiss("file", file);
        return {};
    }
    if (std::optional<ArmatureData> data = parseArmature(*found)) {
        return std::move(*data);
    }
    // A damaged copy, as a download may leave, gives way to the next folder's.
    for (const std::filesystem::path& copy : SearchPaths::shared().findAll(file)) {
        std::optional<ArmatureData> data = copy != *found ? parseArmature(copy) : std::nullopt;
        if (data) {
            return std::move(*data);
        }
    }
    return {};
}

const MovementData* ArmatureData::find(std::string_view movement) const {
    const auto found = std::ranges::find(movements, movement, &MovementData::name);
    return found != movements.end() ? &*found : nullptr;
}

// Looks through all movements, so asking for a bone that the present one lacks is no miss.
bool ArmatureData::hasBone(const std::string& name) const {
    return std::ranges::any_of(movements, [&](const MovementData& movement) {
        return std::ranges::count(movement.tracks, name, &TrackData::bone) > 0;
    });
}

} // namespace grumbleton::engine
