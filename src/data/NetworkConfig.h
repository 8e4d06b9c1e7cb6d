#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace grumbleton {

class DataSource;
class SettingsStore;

/// Where the server and the resource updates are, and which version this client is.
struct NetworkConfigInfo {
    std::string ServerIPAddress;
    std::int32_t ServerPortNumber = 0;
    std::string RescourseFileURLPath;
    std::string RescourseVersionURLPath;
    std::string GrumbletonFacebookURLAddress;
    std::string GrumbletonAppleStoreURLAddress;
    std::string GrumbletonGameVersionInfo;
    bool WhetherhandleSynchronizePlayerOperatingInfoFlag = false; ///< Send operation reports.
};

class NetworkConfigTable {
public:
    /// The settings-store key of the version of the resources in use.
    static constexpr const char* kResourceVersionKey = "current-version-code";
    /// The folder of the writable path into which resource packages are unpacked.
    static constexpr const char* kDownloadFolder = "Tallowfen";

    /// Reads both files; an absent key leaves its field as it was. When the source has a store, it
    /// also runs `discardOutdatedResources` on the download folder.
    void readNetworkConfigInfoByPlist(const DataSource& source);

    NetworkConfigInfo getNetworkConfigInfo() const;

    /// Lets the host change what the files say, across re-reads: a command-line option, or the port
    /// of an embedded server.
    void setOverride(std::function<void(NetworkConfigInfo&)> change) {
        override_ = std::move(change);
    }

private:
    NetworkConfigInfo info_;
    std::function<void(NetworkConfigInfo&)> override_;
};

/// Records the version of the resources in use, and deletes the downloaded ones if the client is
/// newer.
void discardOutdatedResources(const std::string& clientVersion, SettingsStore& store,
                              const std::filesystem::path& downloadFolder);

/// Every run of decimal digits in `text`, in order.
std::vector<std::string> getAllIntegerArrayByRegex(std::string_view text);

/// 0 for a directory, 1 for anything else that exists, -1 when the path cannot be examined.
int is_dir(const std::filesystem::path& path);

/// Removes a folder and all under it, without following links. 0 on success, -1 on failure.
int delete_dir(const std::filesystem::path& path);

} // namespace grumbleton
