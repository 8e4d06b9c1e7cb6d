#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Plist.h"

namespace grumbleton {

/// Settings and one-time flags by key, kept in one file. Every change is written through at once,
/// so nothing is lost however the process ends. Until `open` it lives in memory only.
class SettingsStore {
public:
    static SettingsStore& shared();

    /// Replaces the content by the file's. A damaged file is renamed to "<file>.damaged" (with a
    /// number, if that is taken) and the store starts empty. An empty path gives a memory store.
    void open(const std::filesystem::path& file);

    bool contains(std::string_view key) const { return values_.contains(key); }
    std::string getStringForKey(std::string_view key, std::string_view fallback = "") const;
    int getIntegerForKey(std::string_view key, int fallback = 0) const;
    bool getBoolForKey(std::string_view key, bool fallback = false) const;

    void setStringForKey(std::string_view key, std::string_view value);
    void setIntegerForKey(std::string_view key, long long value);
    void setBoolForKey(std::string_view key, bool value);
    void removeKey(std::string_view key);

    /// Writes any change that could not be written before. False when that fails again.
    bool flush();

private:
    void setDamagedFileAside();

    std::filesystem::path file_;
    Plist values_ = Plist::dictionary();
    bool hasUnsavedChanges_ = false;
};

} // namespace grumbleton
