/*
 * Speaks the game's protocol over a plain TCP socket, one frame at a time and on the caller's
 * thread. Requests go out through send; receive reads a header, then the body length that it
 * names, and decodes the two into a message. On top of these, expect insists on the type of the
 * next message and ask pairs a request with its reply, so unread messages stay queued and meet the
 * next call.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include "net/AccountMessages.h"
#include "net/Codec.h"

namespace grumbleton::server {

/// A bare, blocking client of a server on this machine.
class TestPeer {
public:
    /// `from` is a loopback address, such as 127.0.0.2, to connect from; null for the usual one.
    explicit TestPeer(std::uint16_t port, const char* from = nullptr)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // After a minute without progress a blocked call fails, so a silent server fails a test
        // instead of hanging it.
        const timeval patience{.tv_sec = 60};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (from != nullptr) {
            // Port 0 lets the system pick a free one. The bind has to precede connect, which would
            // otherwise choose the source address itself.
            sockaddr_in source{AF_INET, 0, {}};
            inet_pton(AF_INET, from, &source.sin_addr);
            bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        }
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        // A failed connection does not throw here; it shows later, when sends return false and
        // receive gives null.
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            shutdown(socket_, SHUT_RDWR);
        }
    }
    ~TestPeer() { close(socket_); }
    // A copy would close the same descriptor a second time.
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    bool sendBytes(const Bytes& bytes) const {
        // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end
        // the whole test program.
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }
    bool send(const TelegramBase& request) const { return sendBytes(encodeFrame(request).value()); }

    /// Null once the server has closed the connection.
    std::unique_ptr<TelegramBase> receive() const {
        // The steps depend on each other: without a decoded header there is no length, and without
        // the full body nothing to parse. Null therefore also stands for a timeout, an unknown
        // header or a malformed body.
        TelegramBase::Header header;
        auto message = read(header) ? decodeHeader(Sender::Server, header) : nullptr;
        Bytes body(message ? message->get_data_length() : 0);
        return message && read(body) && message->read_data_from_recvstream(body)
                   ? std::move(message)
                   : nullptr;
    }

    /// The next message, which must be a Reply.
    template <class Reply>
    Reply expect() const {
        // A message of another type is used up as well, so it cannot be read again after the
        // throw.
        const auto message = receive();
        if (!message || message->as<Reply>() == nullptr) {
            throw std::runtime_error("the expected reply did not come");
        }
        return *message->as<Reply>();
    }

    template <class Reply>
    Reply ask(const TelegramBase& request) const {
        // A failed send is not checked here, since the missing reply makes expect throw.
        send(request);
        return expect<Reply>();
    }

    // The device identifies the guest: the same one returns to its account, another one gets a new
    // account.
    LoginDeviceTeleResponse logInAsGuest(const std::string& device = "0A-0B") const {
        return ask<LoginDeviceTeleResponse>(
            LoginDeviceTeleRequest("Default", "Default", "", "GuestMode", "99.0.0", device, false));
    }

    AccountInfo profile() const {
        return ask<GetAccountInfoTeleResponse>(GetAccountInfoTeleRequest()).account;
    }

    int descriptor() const { return socket_; }

private:
    bool read(std::span<std::uint8_t> bytes) const {
        // MSG_WAITALL waits for the full size, so a shorter count means a close, a timeout or an
        // error.
        return bytes.empty() ||
               recv(socket_, bytes.data(), bytes.size(), MSG_WAITALL) == std::ssize(bytes);
    }

    int socket_;
};

} // namespace grumbleton::server
