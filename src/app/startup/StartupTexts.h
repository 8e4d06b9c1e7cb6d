#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/Plist.h"

namespace grumbleton {

class StartupError;

/// The words of the windows that tell why the game cannot start. They are shown where no resource
/// may be readable, so the program carries them: one "StartupTexts.plist" for each language.
class StartupTexts {
public:
    /// The key of the text for a failure that has none of its own.
    static constexpr const char* kOther = "Other";

    /// `files` holds the text of each language folder's file, by folder ("en", "ch" and so on).
    explicit StartupTexts(const std::map<std::string, std::string>& files);

    /// As the game chooses at its first start: the player's stored choice in `settingsFile`, when
    /// that can be read, else the system's language; English where neither tells.
    static int chooseLanguage(const std::filesystem::path& settingsFile);

    std::string title(int language) const;
    /// The error's own text with its values; a plain failure has the text kOther with its line.
    std::string describe(int language, const std::exception& error) const;

private:
    /// In English where the language lacks it; empty where that does too.
    std::string text(int language, const std::string& key) const;

    std::map<std::string, Plist, std::less<>> languages_;
};

} // namespace grumbleton
