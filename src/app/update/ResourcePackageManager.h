#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/update/Package.h"
#include "app/update/Transfer.h"
#include "app/update/Version.h"

namespace grumbleton {

class ResourcePackageManagerDelegate;

/// Asks the update server for its version, and downloads and installs its package on a thread of
/// its own. The delegate hears of all that only inside `deliverMessage`. Main thread only.
class ResourcePackageManager {
public:
    /// Uncompress: the package could not be stored, as when the storage is full; Refused: it is
    /// damaged, unsafe or too large. The last three are those of `PackageInstall`.
    enum class ErrorCode {
        CreateFile = 0,
        Network = 1,
        NoNewVersion = 2,
        Uncompress = 3,
        Refused = 4,
        NotWritable = 5,
        ReadOnly = 6,
        NameRefused = 7,
    };

    /// The settings-store key of the version whose package is on disk but not yet installed.
    static constexpr const char* kDownloadedVersionKey = "downloaded-version-code";

    /// The package's files go through `writer`.
    ResourcePackageManager(
        std::string packageUrl, std::string versionFileUrl, std::filesystem::path storagePath,
        std::unique_ptr<PackageWriter> writer = std::make_unique<PackageWriter>());
    /// Abandons an update that is under way, and waits for its thread.
    virtual ~ResourcePackageManager() = default;

    void setDelegate(ResourcePackageManagerDelegate* delegate) { delegate_ = delegate; }
    void setConnectionTimeout(std::chrono::seconds timeout) { limits_.connect = timeout; }
    void setPatience(std::chrono::milliseconds patience) { limits_.patience = patience; }

    /// Blocks for the length of one small request. Without a version address there is no update.
    virtual UpdateCheck checkUpdate();
    /// In bytes; 0 when unknown.
    double getDownloadFileSize() const { return fetchSize(packageUrl_, limits_); }

    /// Checks again and returns the result. With NewVersion the update is under way; a package
    /// address that names no zip file counts as no new version.
    virtual UpdateCheck update();

    /// To be called every frame: hands the oldest message to the delegate, which must not destroy
    /// the manager before this returns.
    void deliverMessage();

    /// The version of the resources in use.
    static std::string getVersion();
    static void deleteVersion();
    /// Has the downloaded folders, as they now are, searched first.
    static void setSearchPath();
    static std::filesystem::path packageFileIn(const std::filesystem::path& storagePath);

private:
    struct Message {
        enum class Kind { UpdateSucceeded, RecordDownloadedVersion, Progress, Error };

        Kind kind;
        int percent = 0;
        ErrorCode error{};
    };

    /// Carries messages from any thread to the main one.
    class MessagePump {
    public:
        void send(Message message);
        std::optional<Message> take();

    private:
        std::mutex mutex_;
        std::deque<Message> messages_;
    };

    void sendError(ErrorCode code) { pump_.send({.kind = Message::Kind::Error, .error = code}); }
    void downloadAndInstall(const std::stop_token& stop, bool isDownloaded);
    bool downloadPackage(const std::stop_token& stop);
    void handleUpdateSucceed();

    const std::string packageUrl_;
    const std::string versionFileUrl_;
    const std::filesystem::path storagePath_;
    const std::unique_ptr<PackageWriter> writer_;
    std::string version_;
    TransferLimits limits_;
    ResourcePackageManagerDelegate* delegate_ = nullptr;
    MessagePump pump_;
    std::atomic<bool> working_ = false;
    std::jthread worker_; ///< Last, so that it ends before anything that it uses.
};

class ResourcePackageManagerDelegate {
public:
    virtual ~ResourcePackageManagerDelegate() = default;

    virtual void onError(ResourcePackageManager::ErrorCode code) = 0;
    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;
};

} // namespace grumbleton
