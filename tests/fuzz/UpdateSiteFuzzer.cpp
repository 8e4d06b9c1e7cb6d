// Sends arbitrary bytes to the update site as a client's request, over a real connection. Besides
// not crashing, each request gets one well-formed answer, or none when it never ends, and an
// answer's length is that of its body.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "FuzzChecks.h"
#include "base/Files.h"
#include "server/transport/UpdateSite.h"

namespace {

using grumbleton::fuzz::require;

struct Site {
    grumbleton::TemporaryFolder folder;
    std::unique_ptr<grumbleton::server::UpdateSite> site;
    sockaddr_in address{};

    Site() {
        grumbleton::writeFile(folder.path() / "package.zip", "PK package");
        // A request that never ends holds its connection until the deadline: a short one.
        site = std::make_unique<grumbleton::server::UpdateSite>(
            "127.0.0.1", 0, folder.path() / "package.zip", "1.0.0.1",
            grumbleton::server::UpdateSiteLimits{.requestDeadline = std::chrono::milliseconds(5)});
        const std::string url = site->versionUrl(); // http://127.0.0.1:<port>/version
        const std::size_t colon = url.rfind(':');
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(colon + 1))));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }
};

/// Sends the request, ends the sending side, and reads until the site closes.
std::string exchange(const Site& site, std::string_view request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    require(socket >= 0);
    require(connect(socket, reinterpret_cast<const sockaddr*>(&site.address),
                    sizeof(site.address)) == 0);
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t size =
            send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (size <= 0) {
            break; // the site may close on a request that is too long
        }
        sent += static_cast<std::size_t>(size);
    }
    shutdown(socket, SHUT_WR);
    std::string answer;
    char piece[4096];
    for (ssize_t size; (size = recv(socket, piece, sizeof(piece), 0)) > 0;) {
        answer.append(piece, static_cast<std::size_t>(size));
    }
    const linger abrupt{.l_onoff = 1, .l_linger = 0}; // no port left waiting for each of many
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof(abrupt));
    close(socket);
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Site site;
    const std::string_view request = grumbleton::fuzz::asText(data, size);
    const std::string answer = exchange(site, request);
    if (answer.empty()) {
        return 0;
    }
    require(answer.starts_with("HTTP/1.1 "));
    const std::size_t headEnd = answer.find("\r\n\r\n");
    require(headEnd != std::string::npos);
    const std::string_view head = std::string_view(answer).substr(0, headEnd);
    const std::size_t length = head.find("Content-Length: ");
    require(length != std::string_view::npos);
    const std::size_t body = answer.size() - headEnd - 4;
    const std::size_t stated = std::stoul(std::string(head.substr(length + 16)));
    require(body == stated || (body == 0 && request.starts_with("HEAD ")));
    return 0;
}
