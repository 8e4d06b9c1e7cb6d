/*
 * Moves whole messages over a blocking TCP socket. Connecting is done in non-blocking mode to
 * bound the wait, after which the socket returns to blocking mode with time-outs on sending and
 * receiving. An outgoing message is encoded completely before its first byte is sent; an incoming
 * one is read as a header, which gives the type and length, and then a body. After a failure
 * within a message the stream has lost its place, so the caller has to end the connection.
 */
#include "net/TeleSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "base/Log.h"
#include "net/Codec.h"

namespace grumbleton {

namespace {

// Bounds the wait for a connection as well as each wait for data, and with it how long a receive
// thread takes to notice the stop flag.
constexpr int kWaitMilliseconds = 1000;
// One second and no microseconds. It applies to each recv call, so a message that keeps arriving
// in pieces may take longer in all.
constexpr timeval kReceiveTimeOut{1, 0};
/// Sending happens on the main thread, which a peer that stops reading must not hang for ever.
constexpr timeval kSendTimeOut{10, 0};
// A named constant because setsockopt needs an address to read the value from.
constexpr int kOn = 1;

/// Repeats a system call for as long as signals interrupt it.
template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    // The call starts over with its full time-out, so signals can stretch a wait beyond its limit.
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

/// 1 when ready (or broken), 0 after the time-out, -1 on an error.
int waitFor(int descriptor, short events) {
    // Errors and hang-ups are reported by poll without being asked for, which is why 1 can also
    // mean broken.
    pollfd request{descriptor, events, 0};
    return uninterrupted([&request] { return ::poll(&request, 1, kWaitMilliseconds); });
}

// The size passed on is that of Value, so the argument must have the exact type that the option
// expects: int for switches, timeval for time-outs.
template <class Value>
bool setOption(int descriptor, int level, int option, const Value& value) {
    return ::setsockopt(descriptor, level, option, &value, sizeof value) == 0;
}

} // namespace

TeleSocket::TeleSocket(std::string host, int port) : host_(std::move(host)), port_(port) {}

TeleSocket::~TeleSocket() {
    closeSocket();
}

void TeleSocket::setAddress(std::string host, int port) {
    host_ = std::move(host);
    port_ = port;
}

bool TeleSocket::connectTo() {
    closeSocket();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    // Catches ports that the cast above has cut down: 65537 would become 1. The address is used
    // only when this check passes.
    if (!std::in_range<std::uint16_t>(port_) ||
        ::inet_pton(AF_INET, host_.c_str(), &address.sin_addr) != 1) {
        logError("The server address {}:{} is not a dotted IPv4 address and a port", host_, port_);
        return false;
    }
    // The order matters: non-blocking mode has to be on before connect, and blocking mode returns
    // only once the connection stands. The first step that fails skips the rest, and the
    // descriptor is closed.
    if (!initSocket() || !setToNonBlocking() || !connectWithinTimeOut(address) ||
        !setToBlocking()) {
        closeSocket();
        return false;
    }
    connected_ = true;
    return true;
}

bool TeleSocket::initSocket() {
    // SOCK_CLOEXEC keeps the descriptor from being inherited by programs that this process starts.
    descriptor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (descriptor_ < 0) {
        return false;
    }
    // The chain stops at the first option that fails, so errno still belongs to it in the log line
    // below. TCP_NODELAY sends small messages at once instead of gathering them.
    const bool configured = setOption(descriptor_, SOL_SOCKET, SO_KEEPALIVE, kOn) &&
                            setOption(descriptor_, SOL_SOCKET, SO_REUSEADDR, kOn) &&
                            setOption(descriptor_, SOL_SOCKET, SO_RCVTIMEO, kReceiveTimeOut) &&
                            setOption(descriptor_, SOL_SOCKET, SO_SNDTIMEO, kSendTimeOut) &&
                            setOption(descriptor_, IPPROTO_TCP, TCP_NODELAY, kOn);
    if (!configured) {
        logError("--[TeleSocket Receive Data] set sockopt error:{}",
                 std::generic_category().message(errno));
    }
    return configured;
}

bool TeleSocket::connectWithinTimeOut(const sockaddr_in& address) {
    if (::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return true;
    }
    // A non-blocking connect normally returns -1 with EINPROGRESS, which is no failure yet.
    // Anything but 1 from the wait is a time-out or an error.
    if (hasError() || waitFor(descriptor_, POLLOUT) != 1) {
        return false;
    }
    // Being writable only means that the attempt is over. SO_ERROR tells how it ended: 0 for
    // success, or for example ECONNREFUSED.
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool TeleSocket::setToNonBlocking() {
    // Reads the flags first, so that only O_NONBLOCK changes and the others survive.
    const int flags = ::fcntl(descriptor_, F_GETFL);
    return flags >= 0 && ::fcntl(descriptor_, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool TeleSocket::setToBlocking() {
    const int flags = ::fcntl(descriptor_, F_GETFL);
    return flags >= 0 && ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

bool TeleSocket::hasError() {
    // Valid only straight after the failed connect, before another call can change errno.
    return errno != EINPROGRESS && errno != EAGAIN;
}

// Bodies may hold passwords: only their types and sizes ever reach the log.
bool TeleSocket::send_data(const TelegramBase& message) {
    // Encoding comes first, so a message that does not fit puts no bytes on the wire.
    const std::optional<Bytes> frame = encodeFrame(message);
    if (!frame) {
        logError("Message {} holds more than its layout can carry and was not sent",
                 static_cast<unsigned>(message.getTeleType()));
        return false;
    }
    if (!sendAll(*frame)) {
        logWarning("***Error(0x{:x}) occurred when socket send data. ", errno);
        return false;
    }
    logDebug("--[TeleSocket] send data successed. size:{}", frame->size());
    return true;
}

bool TeleSocket::sendAll(std::span<const std::uint8_t> bytes) {
    // One send may take only part of the data: if 600 of 1000 bytes go out, the next round sends
    // the remaining 400 from offset 600.
    for (std::size_t total = 0; total < bytes.size();) {
        const auto rest = bytes.subspan(total);
        // With MSG_NOSIGNAL a connection closed by the peer gives an error here instead of a
        // SIGPIPE, which would end the process by default. An expired send time-out also returns a
        // negative value.
        const ssize_t sent = uninterrupted(
            [&] { return ::send(descriptor_, rest.data(), rest.size(), MSG_NOSIGNAL); });
        if (sent < 0) {
            return false;
        }
        total += static_cast<std::size_t>(sent);
        logDebug("Send Data, sended:{} totlesended:{}", sent, total);
    }
    return true;
}

TeleSocket::Readiness TeleSocket::waitUntilReadable() const {
    // The descriptor is tested first because poll ignores negative ones and would merely time out.
    const int ready = descriptor_ < 0 ? -1 : waitFor(descriptor_, POLLIN);
    if (ready < 0) {
        return Readiness::Failed;
    }
    // A closed or broken connection counts as readable too; the receive that follows then reports
    // the end.
    return ready == 0 ? Readiness::TimedOut : Readiness::Readable;
}

std::unique_ptr<TelegramBase> TeleSocket::receive_data() {
    TelegramBase::Header header{};
    if (!receiveAll(header)) {
        logDebug("***Error(0x{:x}) occurred when socket receive header. ", errno);
        return nullptr;
    }
    logDebug("--[TeleSocket]Receive header successfully. size:{}", header.size());

    const TELE_DETAIL_TYPE type = typeInHeader(header);
    // The type has to be known before the length is checked, since the message object itself
    // judges the header.
    auto message = tele_dispatcher(type);
    if (!message) {
        logWarning("*** Error received unknown telegram type(0x{:x}). ",
                   static_cast<unsigned>(type));
        return nullptr;
    }
    // Must succeed before the body buffer is allocated, because the length comes from the peer.
    if (!message->read_header_from_recvstream(header)) {
        logWarning("Message {} has an impossible length", static_cast<unsigned>(type));
        return nullptr;
    }

    Bytes body(message->get_data_length());
    // With a length of 0 this succeeds without touching the socket.
    if (!receiveAll(body)) {
        logWarning("***Error(0x{:x}) occurred when socket receive data. ", errno);
        return nullptr;
    }
    logDebug("--[TeleSocket] Receive data successfully. size:{}", body.size());
    if (!message->read_data_from_recvstream(body)) {
        logWarning("Message {} does not match its layout", static_cast<unsigned>(type));
        return nullptr;
    }
    return message;
}

bool TeleSocket::receiveAll(std::span<std::uint8_t> bytes) {
    for (std::size_t total = 0; total < bytes.size();) {
        const auto rest = bytes.subspan(total);
        const ssize_t received =
            uninterrupted([&] { return ::recv(descriptor_, rest.data(), rest.size(), 0); });
        // 0 means that the peer closed or shutDown() was called; a negative value is an error or a
        // second without data. Bytes read so far are dropped, so reading cannot resume at the next
        // message.
        if (received <= 0) {
            return false;
        }
        total += static_cast<std::size_t>(received);
        logDebug("Receive data, recvedsize:{}, totlerecvedsize:{}", received, total);
    }
    return true;
}

std::unique_ptr<TelegramBase> TeleSocket::tele_dispatcher(TELE_DETAIL_TYPE type) {
    logDebug("[{}]...........................messageid = {}.", __func__,
             static_cast<unsigned>(type));
    // Asks only for types that the server sends, so a request type arriving from the server is
    // treated as unknown.
    auto message = createMessage(Sender::Server, type);
    if (!message) {
        logDebug("[{}] Unknown message type!", __func__);
    }
    return message;
}

void TeleSocket::shutDown() {
    connected_ = false;
    // Without a connection there is nothing to wake. The result of the shutdown is ignored, so
    // calling this twice does no harm.
    if (descriptor_ >= 0) {
        ::shutdown(descriptor_, SHUT_RDWR);
    }
}

void TeleSocket::closeSocket() {
    // Makes repeated calls harmless. The exchange below stores -1 as it closes, so a number that
    // the system has since reused is not closed by mistake.
    if (descriptor_ < 0) {
        return;
    }
    connected_ = false;
    ::close(std::exchange(descriptor_, -1));
    logDebug("**************TeleSocket::closeSocket");
}

} // namespace grumbleton
