#pragma once

#include <filesystem>

namespace grumbleton::server {

/// Claims a database file for one server while this object lasts. A server keeps the accounts of
/// its players in memory between writes, so two on one file would each undo what the other wrote:
/// a second claim on the same file, from any process and by any of its names, is refused. The
/// claim's lock is of another kind than the database's own, but closing any descriptor of the file
/// drops the locks that the database holds in this process: a claim ends after its database.
class DatabaseClaim {
public:
    /// Makes the file when it is absent. Throws std::runtime_error when another claim holds it;
    /// a file that cannot be opened at all is left to the database to report.
    explicit DatabaseClaim(const std::filesystem::path& file);
    ~DatabaseClaim();
    DatabaseClaim(const DatabaseClaim&) = delete;
    DatabaseClaim& operator=(const DatabaseClaim&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace grumbleton::server
