/*
 * Keeps the settings in a property list in memory and writes the whole list to its file after each
 * change. The setters for numbers and flags turn the value into text and share `setStringForKey`,
 * which skips the write when nothing changes. An empty path means memory only, and the store falls
 * back to that when a damaged file cannot be moved away.
 */
#include "base/SettingsStore.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Singleton.h"

namespace grumbleton {

namespace fs = std::filesystem;

SettingsStore& SettingsStore::shared() {
    return *Singleton<SettingsStore>::getInstance();
}

void SettingsStore::open(const fs::path& file) {
    *this = SettingsStore();
    // Set after the reset above, which clears the path along with the values and the unsaved flag.
    file_ = file;
    std::error_code ignored;
    // No file yet is the normal first start: the store stays empty and the first change creates
    // it.
    if (!fs::exists(file, ignored)) {
        return;
    }
    Plist stored = readPlistFile(file);
    if (stored.isDictionary()) {
        values_ = std::move(stored);
    } else {
        // Must happen before any setter runs, since the next write would replace the damaged file.
        setDamagedFileAside();
    }
}

void SettingsStore::setDamagedFileAside() {
    std::error_code error;
    std::string aside = file_.string() + ".damaged";
    // Looks for a free name, so earlier damaged copies are kept: "x.damaged", then "x.damaged2",
    // "x.damaged3".
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged{}", file_.string(), number);
    }
    fs::rename(file_, aside, error);
    if (error) {
        logError("cannot set {} aside; settings will not be saved", file_.string());
        // Without a path `flush` writes nothing, so the damaged file left in place is not
        // overwritten.
        file_.clear();
    } else {
        logWarning("the damaged settings are kept as {}", aside);
    }
}

std::string SettingsStore::getStringForKey(std::string_view key, std::string_view fallback) const {
    // The fallback stands in for an absent key only; a stored empty text is returned as it is.
    return contains(key) ? values_[key].text() : std::string(fallback);
}

int SettingsStore::getIntegerForKey(std::string_view key, int fallback) const {
    return contains(key) ? values_[key].toInt() : fallback;
}

bool SettingsStore::getBoolForKey(std::string_view key, bool fallback) const {
    return contains(key) ? values_[key].toBool() : fallback;
}

void SettingsStore::setStringForKey(std::string_view key, std::string_view value) {
    if (!contains(key) || values_[key].text() != value) {
        values_.set(key, std::string(value));
        hasUnsavedChanges_ = true;
        flush();
    }
}

void SettingsStore::setIntegerForKey(std::string_view key, long long value) {
    setStringForKey(key, std::to_string(value));
}

void SettingsStore::setBoolForKey(std::string_view key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

void SettingsStore::removeKey(std::string_view key) {
    if (contains(key)) {
        values_.erase(key);
        hasUnsavedChanges_ = true;
        flush();
    }
}

bool SettingsStore::flush() {
    // On failure the flag stays set, so the next change or call writes everything again. A memory
    // store skips the write and counts as saved.
    if (hasUnsavedChanges_ && !file_.empty() && !writeFileAtomically(file_, writePlist(values_))) {
        logError("cannot write {}", file_.string());
        return false;
    }
    hasUnsavedChanges_ = false;
    return true;
}

} // namespace grumbleton
