#include "server/transport/UpdateSite.h"

#include <fmt/core.h>
#include <httplib.h>

#include "base/Files.h"

namespace grumbleton::server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kWorkers = 256;
constexpr auto kReadTimeout = 2s;
/// The package is a few megabytes, which a slow line takes a while to carry.
constexpr auto kWriteTimeout = 20s;

} // namespace

UpdateSite::UpdateSite(const std::string& address, std::uint16_t port,
                       const std::filesystem::path& package, const std::string& version)
    : package_(readFile(package).value_or("")), http_(std::make_unique<httplib::Server>()) {
    if (package_.empty()) {
        throw std::runtime_error("cannot read the package " + package.string());
    }
    // A client that sends half a request and waits holds a worker until its time-out: enough
    // workers, and short time-outs, keep a few such clients from shutting the others out.
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http_->set_read_timeout(kReadTimeout);
    http_->set_write_timeout(kWriteTimeout);
    http_->set_keep_alive_max_count(1);
    http_->set_payload_max_length(0);
    http_->Get(kVersionPath, [version](const httplib::Request&, httplib::Response& response) {
        response.set_content(version, "text/plain");
    });
    http_->Get(kPackagePath, [this](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(
            package_.size(), "application/zip",
            [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                return offset + length <= package_.size() &&
                       sink.write(package_.data() + offset, length);
            });
    });

    int bound = port;
    if (port == 0) {
        bound = http_->bind_to_any_port(address);
    } else if (!http_->bind_to_port(address, port)) {
        bound = -1;
    }
    if (bound < 0) {
        throw std::runtime_error(fmt::format("cannot serve HTTP on {}:{}", address, port));
    }
    origin_ = fmt::format("http://{}:{}", address, bound);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) {
        std::this_thread::yield(); // A stop that came before this would be lost.
    }
}

UpdateSite::~UpdateSite() {
    http_->stop();
    thread_.join();
}

} // namespace grumbleton::server
