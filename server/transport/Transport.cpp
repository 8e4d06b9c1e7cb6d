#include "server/transport/Transport.h"

#include <asio.hpp>
#include <deque>
#include <map>
#include <thread>
#include <unordered_map>

#include "base/Log.h"
#include "net/Codec.h"

namespace grumbleton::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

/// How long a peer may take over its first request, the rest of a frame, or a last reply.
constexpr auto kPatience = 30s;
constexpr auto kAcceptRetryDelay = 100ms;
constexpr std::size_t kMostUnsentBytes = 256 * 1024;
constexpr std::size_t kWorkerThreads = 2;

} // namespace

struct Transport::State {
    std::shared_ptr<Connection> find(ConnectionId id) const {
        const auto found = connections.find(id);
        return found != connections.end() ? found->second : nullptr;
    }

    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    asio::steady_timer acceptRetry{context};
    asio::thread_pool workers{kWorkerThreads};
    /// Work that waits for a worker, by queue, and the queues in the order of their turns.
    std::map<std::string, std::deque<std::function<Transport::Task()>>> waitingWork;
    std::deque<std::string> turns;
    std::size_t runningWork = 0;
    std::unordered_map<ConnectionId, std::shared_ptr<Connection>> connections;
    ConnectionId lastId = 0;
    std::chrono::seconds loginDeadline{30};
    std::chrono::seconds idleLimit{30 * 60};
    std::uint16_t port = 0;
    Listener* listener = nullptr;
    std::thread thread;
};

class Transport::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(State& state, ConnectionId id, tcp::socket socket)
        : state_(state),
          id_(id),
          socket_(std::move(socket)),
          deadline_(state.context),
          silence_(state.context) {
        std::error_code ignored;
        const auto peer = socket_.remote_endpoint(ignored);
        address_ = ignored ? "" : peer.address().to_string();
        socket_.set_option(tcp::no_delay(true), ignored);
        socket_.set_option(tcp::socket::keep_alive(true), ignored);
    }

    void start() {
        armDeadline();
        armSilence(state_.loginDeadline, "it did not log in in time");
        readRequest();
    }

    void markLoggedIn() {
        isLoggedIn_ = true;
        armSilence(state_.idleLimit, "it was silent for too long");
    }

    const std::string& address() const { return address_; }

    /// The first byte is read alone: a peer may be silent between frames, but not inside one.
    void readRequest() {
        if (!closing_) {
            read(asio::buffer(header_.data(), 1), &Connection::readHeader);
        }
    }

    void send(Bytes frame) {
        unsentBytes_ += frame.size();
        unsent_.push_back(std::move(frame));
        if (unsentBytes_ > kMostUnsentBytes) {
            drop("it does not read its replies");
        } else if (unsent_.size() == 1) {
            writeNext();
        }
    }

    void closeWhenSent() {
        closing_ = true;
        armDeadline();
        if (unsent_.empty()) {
            drop("the server is done with it");
        }
    }

private:
    void read(asio::mutable_buffer buffer, void (Connection::*next)()) {
        asio::async_read(socket_, buffer,
                         [self = shared_from_this(), next](std::error_code error, std::size_t) {
                             if (error) {
                                 self->drop(error.message());
                             } else if (!self->closing_) {
                                 (*self.*next)();
                             }
                         });
    }

    void readHeader() {
        armDeadline();
        read(asio::buffer(header_) + 1, &Connection::readBody);
    }

    void readBody() {
        request_ = decodeHeader(Sender::Client, header_);
        if (!request_) {
            drop("unknown type or impossible length");
            return;
        }
        body_.resize(request_->get_data_length());
        read(asio::buffer(body_), &Connection::deliver);
    }

    void deliver() {
        deadline_.cancel();
        if (isLoggedIn_) {
            armSilence(state_.idleLimit, "it was silent for too long");
        }
        if (request_->failed() || !request_->read_data_from_recvstream(body_)) {
            drop("malformed request");
            return;
        }
        state_.listener->onRequest(id_, std::move(request_));
    }

    void writeNext() {
        asio::async_write(socket_, asio::buffer(unsent_.front()),
                          [self = shared_from_this()](std::error_code error, std::size_t) {
                              self->onWritten(error);
                          });
    }

    void onWritten(std::error_code error) {
        unsentBytes_ -= unsent_.front().size();
        unsent_.pop_front();
        if (error || (closing_ && unsent_.empty())) {
            drop(error.message());
        } else if (!unsent_.empty()) {
            writeNext();
        }
    }

    void armDeadline() {
        deadline_.expires_after(kPatience);
        deadline_.async_wait([self = shared_from_this()](std::error_code cancelled) {
            if (!cancelled) {
                self->drop("it stalled");
            }
        });
    }

    /// Unlike the deadline inside a frame, this one is not put off by what the peer sends before
    /// it has logged in.
    void armSilence(std::chrono::seconds limit, const char* reason) {
        silence_.expires_after(limit);
        silence_.async_wait([self = shared_from_this(), reason](std::error_code cancelled) {
            if (!cancelled) {
                self->drop(reason);
            }
        });
    }

    void drop(std::string_view reason) {
        closing_ = true;
        if (state_.connections.erase(id_) == 0) {
            return;
        }
        logDebug("server: connection {} closed: {}", id_, reason);
        std::error_code ignored;
        socket_.close(ignored);
        deadline_.cancel();
        silence_.cancel();
        // Later, since the listener may be in the middle of sending to this very connection.
        asio::post(state_.context, [&state = state_, id = id_] { state.listener->onClosed(id); });
    }

    State& state_;
    ConnectionId id_;
    tcp::socket socket_;
    asio::steady_timer deadline_;
    asio::steady_timer silence_;
    std::string address_;
    bool isLoggedIn_ = false;
    TelegramBase::Header header_{};
    Bytes body_;
    std::unique_ptr<TelegramBase> request_;
    std::deque<Bytes> unsent_;
    std::size_t unsentBytes_ = 0;
    bool closing_ = false;
};

