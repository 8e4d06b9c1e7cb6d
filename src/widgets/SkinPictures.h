#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every picture of a skin is named after the first 11 characters of its card picture.

namespace grumbleton {

enum class SkinPicture {
    Card,     ///< The picture in a hero card's frame.
    Small,    ///< A square icon.
    Tower,    ///< A larger icon.
    Standing, ///< The bust on a seat's panel.
    Large,    ///< The showpiece of the manual and the celebrations.
    /// As large as the square icon, for the promotion row's window, which shows only its middle
    /// enlarged: there the emblem stands whole on its rays.
    Promotion,
};

/// The small picture of a hero who is not known yet.
inline constexpr const char* kUnknownHeroPicture = "hero_unkonw_cardsmall.png";

/// `cardPicture` is a skin's or a hero's image name.
std::string skinPictureName(std::string_view cardPicture, SkinPicture which);
/// The armature of the bust.
std::string skinArmatureName(std::string_view cardPicture);

/// A picture of a skin, or of the skin that the player's copy of a hero or a boss wears. An id
/// without a record gives `kUnknownHeroPicture`.
std::string skinPicture(std::uint32_t skinId, SkinPicture which);
std::string heroPicture(std::uint32_t heroId, SkinPicture which);

} // namespace grumbleton
