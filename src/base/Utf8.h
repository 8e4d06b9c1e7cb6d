#pragma once

#include <string>
#include <string_view>

/// UTF-8 text by characters. A malformed sequence counts as one U+FFFD and never throws.
namespace grumbleton::utf {

bool isValid(std::string_view text);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
std::string encode(char32_t character);

/// The number of characters.
int length(std::string_view text);

/// The first `count` characters, or all when there are fewer.
std::string prefix(std::string_view text, int count);

/// The longest start of the text that has at most `size` bytes and ends between characters.
std::string_view prefixOfBytes(std::string_view text, std::size_t size);

} // namespace grumbleton::utf
