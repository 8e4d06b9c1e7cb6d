/*
 * Logs a harness stage in as a guest and blocks the caller until that has worked or failed.
 * Settings, activity and server address are put in place before the game data loads, and the
 * connection comes after that. While it waits, the calling thread drains the notification queue
 * itself, and a handler leaves the account in a local that the loop watches. The shared game data
 * takes in the account only after a successful reply.
 */
#include "ClientSetup.h"

#include <fmt/core.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "app/AccountImport.h"
#include "app/Connection.h"
#include "app/ResourceFolders.h"
#include "app/StoredAccount.h"
#include "app/login/LandedScene.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/NetworkConfig.h"
#include "net/AccountMessages.h"
#include "net/NoticeObservers.h"
#include "net/NotificationQueue.h"
#include "platform/CredentialStore.h"
#include "platform/DesktopActivity.h"

namespace grumbleton {
namespace {

/// The desktop, with the device's address given rather than found.
class ClientActivity final : public Activity {
public:
    ClientActivity(const std::filesystem::path& dataFolder, std::string device)
        : desktop_(dataFolder), device_(std::move(device)) {}

    std::optional<std::string> getDeviceInfo() override { return "Client process"; }
    // Processes on one machine can each be given a device of their own this way.
    std::optional<std::string> getMacID() override { return device_; }

private:
    DesktopActivity desktop_;
    std::string device_;
};

} // namespace

int logInAsGuest(Harness& stage, const ClientIdentity& identity) {
    CredentialStore::install(nullptr);
    SettingsStore::shared().open(stage.dataFolder() / "settings.plist");
    Activity::install(std::make_unique<ClientActivity>(stage.dataFolder(), identity.device));
    // Identity is captured by copy, so the override does not depend on the caller's object staying
    // alive.
    gameData().network().setOverride([identity](NetworkConfigInfo& network) {
        network.ServerIPAddress = identity.host;
        network.ServerPortNumber = identity.port;
        network.RescourseVersionURLPath.clear();
        network.RescourseFileURLPath.clear();
    });
    rebuildSearchPaths();
    gameData().loadAllData();
    gameData().setMarkCurrentWhetherLoadResourcesFlag(true);

    const AccountIdentity guest{"Default", "Default", "Client process", AccountType::kGuest};
    std::optional<AccountInfo> profile;
    NoticeObservers notices;
    // A refused login leaves the profile empty, just as silence does, so the loop below runs on
    // until the deadline or a lost connection.
    notices.on<LoginDeviceTeleResponse>([&](const LoginDeviceTeleResponse& reply) {
        profile = reply.failed() ? std::nullopt : std::optional(reply.account);
    });
    NotificationQueue& queue = NotificationQueue::sharedNotificationQueue();
    // The request is sent only once the connection stands; a failure of either ends in the same
    // exception.
    if (!connectToServer() || !sendLoginRequest(guest)) {
        throw std::runtime_error(fmt::format("no server at {}:{}", identity.host, identity.port));
    }
    queue.startProcessMessage();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!profile && std::chrono::steady_clock::now() < deadline && isConnected()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        queue.drain();
    }
    if (!profile) {
        throw std::runtime_error("the guest could not log in");
    }
    gameData().setMarkWhetherLoginSucceedFromServerFlag(true);
    importAccount(*profile, gameData());
    // The device is new to the account, as the login screen finds it: the steps of the modes
    // that the account opened long ago are not shown.
    skipGuidesOfOpenModes();
    // Stored last, so a failed login, which throws above, stores no account.
    storeAccount(guest);
    return static_cast<int>(profile->playerID);
}

} // namespace grumbleton
