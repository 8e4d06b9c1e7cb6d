#pragma once

#include <array>
#include <string>
#include <string_view>

namespace grumbleton::bake {

/// The language that every other one falls back to.
inline constexpr std::string_view kEnglish = "en";
inline constexpr std::array<std::string_view, 8> kLanguages = {"en", "ch", "fra", "it",
                                                               "de", "es", "ned", "ru"};

/// The folders that the game searches. Fonts exist only per language; descriptions of frame
/// animations, sounds and particles only in the common folder.
namespace folders {
inline constexpr std::string_view kAnimations = "animation";
inline constexpr std::string_view kArmatures = "exportjson";
inline constexpr std::string_view kFonts = "font";
inline constexpr std::string_view kPictures = "image";
inline constexpr std::string_view kParticles = "particleSystem";
inline constexpr std::string_view kPropertyLists = "plistFile";
inline constexpr std::string_view kSounds = "music";
} // namespace folders

inline std::string languageFolder(std::string_view language, std::string_view folder) {
    return "android/" + std::string(language) + "/" + std::string(folder);
}

inline std::string commonFolder(std::string_view folder) {
    return languageFolder("common", folder);
}

} // namespace grumbleton::bake
