#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace grumbleton {

/// The bytes of a regular file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes a file whose folder exists. False unless the write and the close both succeed.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Replaces a file so that a crash leaves either the old content or the new, never a mix.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The folder of the running program.
std::filesystem::path executableFolder();

/// The folder that holds "android", beside the running program's folder.
std::filesystem::path packagedResourceRoot();

/// A new, empty folder that goes, with all that is in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace grumbleton
