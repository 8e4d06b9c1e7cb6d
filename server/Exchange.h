#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "net/TelegramBase.h"
#include "server/Services.h"
#include "server/store/Account.h"

namespace grumbleton {
class Clock;
class GameTables;
} // namespace grumbleton

namespace grumbleton::server {

class AccountStore;
class Admission;

inline const ServerSettings& defaultSettings() {
    static const ServerSettings settings;
    return settings;
}

/// What every handler works with.
struct World {
    const GameTables& tables;
    AccountStore& store;
    const Clock& clock;
    const ServerSettings& settings = defaultSettings();
    /// Set by the dispatcher.
    Services* services = nullptr;
    /// Null where nothing is limited.
    Admission* admission = nullptr;
};

/// The error code of a refusal whose reply gives no code a meaning.
constexpr int kRefused = 1;

/// One request in the hands of its handler. Nothing that the handler does here takes effect until
/// it returns: then the edited account is committed, and only after that is the reply sent, and
/// then the pushes, first those to this connection and then those to other players. A handler that
/// throws has changed nothing, and its request is refused.
class Exchange {
public:
    using Step = std::function<void(Exchange&)>;

    /// The account is null before the login, and in an exchange that no request began.
    Exchange(const World& world, const TelegramBase& request, const Account* account);

    const GameTables& tables() const { return world_.tables; }
    const ServerSettings& settings() const { return world_.settings; }
    /// The server's object of that type, such as its rooms.
    template <class Service>
    Service& service() const {
        if (world_.services == nullptr) {
            throw std::logic_error("this exchange belongs to no server");
        }
        return world_.services->get<Service>();
    }
    AccountStore& store() const { return world_.store; }
    /// Null where nothing is limited.
    Admission* admission() const { return world_.admission; }
    /// The address that the request came from.
    const std::string& source() const { return source_; }

    /// Seconds since 1970.
    std::int64_t now() const;

    /// The player's account, with this exchange's edits.
    const Account& account() const;
    Account& edit();
    /// Another player's account, with this exchange's edits, which are stored in the same
    /// transaction as the rest. Throws for a player who has no account.
    Account& edit(PlayerId player);

    void reply(const TelegramBase& message);
    /// To this connection.
    void push(const TelegramBase& message);
    /// To the connection that the player is logged in on, if any.
    void push(PlayerId player, const TelegramBase& message);

    /// Forgets the edits and pushes so far, and replies with the error flag and no body.
    void refuse(int errorCode = kRefused);

    /// The same for a refusal that carries a body.
    void refuseWith(TelegramBase&& message, int errorCode);

    /// Binds the connection to the account; a connection that had it before is told and closed.
    void logIn(Account account);

    /// Runs slow work on another thread, then the step that it returns with a new exchange for the
    /// same request. The connection's later requests wait.
    void continueAfter(std::function<Step()> slowWork) { slowWork_ = std::move(slowWork); }

private:
    friend class Dispatcher;

    World world_;
    const TelegramBase& request_;
    const Account* stored_;
    std::optional<Account> loggedIn_;
    std::optional<Account> edited_;
    std::map<PlayerId, Account> editedOthers_;
    std::function<Account(PlayerId)> load_;
    std::string source_;
    std::optional<Bytes> reply_;
    std::vector<Bytes> pushes_;
    std::vector<std::pair<PlayerId, Bytes>> pushesToPlayers_;
    std::function<Step()> slowWork_;
};

/// The catalogue's reply to a request. Some requests have none: a client that gets "their" next
/// type takes it for another message, or drops the connection.
bool hasReply(const TelegramBase& request);

} // namespace grumbleton::server
