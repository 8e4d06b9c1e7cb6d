/*
 * Flattens a nested description into a list of layers, each with a function from the movement's
 * time to a pose. MovementReader walks the description, fills in kinds and recurses into their
 * layers, while a Frame carries the place and time that the outer levels have set. A picture's
 * words and keys become one motion, which is then placed, turned and delayed for each copy. The
 * movement's duration and loop must be settled before the reader starts, because times and
 * wrapping depend on them.
 */
#include "bake/motion/Movement.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "bake/core/Words.h"
#include "base/Random48.h"

namespace grumbleton::bake {
namespace {

constexpr double kLongestSeconds = 120;
constexpr int kMostCopies = 200;
constexpr int kMostSteps = 400;
// Absorbs rounding where a computed time falls a hair beside the moment it stands for.
constexpr double kSameMoment = 1e-6;

/// The place and stretch of time that a kind gives the layers inside it.
struct Frame {
    Pair at{0, 0};
    double start = 0;
    double length = 0;
    // Set once a level gives a `time` and inherited from there inwards. Without it a layer holds
    // its last pose after its length has passed.
    bool hidesAfterwards = false;
    // 0 for the whole movement and one more for each level inside it; Kinds::instantiate uses it
    // to stop endless nesting.
    int depth = 0;
};

// Times are relative to the outer length and the start adds up. In an outer frame that starts at 1
// and lasts 2, a delay of 25% gives a start of 1.5 and, without `time`, a length of 1.5.
Frame innerFrame(const Source& source, const Frame& outer) {
    const Pair at = readPair(source, "at", {0, 0});
    const double delay = readTime(source.text("delay", "0"), outer.length);
    const Source* const time = source.find("time");
    const Frame frame{{outer.at[0] + at[0], outer.at[1] + at[1]},
                      outer.start + delay,
                      time != nullptr ? readTime(time->text(), outer.length) : outer.length - delay,
                      outer.hidesAfterwards || time != nullptr,
                      outer.depth + 1};
    // This also catches a delay that uses up the whole outer length when no `time` is given.
    if (frame.length <= 0) {
        source.fail("the layer has no time to show");
    }
    return frame;
}

Pose poseOfChannel(const Source& keys, const std::string& channel, double value) {
    // The fields that a channel does not set keep their neutral defaults, so combining channels
    // leaves each other's values alone.
    const std::map<std::string, Pose> poses = {
        {"x", {.x = value}},
        {"y", {.y = value}},
        {"scale", {.scaleX = value, .scaleY = value}},
        {"scaleX", {.scaleX = value}},
        {"scaleY", {.scaleY = value}},
        {"rotation", {.rotation = value}},
        {"opacity", {.opacity = value}},
    };
    if (!poses.contains(channel)) {
        keys.fail("unknown channel '" + channel + "'");
    }
    return poses.at(channel);
}

Pose between(const Pose& from, const Pose& to, double share) {
    // Rotation is mixed as a plain number, so going from 350 to 10 turns back through 340 degrees
    // and does not take the short way.
    const auto mix = [&](double Pose::*field) { return std::lerp(from.*field, to.*field, share); };
    return {mix(&Pose::x),      mix(&Pose::y),        mix(&Pose::scaleX),
            mix(&Pose::scaleY), mix(&Pose::rotation), mix(&Pose::opacity)};
}

/// Hand-written keys, {time: value, ...}, with an ease in and out of each.
Motion readKeys(const std::string& channel, const Source& source, double duration) {
    std::map<double, Pose> keys;
    for (const auto& [time, value] : source.entries()) {
        // Times that come out equal share one key and the later entry wins, as with "50%" and "1"
        // in a motion of 2 seconds.
        keys[readTime(time, duration)] = poseOfChannel(source, channel, value.number());
    }
    if (keys.empty()) {
        source.fail("a channel needs a key");
    }
    return [keys](double seconds) {
        // `next` is strictly later than `seconds`, so the division below is never by zero. Before
        // the first key and from the last one on, the nearest key's pose holds.
        const auto next = keys.upper_bound(seconds);
        if (next == keys.begin() || next == keys.end()) {
            return next == keys.end() ? keys.rbegin()->second : next->second;
        }
        const auto last = std::prev(next);
        const double share = (seconds - last->first) / (next->first - last->first);
        // The easing turns a share of 0.25 into about 0.156, so the motion leaves one key and
        // reaches the next at rest.
        return between(last->second, next->second, share * share * (3 - 2 * share));
    };
}

/// With `steps`, the motion holds each of that many poses, evenly spread over its time, until the
/// next: a large picture that changes a few times a second costs far less to show than one that
/// changes every frame. With `steps from`, it moves smoothly until then and holds its poses over
/// the rest of its time.
Motion inSteps(Motion motion, const Source& source, double duration) {
    const int steps = source.integer("steps", 0);
    if (steps < 0 || steps > kMostSteps) {
        source.fail("steps are from 1 to " + std::to_string(kMostSteps));
    }
    const double from = readTime(source.text("steps from", "0"), duration);
    // With steps, the start must come before the end, or the step's length would be zero or
    // negative.
    if (from < 0 || (steps > 0 && from >= duration)) {
        source.fail("steps start within the motion's time");
    }
    if (steps == 0 || duration <= 0) {
        return motion;
    }
    return [motion = std::move(motion), from, step = (duration - from) / steps](double seconds) {
        if (seconds < from) {
            return motion(seconds);
        }
        // Four steps over 2 seconds last 0.5 each, so the time 1.3 shows the pose of 1.0. The
        // small addition keeps a time that rounding has put just short of a step from showing the
        // previous pose. The motion's final pose appears only when the time reaches its end.
        return motion(from + step * std::floor((seconds - from) / step + kSameMoment));
    };
}

Motion readMotions(const Source& source, double duration) {
    std::vector<Motion> motions;
    // The words are views into this string, so it must live through the loop.
    const std::string words = source.text("motion", "");
    for (const std::string_view word : splitWords(words)) {
        motions.push_back(readMotion(word, duration));
    }
    if (const Source* keys = source.find("keys")) {
        for (const auto& [channel, values] : keys->entries()) {
            motions.push_back(readKeys(channel, values, duration));
        }
    }
    return [motions](double seconds) {
        // Starting from the neutral pose means that a layer with no motions simply stays at rest.
        Pose pose;
        for (const Motion& motion : motions) {
            pose = combine(pose, motion(seconds));
        }
        return pose;
    };
}

/// What sets one of a layer's copies apart from the others.
struct Copy {
    // The copy's own place, size, turn and opacity, on top of which its motion is laid.
    Pose rest;
    double heading = 0; ///< Degrees by which its whole path is turned.
    // Factor on the distances of the path; the picture's size is unaffected.
    double reach = 1;
    double delay = 0;
};

// All copies of a movement draw from one generator, so the number and order of the draws matter:
// an extra one would change the look of every later copy. The draws are made even when `vary` and
// `scatter` are 0.
Copy readCopy(const Source& source, const Frame& frame, double share, Random48& random) {
    const int count = source.integer("count", 1);
    const Pair scatter = readPair(source, "scatter", {0, 0});
    const Pair scale = readPair(source, "scale", {1, 1});
    const double vary = source.number("vary", 0);
    // One draw serves both axes, so a varied copy keeps its proportions.
    const double size = 1 - vary * random.unit();
    Copy copy;
    copy.rest = {frame.at[0] + scatter[0] * (random.unit() - 0.5),
                 frame.at[1] + scatter[1] * (random.unit() - 0.5),
                 scale[0] * size,
                 scale[1] * size,
                 source.number("rotation", 0),
                 source.number("opacity", 1)};
    if (source.flag("radial", false)) {
        // Four copies head for 0, 90, 180 and 270 degrees. Dividing by the count scales the
        // variation to the gap between neighbours.
        copy.heading = 360 * (share + vary * random.unit() / count);
    }
    copy.reach = 1 - vary * random.unit();
    // The stagger is spread over the copies: with four copies and 1 second they start at 0, 0.25,
    // 0.5 and 0.75.
    copy.delay = share * readTime(source.text("stagger", "0"), frame.length);
    return copy;
}

Pose poseOfCopy(const Copy& copy, Pose pose) {
    // Headings run clockwise while this rotation runs anticlockwise, hence the minus. A path to
    // (0, 100) with a heading of 90 ends at (100, 0).
    const double angle = -copy.heading * std::numbers::pi / 180;
    const double x = pose.x * copy.reach;
    const double y = pose.y * copy.reach;
    pose.x = x * std::cos(angle) - y * std::sin(angle);
    pose.y = x * std::sin(angle) + y * std::cos(angle);
    pose.rotation += copy.heading;
    // The resting place is added after the turn, so `at` and the scatter are not rotated by the
    // heading.
    return combine(copy.rest, pose);
}

class MovementReader {
public:
    MovementReader(const Kinds& kinds, Movement& movement) : kinds_(kinds), movement_(movement) {}

