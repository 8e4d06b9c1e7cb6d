/*
 * Accepts TCP connections and runs each through a read cycle on one `io_context` thread: one byte,
 * the rest of the header, the body, then the listener's `onRequest`. No further read starts until
 * `resume` is called, so a connection has one request in hand at a time. Replies queue up per
 * connection and are written one after another. Nearly all state is touched on the context thread
 * alone and so needs no lock; the worker pool runs slow work and posts its result back. Call
 * `start` once after construction; `stop` ends the context thread before the workers.
 */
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

constexpr auto kAcceptRetryDelay = 100ms;
// Checked after a frame is added, so a single frame of more than 262144 bytes also closes its
// connection.
constexpr std::size_t kMostUnsentBytes = 256 * 1024;
// Both the size of the pool and the cap on `runningWork`. As no more is handed over than can run,
// the order of `turns` decides what comes next, not the pool's own queue.
constexpr std::size_t kWorkerThreads = 2;

} // namespace

struct Transport::State {
    // Returns an owning pointer, so the connection outlives a `drop()` that erases it from the map
    // in the middle of the caller's call.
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
    // A queue's name stands here once exactly while it has waiting work; `offload` and
    // `startWaitingWork` both keep to this.
    std::deque<std::string> turns;
    // Counts from the handover to the pool until the result is back on the context thread.
    std::size_t runningWork = 0;
    // Being in this map is what counts as open: `drop()` erases the entry first, and from then on
    // calls for that id do nothing.
    std::unordered_map<ConnectionId, std::shared_ptr<Connection>> connections;
    ConnectionId lastId = 0;
    TransportLimits limits;
    std::uint16_t port = 0;
    // Not owned. It must live until `stop()` has returned.
    Listener* listener = nullptr;
    std::thread thread;
};

// Pending reads, writes and waits each hold a shared pointer to the connection, so it can outlive
// its place in the map. `drop()` closes the socket and cancels the timers, which lets those
// handlers finish and release it.
class Transport::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(State& state, ConnectionId id, tcp::socket socket)
        : state_(state),
          id_(id),
          socket_(std::move(socket)),
          deadline_(state.context),
          silence_(state.context) {
        // The peer may be gone already. The address then stays empty, and the first read reports
        // the failure.
        std::error_code ignored;
        const auto peer = socket_.remote_endpoint(ignored);
        address_ = ignored ? "" : peer.address().to_string();
        socket_.set_option(tcp::no_delay(true), ignored);
        socket_.set_option(tcp::socket::keep_alive(true), ignored);
    }

    // Separate from the constructor because `shared_from_this()` works only once a `shared_ptr`
    // owns the object.
    void start() {
        arm(deadline_, state_.limits.frameDeadline, kStalled);
        arm(silence_, state_.limits.loginDeadline, kNotLoggedIn);
        readRequest();
    }

    void markLoggedIn() {
        isLoggedIn_ = true;
        // Compares pointers, not text: `overdue_` holds null or one of the constants below.
        if (overdue_ == kNotLoggedIn) {
            overdue_ = nullptr; // a login that came in time and took the server long still counts
        }
        // The same timer served the login deadline, so setting it anew also ends that wait.
        arm(silence_, state_.limits.idleLimit, kSilent);
    }

    const std::string& address() const { return address_; }

    /// Once the listener is done with a request. The first byte is read alone: a peer may be
    /// silent between frames, but not inside one.
    void readRequest() {
        isBeingHandled_ = false;
        if (closing_) {
            return;
        }
        if (overdue_ != nullptr) {
            closeWhenSent(overdue_);
        } else {
            // After the first frame `deadline_` is disarmed here, so only `silence_` limits the
            // wait for this byte.
            read(asio::buffer(header_.data(), 1), &Connection::readHeader);
        }
    }

    void send(Bytes frame) {
        unsentBytes_ += frame.size();
        // A deque keeps references to its elements valid on `push_back`, which matters because a
        // write may be reading from the front frame.
        unsent_.push_back(std::move(frame));
        if (unsentBytes_ > kMostUnsentBytes) {
            drop("it does not read its replies");
        } else if (unsent_.size() == 1) {
            // Started only for a lone frame. With more in the queue a write is under way, and
            // `onWritten` goes on to the next; two overlapping writes could mix their bytes.
            writeNext();
        }
    }

    // Stops the reading and leaves the queued frames to go out. With two frames unsent, the first
    // `onWritten` starts the second and the second one drops the connection, unless the deadline
    // set here runs out before.
    void closeWhenSent(const char* reason = "the server is done with it") {
        closing_ = true;
        closeReason_ = reason;
        arm(deadline_, state_.limits.frameDeadline, kStalled);
        if (unsent_.empty()) {
            drop(reason);
        }
    }

