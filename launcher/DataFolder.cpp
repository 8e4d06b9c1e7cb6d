#include "launcher/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace grumbleton {
namespace {

namespace fs = std::filesystem;

fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value == '/' ? value : "";
}

[[noreturn]] void refuse(const fs::path& folder, const std::string& reason) {
    throw std::runtime_error(
        fmt::format("cannot use the data folder {}: {}. Name another with --data-dir.",
                    folder.string(), reason));
}

} // namespace

fs::path DataFolder::usualPath() {
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data / "grumbleton";
    }
    const fs::path home = pathFromEnvironment("HOME");
    return home.empty() ? home : home / ".local/share/grumbleton";
}

DataFolder::DataFolder(const fs::path& path) {
    if (path.empty()) {
        throw std::runtime_error("there is no data folder. Name one with --data-dir.");
    }
    std::error_code error;
    fs::create_directories(path, error);
    if (!error) {
        path_ = fs::canonical(path, error);
    }
    if (error) {
        refuse(path, error.message());
    }
    if (access(path_.c_str(), W_OK | X_OK) != 0) {
        refuse(path_, std::generic_category().message(errno));
    }
    const fs::path lock = path_ / "lock";
    lockFile_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile_ < 0) {
        // Only the lock is in the way: another folder would not hold the player's account.
        refuse(path_, fmt::format("its lock file {}: {}; it holds nothing and may be removed",
                                  lock.string(), std::generic_category().message(errno)));
    }
    // The lock ends with the process, so a crash leaves none behind.
    if (flock(lockFile_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lockFile_);
        refuse(path_, "the game is already running there");
    }
}

DataFolder::~DataFolder() {
    close(lockFile_);
}

} // namespace grumbleton
