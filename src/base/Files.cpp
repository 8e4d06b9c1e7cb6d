/*
 * Reads and writes whole files and locates the program's own folders. Both writers send their
 * bytes through `writeAll` and report failure by returning false, while `TemporaryFolder` throws
 * when it cannot be made.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace grumbleton {
namespace {

namespace fs = std::filesystem;

// One write may take fewer bytes than offered, so the rest is offered again: of 10 bytes with 6
// taken, 4 remain. An interrupted call takes none and is repeated.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(written < 0 ? 0 : written);
    }
    return true;
}

} // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank after its size was taken gives a short read, which counts as failure.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

bool writeFile(const fs::path& path, std::string_view bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return false;
    }
    const bool written = writeAll(descriptor, bytes);
    // The close stands first so that it runs even when the write failed.
    return ::close(descriptor) == 0 && written;
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes) {
    // The draft lies beside the target because a rename replaces a file in one step just within
    // one file system.
    std::string draft = path.string() + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // Synced before the rename, so that the new name does not reach the disk ahead of its content.
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

fs::path executableFolder() {
    std::error_code error;
    // On failure the link reads as an empty path, and so the folder is empty too.
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

fs::path packagedResourceRoot() {
    return executableFolder().parent_path() / "resources";
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "grumbleton-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + name);
    }
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace grumbleton
