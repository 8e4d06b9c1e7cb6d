/*
 * Plays the server's side of a TCP connection with blocking calls. The listener lives as long as
 * the object, while accept takes one waiting client at a time for write and readAll to work on. A
 * client may connect before accept is called, since the kernel completes the handshake for a
 * listening socket.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

#include "net/TelegramBase.h"

namespace grumbleton {

/// The server's end of a loopback connection, worked by hand.
class Peer {
public:
    Peer() {
        // Port 0 lets the kernel pick a free one, which getsockname then reads back.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(::bind(listener_, generic, length), 0);
        EXPECT_EQ(::listen(listener_, 1), 0);
        EXPECT_EQ(::getsockname(listener_, generic, &length), 0);
        port_ = ntohs(address.sin_port);
    }

    ~Peer() {
        hangUp();
        ::close(listener_);
    }

    int port() const { return port_; }

    void accept() {
        hangUp();
        connection_ = ::accept(listener_, nullptr, nullptr);
        // Without this the kernel may hold back a small write and merge it with the next.
        const int on = 1;
        ::setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    void write(std::span<const std::uint8_t> bytes) {
        EXPECT_EQ(::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    /// Everything up to the end of the connection.
    Bytes readAll() {
        Bytes bytes(4096);
        // MSG_WAITALL blocks until 4096 bytes or the end, and a failed call's -1 becomes an empty
        // result.
        bytes.resize(
            std::max<ssize_t>(0, ::recv(connection_, bytes.data(), bytes.size(), MSG_WAITALL)));
        return bytes;
    }

    void hangUp() {
        if (connection_ >= 0) {
            ::close(std::exchange(connection_, -1));
        }
    }

private:
    int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int connection_ = -1;
    int port_ = 0;
};

} // namespace grumbleton
