/*
 * Runs one connection to the game server. The caller's thread connects, starts the receive thread
 * and sends; the receive thread turns what arrives into queue entries until it is told to stop or
 * the connection breaks. Both sides share the stop flag, and whoever sets it first decides whether
 * a lost connection is announced. The socket is closed only after the thread has been joined.
 */
#include "net/TeleClient.h"

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

#include "base/Log.h"
#include "net/NotificationQueue.h"

namespace grumbleton {

TeleClient::TeleClient(NotificationQueue& queue, std::string host, int port)
    : queue_(queue), socket_(std::move(host), port) {}

TeleClient::~TeleClient() {
    disconnectFromHost();
}

TeleClient& TeleClient::sharedTeleClient() {
    // Created once, on first use. Releasing the pointer keeps the destructor from running at exit,
    // when other static objects may already be gone.
    static TeleClient* const client =
        std::make_unique<TeleClient>(NotificationQueue::sharedNotificationQueue(), "", 0).release();
    return *client;
}

void TeleClient::setServerAddress(const std::string& address, int port) {
    logInfo("Game server: {}:{}", address, port);
    // Only stores the address: an open connection stays as it is until the next connectToHost().
    sharedTeleClient().socket_.setAddress(address, port);
}

bool TeleClient::connectToHost() {
    logDebug("**************TeleClient::connectToHost()");
    // Also joins the old receive thread, so it can no longer raise the counters that are reset
    // next.
    disconnectFromHost();
    framesSent_ = 0;
    framesReceived_ = 0;
    if (!socket_.connectTo()) {
        return false;
    }
    queue_.postNotification(kNoticeConnected);
    return true;
}

bool TeleClient::startRecvThread() {
    logDebug("**************TeleClient::startRecvThread");
    // Assigning to a std::thread that is still joinable would terminate the program.
    stopRecvThread();
    // Must be cleared before the thread starts, or its loop would end at once.
    stopRecvThread_ = false;
    try {
        receiveThread_ = std::thread(&TeleClient::recvThreadFunc, this);
    } catch (const std::system_error& error) {
        logError("***Error(0x{:x}) occurred when create socket thread. ", error.code().value());
        return false;
    }
    return true;
}

void TeleClient::stopRecvThread() {
    logDebug("**************TeleClient::stopRecvThread");
    stopRecvThread_ = true;
    // False when no thread was started or it has been joined already, so repeated calls do
    // nothing. A thread that ended by itself still needs this join.
    if (receiveThread_.joinable()) {
        receiveThread_.join();
    }
    logDebug("m_RecvThread has been stopped.");
}

void TeleClient::disconnectFromHost() {
    // The flag goes first, so that the thread, woken by the shutdown, knows it is no accident.
    stopRecvThread_ = true;
    socket_.shutDown();
    // Joined before the close, so that the thread never uses a descriptor number that has been
    // given to something else.
    stopRecvThread();
    socket_.closeSocket();
    logDebug("**************TeleClient::disconnectFromHost()");
}

bool TeleClient::sendTele(const TelegramBase& message) {
    if (!socket_.send_data(message)) {
        // Part of the frame may have gone out, and the server could not find the start of the next
        // one. A message that cannot be encoded ends the connection too.
        disconnectFromHost();
        return false;
    }
    ++framesSent_;
    return true;
}

void TeleClient::recvThreadFunc() {
    logDebug("m_RecvThread is started.");
    while (!stopRecvThread_) {
        if (!receiveNext()) {
            // Only shuts down; closing is left to the main thread, which owns the descriptor.
            socket_.shutDown();
            // The exchange returns the earlier value: false means that the loss came first and is
            // announced, true that disconnectFromHost() or stopRecvThread() had already asked for
            // the end.
            if (!stopRecvThread_.exchange(true)) {
                logInfo("The connection to the game server was lost");
                queue_.postNotification(kNoticeDisconnected);
            }
        }
    }
    logDebug("m_RecvThread is stopped.");
}

bool TeleClient::receiveNext() {
    const TeleSocket::Readiness readiness = socket_.waitUntilReadable();
    if (readiness == TeleSocket::Readiness::TimedOut) {
        // A quiet second is no error; returning lets the loop look at the stop flag again.
        return true;
    }
    if (readiness == TeleSocket::Readiness::Failed) {
        logWarning("***Error(0x{:x}) occurred when select socket(0x{:x}) event. ", errno,
                   socket_.getSocket());
        return false;
    }
    auto message = socket_.receive_data();
    if (!message) {
        logDebug("***Error unknown error occurred when socket(0x{:x}) receive telegram. ",
                 socket_.getSocket());
        return false;
    }
    queue_.postReceived(std::move(message));
    ++framesReceived_;
    return true;
}

} // namespace grumbleton
