/*
 * Turns a short text such as "pop*2@0-1" into a function from time to pose. The word is split into
 * a call, a number of cycles and a window; the call picks a row of the shape table, whose defaults
 * its arguments replace. The resulting function maps a time to progress within the current cycle
 * and hands it to the row's pose function. The curves in Step are the building blocks of those
 * rows, and combine lets a caller lay several motions over one another.
 */
#include "bake/motion/Motions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

#include "bake/core/Expression.h"
#include "bake/core/Words.h"

namespace grumbleton::bake {
namespace {

// The usual length of an opening or closing motion; readWindow shortens it for a layer that lasts
// less.
constexpr double kTransitionSeconds = 0.3;

/// How far a motion has come, from 0 to 1, and its two arguments.
struct Step {
    double t;
    double a;
    double b;

    // Fast at first and then slower: halfway through the time it has covered 0.875 of the way.
    double slowing() const { return 1 - std::pow(1 - t, 3); }
    double smooth() const { return t * t * (3 - 2 * t); }
    // Starts at 0, rises to about 1.1 near t = 0.58 and settles at exactly 1.
    double overshoot() const { return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2); }
    double wave(double cycles = 1) const { return std::sin(2 * std::numbers::pi * t * cycles); }
    /// From 0 up to 1 and back.
    double swell() const { return std::pow(wave(0.5), 2); }
    double quickFadeIn() const { return std::min(1.0, t * 3); }
    /// The height of a dropped thing, which lands at 0.55 and hops once.
    double bounce() const {
        // Both arcs are 0 at 0.55, so they join without a jump. The hop peaks at 0.12 when t is
        // 0.775 and is back at 0 when t is 1.
        return t < 0.55 ? 1 - std::pow(t / 0.55, 2) : 0.12 * (1 - std::pow((t - 0.775) / 0.225, 2));
    }
};

Pose scaled(double scale, double opacity = 1) {
    return {.scaleX = scale, .scaleY = scale, .opacity = opacity};
}

// A share of 1 is the full offset and 0 is the place of rest. "slide" passes 1 minus the
// overshoot, so from -200 it runs about 20 past its place and returns.
Pose moved(const Step& step, double share, double opacity = 1) {
    return {.x = step.a * share, .y = step.b * share, .opacity = opacity};
}

/// The window that a motion takes when none is written.
enum class Window { Opening, Closing, Whole };
using enum Window;

// One row of the table. `a` and `b` are the arguments used when the word gives none, and `pose` is
// a plain function pointer, so its lambdas cannot capture anything.
struct Shape {
    Window window;
    double a;
    double b;
    Pose (*pose)(Step);
};

// clang-format off
const std::map<std::string, Shape, std::less<>> kShapes = {
    {"fadein",  {Opening, 0, 0,    [](Step s) { return Pose{.opacity = s.t}; }}},
    {"pop",     {Opening, 0, 0,    [](Step s) { return scaled(s.overshoot(), s.quickFadeIn()); }}},
    {"slam",    {Opening, 3, 0,    [](Step s) { return scaled(std::lerp(1, s.a, s.bounce()), s.quickFadeIn()); }}},
    {"slide",   {Opening, -200, 0, [](Step s) { return moved(s, 1 - s.overshoot(), s.quickFadeIn()); }}},
    {"drop",    {Opening, 200, 0,  [](Step s) { return Pose{.y = s.a * s.bounce(), .opacity = s.quickFadeIn()}; }}},
    {"unfold",  {Opening, 0, 0,    [](Step s) { return Pose{.scaleX = s.overshoot(), .opacity = s.quickFadeIn()}; }}},
    {"fadeout", {Closing, 0, 0,    [](Step s) { return Pose{.opacity = 1 - s.t}; }}},
    {"shrink",  {Closing, 0, 0,    [](Step s) { return scaled(1 - s.t * s.t); }}},
    {"leave",   {Closing, 200, 0,  [](Step s) { return moved(s, s.t * s.t, 1 - s.t * s.t); }}},
    {"grow",    {Whole, 0, 1,      [](Step s) { return scaled(std::lerp(s.a, s.b, s.slowing())); }}},
    {"stretch", {Whole, 0, 1,      [](Step s) { return Pose{.scaleX = std::lerp(s.a, s.b, s.slowing())}; }}},
    {"fly",     {Whole, 100, 0,    [](Step s) { return moved(s, s.slowing()); }}},
    {"move",    {Whole, 100, 0,    [](Step s) { return moved(s, s.t); }}},
    {"fall",    {Whole, 0, -100,   [](Step s) { return moved(s, s.t * s.t); }}},
    {"turn",    {Whole, 0, 90,     [](Step s) { return Pose{.rotation = std::lerp(s.a, s.b, s.smooth())}; }}},
    {"spin",    {Whole, 360, 0,    [](Step s) { return Pose{.rotation = s.a * s.t}; }}},
    {"flash",   {Whole, 0, 0,      [](Step s) { return Pose{.opacity = std::min(s.t * 8, 1.15 * (1 - s.t))}; }}},
    {"twinkle", {Whole, 0, 0,      [](Step s) { return scaled(s.wave(0.5), s.wave(0.5)); }}},
    {"pulse",   {Whole, 0.08, 0,   [](Step s) { return scaled(1 + s.a * s.swell()); }}},
    {"glow",    {Whole, 0.4, 0,    [](Step s) { return Pose{.opacity = std::lerp(s.a, 1, s.swell())}; }}},
    {"flicker", {Whole, 0.25, 0,   [](Step s) { return Pose{.opacity = 1 - s.a * std::abs(s.wave(3) * s.wave(7))}; }}},
    {"blink",   {Whole, 0, 0,      [](Step s) { return Pose{.opacity = s.t < 0.5 ? 1.0 : 0.0}; }}},
    {"bob",     {Whole, 8, 0,      [](Step s) { return Pose{.x = s.b * s.wave(), .y = s.a * s.wave()}; }}},
    {"hop",     {Whole, 20, 0,     [](Step s) { return Pose{.y = s.a * 4 * s.t * (1 - s.t)}; }}},
    {"sway",    {Whole, 6, 0,      [](Step s) { return Pose{.rotation = s.a * s.wave()}; }}},
    {"squash",  {Whole, 0.1, 0,    [](Step s) { return Pose{.scaleX = 1 + s.a * s.wave(), .scaleY = 1 - s.a * s.wave()}; }}},
    {"shake",   {Whole, 8, 0,      [](Step s) { return Pose{.x = s.a * s.wave(4) * (1 - s.t), .y = s.a * s.wave(3) * (1 - s.t) / 2}; }}},
    {"orbit",   {Whole, 40, 40,    [](Step s) { return Pose{.x = s.a * s.wave(), .y = s.b * (1 - 2 * s.swell())}; }}},
};
// clang-format on

Shape readShape(std::string_view call) {
    const std::vector<std::string_view> words = splitWords(call, "(,)");
    // An empty call has no first word to look up, so it is sent straight to the error. More than
    // three words means more than two arguments.
    const auto found = words.empty() ? kShapes.end() : kShapes.find(words.front());
    if (found == kShapes.end() || words.size() > 3) {
        throw std::runtime_error("unknown motion '" + std::string(call) + "'");
    }
    Shape shape = found->second;
    shape.a = words.size() > 1 ? toNumber(words[1]) : shape.a;
    shape.b = words.size() > 2 ? toNumber(words[2]) : shape.b;
    return shape;
}

std::pair<double, double> readWindow(std::string_view text, Window window, double duration) {
    const auto [startText, endText] = splitOnce(text, '-');
    // In a layer of 2 seconds, an opening motion runs from 0 to 0.3, a closing one from 1.7 to 2
    // and a whole one from 0 to 2.
    const double usual = window == Whole ? duration : std::min(kTransitionSeconds, duration);
    const double usualStart = window == Closing ? duration - usual : 0;
    const double start = startText.empty() ? usualStart : readTime(startText, duration);
    // The end of an opening motion follows a written start: "fadein@1-" runs from 1 to 1.3. The
    // others run to the end of the layer.
    const double usualEnd = window == Opening ? std::min(start + usual, duration) : duration;
    return {start, endText.empty() ? usualEnd : readTime(endText, duration)};
}

} // namespace

