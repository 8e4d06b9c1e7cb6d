#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace grumbleton::bake {

/// The emblem shapes of the installed package, each in a square of 512 units. The large file is
/// read on first use. Safe to use from many threads.
class Emblems {
public:
    explicit Emblems(std::filesystem::path contentRoot);

    /// Changes when another release of the package is pinned.
    const std::string& version() const { return version_; }

    /// SVG elements that inherit their paint. An unknown name throws std::runtime_error, with
    /// similar names.
    const std::string& shape(const std::string& name) const;

    /// The names that contain the word, sorted.
    std::vector<std::string> search(const std::string& word) const;

private:
    const std::map<std::string, std::string>& shapes() const;

    std::filesystem::path contentRoot_;
    std::string version_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::string> shapes_;
};

} // namespace grumbleton::bake
