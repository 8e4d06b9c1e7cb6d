/*
 * Fetches over HTTP with libcurl. Each public call builds one Request, which sets the shared
 * options, adds the limits that suit the call and runs perform, where the body goes piece by piece
 * to a sink. fetchText and fetchSize limit the time of the whole transfer, while download limits
 * only the stall and reports its progress. Failures are logged in perform and come back as an
 * empty result, 0 or false.
 */
#include "app/update/Transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "base/Log.h"
#include "engine/window/WindowEvents.h"

namespace grumbleton {
namespace {

constexpr std::size_t kLongestText = 4096;
constexpr int kProgressMilliseconds = 50;

/// One request.
class Request {
public:
    /// Takes each piece of the body; false fails the transfer.
    using Sink = std::function<bool(std::string_view)>;

    // FAILONERROR turns a status of 400 or more into a failure, so that an error page is not taken
    // for the file. NOSIGNAL is needed because transfers may run on several threads.
    Request(std::string url, const TransferLimits& limits) : url_(std::move(url)) {
        set(CURLOPT_URL, url_.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
        if (url_.starts_with("http://127.0.0.1:")) {
            set(CURLOPT_PROXY, ""); // No proxy can reach this machine's loopback.
        }
    }

    // curl_easy_setopt is variadic and converts nothing, so numbers must arrive as long, hence 1L
    // and the casts, and callbacks as plain function pointers, hence the + before the lambdas.
    template <class Value>
    void set(CURLoption option, Value value) {
        if (handle_) {
            curl_easy_setopt(handle_.get(), option, value);
        }
    }

    /// For a short transfer that the main thread waits for.
    void limitWait(const TransferLimits& limits) {
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.patience.count()));
        set(CURLOPT_NOPROGRESS, 0L);
        set(
            CURLOPT_XFERINFOFUNCTION, +[](void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
                return engine::isQuitPending() ? 1 : 0;
            });
    }

    bool perform(Sink sink) {
        set(CURLOPT_WRITEDATA, &sink);
        set(
            CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t size, void* target) {
                // The argument before `size` is always 1, so `size` counts bytes. Returning any
                // other number makes curl stop with a write error.
                return (*static_cast<Sink*>(target))({bytes, size}) ? size : 0;
            });
        const CURLcode result = handle_ ? run() : CURLE_FAILED_INIT;
        if (result != CURLE_OK) {
            logWarning("cannot fetch {}: {}", url_, curl_easy_strerror(result));
        }
        return result == CURLE_OK;
    }

    curl_off_t announcedSize() const {
        curl_off_t size = 0;
        // Filled in by the transfer, so perform must have succeeded first. curl gives -1 for an
        // unannounced length, which becomes 0.
        curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        return std::max<curl_off_t>(size, 0);
    }

private:
    /// As curl_easy_perform, which asks only once a second whether a stalled transfer is to go on.
    CURLcode run() {
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(),
                                                                         curl_multi_cleanup);
        curl_multi_add_handle(loop.get(), handle_.get());
        int running = 0;
        // The progress callback is asked from within curl_multi_perform, so the short wait bounds
        // how late a quit or an abandoned download is noticed.
        while (curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(loop.get(), nullptr, 0, kProgressMilliseconds, nullptr);
        }
        const CURLMsg* outcome = curl_multi_info_read(loop.get(), &running);
        // Copied now, because the message does not outlive the removal of the handle.
        const CURLcode result = outcome != nullptr ? outcome->data.result : CURLE_FAILED_INIT;
        curl_multi_remove_handle(loop.get(), handle_.get());
        return result;
    }

    std::string url_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(),
                                                                curl_easy_cleanup};
};

int reportProgress(void* target, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& progress = *static_cast<const TransferProgress*>(target);
    return progress(static_cast<double>(received), static_cast<double>(total)) ? 0 : 1;
}

} // namespace

std::optional<std::string> fetchText(const std::string& url, const TransferLimits& limits) {
    Request request(url, limits);
    request.limitWait(limits);
    std::string text;
    // The piece is added before the test, so 4096 bytes pass and 4097 fail the transfer. A partial
    // text is not returned.
    const bool fetched = request.perform([&text](std::string_view piece) {
        text += piece;
        return text.size() <= kLongestText;
    });
    return fetched ? std::optional(text) : std::nullopt;
}

double fetchSize(const std::string& url, const TransferLimits& limits) {
    Request request(url, limits);
    request.limitWait(limits);
    request.set(CURLOPT_NOBODY, 1L);
    const bool answered = request.perform([](std::string_view) { return true; });
    return answered ? static_cast<double>(request.announcedSize()) : 0;
}

bool download(const std::string& url, std::ostream& file, const TransferLimits& limits,
              const TransferProgress& progress) {
    Request request(url, limits);
    // curl counts this limit in whole seconds and takes 0 as no limit, so 500 ms must round up to
    // 1. A slow download may run on for as long as bytes keep coming.
    const auto stall = std::chrono::ceil<std::chrono::seconds>(limits.patience);
    request.set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    request.set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(stall.count()));
    request.set(CURLOPT_NOPROGRESS, 0L);
    request.set(CURLOPT_XFERINFOFUNCTION, reportProgress);
    request.set(CURLOPT_XFERINFODATA, &progress);
    return request.perform([&file](std::string_view piece) {
        return file.write(piece.data(), std::ssize(piece)).good();
    });
}

} // namespace grumbleton
