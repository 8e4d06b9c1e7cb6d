/*
 * Fills printf-style placeholders from typed arguments, in order. `takePlaceholder` cuts each one
 * off the front of the remaining text, and `convert` checks its letter against the argument's type
 * before fmt formats it. `formatPlaceholders` uses the same cutter, so both functions agree on
 * where a placeholder ends.
 */
#include "base/Format.h"

#include <fmt/printf.h>

#include <optional>

#include "base/Log.h"

namespace grumbleton {
namespace {

/// Bounds widths and precisions, so that no format can ask for gigabytes.
constexpr std::size_t kMostDigits = 2;

// "%-5.2lf" gives the layout "%-5.2" and the conversion 'f'.
struct Placeholder {
    std::string layout;  ///< From the percent sign up to the precision.
    char conversion = 0; ///< 0 when the format ends early.
};

/// Cuts from the front of `rest` up to `most` characters of the set.
std::string_view takeAnyOf(std::string_view& rest, std::string_view set, std::size_t most) {
    // The search gives the largest possible value when every character belongs to the set, so the
    // size bounds it too.
    const std::size_t length = std::min({rest.find_first_not_of(set), rest.size(), most});
    const std::string_view taken = rest.substr(0, length);
    rest.remove_prefix(length);
    return taken;
}

/// Cuts the placeholder that `rest` starts with.
Placeholder takePlaceholder(std::string_view& rest) {
    constexpr std::string_view kDigits = "0123456789";
    Placeholder placeholder;
    placeholder.layout += takeAnyOf(rest, "%", 1);
    placeholder.layout += takeAnyOf(rest, "-+#0", 4);
    // A third digit is left to be taken as the conversion: "%123d" yields '3', which `convert`
    // refuses.
    placeholder.layout += takeAnyOf(rest, kDigits, kMostDigits);
    if (rest.starts_with('.')) {
        placeholder.layout += takeAnyOf(rest, ".", 1);
        placeholder.layout += takeAnyOf(rest, kDigits, kMostDigits);
    }
    // Length letters are dropped, because the argument carries its own type: "%lld" becomes "%d".
    takeAnyOf(rest, "hlz", 2);
    if (!rest.empty()) {
        placeholder.conversion = rest.front();
        rest.remove_prefix(1);
    }
    return placeholder;
}

std::optional<std::string> convert(const Placeholder& placeholder, const FormatArgument& argument) {
    constexpr std::string_view kAccepted[] = {"diuxXoc", "feg", "s"};
    // The rows follow the order of the alternatives in `FormatArgument` and must change with it. A
    // conversion of 0 is in no row, so a format that ends early is refused here.
    if (kAccepted[argument.index()].find(placeholder.conversion) == std::string_view::npos) {
        return std::nullopt;
    }
    try {
        const std::string format = placeholder.layout + placeholder.conversion;
        return std::visit([&](const auto& value) { return fmt::sprintf(format, value); }, argument);
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

} // namespace

std::string formatTextWith(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    std::string_view rest = format;
    for (auto start = rest.find('%'); start != std::string_view::npos; start = rest.find('%')) {
        text += rest.substr(0, start);
        rest.remove_prefix(start);
        const Placeholder placeholder = takePlaceholder(rest);
        // Tested before the arguments are looked at, so "%%" uses none up.
        if (placeholder.conversion == '%') {
            text += '%';
            continue;
        }
        const auto converted =
            arguments.empty() ? std::nullopt : convert(placeholder, arguments.front());
        if (!converted) {
            logWarning("the text \"{}\" does not fit its arguments", format);
            // Gives back the whole format and drops what was already filled in, so no half-filled
            // text gets out.
            return std::string(format);
        }
        text += *converted;
        arguments = arguments.subspan(1);
    }
    // Adds the text after the last placeholder; arguments left over are ignored.
    return text.append(rest);
}

std::string formatPlaceholders(std::string_view format) {
    std::string letters;
    for (auto start = format.find('%'); start != std::string_view::npos; start = format.find('%')) {
        format.remove_prefix(start);
        const char conversion = takePlaceholder(format).conversion;
        // Leaves out '%' and the 0 of an unfinished placeholder: "%d of %5.1f%%" gives "df".
        if (conversion >= 'A' && conversion <= 'z') {
            letters += conversion;
        }
    }
    return letters;
}

} // namespace grumbleton
