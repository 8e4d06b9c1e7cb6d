/*
 * Resolves a relative name by trying the root joined with each folder in order, and remembers the
 * first hit by name. Changes to the root or the folders go through `purgeCachedEntries`, which
 * drops those hits and raises the generation that others can compare. The reading methods build on
 * `find` and record a miss when it has no answer; `readPlist` also falls back on the copies that
 * `findAll` lists.
 */
#include "base/SearchPaths.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "base/ResourceMisses.h"
#include "base/Singleton.h"

namespace grumbleton {

namespace fs = std::filesystem;

SearchPaths::SearchPaths() : SearchPaths(packagedResourceRoot()) {}

SearchPaths::SearchPaths(fs::path root) : root_(std::move(root)) {}

SearchPaths& SearchPaths::shared() {
    return *Singleton<SearchPaths>::getInstance();
}

void SearchPaths::setRoot(fs::path root) {
    root_ = std::move(root);
    purgeCachedEntries();
}

void SearchPaths::setSearchPaths(std::vector<fs::path> folders) {
    folders_ = std::move(folders);
    purgeCachedEntries();
}

void SearchPaths::addSearchPath(fs::path folder) {
    // A folder already listed keeps its place, and neither the cache nor the generation changes.
    if (std::ranges::find(folders_, folder) == folders_.end()) {
        folders_.push_back(std::move(folder));
        purgeCachedEntries();
    }
}

void SearchPaths::purgeCachedEntries() {
    found_.clear();
    // Raised even when nothing was cached, since holders of earlier results cannot tell otherwise
    // that they are out of date.
    ++generation_;
}

std::optional<fs::path> SearchPaths::find(std::string_view name) const {
    // A remembered path is returned without looking at the disk again, so a file deleted or added
    // in an earlier folder goes unnoticed until a purge.
    if (const auto known = found_.find(name); known != found_.end()) {
        return known->second;
    }
    // The overloads that take an error code report a failure as false instead of throwing, so an
    // unreadable folder is passed over.
    std::error_code ignored;
    if (name.starts_with('/')) {
        return fs::is_regular_file(name, ignored) ? std::optional(fs::path(name)) : std::nullopt;
    }
    for (const fs::path& folder : folders_) {
        const fs::path candidate = root_ / folder / name;
        if (fs::is_regular_file(candidate, ignored)) {
            // Only hits are stored. A name that was not found is looked up afresh each time, so a
            // file that appears later is found without a purge.
            return found_.emplace(name, candidate).first->second;
        }
    }
    return std::nullopt;
}

// Bypasses the cache, which holds just one path for a name.
std::vector<fs::path> SearchPaths::findAll(std::string_view name) const {
    std::vector<fs::path> files;
    std::error_code ignored;
    if (name.starts_with('/')) {
        if (fs::is_regular_file(name, ignored)) {
            files.emplace_back(name);
        }
        return files;
    }
    for (const fs::path& folder : folders_) {
        if (fs::path candidate = root_ / folder / name; fs::is_regular_file(candidate, ignored)) {
            files.push_back(std::move(candidate));
        }
    }
    return files;
}

std::optional<fs::path> SearchPaths::findOrRecordMiss(std::string_view name) const {
    auto path = find(name);
    if (!path) {
        recordResourceMiss("file", name);
    }
    return path;
}

std::optional<std::string> SearchPaths::read(std::string_view name) const {
    const auto path = findOrRecordMiss(name);
    return path ? readFile(*path) : std::nullopt;
}

// A missing file is a recorded miss, whereas a damaged one is only logged.
Plist SearchPaths::readPlist(std::string_view name) const {
    const auto path = findOrRecordMiss(name);
    if (!path) {
        return {};
    }
    // A file that cannot be read is parsed as empty text, so both failures take the same way on.
    if (auto value = parsePlist(readFile(*path).value_or(""))) {
        return std::move(*value);
    }
    logError("{} is not a readable property list", path->string());
    // A downloaded copy that was damaged on disk hides the packaged one, which still reads.
    for (const fs::path& candidate : findAll(name)) {
        // This copy has just failed to parse.
        if (candidate == *path) {
            continue;
        }
        if (auto value = parsePlist(readFile(candidate).value_or(""))) {
            logWarning("reading {} in its place", candidate.string());
            return std::move(*value);
        }
    }
    return {};
}

} // namespace grumbleton
