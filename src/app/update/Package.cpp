#include "app/update/Package.h"

#include <unzip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"

namespace grumbleton {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 512;
constexpr std::size_t kPieceSize = 8192;
constexpr const char* kStagingFolder = ".unpacking";

bool staysInside(const fs::path& name) {
    return !name.empty() && name.is_relative() && std::ranges::find(name, "..") == name.end();
}

bool writeCurrentEntry(unzFile zip, const fs::path& target) {
    fs::create_directories(target.parent_path());
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        return false;
    }
    std::ofstream file(target, std::ios::binary);
    std::array<char, kPieceSize> piece{};
    int size = 0;
    while (file && (size = unzReadCurrentFile(zip, piece.data(), piece.size())) > 0) {
        file.write(piece.data(), size);
    }
    file.close();
    // Closing the entry compares its checksum.
    return unzCloseCurrentFile(zip) == UNZ_OK && size == 0 && file.good();
}

bool unpackCurrentEntry(unzFile zip, const fs::path& folder) {
    unz_file_info64 entry{};
    std::array<char, kLongestName + 1> buffer{};
    if (unzGetCurrentFileInfo64(zip, &entry, buffer.data(), kLongestName, nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        entry.size_filename > kLongestName) {
        return false;
    }
    const std::string name = buffer.data();
    if (!staysInside(name)) {
        logWarning("the package's entry \"{}\" leads out of its folder", name);
        return false;
    }
    if (name.ends_with('/')) {
        fs::create_directories(folder / name);
        return true;
    }
    return writeCurrentEntry(zip, folder / name);
}

bool unpack(const fs::path& package, const fs::path& folder, const std::stop_token& stop) {
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(package.c_str()), unzClose);
    if (!zip) {
        return false;
    }
    int position = unzGoToFirstFile(zip.get());
    for (; position == UNZ_OK; position = unzGoToNextFile(zip.get())) {
        if (stop.stop_requested() || !unpackCurrentEntry(zip.get(), folder)) {
            return false;
        }
    }
    return position == UNZ_END_OF_LIST_OF_FILE;
}

/// False, with nothing moved, when a file would take the place of a folder or the reverse.
bool moveContent(const fs::path& from, const fs::path& to) {
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path& name = names.emplace_back(entry.path().lexically_relative(from));
        if (fs::exists(to / name) && fs::is_directory(to / name) != entry.is_directory()) {
            return false;
        }
    }
    for (const fs::path& name : names) {
        if (fs::is_directory(from / name)) {
            fs::create_directories(to / name);
        } else {
            fs::rename(from / name, to / name);
        }
    }
    return true;
}

} // namespace

bool installPackage(const fs::path& package, const fs::path& folder, const std::stop_token& stop) {
    const fs::path staging = folder / kStagingFolder;
    bool installed = false;
    try {
        fs::remove_all(staging);
        fs::create_directories(staging);
        installed = unpack(package, staging, stop) && moveContent(staging, folder);
    } catch (const fs::filesystem_error& error) {
        logWarning("{}", error.what());
    }
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    if (!installed) {
        logWarning("cannot install the package {}", package.string());
    }
    return installed;
}

} // namespace grumbleton
