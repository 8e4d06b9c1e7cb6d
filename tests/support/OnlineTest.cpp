/*
 * Runs a game client and a real server side by side in one test process, joined by a loopback
 * socket. Game time is under the test's control while the server works in real time, so after each
 * frame the client is held until both ends have counted the same traffic. Resetting the client
 * rebuilds its shared state in a fixed order, whereas restarting the server keeps its port and
 * database. The login and prompt helpers build on this: they let messages arrive first and only
 * then look at the outcome.
 */
#include "support/OnlineTest.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "app/AccountImport.h"
#include "app/ResourceFolders.h"
#include "app/SceneRouter.h"
#include "app/StoredAccount.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/NetworkConfig.h"
#include "data/PlayerInfo.h"
#include "data/Settings.h"
#include "data/TextTables.h"
#include "foundation/dialogs/NetTransLayer.h"
#include "foundation/dialogs/PromptMessageDialogLayer.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "net/AccountMessages.h"
#include "net/NoticeObservers.h"
#include "net/TeleClient.h"
#include "platform/CredentialStore.h"
#include "platform/DesktopActivity.h"
#include "platform/DeviceHelper.h"

namespace grumbleton {
namespace {

// One identity serves the normal login, the stored account and the login from elsewhere, so the
// last of these reaches the same account and pushes out the first connection.
const AccountIdentity kGuest{"Default", "Default", "Test bench", AccountType::kGuest};

/// For what other threads do; game time stands still meanwhile.
void waitInRealTime(const char* what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The condition is tested before the deadline, so one that already holds costs no sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

/// The desktop, in the language of the test and not of the machine.
class TestActivity final : public Activity {
public:
    // `links` is kept by reference, so the list must outlive the installed activity.
    TestActivity(const std::filesystem::path& dataFolder, std::string language,
                 std::vector<std::string>& links)
        : desktop_(dataFolder), language_(std::move(language)), links_(links) {}

    void logInWithGooglePlus() override { desktop_.logInWithGooglePlus(); }
    void logInWithFacebook() override { desktop_.logInWithFacebook(); }
    void playVideo(const std::string& url) override { links_.push_back(url); }
    void openLink(const std::string& url) override { links_.push_back(url); }
    std::optional<std::string> getDeviceInfo() override { return kGuest.equipmentType; }
    std::optional<std::string> getMacID() override { return desktop_.getMacID(); }

    int getLanguage() override {
        int language = LanguageCode::kRussian;
        // Counts down from the highest code tried until the folder matches. A language that
        // matches none ends at code 0.
        while (language > 0 && languageFolder(language) != language_) {
            --language;
        }
        return language;
    }

private:
    DesktopActivity desktop_;
    std::string language_;
    std::vector<std::string>& links_;
};

} // namespace

OnlineTest::OnlineTest(const HarnessOptions& options) : ScreenTest(options), options_(options) {
    // The client is reset before there is a server, so the settling in it has no connection to
    // wait for. `startServer` then points the client at the real port, and the hook comes last,
    // when both ends exist.
    CredentialStore::install(nullptr);
    resetClient();
    startServer();
    setFrameHook([this] { settle(); });
}

OnlineTest::~OnlineTest() {
    // The hook goes first, so that no frame calls `settle` while the parts it reads are being
    // taken down.
    setFrameHook({});
    Director::shared().reset();
    disconnectFromServer();
    NotificationQueue::sharedNotificationQueue().discardPending();
    GameConfigDataManage::purgePlistDataManager();
    SceneRouter::shared() = {};
    Activity::install(nullptr);
    releasePort();
}

void OnlineTest::resetClient() {
    Director::shared().reset();
    settle(); // A scene may have sent a last report as it went.
    disconnectFromServer();
    // Messages still queued for the old client would otherwise be delivered to the new one.
    NotificationQueue::sharedNotificationQueue().discardPending();
    GameConfigDataManage::purgePlistDataManager();
    SettingsStore::shared().open(dataFolder() / "settings.plist");
    Activity::install(std::make_unique<TestActivity>(dataFolder(), language(), openedLinks_));
    // Must follow the purge above, so that the override is set on the data the new client will
    // read.
    pointClientAtServer();
    wireConnection();
    Director::shared().setFrameSize(options_.width, options_.height);
    runScene(Scene::create());
}

void OnlineTest::startServer(const std::filesystem::path& package, const std::string& version) {
    // The old server has to go before the new one opens the same database file and port. On the
    // first start `port_` is 0, so the system picks a free port; later starts ask for that one
    // again, and the hold keeps other programs off it in between.
    server_.reset();
    holdPort();
    port_ = server_
                .emplace(server::ServerOptions{.port = port_,
                                               .database = dataFolder() / "accounts.sqlite",
                                               .package = package,
                                               .packageVersion = version,
                                               .clock = &clock(),
                                               .settings = settings_})
                .port();
    releasePort();
    pointClientAtServer();
}

void OnlineTest::holdPort() {
    if (port_ == 0 || portHold_ >= 0) {
        return;
    }
    // Both ends allow the address to be reused, so the server binds beside the hold.
    portHold_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The option has to be set before `bind`, or it has no effect on that call. The socket never
    // listens, so it takes no connections itself.
    const int on = 1;
    const sockaddr_in address{AF_INET, htons(port_), {htonl(INADDR_LOOPBACK)}, {}};
    if (::setsockopt(portHold_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(portHold_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Closes the socket and puts `portHold_` back to -1, so a later call can try again.
        releasePort();
        throw std::runtime_error(fmt::format("another program took the port {}", port_));
    }
}

void OnlineTest::releasePort() {
    if (portHold_ >= 0) {
        ::close(portHold_);
        portHold_ = -1;
    }
}

void OnlineTest::pointClientAtServer() {
    const std::string versionUrl = server_ ? server_->versionUrl() : "";
    const std::string packageUrl = server_ ? server_->packageUrl() : "";
    // Port and addresses are captured by value: the override outlives a server safely, but has to
    // be set again after each start.
    gameData().network().setOverride([=, port = port_](NetworkConfigInfo& network) {
        network.ServerPortNumber = port;
        network.RescourseVersionURLPath = versionUrl;
        network.RescourseFileURLPath = packageUrl;
        network.GrumbletonFacebookURLAddress = "https://grumbleton.example/community";
    });
}

void OnlineTest::settle() {
    const TeleClient& client = TeleClient::sharedTeleClient();
    waitInRealTime("the traffic to settle", [&] {
        if (!client.getConnectStatus()) {
            return true;
        }
        const server::Traffic traffic = server_ ? server_->newestTraffic() : server::Traffic{};
        // Both directions must agree. If the client sent 3 frames and the server handled 3 and
        // answered with 5, of which 4 have arrived, the wait goes on for the fifth.
        return traffic.isOpen && traffic.requestsHandled == client.framesSent() &&
               traffic.framesSent == client.framesReceived();
    });
}

void OnlineTest::logIn(const AccountEdit& prepare) {
    rebuildSearchPaths();
    gameData().loadAllData();
    gameData().setMarkCurrentWhetherLoadResourcesFlag(true);
    disconnectFromServer();

    // Stays empty if connecting, sending or the login itself fails, so one check below covers all
    // three. Declared before `notices`, it also outlives the handler that writes to it.
    std::optional<AccountInfo> profile;
    NoticeObservers notices;
    notices.on<LoginDeviceTeleResponse>([&](const LoginDeviceTeleResponse& reply) {
        profile = reply.failed() ? std::nullopt : std::optional(reply.account);
    });
    if (connectToServer() && sendLoginRequest(kGuest)) {
        // The reply must have reached the queue before it is drained, as the handler runs only
        // then.
        settle();
        NotificationQueue::sharedNotificationQueue().startProcessMessage();
        NotificationQueue::sharedNotificationQueue().drain();
    }
    if (!profile) {
        throw std::runtime_error("the guest could not log in");
    }
    if (prepare) {
        // The edit is made on the server, so the client has to log in again to receive it. The
        // second pass carries no edit and goes on to import the account.
        server().editAccount(profile->playerID, prepare);
        logIn();
        return;
    }
    gameData().setMarkWhetherLoginSucceedFromServerFlag(true);
    importAccount(*profile, gameData());
    storeAccount(kGuest);
}

server::Account OnlineTest::account() {
    // Lets the server handle what the client has already sent, so the account returned includes
    // it.
    settle();
    return server().account(static_cast<std::uint16_t>(playerInfo().getPlayerID()));
}

void OnlineTest::logInElsewhere() {
    settle();
    // A queue of its own keeps the second client's messages out of the game's.
    NotificationQueue inbox;
    TeleClient other(inbox, "127.0.0.1", port_);
    other.connectToHost();
    other.sendTele(LoginDeviceTeleRequest(
        kGuest.accountId, kGuest.accountName, kGuest.equipmentType, kGuest.accountType,
        playerInfo().getGameVersionInfo(), DeviceHelper::GetPCMacAddress(), false));
    waitInRealTime("the older connection to be closed", [] { return !isConnected(); });
}

PromptMessageDialogLayer* OnlineTest::findPrompt(std::uint32_t errorId) {
    auto* prompt = findIf<PromptMessageDialogLayer>(
        [](const PromptMessageDialogLayer& candidate) { return !candidate.isClosing(); });
    if (prompt == nullptr) {
        return nullptr;
    }
    // Up to where a number may have been filled in.
    const std::string line = errorMessage(errorId).ErrorMessageContentList[0];
    // With a text such as "Need %d gold" only "Need " is looked for; without a '%' the whole line
    // is.
    return findByText(line.substr(0, line.find('%')), prompt) != nullptr ? prompt : nullptr;
}

bool OnlineTest::waitForPrompt(std::uint32_t errorId, float seconds) {
    return waitUntil([&] { return findPrompt(errorId) != nullptr; }, seconds);
}

void OnlineTest::answerPrompt(std::uint32_t errorId, bool yes) {
    if (!waitForPrompt(errorId)) {
        throw std::runtime_error(fmt::format("no prompt {} in\n{}", errorId, describe()));
    }
    wait(0.25F);
    const PromptMessageDialogLayer* prompt = findPrompt(errorId);
    const Node* yesButton = prompt->getCurrentYesClickableButtonSprite();
    // The OK button is tapped for a "no", and also for a "yes" when the prompt has no yes button.
    tap(yes && yesButton != nullptr ? yesButton : prompt->getCurrentOkClickableButtonSprite());
    wait(0.3F);
}

bool OnlineTest::isWaitingForServer() const {
    return find<NetTransLayer>() != nullptr;
}

} // namespace grumbleton
