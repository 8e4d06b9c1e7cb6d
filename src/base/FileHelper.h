#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grumbleton {

/// Saves files below the writable folder, making the folders on the way.
class FileHelper {
public:
    /// Ends in a slash: relative paths are appended to it.
    static std::string getWritablePath();

    /// Makes one folder, given by its full path. True when it is there afterwards.
    static bool mkDir(const std::string& path);

    /// Makes every folder along a path below the writable folder.
    static bool mkDirM(std::string_view relativePath);

    static std::string convertPathFormatToUnixStyle(std::string_view path);

    /// True only when every byte was written and the file closed.
    static bool saveFile(std::string_view text, std::string_view relativePath);
    static bool saveFile(const std::vector<std::uint8_t>& bytes, std::string_view relativePath);
};

} // namespace grumbleton
