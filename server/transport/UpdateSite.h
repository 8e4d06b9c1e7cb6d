#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace grumbleton::server {

/// Serves one resource package and its version over HTTP, on a thread of its own.
class UpdateSite {
public:
    /// Port 0 takes a free one. Throws std::runtime_error when the package cannot be read or the
    /// port cannot be had.
    UpdateSite(const std::string& address, std::uint16_t port, const std::filesystem::path& package,
               const std::string& version);
    ~UpdateSite();

    std::string versionUrl() const { return origin_ + kVersionPath; }
    std::string packageUrl() const { return origin_ + kPackagePath; }

private:
    static constexpr const char* kVersionPath = "/version";
    static constexpr const char* kPackagePath = "/package.zip";

    std::string package_;
    std::string origin_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
};

} // namespace grumbleton::server
