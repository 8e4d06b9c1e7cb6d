#include "app/startup/StartupTexts.h"

#include <array>

#include "app/ResourceFolders.h"
#include "app/startup/StartupError.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/SettingsStore.h"
#include "base/Utf8.h"
#include "data/Settings.h"
#include "platform/DesktopActivity.h"

namespace grumbleton {
namespace {

constexpr std::size_t kMostValues = 3;
/// The window keeps each line whole however long it is, so the text comes in lines of about this
/// many columns.
constexpr int kColumns = 64;

/// Chinese characters and full-width signs take two columns, and a line may break before any of
/// them but those that close a phrase.
bool isWide(char32_t character) {
    return character >= U'\u2e80';
}

bool closesPhrase(char32_t character) {
    return std::u32string_view(U"。，、：；！？）」』").find(character) !=
           std::u32string_view::npos;
}

std::string wrapLines(std::string_view text) {
    std::u32string wrapped;
    int column = 0;
    std::size_t lastBreak = std::u32string::npos; ///< Where in `wrapped` the line may end.
    for (const char32_t character : utf::decode(text)) {
        if (character == U' ') {
            lastBreak = wrapped.size();
        } else if (isWide(character) && !closesPhrase(character)) {
            lastBreak = wrapped.size();
        }
        const int width = isWide(character) ? 2 : 1;
        if (column + width > kColumns && lastBreak != std::u32string::npos) {
            const bool atSpace = lastBreak < wrapped.size() && wrapped[lastBreak] == U' ';
            if (atSpace) {
                wrapped[lastBreak] = U'\n';
            } else {
                wrapped.insert(wrapped.begin() + static_cast<std::ptrdiff_t>(lastBreak), U'\n');
            }
            column = 0;
            for (std::size_t index = lastBreak + 1; index < wrapped.size(); ++index) {
                column += isWide(wrapped[index]) ? 2 : 1;
            }
            lastBreak = std::u32string::npos;
        }
        if (character == U' ' && column == 0) {
            continue; // a line does not start with a space
        }
        wrapped += character;
        column += width;
    }
    return utf::encode(wrapped);
}

} // namespace

StartupTexts::StartupTexts(const std::map<std::string, std::string>& files) {
    for (const auto& [folder, xml] : files) {
        if (std::optional<Plist> texts = parsePlist(xml); texts && texts->isDictionary()) {
            languages_.emplace(folder, std::move(*texts));
        } else {
            logError("the start-up texts of {} do not read", folder);
        }
    }
}

int StartupTexts::chooseLanguage(const std::filesystem::path& settingsFile) {
    // Read by hand: opening the store would set a damaged file aside, which is the game's to do.
    const std::optional<Plist> stored =
        settingsFile.empty() ? std::nullopt : parsePlist(readFile(settingsFile).value_or(""));
    const std::string choice =
        stored && stored->isDictionary() ? (*stored)[SettingInfo::kStoreKey].text() : "";
    if (choice.empty()) {
        return DesktopActivity::systemLanguage();
    }
    SettingsStore store;
    store.setStringForKey(SettingInfo::kStoreKey, choice);
    SettingInfo settings;
    settings.readSettingLayerStatusByXml(store);
    return settings.CurrentLanguageType;
}

std::string StartupTexts::title(int language) const {
    return text(language, "Title");
}

std::string StartupTexts::describe(int language, const std::exception& error) const {
    const auto* known = dynamic_cast<const StartupError*>(&error);
    std::string format = known != nullptr ? text(language, known->textKey()) : "";
    std::vector<std::string> values =
        known != nullptr ? known->values() : std::vector<std::string>{error.what()};
    if (format.empty()) {
        format = text(language, kOther);
        values = {error.what()};
    }
    values.resize(kMostValues);
    const std::string message = formatText(format, values[0], values[1], values[2]);
    return wrapLines(message.empty() ? error.what() : message);
}

std::string StartupTexts::text(int language, const std::string& key) const {
    for (const std::string_view folder : {languageFolder(language), languageFolder(0)}) {
        const auto texts = languages_.find(folder);
        if (texts != languages_.end() && texts->second.contains(key)) {
            return texts->second[key].text();
        }
    }
    return {};
}

} // namespace grumbleton
