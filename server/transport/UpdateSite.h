#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace grumbleton::server {

/// How long the update site waits for a client.
struct UpdateSiteLimits {
    /// For the whole request, however slowly it trickles in.
    std::chrono::milliseconds requestDeadline{5000};
    /// For each part of the answer to be taken.
    std::chrono::milliseconds writeStall{20000};
    /// Connections open at once, from one address and in all. Past either, a new connection takes
    /// the place of the oldest one that is still sending its request, or is closed at once when
    /// every one is being answered.
    std::size_t connectionsPerAddress = 256;
    std::size_t connections = 2048;
};

/// Serves one resource package and its version over HTTP, on a thread of its own. Each client
/// costs a connection and no thread, so slow clients hold up only themselves, and a client that
/// asks at once finds room however many are slow to ask.
class UpdateSite {
public:
    /// Port 0 takes a free one. Throws std::runtime_error when the package cannot be read or the
    /// port cannot be had.
    UpdateSite(const std::string& address, std::uint16_t port, const std::filesystem::path& package,
               const std::string& version, UpdateSiteLimits limits = {});
    ~UpdateSite();
    UpdateSite(const UpdateSite&) = delete;
    UpdateSite& operator=(const UpdateSite&) = delete;

    std::string versionUrl() const { return origin_ + kVersionPath; }
    std::string packageUrl() const { return origin_ + kPackagePath; }

    /// What the site's thread works on.
    struct State;

private:
    static constexpr const char* kVersionPath = "/version";
    static constexpr const char* kPackagePath = "/package.zip";

    std::string origin_;
    std::unique_ptr<State> state_;
    std::thread thread_;
};

} // namespace grumbleton::server
