#include "server/transport/UpdateSite.h"

#include <fmt/core.h>

#include <algorithm>
#include <asio.hpp>
#include <list>
#include <map>
#include <optional>
#include <string_view>

#include "base/Files.h"

namespace grumbleton::server {

using asio::ip::tcp;

namespace {

/// A request line and headers longer than this are refused.
constexpr std::size_t kMostRequestBytes = 8192;
/// The package goes out in parts of this size, each within the write stall limit.
constexpr std::size_t kPartBytes = 64 * 1024;

struct Answer {
    std::string head;
    std::string_view body;
};

Answer answerOf(int status, std::string_view reason, std::string_view type, std::string_view body) {
    return {fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
                        "Connection: close\r\n\r\n",
                        status, reason, type, body.size()),
            body};
}

class Session;

} // namespace

struct UpdateSite::State {
    State(const std::string& packageContent, const std::string& versionText, UpdateSiteLimits with)
        : package(packageContent), version(versionText), limits(with) {}

    std::string package;
    std::string version;
    UpdateSiteLimits limits;
    /// Before the context, whose handlers hold the sessions that count themselves here.
    std::map<std::string, std::size_t> openByAddress;
    std::size_t open = 0;
    /// The sessions whose requests have not all come yet, the oldest first. When the connections
    /// are all taken, the oldest of these makes room for a new one, so that clients that trickle
    /// in their requests cannot keep those who ask at once out; an answer under way is never cut.
    std::list<Session*> unfinished;
    asio::io_context context{1};
    tcp::acceptor acceptor{context};

    void accept();
    /// Closes the oldest session that is still reading its request, of this address or, when it
    /// is empty, of any; there may be none.
    void dropOldestUnfinished(std::string_view address);
    Answer answer(std::string_view request) const;
};

namespace {

/// One client, from its first byte to the last byte of its answer.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(UpdateSite::State& site, tcp::socket socket, std::string address)
        : site_(site),
          socket_(std::move(socket)),
          address_(std::move(address)),
          timer_(socket_.get_executor()),
          request_(kMostRequestBytes),
          unfinished_(site_.unfinished.insert(site_.unfinished.end(), this)) {
        ++site_.open;
        ++site_.openByAddress[address_];
    }
    ~Session() { release(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const std::string& address() const { return address_; }

    /// Makes room for a newer session at once; what is under way ends with an error.
    void drop() {
        release();
        timer_.cancel();
        std::error_code ignored;
        socket_.close(ignored);
    }

    void start() {
        armTimer(site_.limits.requestDeadline);
        asio::async_read_until(socket_, request_, "\r\n\r\n",
                               [self = shared_from_this()](std::error_code error, std::size_t) {
                                   self->onRequest(error);
                               });
    }

private:
    void armTimer(std::chrono::milliseconds limit) {
        timer_.expires_after(limit);
        timer_.async_wait([self = shared_from_this()](std::error_code error) {
            // A wait that ran out just as the timer was set anew, such as the request's deadline
            // as the request came in, still ends without an error: only the new limit counts.
            if (!error && self->timer_.expiry() <= asio::steady_timer::clock_type::now()) {
                std::error_code ignored;
                self->socket_.close(ignored); // too slow: what is under way ends with an error
            }
        });
    }

    void onRequest(std::error_code error) {
        leaveUnfinished();
        if (error) {
            // Closed, too slow, or a request longer than the limit (asio says not_found).
            if (error == asio::error::not_found) {
                answer_ = answerOf(431, "Request Header Fields Too Large", "text/plain", "");
                write(false);
            }
            return;
        }
        const auto data = request_.data();
        const std::string_view text(static_cast<const char*>(data.data()), data.size());
        answer_ = site_.answer(text);
        write(false);
    }

    void write(bool isHeadSent) {
        armTimer(site_.limits.writeStall);
        asio::const_buffer part = asio::buffer(answer_.head);
        if (isHeadSent) {
            const std::size_t length = std::min(kPartBytes, answer_.body.size() - sent_);
            part = asio::buffer(answer_.body.data() + sent_, length);
            sent_ += length;
        }
        asio::async_write(socket_, part,
                          [self = shared_from_this()](std::error_code error, std::size_t) {
                              self->onWritten(error);
                          });
    }

    void onWritten(std::error_code error) {
        if (!error && sent_ < answer_.body.size()) {
            write(true);
            return;
        }
        timer_.cancel();
        std::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    void leaveUnfinished() {
        if (unfinished_) {
            site_.unfinished.erase(*unfinished_);
            unfinished_.reset();
        }
    }

    /// Gives up the session's place in the counts, once.
    void release() {
        leaveUnfinished();
        if (isCounted_) {
            isCounted_ = false;
            --site_.open;
            if (--site_.openByAddress[address_] == 0) {
                site_.openByAddress.erase(address_);
            }
        }
    }

    UpdateSite::State& site_;
    tcp::socket socket_;
    std::string address_;
    asio::steady_timer timer_;
    asio::streambuf request_;
    Answer answer_;
    std::size_t sent_ = 0;
    std::optional<std::list<Session*>::iterator> unfinished_;
    bool isCounted_ = true;
};

} // namespace

void UpdateSite::State::accept() {
    acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) {
            return;
        }
        if (!error) {
            std::error_code unknown;
            const std::string address = socket.remote_endpoint(unknown).address().to_string();
            const auto fromAddress = [&] {
                const auto same = openByAddress.find(address);
                return same != openByAddress.end() ? same->second : 0;
            };
            if (!unknown && fromAddress() >= limits.connectionsPerAddress) {
                dropOldestUnfinished(address);
            }
            if (!unknown && open >= limits.connections) {
                dropOldestUnfinished({});
            }
            if (!unknown && open < limits.connections &&
                fromAddress() < limits.connectionsPerAddress) {
                std::make_shared<Session>(*this, std::move(socket), address)->start();
            }
        }
        accept();
    });
}

