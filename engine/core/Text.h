#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Numbers to text and back, with "." as the decimal point whatever the locale.

/// printf into a string, for formats that are literals of the program.
[[gnu::format(printf, 1, 2)]] std::string strFormat(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string strFormatList(const char* format, va_list arguments);

/// One argument of `formatText`.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(std::string_view text) : value(text) {}

    std::variant<int64_t, double, std::string_view> value;
};

std::string formatTextList(std::string_view format, std::span<const FormatArgument> arguments);

/// printf for formats that come from files or servers. An integer conversion takes an integer of any width, surplus
/// arguments are ignored, and a conversion that does not fit its argument is printed as it stands.
template <class... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return formatTextList(format, list);
}

/// The number that the text starts with, after any blanks; none if there is none or it does not fit.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == text.npos) return std::nullopt;
    text.remove_prefix(start + (text[start] == '+'));
    Number number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
    return number;
}
