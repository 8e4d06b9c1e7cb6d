/*
 * Reads the network settings and the client version, and clears out downloaded resources that an
 * older client left behind. The settings are kept as the files give them, and the host's override
 * is applied to each copy handed out. After the version is read, discardOutdatedResources compares
 * it with the stored one, number by number. Without a store in the source, no folder is touched.
 */
#include "data/NetworkConfig.h"

#include "base/Log.h"
#include "base/Plist.h"
#include "base/Regex.h"
#include "base/SearchPaths.h"
#include "base/SettingsStore.h"
#include "data/DataSource.h"

namespace grumbleton {
namespace {

// Pairs each key with the member it fills, so one loop reads all the text fields and a new one
// needs only a line here.
constexpr std::pair<const char*, std::string NetworkConfigInfo::*> kTextFields[] = {
    {"ServerIPAddress", &NetworkConfigInfo::ServerIPAddress},
    {"RescourseFileURLPath", &NetworkConfigInfo::RescourseFileURLPath},
    {"RescourseVersionURLPath", &NetworkConfigInfo::RescourseVersionURLPath},
    {"GrumbletonFacebookURLAddress", &NetworkConfigInfo::GrumbletonFacebookURLAddress},
    {"GrumbletonAppleStoreURLAddress", &NetworkConfigInfo::GrumbletonAppleStoreURLAddress},
};
constexpr const char* kPortKey = "ServerPortNumber";
constexpr const char* kReportsKey = "WhetherhandleSynchronizePlayerOperatingInfoFlag";
constexpr const char* kVersionKey = "GrumbletonGameVersionInfo";

/// Compares only the positions that both versions have.
bool isNewer(const std::vector<std::string>& version, const std::vector<std::string>& other) {
    // Numbers are compared by value, so 1.10 is newer than 1.9. When all shared positions are
    // equal neither version is newer, as with 1.2 and 1.2.5.
    for (std::size_t index = 0; index < std::min(version.size(), other.size()); ++index) {
        const long long own = toInt64(version[index]);
        const long long others = toInt64(other[index]);
        if (own != others) {
            return own > others;
        }
    }
    return false;
}

} // namespace

void NetworkConfigTable::readNetworkConfigInfoByPlist(const DataSource& source) {
    const DataRow file = source.dictionary("NetworkConfigInfo.plist");
    for (const auto& [key, field] : kTextFields) {
        // Without this check an absent key would not leave the earlier value alone.
        if (file.plist()[key].isText()) {
            info_.*field = file.plainText(key);
        }
    }
    if (file.plist()[kPortKey].isText()) {
        info_.ServerPortNumber = file.integer(kPortKey);
    }
    if (file.has(kReportsKey)) {
        info_.WhetherhandleSynchronizePlayerOperatingInfoFlag = file.flag(kReportsKey);
    }

    const DataRow versionFile = source.dictionary("ClientVersionInfo.plist");
    if (!versionFile.has(kVersionKey)) {
        return;
    }
    info_.GrumbletonGameVersionInfo = versionFile.plainText(kVersionKey);
    if (source.store() != nullptr) {
        discardOutdatedResources(info_.GrumbletonGameVersionInfo, *source.store(),
                                 SearchPaths::shared().getWritablePath() / kDownloadFolder);
    }
}

// The override changes a copy and runs at every call, so info_ keeps the file's values and a later
// override does not build on an earlier one.
NetworkConfigInfo NetworkConfigTable::getNetworkConfigInfo() const {
    NetworkConfigInfo info = info_;
    if (override_) {
        override_(info);
    }
    return info;
}

void discardOutdatedResources(const std::string& clientVersion, SettingsStore& store,
                              const std::filesystem::path& downloadFolder) {
    std::string inUse = store.getStringForKey(NetworkConfigTable::kResourceVersionKey);
    const std::vector<std::string> storedNumbers = getAllIntegerArrayByRegex(inUse);
    // With no number stored there is nothing to compare, so the client's version is recorded and
    // the folder stays.
    if (storedNumbers.empty()) {
        inUse = clientVersion;
    } else if (isNewer(getAllIntegerArrayByRegex(clientVersion), storedNumbers)) {
        inUse = clientVersion;
        // A missing folder makes is_dir return -1, so it is skipped without a warning.
        if (is_dir(downloadFolder) == 0 && delete_dir(downloadFolder) != 0) {
            logWarning("Could not delete the outdated resources in {}", downloadFolder.string());
        }
    }
    store.setStringForKey(NetworkConfigTable::kResourceVersionKey, inUse);
    store.flush();
}

std::vector<std::string> getAllIntegerArrayByRegex(std::string_view text) {
    static const Regex digits("[0-9]+");
    std::vector<std::string> runs;
    // Each search resumes where the last match ended, so "1.10.2" yields "1", "10" and "2".
    for (auto match = digits.search(text); match; match = digits.search(text, match->end)) {
        runs.push_back(match->groups.front());
    }
    return runs;
}

int is_dir(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A missing path and most failed queries end here, as the error code overload reports them
    // without throwing.
    if (!std::filesystem::exists(status)) {
        return -1;
    }
    return std::filesystem::is_directory(status) ? 0 : 1;
}

int delete_dir(const std::filesystem::path& path) {
    // remove_all counts a missing path as success and would also delete a single file; this check
    // turns both into failures.
    if (is_dir(path) != 0) {
        return -1;
    }
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return error ? -1 : 0;
}

} // namespace grumbleton
