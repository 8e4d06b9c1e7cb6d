#include "server/store/DatabaseClaim.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace grumbleton::server {

// Not blocking: a pipe in the file's place is opened at once, and the database then refuses it.
DatabaseClaim::DatabaseClaim(const std::filesystem::path& file)
    : descriptor_(::open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644)) {
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw std::runtime_error(
            fmt::format("cannot use {}: another server is using it", file.string()));
    }
}

DatabaseClaim::~DatabaseClaim() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

} // namespace grumbleton::server
