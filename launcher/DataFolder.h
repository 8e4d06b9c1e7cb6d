#pragma once

#include <filesystem>

namespace grumbleton {

/// The player's data folder, held against other copies of the game for as long as this lives.
class DataFolder {
public:
    /// "grumbleton" in the XDG data folder; empty when the environment names no home.
    static std::filesystem::path usualPath();

    /// Makes the folder if need be. Throws StartupError when it cannot be written or is in use.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Absolute.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int lockFile_ = -1;
};

} // namespace grumbleton
