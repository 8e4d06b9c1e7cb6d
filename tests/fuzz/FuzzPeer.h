#pragma once

// What the server's fuzz targets share: a client of a server on this machine that tells a closed
// connection from a silent one, and a reader of the fuzzer's bytes.

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <thread>

#include "FuzzChecks.h"
#include "net/Codec.h"
#include "server/Server.h"

namespace grumbleton::fuzz {

/// A blocking client. A server that neither answers nor closes within the patience is taken to
/// hang, and the run ends there.
class FuzzPeer {
public:
    static constexpr int kPatienceSeconds = 20;

    explicit FuzzPeer(std::uint16_t port)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        require(socket_ >= 0);
        const timeval patience{.tv_sec = kPatienceSeconds};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            // Cut short by a signal, the connection goes on being made.
            require(errno == EINTR);
            pollfd writable{.fd = socket_, .events = POLLOUT};
            int ready = 0;
            while ((ready = poll(&writable, 1, kPatienceSeconds * 1000)) < 0) {
                require(errno == EINTR);
            }
            require(ready == 1);
            int error = -1;
            socklen_t length = sizeof error;
            getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length);
            require(error == 0);
        }
    }
    ~FuzzPeer() {
        const linger abrupt{.l_onoff = 1, .l_linger = 0}; // no port left waiting for each of many
        setsockopt(socket_, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        close(socket_);
    }
    FuzzPeer(const FuzzPeer&) = delete;
    FuzzPeer& operator=(const FuzzPeer&) = delete;

    /// False once the server has closed the connection.
    bool sendBytes(std::span<const std::uint8_t> bytes) const {
        return whole(bytes, [this](std::span<const std::uint8_t> left) {
            return ::send(socket_, left.data(), left.size(), MSG_NOSIGNAL);
        });
    }
    bool send(const TelegramBase& request) const { return sendBytes(encodeFrame(request).value()); }

    /// The next message, or null once the server has closed the connection. A message that this
    /// side cannot read, or a server that stays silent, ends the run.
    std::unique_ptr<TelegramBase> receive() const {
        TelegramBase::Header header;
        if (!read(header)) {
            return nullptr;
        }
        auto message = decodeHeader(Sender::Server, header);
        require(message != nullptr);
        Bytes body(message->get_data_length());
        if (!read(body)) {
            return nullptr;
        }
        require(message->read_data_from_recvstream(body));
        return message;
    }

    /// Whether there is something to read, or the connection has closed, at once.
    bool hasWaiting() const {
        std::uint8_t byte;
        return recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) >= 0;
    }

private:
    /// False when the connection closed; a timeout ends the run.
    bool read(std::span<std::uint8_t> bytes) const {
        return whole(bytes, [this](std::span<std::uint8_t> left) {
            return recv(socket_, left.data(), left.size(), MSG_WAITALL);
        });
    }

    /// Moves all the bytes by `step` (a send or a receive of those left); false when the
    /// connection closed, and a timeout ends the run. The fuzzer's own signals may cut a step
    /// short: it goes on, within the patience.
    template <typename Byte, typename Step>
    static bool whole(std::span<Byte> bytes, Step step) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(kPatienceSeconds);
        while (!bytes.empty()) {
            const ssize_t size = step(bytes);
            if (size < 0 && errno == EINTR) {
                require(std::chrono::steady_clock::now() < deadline);
                continue;
            }
            require(!(size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)));
            if (size <= 0) {
                return false;
            }
            bytes = bytes.subspan(static_cast<std::size_t>(size));
        }
        return true;
    }

    int socket_;
};

/// Takes the fuzzer's bytes from the front; past their end, everything reads as zero.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return bytes_.empty(); }
    std::uint8_t byte() {
        if (bytes_.empty()) {
            return 0;
        }
        const std::uint8_t value = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return value;
    }
    std::uint16_t word() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    /// At most `count` bytes.
    std::span<const std::uint8_t> take(std::size_t count) {
        const auto taken = bytes_.first(std::min(count, bytes_.size()));
        bytes_ = bytes_.subspan(taken.size());
        return taken;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

/// Until the server has heard that its newest connection closed and has let its player go.
inline void waitUntilClosed(server::Server& server) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(FuzzPeer::kPatienceSeconds);
    while (server.newestTraffic().isOpen) {
        require(std::chrono::steady_clock::now() < deadline);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    server.diskWrites(); // behind the steps that followed the close
}

} // namespace grumbleton::fuzz
