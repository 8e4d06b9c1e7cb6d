/*
 * Decides in which folders resources are looked for, in two stages. At launch the packaged folders
 * that need no language are added to the search paths; later the whole list is rebuilt for the
 * language that chooseLanguage finds, with the download folder as a second root. Language numbers
 * are turned into folder names by their position in one table.
 */
#include "app/ResourceFolders.h"

#include <array>
#include <vector>

#include "base/SearchPaths.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/NetworkConfig.h"
#include "data/Settings.h"
#include "platform/Activity.h"

namespace grumbleton {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPackagedRoot = "android";
// The position is the language number, so a new language goes at the end; inserting one earlier
// would shift the numbers after it.
constexpr std::array kLanguages{"en", "ch", "fra", "it", "de", "es", "ned", "ru"};
constexpr std::array kCommonFolders{"animation", "hashMaterial", "image",          "exportjson",
                                    "music",     "config",       "particleSystem", "plistFile"};
constexpr std::array kLanguageFolders{"font", "image", "exportjson", "plistFile"};

} // namespace

std::string_view languageFolder(int language) {
    const bool isKnown = language >= 0 && language < std::ssize(kLanguages);
    // Number 3 gives "it", while -1 and 8 lie outside the eight entries and fall back to the
    // English one.
    return kLanguages[isKnown ? language : LanguageCode::kEnglish];
}

int chooseLanguage() {
    const SettingsStore& store = SettingsStore::shared();
    // An empty text means that no settings are stored yet. Only this branch writes to the shared
    // settings record; the other reads into a local one and leaves the shared one as it is.
    if (store.getStringForKey(SettingInfo::kStoreKey).empty()) {
        gameData().settings().CurrentLanguageType = Activity::current().getLanguage();
        return gameData().settings().CurrentLanguageType;
    }
    SettingInfo stored;
    stored.readSettingLayerStatusByXml(store);
    return stored.CurrentLanguageType;
}

fs::path downloadRoot() {
    return SearchPaths::shared().getWritablePath() / NetworkConfigTable::kDownloadFolder;
}

void addLaunchSearchPaths() {
    SearchPaths::shared().addSearchPath(kPackagedRoot);
    for (const char* folder : kCommonFolders) {
        SearchPaths::shared().addSearchPath(fs::path(kPackagedRoot) / "common" / folder);
    }
}

void rebuildSearchPaths() {
    const std::string_view language = languageFolder(chooseLanguage());
    std::vector<fs::path> folders;
    // Each root gives 8 common and 4 language folders, 24 paths in all. For "de" the list starts
    // with common/animation under the download root and ends with android/de/plistFile.
    for (const fs::path& root : {downloadRoot(), fs::path(kPackagedRoot)}) {
        for (const char* folder : kCommonFolders) {
            folders.push_back(root / "common" / folder);
        }
        for (const char* folder : kLanguageFolders) {
            folders.push_back(root / language / folder);
        }
    }
    SearchPaths::shared().setSearchPaths(std::move(folders));
}

} // namespace grumbleton
