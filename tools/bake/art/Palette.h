#pragma once

#include "bake/core/Source.h"

#include <array>
#include <map>
#include <optional>

namespace grumbleton::bake {

/// Red, green, blue and alpha, from 0 to 255.
struct Color {
    std::array<double, 4> channels{};

    /// From "rrggbb" or "rrggbbaa", with or without a leading '#'.
    static std::optional<Color> fromHex(std::string_view text);
    /// "#rrggbb", or "#rrggbbaa" when it is not opaque.
    std::string hex() const;
    Color mixed(const Color& other, double share) const;
    Color faded(double opacity) const;
};

/// A colour as the three tones that gradients run through.
struct Tones {
    Color light;
    Color mid;
    Color dark;
};

/// The named colours of the style library.
class Palette {
public:
    /// Takes a map from names to [light, mid, dark].
    void add(const Source& colors);

    /// A name, or hexadecimal digits from which a lighter and a darker tone are derived.
    /// Throws std::runtime_error on anything else.
    Tones tones(const std::string& color) const;

private:
    std::map<std::string, Tones> named_;
};

} // namespace grumbleton::bake
