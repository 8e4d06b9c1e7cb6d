#pragma once

#include <filesystem>
#include <string_view>

// Where resources are looked for.

namespace grumbleton {

/// The folder of a language number; "en" for any number without one.
std::string_view languageFolder(int language);

/// The player's stored choice. Without one it is the device's language, which is then also put
/// into the settings record.
int chooseLanguage();

/// Where resource updates are unpacked.
std::filesystem::path downloadRoot();

/// The packaged folders without a language: enough for the files read before the first scene.
void addLaunchSearchPaths();

/// Replaces the search paths: downloaded before packaged, and within each the common folders
/// before those of the chosen language.
void rebuildSearchPaths();

} // namespace grumbleton
