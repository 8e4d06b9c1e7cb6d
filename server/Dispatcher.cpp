/*
 * Turns each request into an Exchange, lets a handler fill it in, and then commits its accounts
 * and sends its frames, in that order. The first change opens a group in the store, and while it
 * is open whatever goes through toTransport is held back. writeGroup ends the group and either
 * lets the held items go or closes the connections whose accounts were changed. Slow work leaves
 * this path through continueLater and comes back into run with a new Exchange. The account kept
 * with each peer is the current one for a player who is online, and may be ahead of the disk.
 */
#include "server/Dispatcher.h"

#include <utility>

#include "base/Log.h"
#include "net/AccountMessages.h"
#include "net/Codec.h"
#include "net/GameRequests.h"
#include "server/Admission.h"
#include "server/store/AccountStore.h"

namespace grumbleton::server {

namespace {

/// What an exchange that no request began stands in for: a request that has no reply.
const ClientNoticeServerCurrentPlayerQuitGameRequest kNoRequest;

} // namespace

Dispatcher::~Dispatcher() {
    if (world_.store.isInGroup()) {
        // With nothing held, writeGroup has no frames left to hand to the transport.
        held_.clear(); // the transport has stopped
        writeGroup();
    }
    services_.clear();
}

void Dispatcher::post(std::function<void()> task) {
    transport_.post(std::move(task));
}

void Dispatcher::after(std::chrono::milliseconds delay, std::function<void()> task) {
    transport_.after(delay, std::move(task));
}

void Dispatcher::act(const std::function<void(Exchange&)>& step) {
    Exchange exchange(world_, kNoRequest, nullptr);
    exchange.load_ = [this](PlayerId player) { return accountOf(player); };
    try {
        step(exchange);
        // Connection 0 stands for no peer, and the exchange was given no account of its own, so a
        // step changes players through the accounts of others that it edits.
        commit(0, exchange);
    } catch (const std::exception& error) {
        logError("server: a step outside the requests failed: {}", error.what());
        exchange.refuse();
    }
    for (auto& [player, frame] : exchange.pushesToPlayers_) {
        sendToPlayer(player, std::move(frame));
    }
}

void Dispatcher::onOpened(ConnectionId connection) {
    peers_.try_emplace(connection);
    newestConnection_ = connection;
}

void Dispatcher::onClosed(ConnectionId connection) {
    // The logout needs the account that the peer holds, so it comes before the erase.
    logOut(peers_.at(connection));
    peers_.erase(connection);
}

void Dispatcher::onRequest(ConnectionId connection, std::shared_ptr<const TelegramBase> request) {
    const auto replaced = replacedHandlers_.find(request->getTeleType());
    const Topics::Handler* handler = replaced != replacedHandlers_.end()
                                         ? &replaced->second
                                         : Topics::all().find(request->getTeleType());
    const bool isForAnybody = handler != nullptr && handler->access == Topics::Access::Anybody;
    // A type without a handler counts as not open to anybody: before login it closes the
    // connection, after login it is refused.
    if (!isForAnybody && !peers_.at(connection).account) {
        toTransport({Held::Kind::Close, connection, {}});
        return;
    }

    // The mishap for any request is taken here, so it befalls one request only. The request itself
    // has moved into the call and must be read from there.
    Call call{connection, std::move(request), std::exchange(mishapForAnyRequest_, {})};
    int errorCode = kRefused;
    const auto [arranged, end] = arrangements_.equal_range(call.request->getTeleType());
    // Arrangements for the same type keep the order in which they were made, and each request uses
    // up one. An arranged mishap replaces the one for any request.
    if (arranged != end) {
        call.mishap = arranged->second.mishap;
        errorCode = arranged->second.errorCode;
        arrangements_.erase(arranged);
    }
    run(call, [&](Exchange& exchange) {
        // The handler does not run, yet the connection is still resumed, so the peer's later
        // requests get through.
        if (call.mishap == Mishap::LoseRequest) {
            return;
        }
        if (handler == nullptr || call.mishap == Mishap::Refuse) {
            exchange.refuse(errorCode);
        } else {
            handler->handle(exchange, *call.request);
            // This runs before the commit, so that whatever the steps add is saved together with
            // the handler's own change.
            followChanges(exchange);
        }
    });
}

void Dispatcher::followChanges(Exchange& exchange) {
    if (!exchange.edited_ || exchange.stored_ == nullptr) {
        return;
    }
    for (const Topics::ChangeStep& follow : Topics::all().changeSteps()) {
        follow(exchange, *exchange.stored_);
    }
}

void Dispatcher::run(const Call& call, const Exchange::Step& step) {
    const auto peer = peers_.find(call.connection);
    if (peer == peers_.end()) {
        return; // It closed during slow work.
    }
    const std::optional<Account>& account = peer->second.account;
    // The exchange reads the peer's account, while its edits stay in the exchange until commit
    // moves them over. If the step throws, the peer's account is as it was.
    Exchange exchange(world_, *call.request, account ? &*account : nullptr);
    exchange.load_ = [this](PlayerId player) { return accountOf(player); };
    exchange.source_ = transport_.peerAddress(call.connection);
    try {
        const std::int64_t changesBefore = world_.store.changes();
        step(exchange);
        // A handler that wrote to the store itself, such as a new account, waits for the group
        // that holds the write like any other change.
        if (world_.store.changes() != changesBefore && world_.store.isInGroup()) {
            touched_.insert(call.connection);
        }
        commit(call.connection, exchange);
        // The flag fails the whole open group, including the changes of other requests in it.
        // Without an open group there is nothing to fail, and the mishap has no effect.
        if (call.mishap == Mishap::FailWrite && world_.store.isInGroup()) {
            failNextGroup_ = true;
        }
    } catch (const std::exception& error) {
        logError("server: request {} failed: {}", static_cast<int>(call.request->getTeleType()),
                 error.what());
        exchange.refuse();
    }
    // The request is not finished yet: no reply goes out and the connection is not resumed until
    // the continuation has passed through run.
    if (exchange.slowWork_) {
        continueLater(call, std::move(exchange.slowWork_));
        return;
    }
    answer(call, exchange);
    ++peer->second.traffic.requestsHandled;
    // Resume takes the same way as the reply, so while a group is open it waits behind it in the
    // same queue.
    toTransport({Held::Kind::Resume, call.connection, {}});
}

void Dispatcher::commit(ConnectionId connection, Exchange& exchange) {
    // The pointers lead into the exchange, so the accounts must be stored before they are moved to
    // the peers below. If storing throws, no peer has been changed.
    std::vector<const Account*> changed;
    if (exchange.edited_) {
        changed.push_back(&*exchange.edited_);
    }
    for (const auto& edited : exchange.editedOthers_) {
        changed.push_back(&edited.second);
    }
    if (!changed.empty()) {
        store(changed);
    }
    // Only players who are online have a copy here to renew; the others are read from the store
    // when next needed.
    for (auto& [player, account] : exchange.editedOthers_) {
        if (const auto online = connectionsOfPlayers_.find(player);
            online != connectionsOfPlayers_.end()) {
            peers_.at(online->second).account = std::move(account);
            if (world_.store.isInGroup()) {
                touched_.insert(online->second);
            }
        }
    }
    // A login counts as touched even without an edit, since the account it read may hold changes
    // of the open group.
    if (connection != 0 && (exchange.edited_ || exchange.loggedIn_) && world_.store.isInGroup()) {
        touched_.insert(connection);
    }
    if (exchange.loggedIn_) {
        // This must come before the account is set below, because takeOver logs this connection
        // out first and would clear it again.
        takeOver(exchange.loggedIn_->playerID, connection);
        transport_.markLoggedIn(connection);
    }
    if (exchange.edited_ || exchange.loggedIn_) {
        // If a login also edited the account, the edited one is kept, as it is the one that was
        // stored.
        peers_.at(connection).account =
            std::move(exchange.edited_ ? exchange.edited_ : exchange.loggedIn_);
    }
}

/// The changes of requests that arrive together are written to the disk at once: the first opens a
/// group, and a task queued behind the requests already waiting writes it. Until then every reply,
/// push and close waits, so nothing is answered before it is stored.
void Dispatcher::store(const std::vector<const Account*>& changed) {
    if (!world_.store.isInGroup()) {
        world_.store.beginGroup();
        transport_.post([this] { writeGroup(); });
    }
    world_.store.save(changed);
}

void Dispatcher::writeGroup() {
    bool isStored = !std::exchange(failNextGroup_, false);
    if (!isStored) {
        world_.store.dropGroup();
    } else {
        try {
            world_.store.writeGroup();
        } catch (const std::exception& error) {
            logError("server: the disk refused a group of changes: {}", error.what());
            isStored = false;
        }
    }
    const std::set<ConnectionId> touched = std::exchange(touched_, {});
    // The list is taken out of the member before the loop, because toTransport may append to it.
    for (Held& held : std::exchange(held_, {})) {
        // After a failure a touched connection loses its replies, which would tell of changes that
        // were not kept. The others still get what waited for them.
        if (isStored || !touched.contains(held.connection)) {
            toTransport(std::move(held));
        }
    }
    if (!isStored) {
        // Their accounts here are ahead of the disk: a new login reads what it holds.
        for (const ConnectionId connection : touched) {
            transport_.close(connection);
        }
    }
}

void Dispatcher::toTransport(Held held) {
    // Everything waits, even for connections that changed nothing, so that frames, resumes and
    // closes keep their order.
    if (world_.store.isInGroup()) {
        held_.push_back(std::move(held));
        return;
    }
    switch (held.kind) {
    case Held::Kind::Send:
        transport_.send(held.connection, std::move(held.frame));
        break;
    case Held::Kind::Resume:
        transport_.resume(held.connection);
        break;
    case Held::Kind::Close:
        transport_.close(held.connection);
        break;
    }
}

void Dispatcher::continueLater(const Call& call, std::function<Exchange::Step()> slowWork) {
    // Each address waits its turn for the slow work, so that a flood holds up only itself.
    const std::size_t mostWaiting =
        world_.admission != nullptr
            ? static_cast<std::size_t>(world_.admission->limits().queuedHashesPerAddress)
            : SIZE_MAX;
    const bool isQueued = transport_.offload(
        [this, call, slowWork = std::move(slowWork)] {
            Exchange::Step next;
            try {
                next = slowWork();
            } catch (const std::exception&) {
                // The exception is carried along and thrown again inside run, which logs it and
                // refuses the request as it would for a failing handler.
                next = [error = std::current_exception()](Exchange&) {
                    std::rethrow_exception(error);
                };
            }
            // The call is copied because the caller's own is gone by then. Run looks the
            // connection up again, since it may have closed meanwhile.
            return [this, call, next] { run(call, next); };
        },
        transport_.peerAddress(call.connection), mostWaiting);
    if (!isQueued) {
        // Going through run gives the refusal its reply and resumes the connection.
        run(call, [](Exchange& exchange) { exchange.refuse(kBusy); });
    }
}

/// A mishap befalls only the asking connection: other players hear of what was committed.
void Dispatcher::answer(const Call& call, Exchange& exchange) {
    std::vector<Bytes> frames = std::move(exchange.pushes_);
    if (exchange.reply_) {
        // The reply goes ahead of the pushes that the same request caused.
        frames.insert(frames.begin(), std::move(*exchange.reply_));
    }
    if (call.mishap == Mishap::DropConnection) {
        peers_.at(call.connection).traffic.isOpen = false;
        toTransport({Held::Kind::Close, call.connection, {}});
        frames.clear();
    }
    for (Bytes& frame : frames) {
        // The mishap covers the pushes to this connection as well as the reply.
        if (call.mishap == Mishap::DelayReply) {
            delayed_.emplace_back(call.connection, std::move(frame));
        } else if (call.mishap != Mishap::DropReply) {
            send(call.connection, std::move(frame));
        }
    }
    for (auto& [player, frame] : exchange.pushesToPlayers_) {
        sendToPlayer(player, std::move(frame));
    }
}

void Dispatcher::takeOver(PlayerId player, ConnectionId connection) {
    // This removes the connection's own entry first, so a player who logs in again on the same
    // connection is not forced offline by himself.
    logOut(peers_.at(connection));
    if (const auto older = connectionsOfPlayers_.find(player);
        older != connectionsOfPlayers_.end()) {
        const ConnectionId olderConnection = older->second;
        // The push finds the older connection through the player's entry, so it must come before
        // the logout that erases it.
        push(player, GamePlayerForcedOfflineResponse());
        logOut(peers_.at(olderConnection));
        toTransport({Held::Kind::Close, olderConnection, {}});
    }
    connectionsOfPlayers_[player] = connection;
}

void Dispatcher::logOut(Peer& peer) {
    if (peer.account) {
        const PlayerId player = peer.account->playerID;
        connectionsOfPlayers_.erase(player);
        peer.account.reset();
        if (!Topics::all().leaveSteps().empty()) {
            // Posted instead of run at once, because a logout can happen in the middle of a
            // commit. By the time the steps run, the player may be online again on another
            // connection.
            transport_.post([this, player] {
                for (const Topics::LeaveStep& leave : Topics::all().leaveSteps()) {
                    // Each step has its own exchange, so one that fails does not keep the next
                    // from running.
                    act([&](Exchange& exchange) { leave(exchange, player); });
                }
            });
        }
    }
}

void Dispatcher::send(ConnectionId connection, Bytes frame) {
    // A delayed frame may outlive its connection, and is then dropped.
    if (const auto peer = peers_.find(connection); peer != peers_.end()) {
        ++peer->second.traffic.framesSent;
        toTransport({Held::Kind::Send, connection, std::move(frame)});
    }
}

void Dispatcher::arrange(TELE_DETAIL_TYPE request, Mishap mishap, int errorCode) {
    arrangements_.emplace(request, Arrangement{mishap, errorCode});
}

void Dispatcher::releaseDelayedReplies() {
    for (auto& [connection, frame] : std::exchange(delayed_, {})) {
        send(connection, std::move(frame));
    }
}

void Dispatcher::push(PlayerId player, const TelegramBase& message) {
    sendToPlayer(player, encodeFrame(message).value());
}

void Dispatcher::sendToPlayer(PlayerId player, Bytes frame) {
    if (const auto online = connectionsOfPlayers_.find(player);
        online != connectionsOfPlayers_.end()) {
        send(online->second, std::move(frame));
    }
}

Account Dispatcher::accountOf(PlayerId player) const {
    if (const auto online = connectionsOfPlayers_.find(player);
        online != connectionsOfPlayers_.end()) {
        // A player's entry goes with an account on that peer: commit sets both and logOut clears
        // both. This copy includes changes that are still waiting for the disk.
        return *peers_.at(online->second).account;
    }
    return world_.store.load(player);
}

void Dispatcher::editAccount(PlayerId player, const std::function<void(Account&)>& edit) {
    Account account = world_.store.load(player);
    edit(account);
    // Storing comes before the move below, which empties the local account.
    store({&account});
    if (const auto online = connectionsOfPlayers_.find(player);
        online != connectionsOfPlayers_.end()) {
        peers_.at(online->second).account = std::move(account);
        touched_.insert(online->second); // the group is open: the account was just stored
    }
}

void Dispatcher::closeConnections() {
    for (auto& [connection, peer] : peers_) {
        peer.traffic.isOpen = false;
        transport_.close(connection);
    }
}

Traffic Dispatcher::newestTraffic() const {
    // Once the newest connection has closed, its counts are gone and a default Traffic is
    // returned.
    const auto peer = peers_.find(newestConnection_);
    return peer != peers_.end() ? peer->second.traffic : Traffic{};
}

} // namespace grumbleton::server
