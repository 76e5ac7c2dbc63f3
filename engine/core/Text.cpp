/*
 * Formats text in two ways. `strFormatList` leaves the work to the C library under a fixed locale.
 * `formatTextList` walks the format itself: `readConversion` takes one conversion apart, and
 * `convert` prints it only if its kind suits the type that the argument holds, so a wrong format
 * never reaches an argument of another type.
 */
#include "engine/core/Text.h"

#include <fmt/printf.h>

#include <algorithm>
#include <clocale>
#include <cstdio>

namespace {

/// One "%..." of a format, taken apart.
struct Conversion {
    std::string_view whole;
    std::optional<size_t> position; ///< from "%2$s", counted from 0
    std::string_view layout;        ///< flags, width and precision
    char kind = 0;
};

/// `text` starts with "%". Width and precision have at most two digits each, so no format can ask for a huge text.
Conversion readConversion(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    size_t at = 1;
    const auto skip = [&](std::string_view allowed, size_t most) {
        for (; most > 0 && at < text.size() && allowed.find(text[at]) != allowed.npos; --most) ++at;
    };

    Conversion conversion;
    if (text.size() > 2 && text[1] >= '1' && text[1] <= '9' && text[2] == '$') {
        conversion.position = text[1] - '1';
        at = 3;
    }
    const size_t layoutStart = at;
    skip("-+#0", 4);
    skip(kDigits, 2);
    skip(".", 1);
    skip(kDigits, 2);
    conversion.layout = text.substr(layoutStart, at - layoutStart);
    // Length modifiers stay out of the layout because integers are already widened to 64 bits:
    // "%lld" and "%d" print alike.
    skip("hlqjzL", 2);
    if (at < text.size() && std::string_view("%diuxXofFeEgGs").find(text[at]) != text.npos)
        conversion.kind = text[at++];
    conversion.whole = text.substr(0, at);
    return conversion;
}

// The argument's type picks the overload, so "%s" with a number or "%d" with a text is refused.
bool takes(char kind, int64_t) {
    return std::string_view("diuxXo").find(kind) != std::string_view::npos;
}
bool takes(char kind, double) {
    return std::string_view("fFeEgG").find(kind) != std::string_view::npos;
}
bool takes(char kind, std::string_view) {
    return kind == 's';
}

std::string convert(const Conversion& conversion, const FormatArgument& argument) {
    const auto print = [&](auto value) {
        if (!takes(conversion.kind, value)) return std::string(conversion.whole);
        try {
            return fmt::sprintf('%' + std::string(conversion.layout) + conversion.kind, value);
        } catch (const fmt::format_error&) {
            return std::string(conversion.whole);
        }
    };
    return std::visit(print, argument.value);
}

} // namespace

std::string strFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = strFormatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string strFormatList(const char* format, va_list arguments) {
    static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // Switches the locale of the calling thread only, and has to be undone before returning.
    const locale_t previous = uselocale(plainLocale);

    va_list again;
    // The first `vsnprintf` uses up `arguments`, so a second pass needs its own copy.
    va_copy(again, arguments);
    std::array<char, 128> usual;
    const auto length = static_cast<size_t>(std::max(0, std::vsnprintf(usual.data(), usual.size(), format, arguments)));
    std::string text(usual.data(), std::min(length, usual.size() - 1));
    // Up to 127 characters fit beside the terminator. A length of 200 leaves 127 in `text`, which
    // then grows to 200 and is printed again in full. An error counts as length 0.
    if (length > text.size()) {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, format, again);
    }
    va_end(again);

    uselocale(previous);
    return text;
}

std::string formatTextList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    size_t next = 0;
    for (size_t percent; (percent = format.find('%')) != format.npos;) {
        text += format.substr(0, percent);
        const Conversion conversion = readConversion(format.substr(percent));
        format.remove_prefix(percent + conversion.whole.size());
        if (conversion.kind == '%' || conversion.kind == 0) {
            text += conversion.whole == "%%" ? "%" : conversion.whole;
            continue;
        }
        // Only conversions without a position advance `next`: in "%2$s %s" the second one takes
        // the first argument.
        const size_t index = conversion.position ? *conversion.position : next++;
        text += index < arguments.size() ? convert(conversion, arguments[index]) : std::string(conversion.whole);
    }
    return text += format;
}
