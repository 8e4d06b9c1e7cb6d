#pragma once

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace grumbleton::bake {

/// What stands before and after the first separator; without one, the text and nothing.
inline std::pair<std::string_view, std::string_view> splitOnce(std::string_view text,
                                                               char separator) {
    const size_t place = text.find(separator);
    if (place == text.npos) {
        return {text, {}};
    }
    return {text.substr(0, place), text.substr(place + 1)};
}

/// The non-empty runs between separators, as views into the text.
inline std::vector<std::string_view> splitWords(std::string_view text,
                                                std::string_view separators = " \t\n") {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

} // namespace grumbleton::bake
