/*
 * Finds, creates and locks the folder for the player's data. The constructor makes the folder
 * before resolving its path, checks access and then takes the lock, which belongs to the open
 * descriptor and lasts until the destructor closes it.
 */
#include "launcher/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "app/startup/StartupError.h"

namespace grumbleton {
namespace {

namespace fs = std::filesystem;

// Only an absolute path counts; an unset, empty or relative value gives an empty path.
fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value == '/' ? value : "";
}

[[noreturn]] void refuse(const fs::path& folder, const std::string& reason) {
    throw StartupError(
        fmt::format("cannot use the data folder {}: {}. Name another with --data-dir.",
                    folder.string(), reason),
        "DataFolderUnusable", {folder.string(), reason});
}

} // namespace

fs::path DataFolder::usualPath() {
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data / "grumbleton";
    }
    const fs::path home = pathFromEnvironment("HOME");
    // An empty home is returned as it is, since appending to it would give a path relative to the
    // working folder.
    return home.empty() ? home : home / ".local/share/grumbleton";
}

DataFolder::DataFolder(const fs::path& path) {
    if (path.empty()) {
        throw StartupError("there is no data folder. Name one with --data-dir.", "NoDataFolder");
    }
    std::error_code error;
    fs::create_directories(path, error);
    if (!error) {
        // Resolving needs a folder that exists. The result is absolute, so a later change of
        // working folder does not matter.
        path_ = fs::canonical(path, error);
    }
    if (error) {
        refuse(path, error.message());
    }
    // Creating files in a folder takes both the write and the search permission.
    if (access(path_.c_str(), W_OK | X_OK) != 0) {
        refuse(path_, std::generic_category().message(errno));
    }
    const fs::path lock = path_ / "lock";
    // Close-on-exec matters: a program started from the game would otherwise inherit the
    // descriptor and could hold the lock after the game has ended.
    lockFile_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile_ < 0) {
        // Only the lock is in the way: another folder would not hold the player's account.
        const std::string reason = std::generic_category().message(errno);
        throw StartupError(fmt::format("cannot use the data folder {}: its lock file {}: {}; it "
                                       "holds nothing and may be removed",
                                       path_.string(), lock.string(), reason),
                           "LockFileInTheWay", {lock.string(), reason});
    }
    // The lock ends with the process, so a crash leaves none behind.
    if (flock(lockFile_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws runs no destructor, so the descriptor is closed here.
        close(lockFile_);
        throw StartupError(fmt::format("cannot use the data folder {}: the game is already "
                                       "running there. Name another with --data-dir.",
                                       path_.string()),
                           "AlreadyRunning", {path_.string()});
    }
}

DataFolder::~DataFolder() {
    // Closing releases the lock; the file itself stays for the next start.
    close(lockFile_);
}

} // namespace grumbleton
