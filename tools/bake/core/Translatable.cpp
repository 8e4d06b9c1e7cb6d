#include "bake/core/Translatable.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string_view>

namespace grumbleton::bake {
namespace {

/// A picture or other file that a text list names, such as "tutorial_hole.png", is no word.
bool isFileName(const std::string& text) {
    static const std::regex kFile(R"([A-Za-z0-9_\-]+\.(png|plist|ttf|ttc|fnt|mp3|json|xml))");
    return std::regex_match(text, kFile);
}

} // namespace

bool needsTranslation(const std::string& text) {
    if (isFileName(text)) {
        return false;
    }
    std::string_view rest = text;
    while (!rest.empty()) {
        // Placeholders and markup tags are skipped.
        if (rest.front() == '<' && rest.find('>') != std::string_view::npos) {
            rest.remove_prefix(rest.find('>') + 1);
            continue;
        }
        if (rest.front() == '%') {
            const auto end = rest.find_first_of("diufFeEgGxXoscp%", 1);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            continue;
        }
        const auto byte = static_cast<unsigned char>(rest.front());
        if (std::isalpha(byte) != 0 || byte >= 0x80) {
            return true;
        }
        rest.remove_prefix(1);
    }
    return false;
}

} // namespace grumbleton::bake
