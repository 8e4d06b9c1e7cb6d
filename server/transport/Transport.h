#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/TelegramBase.h"

namespace grumbleton::server {

using ConnectionId = std::uint64_t;

/// Accepts connections and turns their bytes into requests, on one thread of its own. A connection
/// that sends a malformed frame, stalls inside one, or does not read its replies is closed alone.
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
    Transport(const std::string& address, std::uint16_t port);
    ~Transport();

    std::uint16_t port() const;
    void start(Listener& listener);

    /// Waits for the threads to end. The listener hears nothing afterwards.
    void stop();

    void post(Task task);
    /// On this thread, after the delay, unless the transport has stopped.
    void after(std::chrono::milliseconds delay, Task task);

    /// Runs slow work on another thread, and then the task that it returns on this one.
    void offload(std::function<Task()> work);

    // These three do nothing for a connection that has closed.
    void resume(ConnectionId connection);
    void send(ConnectionId connection, Bytes frame);
    /// Closes once what was sent has gone out.
    void close(ConnectionId connection);

private:
    class Connection;
    struct State;

    void accept();

    std::unique_ptr<State> state_;
};

} // namespace grumbleton::server
