/*
 * Gives list entries by position and records a miss for each read that finds no text.
 */
#include "data/TextList.h"

#include <fmt/core.h>

#include "base/ResourceMisses.h"

namespace grumbleton {

TextList::TextList(std::string name, std::vector<std::string> entries)
    : name_(std::move(name)), entries_(std::move(entries)) {}

const std::string& TextList::at(std::size_t index) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kNothing;
    if (index < entries_.size() && !entries_[index].empty()) {
        return entries_[index];
    }
    recordResourceMiss("text", fmt::format("{}[{}]", name_, index));
    return kNothing;
}

} // namespace grumbleton
