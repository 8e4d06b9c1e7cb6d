/*
 * Saves files below the writable folder that `SearchPaths` gives. `saveFile` turns backslashes
 * into slashes, has `mkDirM` make the folders and then writes; a folder that cannot be made ends
 * the save before the file is touched.
 */
#include "base/FileHelper.h"

#include <filesystem>

#include "base/Files.h"
#include "base/Log.h"
#include "base/SearchPaths.h"
#include "base/Text.h"

namespace grumbleton {

std::string FileHelper::getWritablePath() {
    // Joining an empty name adds the closing slash: "/data" becomes "/data/".
    return SearchPaths::shared().getWritablePath() / "";
}

bool FileHelper::mkDir(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        return true;
    }
    if (!std::filesystem::create_directory(path, ignored)) {
        logError("fail to create dir [{}]", path);
        return false;
    }
    logInfo("create dir [{}]", path);
    return true;
}

bool FileHelper::mkDirM(std::string_view relativePath) {
    std::string path = getWritablePath();
    for (const std::string& folder : split(relativePath, '/')) {
        // The path grows with each turn, since `mkDir` makes one level and needs the parent there:
        // "a/b" makes "a", then "a/b".
        if (!mkDir(path += folder)) {
            return false;
        }
        path += '/';
    }
    return true;
}

std::string FileHelper::convertPathFormatToUnixStyle(std::string_view path) {
    return replaceAll(path, "\\", "/");
}

bool FileHelper::saveFile(std::string_view text, std::string_view relativePath) {
    const std::string path = convertPathFormatToUnixStyle(relativePath);
    const std::size_t lastSlash = path.rfind('/');
    // A bare file name has no slash and needs no folder.
    if (lastSlash != std::string::npos && !mkDirM(path.substr(0, lastSlash))) {
        return false;
    }
    if (!writeFile(getWritablePath() + path, text)) {
        logError("fail to save file [{}]!", path);
        return false;
    }
    logInfo("save file [{}]", path);
    return true;
}

bool FileHelper::saveFile(const std::vector<std::uint8_t>& bytes, std::string_view relativePath) {
    return saveFile(std::string(bytes.begin(), bytes.end()), relativePath);
}

} // namespace grumbleton
