#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "net/TeleSocket.h"
#include "net/TelegramBase.h"

namespace grumbleton {

class NotificationQueue;

/// A connection to the game server with the thread that receives from it.
///
/// Requests go out on the caller's thread; what arrives is posted to a NotificationQueue. It sends
/// no heartbeat and never reconnects by itself. Main thread only, except for the const operations.
class TeleClient {
public:
    /// A client of its own, for tools and tests that play several users. `queue` must outlive it.
    TeleClient(NotificationQueue& queue, std::string host, int port);
    ~TeleClient();

    /// The game's own connection, which posts to the shared queue. It is never destroyed.
    static TeleClient& sharedTeleClient();
    /// Where the shared client connects from now on: dotted IPv4 text and a port.
    static void setServerAddress(const std::string& address, int port);

    /// Drops any earlier connection and connects, within a second. Posts kNoticeConnected.
    bool connectToHost();
    /// Starts receiving. When the connection fails or the server sends something malformed, the
    /// thread ends the connection, posts kNoticeDisconnected once and stops.
    bool startRecvThread();
    /// Waits for the receive thread to end, which takes up to a second on an open connection.
    void stopRecvThread();
    /// Ends the connection at once and without a notice.
    void disconnectFromHost();

    /// Sends a request. A failure disconnects without a notice: the caller tells the player.
    bool sendTele(const TelegramBase& message);

    bool getConnectStatus() const { return socket_.getConnectStatus(); }

    /// Messages sent, and messages received, since the last connectToHost(). A received message
    /// counts once it is in the queue, so when both match the server's counts nothing is under way.
    std::uint64_t framesSent() const { return framesSent_; }
    std::uint64_t framesReceived() const { return framesReceived_; }

private:
    void recvThreadFunc();
    bool receiveNext();

    NotificationQueue& queue_;
    TeleSocket socket_;
    std::thread receiveThread_;
    std::atomic<bool> stopRecvThread_ = false;
    std::atomic<std::uint64_t> framesSent_ = 0;
    std::atomic<std::uint64_t> framesReceived_ = 0;
};

} // namespace grumbleton
