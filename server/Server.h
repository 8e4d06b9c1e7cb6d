#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "net/TelegramBase.h"
#include "server/Admission.h"
#include "server/Mishap.h"
#include "server/Services.h"
#include "server/transport/Transport.h"
#include "server/transport/UpdateSite.h"

namespace grumbleton {
class Clock;
}

namespace grumbleton::server {

struct Account;
class Exchange;

struct ServerOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0; ///< 0 takes a free one.
    std::filesystem::path database;

    /// A resource package to offer over HTTP; empty for none.
    std::filesystem::path package;
    /// Four dotted numbers; empty for the game's version followed by ".1".
    std::string packageVersion;
    std::uint16_t httpPort = 0;
    UpdateSiteLimits updateSite;

    /// A connection that has not logged in by its deadline is closed, and so is one that is logged
    /// in and then sends nothing for the idle limit, or stalls inside a frame.
    TransportLimits connections;
    AdmissionLimits admission;

    /// Must outlive the server; null for the system's.
    const Clock* clock = nullptr;

    ServerSettings settings{};
};

/// The game server. It serves from its construction to its destruction, on threads of its own.
class Server {
public:
    /// Throws std::runtime_error, with a line fit for the user, when it cannot start.
    explicit Server(const ServerOptions& options);
    ~Server();

    std::uint16_t port() const;

    /// Both empty when no package is offered.
    std::string versionUrl() const;
    std::string packageUrl() const;

    // For tests; no peer can reach these. Each returns once it has taken effect.

    /// Befalls the next request of that type. Several for one type queue up.
    void arrange(TELE_DETAIL_TYPE request, Mishap mishap, int errorCode = 1);
    /// Befalls the next request, whatever it is.
    void arrangeForAnyRequest(Mishap mishap);
    void releaseDelayedReplies();
    /// Does nothing when the player is not logged in. The first account is player 1.
    void push(std::uint16_t player, const TelegramBase& message);
    Account account(std::uint16_t player);
    void editAccount(std::uint16_t player, const std::function<void(Account&)>& edit);
    void closeConnections();
    Traffic newestTraffic();
    /// How often the server has written changes to its disk.
    std::uint64_t diskWrites();
    /// Keeps the server's thread busy until the returned function is called, so that the requests
    /// sent meanwhile arrive together.
    std::function<void()> holdThread();
    /// Answers the logged-in players' requests of that type with `handle`, in place of the handler
    /// of its topic.
    void replaceHandler(TELE_DETAIL_TYPE request,
                        std::function<void(Exchange&, const TelegramBase&)> handle);

private:
    struct Parts;

    void runOnServerThread(std::function<void()> task);

    std::unique_ptr<Parts> parts_;
};

} // namespace grumbleton::server
