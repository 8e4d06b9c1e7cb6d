#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace grumbleton {

/// A list of the language table, whose entries the screens read by position.
class TextList {
public:
    TextList() = default;
    TextList(std::string name, std::vector<std::string> entries);

    /// A position with no text gives the empty text and is a recorded miss.
    const std::string& at(std::size_t index) const;
    const std::string& operator[](std::size_t index) const { return at(index); }

    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::string name_;
    std::vector<std::string> entries_;
};

} // namespace grumbleton