    void addLayers(const Source& owner, const Frame& frame) {
        if (const Source* layers = owner.find("layers")) {
            for (const Source& layer : layers->items()) {
                add(layer, frame);
            }
        }
    }

    void add(const Source& source, const Frame& outer) {
        const Frame frame = innerFrame(source, outer);
        if (source.find("kind") != nullptr) {
            // The frame has already used up these three keys, and instantiate would reject them if
            // the kind has no parameters of those names.
            const Source kind =
                kinds_.instantiate(without(source, {"at", "delay", "time"}), frame.depth);
            // Recording the filled-in kind makes a change to the template visible in the
            // movement's recipe.
            movement_.recipe += kind.canonical();
            addLayers(kind, frame);
        } else if (source.text("picture", "") != "none") {
            addPicture(source, frame);
        }
    }

private:
    void addPicture(const Source& source, const Frame& frame) {
        source.allowKeys({"picture",  "bone",    "parent", "size",      "anchor",  "color",
                          "additive", "at",      "scale",  "rotation",  "opacity", "delay",
                          "time",     "motion",  "keys",   "count",     "radial",  "scatter",
                          "vary",     "stagger", "steps",  "steps from"});
        Layer layer{source.text("bone", ""), source.text("parent", ""), source.text("picture", "")};
        layer.size = readPair(source, "size", layer.size);
        // readPair gives a single number to both sides; setting the second to 0 keeps such a size
        // distinct from a written square.
        if (const Source* size = source.find("size"); size != nullptr && size->isText()) {
            layer.size[1] = 0;
        }
        layer.anchor = readPair(source, "anchor", layer.anchor);
        layer.color = readColor(source, "color", layer.color);
        layer.additive = source.flag("additive", false);
        const int count = source.integer("count", 1);
        // A bone's name must be unique, so a layer with a bone has at most one copy. A count of 0
        // is allowed and adds nothing, and the divisions by the count are then not reached.
        if (count < 0 || count > (layer.bone.empty() ? kMostCopies : 1)) {
            source.fail("too many copies of one layer");
        }
        // This must come before the layer is added, or its own bone would count as already used.
        checkNames(source, layer);
        // The copies share this one motion; their differences come from readCopy alone.
        const Motion motion = inSteps(readMotions(source, frame.length), source, frame.length);
        for (int index = 0; index < count; ++index) {
            const double share = static_cast<double>(index) / count;
            layer.motion = timed(motion, readCopy(source, frame, share, random_), frame);
            movement_.layers.push_back(layer);
        }
    }

