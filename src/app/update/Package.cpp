#include "app/update/Package.h"

#include <unzip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/Log.h"

namespace grumbleton {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 512;
/// The longest name of one file or folder that the usual file systems take.
constexpr std::size_t kLongestPart = 255;
constexpr std::size_t kPieceSize = 8192;
constexpr const char* kStagingFolder = ".unpacking";

bool staysInside(const fs::path& name) {
    return !name.empty() && name.is_relative() && std::ranges::find(name, "..") == name.end();
}

/// Whether the entry would go where an earlier entry made a file, or a folder in place of a file.
bool takesAnEarlierPlace(const fs::path& folder, const fs::path& target, bool isFolder) {
    std::error_code unknown;
    for (fs::path above = target.parent_path(); above.native().size() > folder.native().size();
         above = above.parent_path()) {
        if (fs::exists(above, unknown) && !fs::is_directory(above, unknown)) {
            return true;
        }
    }
    return !isFolder && fs::is_directory(target, unknown);
}

/// What went wrong; a package that fails for a reason of its own is refused.
struct Unpacking {
    std::uint64_t mostBytes;
    std::uint64_t bytes = 0;
    PackageInstall failure = PackageInstall::Refused;
    std::string reason;

    bool fail(PackageInstall kind, std::string why) {
        failure = kind;
        reason = std::move(why);
        return false;
    }
};

bool writeCurrentEntry(unzFile zip, const fs::path& target, Unpacking& unpacking) {
    fs::create_directories(target.parent_path());
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        return unpacking.fail(PackageInstall::Refused, "an entry cannot be opened");
    }
    std::ofstream file(target, std::ios::binary);
    std::array<char, kPieceSize> piece{};
    int size = 0;
    while (file && (size = unzReadCurrentFile(zip, piece.data(), piece.size())) > 0) {
        unpacking.bytes += static_cast<std::uint64_t>(size);
        if (unpacking.bytes > unpacking.mostBytes) {
            unzCloseCurrentFile(zip);
            return unpacking.fail(
                PackageInstall::Refused,
                fmt::format("it unpacks to more than {} bytes", unpacking.mostBytes));
        }
        file.write(piece.data(), size);
    }
    file.close();
    if (!file.good()) {
        unzCloseCurrentFile(zip);
        return unpacking.fail(PackageInstall::NotStored, "cannot write " + target.string());
    }
    // Closing the entry compares its checksum.
    if (unzCloseCurrentFile(zip) != UNZ_OK || size != 0) {
        return unpacking.fail(PackageInstall::Refused, "an entry is damaged");
    }
    return true;
}

bool unpackCurrentEntry(unzFile zip, const fs::path& folder, Unpacking& unpacking) {
    unz_file_info64 entry{};
    std::array<char, kLongestName + 1> buffer{};
    if (unzGetCurrentFileInfo64(zip, &entry, buffer.data(), kLongestName, nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        entry.size_filename > kLongestName) {
        return unpacking.fail(PackageInstall::Refused, "an entry's name is damaged or too long");
    }
    const std::string name = buffer.data();
    if (!staysInside(name)) {
        return unpacking.fail(PackageInstall::Refused,
                              fmt::format("the entry \"{}\" leads out of its folder", name));
    }
    if (entry.uncompressed_size > unpacking.mostBytes - unpacking.bytes) {
        return unpacking.fail(PackageInstall::Refused,
                              fmt::format("it unpacks to more than {} bytes", unpacking.mostBytes));
    }
    const bool isFolder = name.ends_with('/');
    if (!isFolder && fs::path(name).filename() == ".") {
        return unpacking.fail(PackageInstall::Refused,
                              fmt::format("the entry \"{}\" names a folder as a file", name));
    }
    if (std::ranges::any_of(fs::path(name), [](const fs::path& part) {
            return part.native().size() > kLongestPart;
        })) {
        return unpacking.fail(PackageInstall::Refused,
                              fmt::format("the entry \"{}\" has a part too long", name));
    }
    if (takesAnEarlierPlace(folder, folder / name, isFolder)) {
        return unpacking.fail(
            PackageInstall::Refused,
            fmt::format("the entry \"{}\" takes the place of a file or folder before it", name));
    }
    if (isFolder) {
        fs::create_directories(folder / name);
        return true;
    }
    return writeCurrentEntry(zip, folder / name, unpacking);
}

bool unpack(const fs::path& package, const fs::path& folder, const std::stop_token& stop,
            Unpacking& unpacking) {
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(package.c_str()), unzClose);
    if (!zip) {
        return unpacking.fail(PackageInstall::Refused, "it is no zip file");
    }
    int position = unzGoToFirstFile(zip.get());
    for (; position == UNZ_OK; position = unzGoToNextFile(zip.get())) {
        if (stop.stop_requested()) {
            return unpacking.fail(PackageInstall::NotStored, "the update was stopped");
        }
        if (!unpackCurrentEntry(zip.get(), folder, unpacking)) {
            return false;
        }
    }
    return position == UNZ_END_OF_LIST_OF_FILE ||
           unpacking.fail(PackageInstall::Refused, "its list of entries is damaged");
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

PackageInstall installPackage(const fs::path& package, const fs::path& folder,
                              const std::stop_token& stop, std::uint64_t mostBytes) {
    const fs::path staging = folder / kStagingFolder;
    Unpacking unpacking{.mostBytes = mostBytes};
    bool installed = false;
    try {
        fs::remove_all(staging);
        fs::create_directories(staging);
        installed =
            unpack(package, staging, stop, unpacking) &&
            (moveContent(staging, folder) ||
             unpacking.fail(PackageInstall::Refused,
                            "a file of it would take the place of a folder, or the reverse"));
    } catch (const fs::filesystem_error& error) {
        unpacking.fail(PackageInstall::NotStored, error.what());
    }
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    if (!installed) {
        logWarning("cannot install the package {}: {}", package.string(), unpacking.reason);
        return unpacking.failure;
    }
    return PackageInstall::Installed;
}

} // namespace grumbleton
