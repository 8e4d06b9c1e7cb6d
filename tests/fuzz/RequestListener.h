#pragma once

// What the targets that stand in for the server share: a listener on this machine that the client
// connects to, which notes the type of each request that arrives.

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "FuzzChecks.h"
#include "net/Codec.h"
#include "net/TelegramBase.h"

namespace grumbleton::fuzz {

/// Stands where the server would: accepts the client's connections and notes the type of each
/// request that arrives, and sends nothing.
class RequestListener {
public:
    RequestListener() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        require(socket_ >= 0);
        const sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        require(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        require(::listen(socket_, 4) == 0);
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length);
        port_ = ntohs(bound.sin_port);
        // It listens until the process ends.
        std::thread([this] { run(); }).detach();
    }

    std::uint16_t port() const { return port_; }

    /// The types that arrived since the last call, once all that the client sent is here.
    std::vector<TELE_DETAIL_TYPE> take(std::uint64_t sent) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (arrived_ < sent && !gone_) {
            require(std::chrono::steady_clock::now() < deadline);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        const std::lock_guard lock(mutex_);
        std::vector<TELE_DETAIL_TYPE> types(pending_.begin(), pending_.end());
        pending_.clear();
        return types;
    }

    /// A new connection counts its requests from zero, as the client does.
    void forget() {
        const std::lock_guard lock(mutex_);
        pending_.clear();
    }

private:
    void run() {
        int peer = -1;
        std::vector<std::uint8_t> buffer;
        for (;;) {
            pollfd ready[2] = {{.fd = socket_, .events = POLLIN}, {.fd = peer, .events = POLLIN}};
            if (poll(ready, peer >= 0 ? 2 : 1, -1) <= 0) {
                continue;
            }
            if ((ready[0].revents & POLLIN) != 0) {
                const int next = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
                if (next >= 0) {
                    if (peer >= 0) {
                        close(peer);
                    }
                    peer = next;
                    buffer.clear();
                    arrived_ = 0;
                    gone_ = false;
                }
                continue;
            }
            std::uint8_t chunk[4096];
            const ssize_t size = peer >= 0 ? recv(peer, chunk, sizeof chunk, 0) : 0;
            if (size <= 0) {
                close(peer);
                peer = -1;
                gone_ = true;
                continue;
            }
            buffer.insert(buffer.end(), chunk, chunk + size);
            splitFrames(buffer);
        }
    }

    void splitFrames(std::vector<std::uint8_t>& buffer) {
        std::size_t used = 0;
        while (buffer.size() - used >= TelegramBase::HEADER_LENGTH) {
            TelegramBase::Header header;
            std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(used), header.size(),
                        header.begin());
            TelegramBase frame(typeInHeader(header));
            require(frame.read_header_from_recvstream(header));
            const std::size_t whole = header.size() + frame.get_data_length();
            if (buffer.size() - used < whole) {
                break;
            }
            used += whole;
            {
                const std::lock_guard lock(mutex_);
                pending_.push_back(frame.getTeleType());
            }
            ++arrived_;
        }
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(used));
    }

    int socket_;
    std::uint16_t port_ = 0;
    std::mutex mutex_;
    std::deque<TELE_DETAIL_TYPE> pending_;
    std::atomic<std::uint64_t> arrived_ = 0;
    std::atomic<bool> gone_ = false;
};

} // namespace grumbleton::fuzz
