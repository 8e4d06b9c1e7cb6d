#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "net/TelegramBase.h"

struct sockaddr_in;

namespace grumbleton {

/// The TCP socket to the game server, which sends and receives whole messages.
///
/// The main thread owns the descriptor: it alone connects, sends and closes, and it closes only
/// while no other thread is inside a call. The receive thread waits, receives and may shutDown().
class TeleSocket {
public:
    enum class Readiness { Readable, TimedOut, Failed };

    /// `host` is dotted IPv4 text; names are not looked up.
    TeleSocket(std::string host, int port);
    ~TeleSocket();

    TeleSocket(const TeleSocket&) = delete;
    TeleSocket& operator=(const TeleSocket&) = delete;

    /// The address of the next connection.
    void setAddress(std::string host, int port);

    /// Closes any earlier connection and makes a new one, waiting at most a second for it.
    bool connectTo();
    /// False when the message is too large to encode or the connection fails.
    bool send_data(const TelegramBase& message);
    /// Waits up to a second for the start of a message or the end of the connection.
    Readiness waitUntilReadable() const;
    /// The next message. Null when the connection ends, when it pauses for a second inside the
    /// message, or when the message is malformed or not one that the server sends.
    std::unique_ptr<TelegramBase> receive_data();
    /// An empty message of a type that the server sends, or null.
    static std::unique_ptr<TelegramBase> tele_dispatcher(TELE_DETAIL_TYPE type);

    /// Ends the connection and wakes whoever waits on it, but keeps the descriptor, so that its
    /// number cannot be reused under the other thread.
    void shutDown();
    void closeSocket();
    void disconnect() { closeSocket(); }

    bool getConnectStatus() const { return connected_; }
    /// The descriptor, or -1.
    int getSocket() const { return descriptor_; }

private:
    bool initSocket();
    bool connectWithinTimeOut(const sockaddr_in& address);
    bool setToNonBlocking();
    bool setToBlocking();
    static bool hasError();
    bool sendAll(std::span<const std::uint8_t> bytes);
    bool receiveAll(std::span<std::uint8_t> bytes);

    std::string host_;
    int port_;
    int descriptor_ = -1;
    std::atomic<bool> connected_ = false;
};

} // namespace grumbleton
