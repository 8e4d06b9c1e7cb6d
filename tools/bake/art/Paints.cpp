/*
 * Answers the function calls of SVG templates with text: a colour in hexadecimal, or a "url(#...)"
 * reference to a gradient or filter. The method call handles gradients, stops and blur itself and
 * hands the other names to callColor, which answers nothing when it does not know one. Gradients
 * and filters end in define, which appends the element to definitions_ and remembers its
 * reference. The definitions are therefore complete only after the last call for a drawing. The
 * palette resolves the colours, and its exceptions pass through.
 */
#include "bake/art/Paints.h"

#include <fmt/format.h>

namespace grumbleton::bake {
namespace {

/// Joins a colour to its place in a gradient.
constexpr char kStopSeparator = '@';

// Runs before the arguments are indexed, so that a wrong count ends in an error that names the
// function.
void requireCount(const std::string& name, const Scope::Arguments& arguments, std::size_t count) {
    if (arguments.size() != count) {
        throw std::runtime_error(fmt::format("{} takes {} arguments", name, count));
    }
}

} // namespace

std::optional<std::string> Paints::call(const std::string& name,
                                        const Scope::Arguments& arguments) {
    if (name == "down") {
        return define("linearGradient", R"(x2="0" y2="1")", stops(arguments));
    }
    if (name == "across") {
        return define("linearGradient", "", stops(arguments));
    }
    if (name == "radial") {
        return define("radialGradient", "", stops(arguments));
    }
    if (name == "lit") {
        return define("radialGradient", R"(cy="0.4" r="0.72")", stops(arguments));
    }
    if (name == "stop") {
        requireCount(name, arguments, 2);
        return arguments[0] + kStopSeparator + numberText(toNumber(arguments[1]));
    }
    if (name == "blur") {
        return filter(
            fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", toNumber(arguments[0])));
    }
    return callColor(name, arguments);
}

std::optional<std::string> Paints::callColor(const std::string& name,
                                             const Scope::Arguments& arguments) const {
    // Pointers to members let one lookup choose the tone, so the three functions share a single
    // line of code.
    static const std::map<std::string, Color Tones::*> kTones = {
        {"light", &Tones::light}, {"mid", &Tones::mid}, {"dark", &Tones::dark}};
    if (const auto tone = kTones.find(name); tone != kTones.end()) {
        return (palette_.tones(arguments[0]).*tone->second).hex();
    }
    if (name == "fade") {
        requireCount(name, arguments, 2);
        // The opacity multiplies the alpha the colour already has. An opaque colour faded by 0.5
        // ends in "80", and since the palette reads eight digits too, the result can be an
        // argument of another colour function.
        return palette_.tones(arguments[0]).mid.faded(toNumber(arguments[1])).hex();
    }
    if (name == "mix") {
        requireCount(name, arguments, 3);
        const Color other = palette_.tones(arguments[1]).mid;
        return palette_.tones(arguments[0]).mid.mixed(other, toNumber(arguments[2])).hex();
    }
    return std::nullopt;
}

std::string Paints::greyFilter() {
    return filter(R"(<feColorMatrix type="saturate" values="0"/>)");
}

std::string Paints::haloFilter(const std::string& color, double blur, double drop,
                               double strength) {
    // A primitive without "in" reads the result before it, so the order matters: blur the alpha,
    // shift it, scale it by strength, then keep the flood colour only where that halo lies. The
    // last composite puts the untouched drawing on top.
    return filter(fmt::format(
        R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/><feOffset dy="{}"/>)"
        R"(<feComponentTransfer result="halo"><feFuncA type="linear" slope="{}"/></feComponentTransfer>)"
        R"(<feFlood flood-color="{}"/><feComposite in2="halo" operator="in"/>)"
        R"(<feComposite in="SourceGraphic"/>)",
        blur, drop, strength, palette_.tones(color).light.hex()));
}

std::string Paints::stops(Scope::Arguments colors) const {
    // A lone colour becomes its three tones, at offsets 0, 0.5 and 1. This also keeps the division
    // by size - 1 below from dividing by zero; with no colours the loop does not run at all.
    if (colors.size() == 1) {
        const Tones tones = palette_.tones(colors.front());
        colors = {tones.light.hex(), tones.mid.hex(), tones.dark.hex()};
    }
    std::string text;
    for (std::size_t index = 0; index < colors.size(); ++index) {
        const std::string& stop = colors[index];
        const std::size_t separator = stop.find(kStopSeparator);
        // A colour without a place gets an even one from its index, so the second of four lies at
        // 1/3. Places given explicitly do not shift the others.
        const std::string offset =
            separator == std::string::npos
                ? numberText(static_cast<double>(index) / static_cast<double>(colors.size() - 1))
                : stop.substr(separator + 1);
        const Color color = palette_.tones(stop.substr(0, separator)).mid;
        // The colour is cut to "#rrggbb" and its alpha goes into the opacity instead: an alpha of
        // 127.5 is written as 0.500.
        text += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{:.3f}"/>)", offset,
                            color.hex().substr(0, 7), color.channels.back() / 255);
    }
    return text;
}

std::string Paints::filter(const std::string& primitives) {
    // The region is generous so that no blur is cut off; the picture's own edge limits the work.
    return define("filter",
                  R"(filterUnits="userSpaceOnUse" x="-4096" y="-4096" width="12288" )"
                  R"(height="12288" color-interpolation-filters="sRGB")",
                  primitives);
}

std::string Paints::define(const char* element, const std::string& attributes,
                           const std::string& body) {
    // The whole content is the key, so equal requests share one definition and one id.
    const auto [entry, added] = references_.try_emplace(element + attributes + body);
    if (added) {
        // The new entry is already counted here, so ids start at "paint1". Entries are never
        // removed, which keeps the ids unique within a drawing.
        const std::string id = fmt::format("paint{}", references_.size());
        definitions_ +=
            fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, attributes, body);
        entry->second = "url(#" + id + ")";
    }
    return entry->second;
}

} // namespace grumbleton::bake
