#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/Server.h"
#include "server/store/Account.h"
#include "support/ScreenTest.h"

namespace grumbleton {

class PromptMessageDialogLayer;

/// The fixture for screens that talk to the server: the real client and a real server of its own,
/// both on the manual clock. Before every frame it waits until nothing is on the wire, so a reply
/// is always delivered by the first drain after its request.
///
///     logIn([](server::Account& account) { account.gold = 5; });
///     runScene(MyScene::create());
///     server().arrange(MyRequest::kType, server::Mishap::LoseRequest);
///
/// The scene router is empty; JourneyTest has the whole game.
class OnlineTest : public ScreenTest {
protected:
    using AccountEdit = std::function<void(server::Account&)>;

    explicit OnlineTest(const HarnessOptions& options = {});
    ~OnlineTest() override;

    server::Server& server() { return *server_; }
    /// The client keeps the port, and finds nobody there. Returns once the client's receiving
    /// thread has seen the connection end: a request sent before that would go into a socket that
    /// only looks open, and count as one that may have arrived.
    void stopServer() {
        server_.reset();
        holdPort();
        settle();
    }
    /// With the same accounts and port. `package` is a zip file to offer as an update.
    void startServer(const std::filesystem::path& package = {}, const std::string& version = {});
    /// Starts the server again with these waits, clock and seed, before anyone logs in.
    void startServer(const server::ServerSettings& settings) {
        settings_ = settings;
        startServer();
    }

    /// Logs in as this device's guest, without any scene, and loads the tables and the profile.
    /// `prepare` changes the account first.
    void logIn(const AccountEdit& prepare = {});
    /// What the server holds of the player who is logged in.
    server::Account account();
    /// The same guest logs in on another connection, which forces this one offline.
    void logInElsewhere();

    /// The prompt in front if it shows that error and is not closing; else null.
    PromptMessageDialogLayer* findPrompt(std::uint32_t errorId);
    [[nodiscard]] bool waitForPrompt(std::uint32_t errorId, float seconds = 12);
    /// Waits for that prompt, presses YES or OK (or NO) and lets it close. Throws without it.
    void answerPrompt(std::uint32_t errorId, bool yes = true);
    bool isWaitingForServer() const;

    /// The links that the game has asked the desktop to open.
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }

    /// Leaves only what a new process would find: the data folder, the keyring and the server.
    void resetClient();

private:
    void pointClientAtServer();
    void settle();
    /// While the server is away, its port stays bound without listening: the client finds nobody
    /// there, and no other program on the machine can take the port before the server is back.
    void holdPort();
    void releasePort();

    std::optional<server::Server> server_;
    std::uint16_t port_ = 0;
    int portHold_ = -1;
    std::vector<std::string> openedLinks_;
    HarnessOptions options_;
    server::ServerSettings settings_;
};

} // namespace grumbleton
