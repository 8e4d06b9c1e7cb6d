/*
 * Unpacks a zip into a staging folder inside the destination, checks what came out, and only then
 * moves it into place. installPackage runs the steps in that order and stops at the first that
 * fails. One Unpacking goes through them: it carries the writer, the bytes unpacked so far, and
 * the kind and reason of a failure, which a step records before it returns false. Folders and
 * files are written through the PackageWriter, while the checks look at the disk directly. File
 * system exceptions are caught in installPackage and become a PackageInstall as well.
 */
#include "app/update/Package.h"

#include <unzip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Plist.h"

namespace grumbleton {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 512;
/// The longest name of one file or folder that the usual file systems take.
constexpr std::size_t kLongestPart = 255;
constexpr std::size_t kPieceSize = 8192;
// It lies inside the destination so that the last step can rename files into place, which does not
// work from one file system to another.
constexpr const char* kStagingFolder = ".unpacking";

// Looks at whole parts of the path: "/a" and "a/../b" are refused, the latter although it would
// end up inside, while "a..b" is an ordinary name.
bool staysInside(const fs::path& name) {
    return !name.empty() && name.is_relative() && std::ranges::find(name, "..") == name.end();
}

/// Whether the entry would go where an earlier entry made a file, or a folder in place of a file.
bool takesAnEarlierPlace(const fs::path& folder, const fs::path& target, bool isFolder) {
    std::error_code unknown;
    // Walks up from the target to the staging folder. After a file "a", the entry "a/b" is caught
    // because its parent is that file, and so is "a/", whose parent_path is "a" itself. The last
    // line catches the file "a" after "a/b". A second file of the same name is let through and
    // overwrites the first.
    for (fs::path above = target.parent_path(); above.native().size() > folder.native().size();
         above = above.parent_path()) {
        if (fs::exists(above, unknown) && !fs::is_directory(above, unknown)) {
            return true;
        }
    }
    return !isFolder && fs::is_directory(target, unknown);
}

/// What a failure to write means for the player.
PackageInstall failureOf(const std::error_code& error) {
    // The portable condition lets an error of the system's own category be compared with
    // std::errc.
    const std::error_condition condition = error.default_error_condition();
    if (condition == std::errc::permission_denied ||
        condition == std::errc::operation_not_permitted) {
        return PackageInstall::NotWritable;
    }
    if (condition == std::errc::read_only_file_system) {
        return PackageInstall::ReadOnly;
    }
    if (condition == std::errc::filename_too_long ||
        condition == std::errc::illegal_byte_sequence || condition == std::errc::invalid_argument) {
        return PackageInstall::NameRefused;
    }
    return PackageInstall::NotStored; // the storage is full, or something that a retry may mend
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// What went wrong; a package that fails for a reason of its own is refused.
struct Unpacking {
    PackageWriter& writer;
    std::uint64_t mostBytes;
    std::uint64_t bytes = 0;
    PackageInstall failure = PackageInstall::Refused;
    std::string reason;

    // Returns false so that a step can end with `return unpacking.fail(...)`. A later call would
    // overwrite the kind and reason, so the caller must stop there.
    bool fail(PackageInstall kind, std::string why) {
        failure = kind;
        reason = std::move(why);
        return false;
    }
    /// False, with the failure that the error means, unless there is none.
    bool check(const std::error_code& error, const std::string& what) {
        return !error || fail(failureOf(error), fmt::format("{}: {}", what, error.message()));
    }
};

bool writeCurrentEntry(unzFile zip, const fs::path& target, Unpacking& unpacking) {
    PackageWriter& writer = unpacking.writer;
    if (!unpacking.check(writer.createFolders(target.parent_path()),
                         "cannot make " + target.parent_path().string())) {
        return false;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        return unpacking.fail(PackageInstall::Refused, "an entry cannot be opened");
    }
    const std::string what = "cannot write " + target.string();
    // A failure to open is not handled at once: it keeps the loop from starting, and the check
    // after close reports it.
    std::error_code error = writer.open(target);
    std::array<char, kPieceSize> piece{};
    int size = 0;
    // A read gives the number of bytes, 0 at the end of the entry, or a negative number on an
    // error, which the last check finds in `size`.
    while (!error && (size = unzReadCurrentFile(zip, piece.data(), piece.size())) > 0) {
        unpacking.bytes += static_cast<std::uint64_t>(size);
        if (unpacking.bytes > unpacking.mostBytes) {
            writer.close();
            unzCloseCurrentFile(zip);
            return unpacking.fail(
                PackageInstall::Refused,
                fmt::format("it unpacks to more than {} bytes", unpacking.mostBytes));
        }
        error = writer.write(std::span(piece.data(), static_cast<std::size_t>(size)));
    }
    const std::error_code closing = writer.close();
    // The write error comes first; the closing error counts when the writes went well, as buffered
    // bytes may reach the storage only then.
    if (!unpacking.check(error ? error : closing, what)) {
        unzCloseCurrentFile(zip);
        return false;
    }
    // Closing the entry compares its checksum.
    if (unzCloseCurrentFile(zip) != UNZ_OK || size != 0) {
        return unpacking.fail(PackageInstall::Refused, "an entry is damaged");
    }
    return true;
}

bool unpackCurrentEntry(unzFile zip, const fs::path& folder, Unpacking& unpacking) {
    unz_file_info64 entry{};
    // The extra zero at the end closes a name of exactly 512 bytes. A longer one is cut by the
    // call, so its true size is compared below.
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
    // The subtraction cannot wrap, because an entry that took `bytes` past the limit has already
    // ended the unpacking. With a limit of 256 MiB, three entries of 100 MiB fail at the third:
    // 100 is more than the 56 left.
    if (entry.uncompressed_size > unpacking.mostBytes - unpacking.bytes) {
        return unpacking.fail(PackageInstall::Refused,
                              fmt::format("it unpacks to more than {} bytes", unpacking.mostBytes));
    }
    const bool isFolder = name.ends_with('/');
    if (!isFolder && fs::path(name).filename() == ".") {
        return unpacking.fail(PackageInstall::Refused,
                              fmt::format("the entry \"{}\" names a folder as a file", name));
    }
    // The limit is in bytes: a name of 85 Chinese characters at three bytes each in UTF-8 just
    // fits.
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
        return unpacking.check(unpacking.writer.createFolders(folder / name),
                               "cannot make " + (folder / name).string());
    }
    return writeCurrentEntry(zip, folder / name, unpacking);
}

bool unpack(const fs::path& package, const fs::path& folder, const std::stop_token& stop,
            Unpacking& unpacking) {
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(package.c_str()), unzClose);
    if (!zip) {
        // The list of entries is at the end of a zip file, so a file cut short loses it first.
        return unpacking.fail(PackageInstall::Cut, "it ends before its list of entries");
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
    // The loop also ends when the list cannot be followed further, so only the proper end of the
    // list counts as success.
    return position == UNZ_END_OF_LIST_OF_FILE ||
           unpacking.fail(PackageInstall::Refused, "its list of entries is damaged");
}

/// A data file that does not read would leave its table empty, so the package is refused before
/// any of it replaces a readable one.
bool dataFilesRead(const fs::path& staging, Unpacking& unpacking) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(staging)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".plist") {
            continue;
        }
        if (!parsePlist(readFile(entry.path()).value_or(""))) {
            return unpacking.fail(PackageInstall::Refused,
                                  fmt::format("its data file {} is damaged",
                                              entry.path().lexically_relative(staging).string()));
        }
    }
    return true;
}

