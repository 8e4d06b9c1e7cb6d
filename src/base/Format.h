#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace grumbleton {

using FormatArgument = std::variant<long long, double, std::string_view>;

std::string formatTextWith(std::string_view format, std::span<const FormatArgument> arguments);

/// The conversion letters of a format's placeholders, in order: "sd" for "%s has %02d".
std::string formatPlaceholders(std::string_view format);

template <typename T>
FormatArgument toFormatArgument(const T& value) {
    if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return static_cast<long long>(value);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<double>(value);
    } else {
        return std::string_view(value);
    }
}

/// printf for formats that come from data files, which a download can replace. A placeholder with
/// no argument, or with one of the wrong kind, is logged and gives the format itself. Arguments
/// that are left over are ignored.
template <typename... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{toFormatArgument(arguments)...};
    return formatTextWith(format, list);
}

} // namespace grumbleton