    void checkNames(const Source& source, const Layer& layer) const {
        const auto isKnown = [&](const std::string& bone) {
            return std::ranges::count(movement_.layers, bone, &Layer::bone) > 0;
        };
        // Requiring an earlier bone rules out cycles, including a layer that is its own parent.
        if (!layer.parent.empty() && !isKnown(layer.parent)) {
            source.fail("the parent '" + layer.parent + "' must be an earlier layer's bone");
        }
        if (!layer.bone.empty() && isKnown(layer.bone)) {
            source.fail("the bone '" + layer.bone + "' is used twice in one movement");
        }
    }

    /// In a loop, a delayed layer wraps around the end in place of waiting unseen.
    Motion timed(const Motion& motion, const Copy& copy, const Frame& frame) const {
        // A period of 0 marks a movement that does not loop.
        return [=, period = movement_.loop ? movement_.duration : 0](double seconds) {
            double local = seconds - frame.start - copy.delay;
            if (period > 0 && local < -kSameMoment) {
                // In a loop of 2 seconds with a delay of 0.5, the time 0.2 gives -0.3, which wraps
                // to 1.7. The tolerance above keeps a time just below 0 from jumping to the end.
                local -= period * std::floor(local / period);
            }
            Pose pose = poseOfCopy(copy, motion(local));
            // After wrapping, a negative time remains only in a movement that does not loop, where
            // the layer has yet to appear.
            if (local < -kSameMoment ||
                (frame.hidesAfterwards && local > frame.length + kSameMoment)) {
                pose.opacity = 0;
            }
            return pose;
        };
    }

