#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Plist.h"

namespace grumbleton {

/// Finds resource files by name in an ordered list of folders. Not thread-safe: the shared one
/// belongs to the main thread, and the server has its own.
class SearchPaths {
public:
    /// The root is `packagedResourceRoot()`.
    SearchPaths();
    explicit SearchPaths(std::filesystem::path root);

    static SearchPaths& shared();

    /// What relative folders, such as "android/common/image", are relative to.
    const std::filesystem::path& getRoot() const { return root_; }
    void setRoot(std::filesystem::path root);

    /// The player's data folder: settings, downloads.
    const std::filesystem::path& getWritablePath() const { return writablePath_; }
    void setWritablePath(std::filesystem::path path) { writablePath_ = std::move(path); }

    /// Earlier folders win.
    const std::vector<std::filesystem::path>& getSearchPaths() const { return folders_; }
    void setSearchPaths(std::vector<std::filesystem::path> folders);
    void addSearchPath(std::filesystem::path folder);

    /// Forgets where files were found, for when the folders' content has changed.
    void purgeCachedEntries();

    /// Changes whenever a name may have come to mean another file.
    unsigned generation() const { return generation_; }

    /// The file that a name stands for; an absolute path stands for itself.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    /// Every file of that name, in the order of the folders, for when the first is damaged.
    std::vector<std::filesystem::path> findAll(std::string_view name) const;

    /// A file that is not found is a recorded miss, and reads as nothing.
    std::optional<std::string> read(std::string_view name) const;
    /// A copy that is not a readable property list is logged, and the next folder's copy read in
    /// its place; nothing when none reads.
    Plist readPlist(std::string_view name) const;

private:
    std::optional<std::filesystem::path> findOrRecordMiss(std::string_view name) const;

    std::filesystem::path root_;
    std::filesystem::path writablePath_;
    std::vector<std::filesystem::path> folders_;
    mutable std::map<std::string, std::filesystem::path, std::less<>> found_;
    unsigned generation_ = 0;
};

} // namespace grumbleton
