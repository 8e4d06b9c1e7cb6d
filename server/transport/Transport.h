#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/TelegramBase.h"

namespace grumbleton::server {

using ConnectionId = std::uint64_t;

/// How long the transport waits for a peer.
struct TransportLimits {
    /// For the first frame after the connection opens, for the rest of a frame once its first byte
    /// has come, and for the last replies to be taken before a close.
    std::chrono::milliseconds frameDeadline{30'000};
    /// For the login, in all, however much the peer sends before it.
    std::chrono::milliseconds loginDeadline{30'000};
    /// For a logged-in connection between the end of one request and the end of the next.
    std::chrono::milliseconds idleLimit{30 * 60'000};
};

/// Accepts connections and turns their bytes into requests, on one thread of its own. A connection
/// that sends a malformed frame, stalls inside one, or does not read its replies is closed alone.
///
/// A limit that runs out while the server is still handling one of the connection's requests closes
/// it only once that request's replies have gone out: a request that has come whole is answered.
///
/// `post` may be called from any thread; the other operations and the listener run on this one.
class Transport {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onOpened(ConnectionId connection) = 0;
        /// Nothing more is read from the connection until `resume`.
        virtual void onRequest(ConnectionId connection, std::shared_ptr<const TelegramBase>) = 0;
        virtual void onClosed(ConnectionId connection) = 0;
    };

    using Task = std::function<void()>;

    /// Port 0 takes a free one. Throws std::system_error when it cannot listen.
    Transport(const std::string& address, std::uint16_t port, TransportLimits limits = {});
    ~Transport();

    std::uint16_t port() const;
    void start(Listener& listener);

    /// Waits for the threads to end. The listener hears nothing afterwards.
    void stop();

    void post(Task task);
    /// On this thread, after the delay, unless the transport has stopped.
    void after(std::chrono::milliseconds delay, Task task);

    /// Runs slow work on another thread, and then the task that it returns on this one. The work
    /// of each queue waits its turn: the queues take turns, one piece of work each, so that one
    /// busy queue cannot hold the others up. False, and nothing done, when `queue` already has
    /// `mostWaiting` pieces waiting.
    bool offload(std::function<Task()> work, const std::string& queue = {},
                 std::size_t mostWaiting = SIZE_MAX);

    // These do nothing for a connection that has closed.
    void resume(ConnectionId connection);
    /// From now on the idle limit holds for it, in place of the login's deadline.
    void markLoggedIn(ConnectionId connection);
    /// Its peer's address; empty once it has closed.
    std::string peerAddress(ConnectionId connection) const;
    void send(ConnectionId connection, Bytes frame);
    /// Closes once what was sent has gone out.
    void close(ConnectionId connection);

private:
    class Connection;
    struct State;

    void accept();
    void startWaitingWork();

    std::unique_ptr<State> state_;
};

} // namespace grumbleton::server
