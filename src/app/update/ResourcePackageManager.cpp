/*
 * Compares the installed version with the one offered, then downloads and installs the package on
 * a worker thread. The worker reports through messages in pump_, and deliverMessage acts on them
 * one at a time, in the order sent. Two stored versions steer this: the one installed, which
 * checkUpdate compares, and the one whose package is downloaded but not yet installed, which lets
 * update skip the download.
 */
#include "app/update/ResourcePackageManager.h"

#include <fstream>

#include "app/ResourceFolders.h"
#include "app/update/Package.h"
#include "base/Log.h"
#include "base/SettingsStore.h"
#include "base/Text.h"
#include "data/NetworkConfig.h"

namespace grumbleton {
namespace {

void storeVersion(const char* key, std::string_view version) {
    SettingsStore::shared().setStringForKey(key, version);
    SettingsStore::shared().flush();
}

} // namespace

ResourcePackageManager::ResourcePackageManager(std::string packageUrl, std::string versionFileUrl,
                                               std::filesystem::path storagePath,
                                               std::unique_ptr<PackageWriter> writer)
    : packageUrl_(std::move(packageUrl)),
      versionFileUrl_(std::move(versionFileUrl)),
      storagePath_(std::move(storagePath)),
      writer_(std::move(writer)) {}

std::string ResourcePackageManager::getVersion() {
    return SettingsStore::shared().getStringForKey(NetworkConfigTable::kResourceVersionKey);
}

void ResourcePackageManager::deleteVersion() {
    storeVersion(NetworkConfigTable::kResourceVersionKey, "");
}

void ResourcePackageManager::setSearchPath() {
    rebuildSearchPaths();
}

std::filesystem::path ResourcePackageManager::packageFileIn(
    const std::filesystem::path& storagePath) {
    return storagePath / "update-package.zip";
}

// Also leaves the offered version in version_, which later steps record. With no version address
// the answer is NoNewVersion without a fetch. That outcome goes through sendError too, although
// nothing has failed.
UpdateCheck ResourcePackageManager::checkUpdate() {
    UpdateCheck result = UpdateCheck::NoNewVersion;
    if (!versionFileUrl_.empty()) {
        const std::optional<std::string> offered = fetchText(versionFileUrl_, limits_);
        if (!offered) {
            sendError(ErrorCode::Network);
            return UpdateCheck::Failed;
        }
        // A line break at the end of the version file would otherwise become part of the version
        // that is compared and stored.
        version_ = trim(*offered);
        result = compareVersions(getVersion(), version_);
    }
    if (result == UpdateCheck::NoNewVersion) {
        sendError(ErrorCode::NoNewVersion);
        setSearchPath();
    }
    return result;
}

UpdateCheck ResourcePackageManager::update() {
    if (working_) {
        return UpdateCheck::NewVersion;
    }
    if (!containsText(packageUrl_, ".zip")) {
        logWarning("the package address \"{}\" names no zip file", packageUrl_);
        return UpdateCheck::NoNewVersion;
    }
    const UpdateCheck result = checkUpdate();
    if (result == UpdateCheck::NewVersion) {
        // Read here, before the worker starts, so that the thread itself needs no access to the
        // settings.
        const bool isDownloaded =
            SettingsStore::shared().getStringForKey(kDownloadedVersionKey) == version_;
        working_ = true;
        // Assigning joins an earlier worker that has cleared working_ but not quite ended.
        worker_ = std::jthread([this, isDownloaded](const std::stop_token& stop) {
            downloadAndInstall(stop, isDownloaded);
            working_ = false;
        });
    }
    return result;
}

// The worker thread

void ResourcePackageManager::downloadAndInstall(const std::stop_token& stop, bool isDownloaded) {
    if (!isDownloaded && !downloadPackage(stop)) {
        return;
    }
    switch (installPackage(packageFileIn(storagePath_), storagePath_, *writer_, stop)) {
    case PackageInstall::Installed:
        pump_.send({Message::Kind::UpdateSucceeded});
        break;
    case PackageInstall::Refused:
        sendError(ErrorCode::Refused);
        break;
    case PackageInstall::Cut:
        // A server that ends its answer by hanging up, without its length, cannot be caught
        // cutting it short until the file is opened. The next try downloads it again.
        sendError(ErrorCode::Network);
        break;
    case PackageInstall::NotStored:
        sendError(ErrorCode::Uncompress);
        break;
    case PackageInstall::NotWritable:
        sendError(ErrorCode::NotWritable);
        break;
    case PackageInstall::ReadOnly:
        sendError(ErrorCode::ReadOnly);
        break;
    case PackageInstall::NameRefused:
        sendError(ErrorCode::NameRefused);
        break;
    }
}

bool ResourcePackageManager::downloadPackage(const std::stop_token& stop) {
    int reportedPercent = 0;
    const auto onProgress = [&](double received, double total) {
        const int percent = total > 0 ? static_cast<int>(received / total * 100) : 0;
        // Reports steps of at least two points to keep messages few: after 10, 11 is passed over
        // and 12 is sent. After 99 no 100 follows, and a total of 0 reports nothing.
        if (percent > reportedPercent + 1) {
            reportedPercent = percent;
            pump_.send({Message::Kind::Progress, percent});
        }
        return !stop.stop_requested();
    };

    std::ofstream file(packageFileIn(storagePath_), std::ios::binary);
    const bool downloaded = file && download(packageUrl_, file, limits_, onProgress);
    // Closing before the test brings out a failure to write the last buffered bytes. A file error
    // takes precedence over a network error.
    file.close();
    if (!file || !downloaded) {
        sendError(file ? ErrorCode::Network : ErrorCode::CreateFile);
        return false;
    }
    // Sent before the installation begins, so it is delivered before UpdateSucceeded. In the
    // reverse order the version would be recorded after handleUpdateSucceed had cleared it and
    // deleted the file.
    pump_.send({Message::Kind::RecordDownloadedVersion});
    return true;
}

// Messages

void ResourcePackageManager::MessagePump::send(Message message) {
    const std::scoped_lock lock(mutex_);
    messages_.push_back(message);
}

std::optional<ResourcePackageManager::Message> ResourcePackageManager::MessagePump::take() {
    const std::scoped_lock lock(mutex_);
    if (messages_.empty()) {
        return std::nullopt;
    }
    const Message oldest = messages_.front();
    messages_.pop_front();
    return oldest;
}

// Handles at most one message a call. Versions are recorded even without a delegate; progress and
// errors are then dropped.
void ResourcePackageManager::deliverMessage() {
    const std::optional<Message> message = pump_.take();
    if (!message) {
        return;
    }
    if (message->kind == Message::Kind::UpdateSucceeded) {
        handleUpdateSucceed();
    } else if (message->kind == Message::Kind::RecordDownloadedVersion) {
        storeVersion(kDownloadedVersionKey, version_);
    } else if (delegate_ != nullptr && message->kind == Message::Kind::Progress) {
        delegate_->onProgress(message->percent);
    } else if (delegate_ != nullptr) {
        delegate_->onError(message->error);
    }
}

void ResourcePackageManager::handleUpdateSucceed() {
    // The installed version is stored first: a stop between the two lines leaves a finished update
    // on record, not one to be installed again. The delegate is told last, after the search paths
    // are rebuilt.
    storeVersion(NetworkConfigTable::kResourceVersionKey, version_);
    storeVersion(kDownloadedVersionKey, "");
    setSearchPath();
    std::error_code error;
    if (!std::filesystem::remove(packageFileIn(storagePath_), error)) {
        logWarning("cannot delete the installed package: {}", error.message());
    }
    if (delegate_ != nullptr) {
        delegate_->onSuccess();
    }
}

} // namespace grumbleton