    const Kinds& kinds_;
    Movement& movement_;
    // The fixed seed belongs to one reader, so a movement scatters alike on each run and does not
    // depend on those read before it.
    Random48 random_{7};
};

std::vector<FrameEvent> readEvents(const Source& source, double duration) {
    std::vector<FrameEvent> events;
    for (const auto& [name, times] : source.entries()) {
        // An event has either one time or a list of them; a single time is wrapped so that one
        // loop serves both.
        for (const Source& time : times.isText() ? std::vector{times} : times.items()) {
            events.push_back({readTime(time.text(), duration), name});
            if (events.back().time < 0 || events.back().time > duration) {
                time.fail("the event '" + name + "' lies outside its movement");
            }
        }
    }
    // Events at the same moment keep the order in which they were read.
    std::ranges::stable_sort(events, {}, &FrameEvent::time);
    return events;
}

} // namespace

Movement readMovement(const Source& source, const Kinds& kinds) {
    // What is left describes a layer written directly in the movement, without a list of layers.
    const Source own = without(source, {"duration", "loop", "events", "layers"});
    Movement movement;
    if (own.find("kind") != nullptr) {
        // Filled in here just for its duration and loop, which the movement's own keys may
        // override. Its layers are added when the reader fills it in again.
        const Source kind = kinds.instantiate(without(own, {"at", "delay", "time"}), 0);
        movement.duration = kind.number("duration", movement.duration);
        movement.loop = kind.flag("loop", movement.loop);
    }
    movement.duration = source.number("duration", movement.duration);
    movement.loop = source.flag("loop", movement.loop);
    movement.recipe = source.canonical();
    // Checked before events and layers are read, since both measure their times against the
    // duration.
    if (movement.duration <= 0 || movement.duration > kLongestSeconds) {
        source.fail("a movement lasts more than no time and at most two minutes");
    }
    if (const Source* events = source.find("events")) {
        movement.events = readEvents(*events, movement.duration);
    }
    MovementReader reader(kinds, movement);
    const Frame whole{.length = movement.duration};
    // Without this test, a movement that has only a list of layers would gain an extra layer with
    // no picture.
    if (!own.entries().empty()) {
        reader.add(own, whole);
    }
    // Added after the movement's own layer, so that these layers can name its bone as their
    // parent.
    reader.addLayers(source, whole);
    return movement;
}

} // namespace grumbleton::bake
