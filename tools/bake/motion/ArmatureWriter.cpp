/*
 * Turns the motions of an armature's layers into keys and writes them as JSON. Reading yields
 * named movements; writing samples each layer's motion at a fixed frame rate, and then thins out
 * the samples of each channel on its own. A sample is dropped only while a straight line between
 * the neighbouring keys stays within the channel's tolerance.
 */
#include "bake/motion/ArmatureWriter.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>

namespace grumbleton::bake {
namespace {

constexpr double kFramesPerSecond = 40;

struct Channel {
    // The name is the track's JSON key, the field picks the value out of a Pose, and the tolerance
    // is the largest error a dropped sample may have, in the field's own unit.
    const char* name;
    double Pose::*field;
    double tolerance;
};

constexpr Channel kChannels[] = {
    {"x", &Pose::x, 0.2},
    {"y", &Pose::y, 0.2},
    {"scaleX", &Pose::scaleX, 0.002},
    {"scaleY", &Pose::scaleY, 0.002},
    {"rotation", &Pose::rotation, 0.1},
    {"opacity", &Pose::opacity, 0.01},
};

struct Sample {
    double time;
    Pose pose;
};

Json::Value toJson(Pair pair) {
    Json::Value array;
    array.append(pair[0]);
    array.append(pair[1]);
    return array;
}

/// Whether one key at each end stands for the samples between. A pose held for a while, as in a
/// motion in steps, stays held: a slope over it, however gentle, would move it on every frame.
bool isStraight(const std::vector<Sample>& samples, size_t first, size_t last,
                const Channel& channel) {
    const auto valueAt = [&](size_t index) { return samples[index].pose.*channel.field; };
    // Equal ends may span a hold. With unequal ends, one repeated value between neighbours already
    // rules out a single line.
    const bool flat = valueAt(first) == valueAt(last);
    for (size_t index = first; index < last; ++index) {
        if (!flat && valueAt(index) == valueAt(index + 1)) {
            return false;
        }
    }
    for (size_t index = first + 1; index < last; ++index) {
        const double share = (samples[index].time - samples[first].time) /
                             (samples[last].time - samples[first].time);
        if (std::abs(std::lerp(valueAt(first), valueAt(last), share) - valueAt(index)) >
            channel.tolerance) {
            return false;
        }
    }
    return true;
}

// Greedy: a sample becomes a key when the line from the last key can't reach past it to the next
// sample. The values 0, 1, 2, 2, 2 give keys at the first, third and fifth: the rise is one line,
// the hold another.
Json::Value keysOf(const std::vector<Sample>& samples, const Channel& channel) {
    Json::Value keys;
    size_t lastKey = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        // The first two tests must stay on the left, as they keep index + 1 inside the samples.
        if (index == 0 || index + 1 == samples.size() ||
            !isStraight(samples, lastKey, index + 1, channel)) {
            keys.append(toJson({samples[index].time, samples[index].pose.*channel.field}));
            lastKey = index;
        }
    }
    return keys;
}

Json::Value trackOf(const Layer& layer, double duration) {
    std::vector<Sample> samples;
    // The end is added after the loop. A duration of 0.5 gives frames 0 to 19 and then 0.5 itself;
    // the small margin keeps a rounding error from adding frame 20 at the same time. A duration of
    // 0 leaves one sample.
    for (int frame = 0; frame < duration * kFramesPerSecond - 1e-6; ++frame) {
        samples.push_back({frame / kFramesPerSecond, layer.motion(frame / kFramesPerSecond)});
    }
    samples.push_back({duration, layer.motion(duration)});

    Json::Value track(Json::objectValue);
    for (const auto& [key, text] :
         {std::pair{"bone", layer.bone}, {"parent", layer.parent}, {"picture", layer.picture}}) {
        if (!text.empty()) {
            track[key] = text;
        }
    }
    track["size"] = toJson(layer.size);
    track["anchor"] = toJson(layer.anchor);
    track["color"] = colorText(layer.color);
    track["additive"] = layer.additive;
    for (const Channel& channel : kChannels) {
        const auto differs = [&](const Sample& sample) {
            return sample.pose.*channel.field != Pose{}.*channel.field;
        };
        // A channel that keeps the default Pose value throughout is left out, so whoever reads the
        // file must assume that value.
        if (std::ranges::any_of(samples, differs)) {
            track[channel.name] = keysOf(samples, channel);
        }
    }
    return track;
}

Json::Value toJson(const std::string& name, const Movement& movement) {
    Json::Value json;
    json["name"] = name;
    json["duration"] = movement.duration;
    json["loop"] = movement.loop;
    // Without events the "events" key is not written at all, because it comes into being with the
    // first append.
    for (const FrameEvent& event : movement.events) {
        Json::Value& written = json["events"].append(Json::objectValue);
        written["time"] = event.time;
        written["name"] = event.name;
    }
    for (const Layer& layer : movement.layers) {
        json["tracks"].append(trackOf(layer, movement.duration));
    }
    return json;
}

} // namespace

ArmatureSource readArmature(const Source& source, const Kinds& kinds) {
    ArmatureSource armature{readPair(source, "box", {0, 0})};
    const Source* const movements = source.find("movements");
    if (movements == nullptr) {
        // The box belongs to the armature, so it is taken out before the rest is read as a
        // movement.
        armature.movements.emplace_back("play", readMovement(without(source, {"box"}), kinds));
        return armature;
    }
    source.allowKeys({"box", "movements"});
    for (const auto& [name, movement] : movements->entries()) {
        armature.movements.emplace_back(name, readMovement(movement, kinds));
    }
    return armature;
}

std::string writeArmature(const ArmatureSource& armature) {
    Json::Value json;
    json["size"] = toJson(armature.box);
    for (const auto& [name, movement] : armature.movements) {
        json["movements"].append(toJson(name, movement));
    }
    Json::StreamWriterBuilder style;
    // An empty indentation puts the whole file on one line.
    style["indentation"] = "";
    // Six significant digits: 123.45678 is written as 123.457.
    style["precision"] = 6;
    return Json::writeString(style, json);
}

} // namespace grumbleton::bake
