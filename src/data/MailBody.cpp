/*
 * Turns the JSON text of a mail body into a list of paragraphs, keeping one entry per array
 * element so that positions match.
 */
#include "data/MailBody.h"

#include <json/reader.h>

#include <memory>

namespace grumbleton {

std::vector<std::string> readMailParagraphs(const std::string& body) {
    // Without a zero byte, find gives npos and substr keeps the whole body.
    const std::string text = body.substr(0, body.find('\0'));
    Json::Value root;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr) || !root.isArray()) {
        return {};
    }
    std::vector<std::string> paragraphs;
    for (const Json::Value& element : root) {
        const bool hasText = element.isObject() && element["paragraph"].isString();
        paragraphs.push_back(hasText ? element["paragraph"].asString() : std::string());
    }
    return paragraphs;
}

} // namespace grumbleton
