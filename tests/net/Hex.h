/*
 * Turns hand-written hex text into the bytes of a message body, and bytes back into spaced
 * lower-case text, so that tests can compare and print bodies as strings.
 */
#pragma once

#include <fmt/core.h>

#include <span>
#include <string>
#include <string_view>

#include "net/TelegramBase.h"

namespace grumbleton {

/// Bytes from pairs of hexadecimal digits. Spaces are ignored; 'quoted text' stands for itself.
inline Bytes fromHex(std::string_view text) {
    Bytes bytes;
    while (!text.empty()) {
        if (text.front() == ' ') {
            text.remove_prefix(1);
        } else if (text.front() == '\'') {
            // For 'Bo' the closing quote is at index 3, so the length is 2 and four characters,
            // quotes included, are removed below.
            const std::string_view quoted = text.substr(1, text.find('\'', 1) - 1);
            bytes.insert(bytes.end(), quoted.begin(), quoted.end());
            text.remove_prefix(quoted.size() + 2);
        } else {
            const int value = std::stoi(std::string(text.substr(0, 2)), nullptr, 16);
            bytes.push_back(static_cast<std::uint8_t>(value));
            text.remove_prefix(2);
        }
    }
    return bytes;
}

inline std::string toHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += fmt::format("{:02x} ", byte);
    }
    return text;
}

} // namespace grumbleton
