#pragma once

#include <cstdint>

namespace grumbleton::engine {

/// Limits a colour channel or an opacity to 0..255.
constexpr std::uint8_t toChannel(int value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

/// A tint, white by default.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue)
        : r(toChannel(red)), g(toChannel(green)), b(toChannel(blue)) {}
    static constexpr Color fromHex(int rgb) { return {rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255}; }

    constexpr bool operator==(const Color&) const = default;
};

/// A colour with alpha, laid out as a pixel.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Rgba() = default;
    constexpr Rgba(int red, int green, int blue, int alpha)
        : r(toChannel(red)), g(toChannel(green)), b(toChannel(blue)), a(toChannel(alpha)) {}
    constexpr Rgba(Color color, int alpha = 255)
        : r(color.r), g(color.g), b(color.b), a(toChannel(alpha)) {}

    constexpr Rgba premultiplied() const {
        return {(r * a + 127) / 255, (g * a + 127) / 255, (b * a + 127) / 255, a};
    }
    constexpr bool operator==(const Rgba&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};

/// The numbers are OpenGL's, which data files use too.
enum class BlendFactor : int {
    Zero = 0,
    One = 1,
    SourceColor = 768,
    OneMinusSourceColor = 769,
    SourceAlpha = 770,
    OneMinusSourceAlpha = 771,
    DestinationAlpha = 772,
    OneMinusDestinationAlpha = 773,
    DestinationColor = 774,
    OneMinusDestinationColor = 775,
};

/// How premultiplied pixels combine with what is already drawn.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    /// From numbers in a data file; an unknown number gives normal blending.
    static BlendFunc fromNumbers(int source, int destination);

    constexpr bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendNormal{};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};

} // namespace grumbleton::engine
