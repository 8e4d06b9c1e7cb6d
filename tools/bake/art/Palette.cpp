/*
 * Converts colours between hexadecimal text and channels, blends them, and finds the three tones
 * of a colour. Palette::add fills the map of named colours, and tones looks there before it reads
 * its argument as digits. Channels stay fractional through mixing and fading; only hex clamps and
 * rounds them.
 */
#include "bake/art/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace grumbleton::bake {
namespace {

constexpr std::size_t kAlpha = 3;
constexpr double kFull = 255;
/// Derived tones lean towards lamplight and warm shadow, like the named ones.
constexpr Color kLamplight{{255, 246, 224, kFull}};
constexpr Color kShadow{{20, 10, 4, kFull}};

} // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
    text.remove_prefix(text.starts_with('#') ? 1 : 0);
    // With length and digits checked here, the conversion below cannot throw.
    if ((text.size() != 6 && text.size() != 8) ||
        text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
        return std::nullopt;
    }
    // Six digits fill three channels and leave the alpha opaque.
    Color color{{0, 0, 0, kFull}};
    for (std::size_t channel = 0; channel < text.size() / 2; ++channel) {
        color.channels[channel] = std::stoi(std::string(text.substr(2 * channel, 2)), nullptr, 16);
    }
    return color;
}

std::string Color::hex() const {
    std::string text = "#";
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        // The alpha is compared before rounding, so 254.6 still counts as translucent and is
        // written as "ff".
        if (channel != kAlpha || channels[kAlpha] < kFull) {
            text += fmt::format("{:02x}", std::lround(std::clamp(channels[channel], 0.0, kFull)));
        }
    }
    return text;
}

Color Color::mixed(const Color& other, double share) const {
    Color color;
    // Alpha is blended like the other channels. A share of 0 gives this colour and 1 the other;
    // from 0 to 200, a share of 0.25 gives 50.
    std::ranges::transform(channels, other.channels, color.channels.begin(),
                           [share](double from, double to) { return std::lerp(from, to, share); });
    return color;
}

Color Color::faded(double opacity) const {
    Color color = *this;
    color.channels[kAlpha] *= opacity;
    return color;
}

void Palette::add(const Source& colors) {
    for (const auto& [name, value] : colors.entries()) {
        std::vector<Color> tones;
        for (const Source& tone : value.items()) {
            const auto color = Color::fromHex(tone.text());
            if (!color) {
                tone.fail("'" + tone.text() + "' is not a hexadecimal colour");
            }
            tones.push_back(*color);
        }
        if (tones.size() != 3) {
            value.fail("a colour needs three tones: light, mid and dark");
        }
        // A name belongs to one entry across all calls of add; emplace keeps the first tones when
        // it recurs.
        if (!named_.emplace(name, Tones{tones[0], tones[1], tones[2]}).second) {
            value.fail("duplicate colour '" + name + "'");
        }
    }
}

Tones Palette::tones(const std::string& color) const {
    // Names win over digits: a colour named "facade" hides the hexadecimal value of the same
    // spelling.
    if (const auto named = named_.find(color); named != named_.end()) {
        return named->second;
    }
    const auto mid = Color::fromHex(color);
    if (!mid) {
        throw std::runtime_error("unknown colour '" + color + "'");
    }
    // The given colour stays the middle tone. For "000000" the light tone is 63.75, 61.5, 56,
    // which hex writes as "#403e38".
    return {mid->mixed(kLamplight, 0.25), *mid, mid->mixed(kShadow, 0.55)};
}

} // namespace grumbleton::bake
