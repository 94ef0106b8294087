/*
 * Formats integers and fixed-point numbers, and reads the leading int or double of a text. All
 * conversion goes through std::to_chars and std::from_chars, which ignore the process locale.
 * FormatTenths builds on FormatFixed. Both parsers first skip white space with SkipSpace and take
 * off an optional sign, then apply their own digit rules.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace riz {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view SkipSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

} // namespace

std::string FormatInt(long long value) {
    char buffer[32];
    // The buffer holds any 64-bit long long, whose longest form "-9223372036854775808" has 20
    // characters. result.ptr marks the end of the written digits, and no terminator is written.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatFixed(double value, int decimals) {
    // NaN and the infinities become 0 before conversion, so the text is always digits.
    if (!std::isfinite(value))
        value = 0;
    // The clamp keeps the buffer size below finite and within range: -3 decimals gives 0, and 2000
    // gives 1074.
    decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
    // Room for the sign, the 309 digits of the largest double, the point and
    // the decimals: the conversion cannot run out of it.
    std::string text(
        1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + std::size_t(decimals), '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        throw std::logic_error("FormatFixed: no room for the number");
    // This cuts off the unused NUL characters after what to_chars wrote.
    text.resize(std::size_t(result.ptr - text.data()));
    return text;
}

std::string FormatTenths(long long tenths) {
    // For example, 125 tenths gives 12.5, written "12.5", and -7 gives "-0.7".
    return FormatFixed(tenths / 10.0, 1);
}

int ParseIntPrefix(std::string_view text) {
    text = SkipSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long value = 0;
    bool any = false;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        any = true;
        // Past INT_MAX + 1, further digits are still consumed but no longer added, so the long
        // long cannot overflow and still lies out of int range for the clamp below.
        if (value <= std::numeric_limits<int>::max() + 1LL)
            value = value * 10 + (c - '0');
    }
    // A text with no digits after the space and sign, such as "-x", gives 0.
    if (!any)
        return 0;
    if (negative)
        value = -value;
    // "99999999999" clamps to 2147483647. "-2147483648" fits because the value may reach INT_MAX +
    // 1 before the sign is applied.
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

double ParseDoublePrefix(std::string_view text) {
    text = SkipSpace(text);
    bool negative = false;
    // The sign is taken off here because from_chars accepts no leading '+'.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only decimal digits start a number here: "nan", "inf" and hex read as 0.
    if (text.empty() ||
        !((text.front() >= '0' && text.front() <= '9') ||
          (text.front() == '.' && text.size() > 1 && text[1] >= '0' && text[1] <= '9')))
        return 0;
    double value = 0;
    auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; a negative exponent underflowed.
        std::string_view number(text.data(), static_cast<std::size_t>(result.ptr - text.data()));
        // "1e-400" has a '-' after the 'e' and gives 0.0. "1e400" gives the largest double,
        // negated below for a leading '-'.
        std::size_t exponent = number.find_first_of("eE");
        bool tiny = exponent != std::string_view::npos && exponent + 1 < number.size() &&
                    number[exponent + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::max();
    } else if (result.ec != std::errc()) {
        return 0;
    }
    return negative ? -value : value;
}

} // namespace riz
