/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD where either side is malformed.
 * `length` and `prefix` decode the whole text first, so they count code points, while
 * `prefixOfBytes` works on the bytes and copies nothing.
 */
#include "base/Utf8.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace grumbleton::utf {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(char byte) {
    // Bytes after the first of a sequence have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

bool isValid(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        // The unchecked conversion does no validation, so it is given just the stretch that
        // `find_invalid` has passed.
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
        next = invalid;
        if (next != text.end()) {
            characters += kReplacement;
            // Skips the bad byte and the continuation bytes behind it, so "a", E2, 82, "b" decodes
            // to "a", U+FFFD, "b". Starting at `next + 1` guarantees progress.
            next = std::find_if_not(next + 1, text.end(), isContinuation);
        }
    }
    return characters;
}

std::string encode(char32_t character) {
    // Surrogates and values above 0x10FFFF have no valid UTF-8 form, and the unchecked append
    // would not refuse them.
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    std::string text;
    utf8::unchecked::append(isSurrogate || character > 0x10FFFF ? kReplacement : character,
                            std::back_inserter(text));
    return text;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        text += encode(character);
    }
    return text;
}

int length(std::string_view text) {
    return static_cast<int>(decode(text).size());
}

std::string prefix(std::string_view text, int count) {
    // A negative count gives the empty text. Malformed bytes within the prefix come back as an
    // encoded U+FFFD, so the result can differ from the original bytes.
    return encode(decode(text).substr(0, std::max(count, 0)));
}

std::string_view prefixOfBytes(std::string_view text, std::size_t size) {
    // `text[size]` is the first byte left out; if it continues a character, the cut falls inside
    // it. For "é", two bytes, a size of 1 goes back to 0.
    while (size > 0 && size < text.size() && isContinuation(text[size])) {
        --size;
    }
    return text.substr(0, size);
}

} // namespace grumbleton::utf