/// False, with nothing moved, when a file would take the place of a folder or the reverse, or
/// when the writer fails.
bool moveContent(const fs::path& from, const fs::path& to, Unpacking& unpacking) {
    // The names are gathered before anything moves, so the tree does not change under the
    // iterator. It lists a folder before its content, so each folder exists before its files
    // arrive.
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path& name = names.emplace_back(entry.path().lexically_relative(from));
        if (fs::exists(to / name) && fs::is_directory(to / name) != entry.is_directory()) {
            return unpacking.fail(PackageInstall::Refused,
                                  "a file of it would take the place of a folder, or the reverse");
        }
    }
    for (const fs::path& name : names) {
        // Folders are made rather than moved, so one that exists keeps its files that the package
        // does not have.
        const std::error_code error = fs::is_directory(from / name)
                                          ? unpacking.writer.createFolders(to / name)
                                          : unpacking.writer.move(from / name, to / name);
        if (!unpacking.check(error, "cannot put " + (to / name).string() + " in place")) {
            return false;
        }
    }
    return true;
}

} // namespace

PackageWriter::~PackageWriter() {
    close();
}

std::error_code PackageWriter::createFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return error;
}

std::error_code PackageWriter::open(const fs::path& file) {
    close();
    file_ = std::fopen(file.c_str(), "wb");
    return file_ != nullptr ? std::error_code() : lastError();
}

std::error_code PackageWriter::write(std::span<const char> bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size() ? std::error_code()
                                                                             : lastError();
}

std::error_code PackageWriter::close() {
    if (file_ == nullptr) {
        return {};
    }
    // The handle is gone after fclose even when that fails, so file_ is cleared first and a second
    // close does nothing.
    const bool isClosed = std::fclose(std::exchange(file_, nullptr)) == 0;
    return isClosed ? std::error_code() : lastError();
}

std::error_code PackageWriter::move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

PackageInstall installPackage(const fs::path& package, const fs::path& folder,
                              const std::stop_token& stop, std::uint64_t mostBytes) {
    PackageWriter disk;
    return installPackage(package, folder, disk, stop, mostBytes);
}

PackageInstall installPackage(const fs::path& package, const fs::path& folder,
                              PackageWriter& writer, const std::stop_token& stop,
                              std::uint64_t mostBytes) {
    const fs::path staging = folder / kStagingFolder;
    Unpacking unpacking{.writer = writer, .mostBytes = mostBytes};
    bool installed = false;
    try {
        // Leftovers of an installation that broke off would look like earlier entries to
        // takesAnEarlierPlace and would be moved into place with the rest.
        fs::remove_all(staging);
        installed =
            unpacking.check(writer.createFolders(staging), "cannot make " + staging.string()) &&
            unpack(package, staging, stop, unpacking) && dataFilesRead(staging, unpacking) &&
            moveContent(staging, folder, unpacking);
    } catch (const fs::filesystem_error& error) {
        unpacking.fail(failureOf(error.code()), error.what());
    }
    // Closes whatever a failed step may have left open before its folder is removed.
    writer.close();
    std::error_code ignored;
    // This clean-up does not change the result, so its error is dropped.
    fs::remove_all(staging, ignored);
    if (!installed) {
        logWarning("cannot install the package {}: {}", package.string(), unpacking.reason);
        return unpacking.failure;
    }
    return PackageInstall::Installed;
}

} // namespace grumbleton
