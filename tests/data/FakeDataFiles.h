/*
 * Feeds a data manager from maps in memory, so a test can set file contents, load, and then look
 * at read counts and stored values. A later change to the files shows up in the tables once they
 * are read again, as after reload().
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Plist.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"

namespace grumbleton {

inline Plist dictionaryOf(const std::vector<std::pair<std::string, Plist>>& entries) {
    Plist dictionary = Plist::dictionary();
    for (const auto& [key, value] : entries) {
        dictionary.set(key, value);
    }
    return dictionary;
}

inline Plist listOf(std::initializer_list<Plist> items) {
    return Plist::array(items);
}

/// A data manager over files and a settings store that live in memory.
struct FakeDataFiles {
    /// What a language change does.
    void reload() {
        data.setCurrentAllMarkLocalPlistFileReadFlagStatus(false);
        data.loadAllData();
    }

    std::map<std::string, Plist> files;
    std::map<std::string, int> timesRead;
    SettingsStore store;
    // Declared last because it uses the members above, which must outlive it. A name absent from
    // files yields a default Plist.
    GameConfigDataManage data{[this](const std::string& name) {
                                  ++timesRead[name];
                                  return files[name];
                              },
                              store};
};

} // namespace grumbleton
