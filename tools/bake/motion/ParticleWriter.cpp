/*
 * Turns a particle source into a property list that holds one "Emitters" array. describeParticles
 * starts a recursive walk: a list is walked item by item, a use of a kind is instantiated and its
 * emitters walked in turn, and a plain emitter becomes one entry. The Shift handed down sums the
 * positions and delays met on the way, so an entry carries totals and needs no knowledge of its
 * surroundings.
 */
#include "bake/motion/ParticleWriter.h"

#include <algorithm>
#include <array>

#include "bake/core/Expression.h"

namespace grumbleton::bake {
namespace {

// A number copied from a source key to a file key; the fallback is written out when the source
// leaves it out. A new row also needs its source key in the allowKeys list of describeEmitter.
struct NumberKey {
    const char* source;
    const char* file;
    double fallback;
};

constexpr NumberKey kNumbers[] = {
    {"burst", "Burst", 0},     {"rate", "Rate", 0},       {"duration", "Duration", 0},
    {"life", "Life", 1},       {"angle", "Angle", 90},    {"spread", "Spread", 360},
    {"speed", "Speed", 0},     {"drag", "Drag", 0},       {"swirl", "Swirl", 0},
    {"spin", "Spin", 0},       {"tilt", "Tilt", 0},       {"vary", "Variance", 0.3},
    {"opacity", "Opacity", 1}, {"stretch", "Stretch", 1},
};

// One pair in the source becomes two keys in the file: a `size` of 24 and 8 gives StartSize 24 and
// EndSize 8.
struct PairKey {
    const char* source;
    const char* first;
    const char* second;
    Pair fallback;
};

constexpr PairKey kPairs[] = {
    {"area", "Width", "Height", {0, 0}},
    {"gravity", "GravityX", "GravityY", {0, 0}},
    {"size", "StartSize", "EndSize", {24, 24}},
    {"fade", "FadeIn", "FadeOut", {0.1, 0.5}},
};

constexpr std::array<std::string_view, 4> kShapes = {"box", "border", "disc", "ring"};

/// What the kinds around an emitter add to it.
struct Shift {
    Pair at{0, 0};
    double delay = 0;
    // Counts the emitters and kinds entered so far, 1 at the top; lists add nothing.
    int depth = 0;
};

// `at` and `delay` are allowed here but not read, because addEmitters has already added them to
// `shift`.
Plist describeEmitter(const Source& source, const Shift& shift) {
    source.allowKeys({"picture", "additive", "color", "endColor", "shape",    "outward", "align",
                      "at",      "delay",    "burst", "rate",     "duration", "life",    "angle",
                      "spread",  "speed",    "drag",  "swirl",    "spin",     "tilt",    "vary",
                      "opacity", "stretch",  "area",  "gravity",  "size",     "fade"});
    const std::string shape = source.text("shape", "box");
    if (std::ranges::count(kShapes, shape) == 0) {
        source.fail("unknown shape '" + shape + "'");
    }
    // A burst is enough by itself. Without one, a rate of 20 still fails unless a duration other
    // than 0 is given.
    if (source.number("burst", 0) <= 0 &&
        (source.number("rate", 0) <= 0 || source.number("duration", 0) == 0)) {
        source.fail("an emitter needs a burst, or a rate and a duration");
    }
    Plist emitter;
    emitter.set("Picture", source.at("picture").text());
    emitter.set("Shape", shape);
    emitter.set("Additive", source.flag("additive", true) ? "true" : "false");
    emitter.set("Outward", source.flag("outward", false) ? "true" : "false");
    emitter.set("Align", source.flag("align", false) ? "true" : "false");
    const unsigned color = readColor(source, "color", 0xffffff);
    emitter.set("StartColor", colorText(color));
    // Falls back to the start color, not to white, so an emitter that gives only `color` keeps it
    // throughout.
    emitter.set("EndColor", colorText(readColor(source, "endColor", color)));
    emitter.set("X", numberText(shift.at[0]));
    emitter.set("Y", numberText(shift.at[1]));
    emitter.set("Delay", numberText(shift.delay));
    for (const NumberKey& key : kNumbers) {
        emitter.set(key.file, numberText(source.number(key.source, key.fallback)));
    }
    for (const PairKey& key : kPairs) {
        const Pair pair = readPair(source, key.source, key.fallback);
        emitter.set(key.first, numberText(pair[0]));
        emitter.set(key.second, numberText(pair[1]));
    }
    return emitter;
}

void addEmitters(const Source& source, const Kinds& kinds, const Shift& outer, Plist& emitters) {
    if (source.isSequence()) {
        for (const Source& item : source.items()) {
            addEmitters(item, kinds, outer, emitters);
        }
        return;
    }
    const Pair at = readPair(source, "at", {0, 0});
    // A kind at (10, 0) with delay 1 around an emitter at (5, 2) with delay 0.5 yields X 15, Y 2
    // and Delay 1.5.
    const Shift shift{{outer.at[0] + at[0], outer.at[1] + at[1]},
                      outer.delay + source.number("delay", 0),
                      outer.depth + 1};
    if (source.find("kind") != nullptr) {
        // The shift already holds these two keys, so they are taken off before the kind is filled
        // in.
        const Source kind = kinds.instantiate(without(source, {"at", "delay"}), shift.depth);
        addEmitters(kind.at("emitters"), kinds, shift, emitters);
    } else {
        emitters.add(describeEmitter(source, shift));
    }
}

} // namespace

Plist describeParticles(const Source& source, const Kinds& kinds) {
    Plist emitters = Plist::array();
    addEmitters(source, kinds, {}, emitters);
    Plist file;
    file.set("Emitters", std::move(emitters));
    return file;
}

} // namespace grumbleton::bake
