#pragma once

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/Color.h"

namespace grumbleton::engine {

/// From six hexadecimal digits; white for anything else.
inline Color readTint(std::string_view digits) {
    int rgb = 0xffffff;
    std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16);
    return Color::fromHex(rgb);
}

/// The vertex colour of one picture of an effect whose node has the vertex colour `node`. With
/// premultiplied alpha, a colour of alpha 0 adds its light and covers nothing, so glowing and
/// solid pictures go out in one batch.
inline Rgba tintedVertex(Rgba node, Color tint, float opacity, bool additive) {
    const float share = std::clamp(opacity, 0.0f, 1.0f) / 255;
    const auto scaled = [share](int product) {
        // Products of colour channels are never negative, so adding a half rounds.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<int>(static_cast<float>(product) * share + 0.5f);
    };
    return {scaled(node.r * tint.r), scaled(node.g * tint.g), scaled(node.b * tint.b),
            additive ? 0 : scaled(node.a * 255)};
}

} // namespace grumbleton::engine
