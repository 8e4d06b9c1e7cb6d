/*
 * Assembles the server from its parts, loads the game's data and starts the transport last. From
 * then on the dispatcher and the store are used on the transport's thread: the methods that need
 * them post a task there and wait until it has run. holdThread uses the same queue to block that
 * thread until the caller releases it.
 */
#include "server/Server.h"

#include <fmt/core.h>

#include <future>
#include <optional>

#include "base/Clock.h"
#include "base/Files.h"
#include "data/GameTables.h"
#include "data/NetworkConfig.h"
#include "server/Dispatcher.h"
#include "server/store/AccountStore.h"
#include "server/store/DatabaseClaim.h"
#include "server/topics/Topics.h"
#include "server/transport/UpdateSite.h"

namespace grumbleton::server {
namespace {

Transport listenOn(const ServerOptions& options) {
    try {
        // The braced list builds the transport directly in the caller's member, without a copy or
        // a move.
        return {options.address, options.port, options.connections};
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", options.address,
                                             options.port, error.code().message()));
    }
}

} // namespace

// Members are built in the order of their declaration, whatever the initializer list says, and
// destroyed in reverse. The dispatcher refers to the settings, tables, store, transport and
// admission, so it has to stay declared after them.
struct Server::Parts {
    explicit Parts(const ServerOptions& options)
        : settings(options.settings),
          claim(options.database),
          store(options.database),
          transport(listenOn(options)),
          admission(options.admission),
          dispatcher({tables, store, options.clock != nullptr ? *options.clock : Clock::system(),
                      settings, nullptr, &admission},
                     transport) {}

    ServerSettings settings;
    GameTables tables{GameTables::packagedLoader()};
    DatabaseClaim claim; ///< Before the store, so that it ends after the store has closed the file.
    AccountStore store;
    Transport transport;
    Admission admission;
    Dispatcher dispatcher;
    std::optional<UpdateSite> updateSite;
};

Server::Server(const ServerOptions& options) : parts_(std::make_unique<Parts>(options)) {
    Topics::all(); // Two topics that claim one request or one name stop the server here.
    parts_->tables.loadAllData();
    const std::string version =
        parts_->tables.network().getNetworkConfigInfo().GrumbletonGameVersionInfo;
    // Thrown before the transport starts, so no client ever meets empty tables.
    if (version.empty()) {
        throw std::runtime_error("the game's data is missing from " +
                                 packagedResourceRoot().string());
    }
    if (!options.package.empty()) {
        // Without a given package version, the game's own gets a suffix: 2.3 is offered as 2.3.1.
        parts_->updateSite.emplace(
            options.address, options.httpPort, options.package,
            options.packageVersion.empty() ? version + ".1" : options.packageVersion,
            options.updateSite);
    }
    // Requests can arrive from here on, and their handlers need the loaded tables.
    parts_->transport.start(parts_->dispatcher);
}

Server::~Server() {
    // The dispatcher is destroyed before the transport that calls it, so the transport has to be
    // stopped before the members go.
    parts_->transport.stop();
}

std::uint16_t Server::port() const {
    return parts_->transport.port();
}

std::string Server::versionUrl() const {
    return parts_->updateSite ? parts_->updateSite->versionUrl() : "";
}

std::string Server::packageUrl() const {
    return parts_->updateSite ? parts_->updateSite->packageUrl() : "";
}

void Server::runOnServerThread(std::function<void()> task) {
    // A packaged_task can only be moved. Behind a shared pointer, the lambda that carries it can
    // be copied.
    const auto packaged = std::make_shared<std::packaged_task<void()>>(std::move(task));
    std::future<void> done = packaged->get_future();
    parts_->transport.post([packaged] { (*packaged)(); });
    // Waits for the task and rethrows on this thread whatever it threw. The wait is also what
    // allows the callers' lambdas to capture their locals by reference.
    done.get();
}

void Server::arrange(TELE_DETAIL_TYPE request, Mishap mishap, int errorCode) {
    runOnServerThread([&] { parts_->dispatcher.arrange(request, mishap, errorCode); });
}

void Server::arrangeForAnyRequest(Mishap mishap) {
    runOnServerThread([&] { parts_->dispatcher.arrangeForAnyRequest(mishap); });
}

void Server::releaseDelayedReplies() {
    runOnServerThread([&] { parts_->dispatcher.releaseDelayedReplies(); });
}

void Server::push(std::uint16_t player, const TelegramBase& message) {
    runOnServerThread([&] { parts_->dispatcher.push(player, message); });
}

// Returns a copy of what is stored, so changing it has no effect on the server; editAccount is the
// way to do that.
Account Server::account(std::uint16_t player) {
    Account stored;
    runOnServerThread([&] { stored = parts_->store.load(player); });
    return stored;
}

void Server::editAccount(std::uint16_t player, const std::function<void(Account&)>& edit) {
    runOnServerThread([&] { parts_->dispatcher.editAccount(player, edit); });
}

void Server::closeConnections() {
    runOnServerThread([&] { parts_->dispatcher.closeConnections(); });
}

void Server::replaceHandler(TELE_DETAIL_TYPE request,
                            std::function<void(Exchange&, const TelegramBase&)> handle) {
    runOnServerThread([&] {
        // The replacement is registered for logged-in players, whatever access the request had
        // before.
        parts_->dispatcher.replaceHandler(request, {std::move(handle), Topics::Access::LoggedIn});
    });
}

std::uint64_t Server::diskWrites() {
    std::uint64_t writes = 0;
    runOnServerThread([&] { writes = parts_->store.writes(); });
    return writes;
}

std::function<void()> Server::holdThread() {
    auto release = std::make_shared<std::promise<void>>();
    auto held = std::make_shared<std::promise<void>>();
    // Two promises work in opposite directions: held reports that the thread has stopped, and
    // release lets it go on. The future is shared because a plain one would make the lambda
    // impossible to copy.
    parts_->transport.post([held, released = release->get_future().share()] {
        held->set_value();
        released.wait();
    });
    // Returns only when the thread is really blocked, so no earlier task is still running there.
    // Until the release, calls that go through runOnServerThread wait.
    held->get_future().wait();
    // To be called once, as a second set_value throws std::future_error. If all copies of the
    // function are dropped without a call, the promise is abandoned, which also ends the wait.
    return [release] { release->set_value(); };
}

Traffic Server::newestTraffic() {
    Traffic traffic;
    runOnServerThread([&] { traffic = parts_->dispatcher.newestTraffic(); });
    return traffic;
}

} // namespace grumbleton::server