Transport::Transport(const std::string& address, std::uint16_t port)
    : state_(std::make_unique<State>()) {
    state_->acceptor = tcp::acceptor(state_->context, {asio::ip::make_address(address), port});
    state_->port = state_->acceptor.local_endpoint().port();
}

Transport::~Transport() {
    stop();
}

std::uint16_t Transport::port() const {
    return state_->port;
}

void Transport::setDeadlines(std::chrono::seconds loginDeadline, std::chrono::seconds idleLimit) {
    state_->loginDeadline = loginDeadline;
    state_->idleLimit = idleLimit;
}

void Transport::start(Listener& listener) {
    state_->listener = &listener;
    accept();
    state_->thread = std::thread([this] { state_->context.run(); });
}

void Transport::stop() {
    state_->context.stop();
    if (state_->thread.joinable()) {
        state_->thread.join();
    }
    state_->workers.stop();
    state_->workers.join();
}

void Transport::accept() {
    state_->acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        if (error) {
            // Out of descriptors, as a rule: trying again at once would spin.
            state_->acceptRetry.expires_after(kAcceptRetryDelay);
            state_->acceptRetry.async_wait([this](std::error_code) { accept(); });
            return;
        }
        const ConnectionId id = ++state_->lastId;
        const auto connection = std::make_shared<Connection>(*state_, id, std::move(socket));
        state_->connections.emplace(id, connection);
        state_->listener->onOpened(id);
        connection->start();
        accept();
    });
}

void Transport::post(Task task) {
    asio::post(state_->context, std::move(task));
}

void Transport::after(std::chrono::milliseconds delay, Task task) {
    asio::post(state_->context, [this, delay, task = std::move(task)]() mutable {
        const auto timer = std::make_shared<asio::steady_timer>(state_->context, delay);
        timer->async_wait([timer, task = std::move(task)](std::error_code error) {
            if (!error) {
                task();
            }
        });
    });
}

bool Transport::offload(std::function<Task()> work, const std::string& queue,
                        std::size_t mostWaiting) {
    auto& waiting = state_->waitingWork[queue];
    if (waiting.size() >= mostWaiting) {
        if (waiting.empty()) {
            state_->waitingWork.erase(queue);
        }
        return false;
    }
    if (waiting.empty()) {
        state_->turns.push_back(queue);
    }
    waiting.push_back(std::move(work));
    startWaitingWork();
    return true;
}

void Transport::startWaitingWork() {
    while (state_->runningWork < kWorkerThreads && !state_->turns.empty()) {
        const std::string queue = std::move(state_->turns.front());
        state_->turns.pop_front();
        auto& waiting = state_->waitingWork.at(queue);
        std::function<Task()> work = std::move(waiting.front());
        waiting.pop_front();
        if (waiting.empty()) {
            state_->waitingWork.erase(queue);
        } else {
            state_->turns.push_back(queue);
        }
        ++state_->runningWork;
        asio::post(state_->workers, [this, work = std::move(work)] {
            post([this, then = work()] {
                --state_->runningWork;
                startWaitingWork();
                then();
            });
        });
    }
}

void Transport::resume(ConnectionId connection) {
    if (const auto open = state_->find(connection)) {
        open->readRequest();
    }
}

void Transport::markLoggedIn(ConnectionId connection) {
    if (const auto open = state_->find(connection)) {
        open->markLoggedIn();
    }
}

std::string Transport::peerAddress(ConnectionId connection) const {
    const auto open = state_->find(connection);
    return open ? open->address() : "";
}

void Transport::send(ConnectionId connection, Bytes frame) {
    if (const auto open = state_->find(connection)) {
        open->send(std::move(frame));
    }
}

void Transport::close(ConnectionId connection) {
    if (const auto open = state_->find(connection)) {
        open->closeWhenSent();
    }
}

} // namespace grumbleton::server