void UpdateSite::State::dropOldestUnfinished(std::string_view address) {
    const auto oldest = std::ranges::find_if(unfinished, [&](const Session* session) {
        return address.empty() || session->address() == address;
    });
    if (oldest != unfinished.end()) {
        (*oldest)->drop();
    }
}

Answer UpdateSite::State::answer(std::string_view request) const {
    const std::string_view line = request.substr(0, request.find("\r\n"));
    const std::size_t pathStart = line.find(' ');
    const std::size_t pathEnd = line.find(' ', pathStart + 1);
    if (pathStart == std::string_view::npos || pathEnd == std::string_view::npos) {
        return answerOf(400, "Bad Request", "text/plain", "");
    }
    const std::string_view method = line.substr(0, pathStart);
    if (method != "GET" && method != "HEAD") {
        return answerOf(405, "Method Not Allowed", "text/plain", "");
    }
    const std::string_view path = line.substr(pathStart + 1, pathEnd - pathStart - 1);
    Answer found = answerOf(404, "Not Found", "text/plain", "");
    if (path == kVersionPath) {
        found = answerOf(200, "OK", "text/plain", version);
    } else if (path == kPackagePath) {
        found = answerOf(200, "OK", "application/zip", package);
    }
    if (method == "HEAD") {
        found.body = {}; // the head still gives the length, which is what a HEAD asks for
    }
    return found;
}

UpdateSite::UpdateSite(const std::string& address, std::uint16_t port,
                       const std::filesystem::path& package, const std::string& version,
                       UpdateSiteLimits limits)
    : state_(std::make_unique<State>(readFile(package).value_or(""), version, limits)) {
    if (state_->package.empty()) {
        throw std::runtime_error("cannot read the package " + package.string());
    }
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address), port);
        state_->acceptor.open(endpoint.protocol());
        state_->acceptor.set_option(tcp::acceptor::reuse_address(true));
        state_->acceptor.bind(endpoint);
        state_->acceptor.listen();
    } catch (const std::system_error&) {
        throw std::runtime_error(fmt::format("cannot serve HTTP on {}:{}", address, port));
    }
    origin_ = fmt::format("http://{}:{}", address, state_->acceptor.local_endpoint().port());
    state_->accept();
    thread_ = std::thread([this] { state_->context.run(); });
}

UpdateSite::~UpdateSite() {
    state_->context.stop();
    thread_.join();
}

} // namespace grumbleton::server
