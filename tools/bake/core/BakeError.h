#pragma once

#include <stdexcept>
#include <string>

namespace grumbleton::bake {

/// A place in a content source.
struct Location {
    std::string file;
    int line = 0;

    /// "file:line", the form that editors jump to.
    std::string text() const { return file + ":" + std::to_string(line); }
};

/// A fault in a source. what() reads "file:line: reason".
class BakeError : public std::runtime_error {
public:
    BakeError(const Location& where, const std::string& reason)
        : std::runtime_error(where.text() + ": " + reason) {}
};

} // namespace grumbleton::bake