private:
    // `next` runs once the buffer is full. An end of stream counts as an error, and bytes that
    // arrive after closing began are ignored.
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
        // Set once for the rest of the header and the body together; `readBody` does not extend
        // it.
        arm(deadline_, state_.limits.frameDeadline, kStalled);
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

    // Before the login `silence_` is left alone, so sending requests does not postpone the login
    // deadline.
    void deliver() {
        disarm(deadline_);
        if (isLoggedIn_) {
            arm(silence_, state_.limits.idleLimit, kSilent);
        }
        if (request_->failed() || !request_->read_data_from_recvstream(body_)) {
            drop("malformed request");
            return;
        }
        // Must come before the call: the listener may resume from within `onRequest`, and
        // `readRequest` then clears the flag. Set afterwards, it would stay true while the next
        // request is being read.
        isBeingHandled_ = true;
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
            drop(error ? error.message() : closeReason_);
        } else if (!unsent_.empty()) {
            writeNext();
        }
    }

    /// A wait that has run out ends without an error even when its timer is set anew or disarmed
    /// before its handler runs, as a frame's deadline is when the frame comes whole at that very
    /// moment: only the timer's expiry as it stands then counts.
    ///
    /// The silence before the login is not put off by what the peer sends, unlike the deadline
    /// inside a frame.
    void arm(asio::steady_timer& timer, std::chrono::milliseconds limit, const char* reason) {
        timer.expires_after(limit);
        timer.async_wait([self = shared_from_this(), &timer, reason](std::error_code error) {
            if (!error && timer.expiry() <= asio::steady_timer::clock_type::now()) {
                self->runOut(reason);
            }
        });
    }

    // Moves the expiry instead of calling `cancel()`, which would leave the old expiry in place,
    // and a handler already queued would then pass the check in `arm`.
    static void disarm(asio::steady_timer& timer) {
        timer.expires_at(asio::steady_timer::time_point::max());
    }

    /// A request that came whole before the limit ran out is answered first: its change may be
    /// stored already. A connection that is closing waits for nothing more.
    void runOut(const char* reason) {
        if (isBeingHandled_ && !closing_) {
            overdue_ = reason;
        } else {
            drop(reason);
        }
    }

    // May be reached several times, as closing the socket makes pending operations fail and their
    // handlers come back here; the erase lets the first call alone go on. When `onClosed` runs,
    // the id is already unknown to `find()`.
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

    static constexpr const char* kStalled = "it stalled";
    static constexpr const char* kNotLoggedIn = "it did not log in in time";
    static constexpr const char* kSilent = "it was silent for too long";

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
    const char* closeReason_ = "";
    /// From a request's arrival until the listener resumes reading or closes.
    bool isBeingHandled_ = false;
    /// The limit that ran out while a request was handled, which closes the connection then.
    const char* overdue_ = nullptr;
};

Transport::Transport(const std::string& address, std::uint16_t port, TransportLimits limits)
    : state_(std::make_unique<State>()) {
    state_->limits = limits;
    state_->acceptor = tcp::acceptor(state_->context, {asio::ip::make_address(address), port});
    // Read back from the socket, so that a requested port 0 yields the real one, even before
    // `start`.
    state_->port = state_->acceptor.local_endpoint().port();
}

Transport::~Transport() {
    stop();
}

std::uint16_t Transport::port() const {
    return state_->port;
}

void Transport::start(Listener& listener) {
    state_->listener = &listener;
    // Gives the context its first work before the thread runs it; `run()` returns at once when
    // there is none.
    accept();
    state_->thread = std::thread([this] { state_->context.run(); });
}

// Must not be called on the transport's own thread, which cannot join itself. A second call is
// harmless, as when the destructor follows an explicit stop. Work still running on a worker may
// post its result, but the stopped context no longer runs it.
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
        // In the map before `onOpened`, so that the listener can already send to the id or ask for
        // its address. Reading starts after `onOpened`, so no request can come ahead of it.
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
        // The handler shares ownership of its timer; otherwise the timer would be destroyed at the
        // end of this block and the wait cancelled.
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
    // Running work does not count. With `mostWaiting` 1 and both workers idle, two pieces start at
    // once, a third waits and a fourth is refused.
    if (waiting.size() >= mostWaiting) {
        // Happens when `mostWaiting` is 0: the lookup above has just made an empty entry, which
        // must not stay without a turn.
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

// Takes one piece from the queue in front and sends that queue to the back if it has more. With
// a1, a2, a3 waiting in A and then b1 in B, the order is a1, b1, a2, a3.
void Transport::startWaitingWork() {
    while (state_->runningWork < kWorkerThreads && !state_->turns.empty()) {
        const std::string queue = std::move(state_->turns.front());
        state_->turns.pop_front();
        auto& waiting = state_->waitingWork.at(queue);
        // Moved out before the erase below, which ends the life of the deque that `waiting` refers
        // to.
        std::function<Task()> work = std::move(waiting.front());
        waiting.pop_front();
        if (waiting.empty()) {
            state_->waitingWork.erase(queue);
        } else {
            state_->turns.push_back(queue);
        }
        ++state_->runningWork;
        asio::post(state_->workers, [this, work = std::move(work)] {
            // `work()` runs here on the worker, while the capture is being built; the task it
            // returns runs on the context thread.
            post([this, then = work()] {
                --state_->runningWork;
                // Before `then()`, so that a long follow-up task does not leave the freed worker
                // idle.
                startWaitingWork();
                then();
            });
        });
    }
}

void Transport::resume(ConnectionId connection) {
    // Meant to be called once per `onRequest`: a second call would start another read into the
    // same header buffer.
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
