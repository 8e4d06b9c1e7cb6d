#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

// Fetching over HTTP and HTTPS. An answer other than a success is a failure, and no call waits for
// ever on a server that has gone silent. The two fetches belong to the main thread, and give up
// when the player quits; any thread may download.

namespace grumbleton {

struct TransferLimits {
    std::chrono::milliseconds connect{0}; ///< 0 leaves it to the other limit.
    /// For a small file, the whole transfer; for a download, the longest stall.
    std::chrono::milliseconds patience{5000};
};

/// Bytes received and bytes in all, which is 0 while unknown. False abandons the download.
using TransferProgress = std::function<bool(double received, double total)>;

/// A file of at most a few kilobytes.
std::optional<std::string> fetchText(const std::string& url, const TransferLimits& limits);

/// The announced size in bytes; 0 when unknown.
double fetchSize(const std::string& url, const TransferLimits& limits);

bool download(const std::string& url, std::ostream& file, const TransferLimits& limits,
              const TransferProgress& progress);

} // namespace grumbleton
