/*
 * Helpers for plain byte strings: number parsing, search and replace, trimming and splitting. The
 * three number functions share `leadingNumber`, which trims first and so accepts white space
 * around the number.
 */
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace grumbleton {
namespace {

template <typename Number>
Number leadingNumber(std::string_view text) {
    text = trim(text);
    // `from_chars` takes a minus sign but no plus sign.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // Stays 0 when no number is found, since `from_chars` then leaves it untouched. Text after the
    // number is ignored: "12px" gives 12.
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec == std::errc::result_out_of_range) {
        using Limits = std::numeric_limits<Number>;
        // For an int, "3000000000" gives 2147483647 and "-3000000000" gives -2147483648.
        return text.starts_with('-') ? Limits::lowest() : Limits::max();
    }
    return number;
}

} // namespace

int toInt(std::string_view text) {
    return leadingNumber<int>(text);
}

long long toInt64(std::string_view text) {
    return leadingNumber<long long>(text);
}

float toFloat(std::string_view text) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    const auto number = leadingNumber<double>(text);
    // `from_chars` also reads "inf" and "nan", which become 0 here. Clamping comes before the cast
    // because a double such as 1e39 is beyond the range of a float.
    return std::isfinite(number) ? static_cast<float>(std::clamp(number, -kLargest, kLargest)) : 0;
}

bool toBool(std::string_view text) {
    return !text.empty() && text != "0" && text != "false";
}

bool containsText(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at every position without end, so the text is then returned
    // unchanged. Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    while (!from.empty() && containsText(text, from)) {
        const std::size_t start = text.find(from);
        result.append(text.substr(0, start)).append(to);
        text.remove_prefix(start + from.size());
    }
    return result.append(text);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    // For text that is all white space the search gives `npos`, and the minimum turns that into
    // removing everything.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    // When nothing is left, `npos + 1` wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string toLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    // `start` may equal the size, which yields the empty field after a final separator: "a,,b,"
    // gives "a", "", "b" and "". Past the last field `start` is the size plus one, which ends the
    // loop.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

} // namespace grumbleton