Pose combine(const Pose& first, const Pose& second) {
    // The opacity is clamped because a factor can leave the range; "flash", for one, peaks
    // slightly above 1.
    return {first.x + second.x,
            first.y + second.y,
            first.scaleX * second.scaleX,
            first.scaleY * second.scaleY,
            first.rotation + second.rotation,
            std::clamp(first.opacity * second.opacity, 0.0, 1.0)};
}

double readTime(std::string_view text, double duration) {
    // "25%" of 2 seconds is 0.5. The result is not held within the duration, so a caller that
    // needs limits must check them.
    if (text.ends_with('%')) {
        return toNumber(text.substr(0, text.size() - 1)) / 100 * duration;
    }
    return text == "end" ? duration : toNumber(text);
}

Motion readMotion(std::string_view word, double duration) {
    const auto [repeated, windowText] = splitOnce(word, '@');
    const auto [call, cyclesText] = splitOnce(repeated, '*');
    const Shape shape = readShape(call);
    const double cycles = cyclesText.empty() ? 1 : toNumber(cyclesText);
    const auto window = readWindow(windowText, shape.window, duration);
    // An empty window would make the share below a division by zero.
    if (window.second <= window.first || cycles <= 0) {
        throw std::runtime_error("the motion '" + std::string(word) + "' has no time to run");
    }
    // Nothing captured here refers to `word`, so the text it views may go away before the motion
    // is used.
    return [=](double seconds) {
        const double share = (seconds - window.first) / (window.second - window.first);
        const double progress = std::clamp(share, 0.0, 1.0) * cycles;
        // A whole number of cycles counts as the end of a cycle and not as the start of the next.
        // With two cycles, a progress of 1.5 gives t = 0.5 and 2 gives t = 1, so a motion rests on
        // its last pose after its window. The maximum covers a progress of 0, where the ceiling
        // less one would be -1.
        const double finishedCycles = std::max(0.0, std::ceil(progress) - 1);
        return shape.pose({progress - finishedCycles, shape.a, shape.b});
    };
}

} // namespace grumbleton::bake
