#include "platform/number_field.h"

#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace riz {

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

namespace {

// Users type a decimal comma; only the first one is taken as the point.
std::string FirstCommaToPoint(std::string_view text) {
    std::string result(text);
    std::size_t comma = result.find(',');
    if (comma != std::string::npos)
        result[comma] = '.';
    return result;
}

// A number as the strict readers take it, split up; each part is a view into
// the text read.
struct DecimalParts {
    bool negative = false;
    std::string_view whole;    // digits before the point
    std::string_view fraction; // digits after it
    std::string_view exponent; // sign and digits after the 'e', empty without
};

std::string_view TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && text[count] >= '0' && text[count] <= '9')
        ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// Takes a leading sign; true for '-'.
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-'))
        return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

std::optional<DecimalParts> ReadDecimal(std::string_view text) {
    text = TrimBlanks(text);
    DecimalParts parts;
    parts.negative = TakeSign(text);
    parts.whole = TakeDigits(text);
    if (!text.empty() && (text.front() == '.' || text.front() == ',')) {
        text.remove_prefix(1);
        parts.fraction = TakeDigits(text);
    }
    if (parts.whole.empty() && parts.fraction.empty())
        return std::nullopt;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        const std::string_view exponent = text;
        TakeSign(text);
        if (TakeDigits(text).empty())
            return std::nullopt;
        parts.exponent = exponent.substr(0, exponent.size() - text.size());
    }
    if (!text.empty())
        return std::nullopt;
    return parts;
}

// The value of a run of digits, stopping at `limit`, so that any number of
// digits is read without overflow.
long long DigitsValue(std::string_view digits, long long limit) {
    long long value = 0;
    for (char digit : digits)
        value = std::min(limit, value * 10 + (digit - '0'));
    return value;
}

// The exponent's value; beyond any text that fits in memory it saturates,
// which changes no answer.
long long ExponentValue(std::string_view exponent) {
    const bool negative = TakeSign(exponent);
    const long long value = DigitsValue(exponent, 1'000'000'000'000);
    return negative ? -value : value;
}

} // namespace

bool ParseDecimalNumber(std::string_view text, double& value) {
    const std::optional<DecimalParts> parts = ReadDecimal(text);
    if (!parts)
        return false;
    // from_chars takes neither a '+' nor a comma.
    std::string normal = parts->negative ? "-" : "";
    normal.append(parts->whole).append(".").append(parts->fraction);
    if (!parts->exponent.empty())
        normal.append("e").append(parts->exponent);
    double parsed = 0.0;
    const char* end = normal.data() + normal.size();
    const auto [stop, error] = std::from_chars(normal.data(), end, parsed);
    if (error != std::errc() || stop != end || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool ParseDecimalUnits(std::string_view text, int decimals, std::int32_t& value) {
    const std::optional<DecimalParts> parts = ReadDecimal(text);
    if (!parts)
        return false;
    std::string digits(parts->whole);
    digits.append(parts->fraction);
    const std::size_t leadingZeros = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, leadingZeros);
    // The units end `point` digits into `digits`: the decimal point moved by
    // the exponent and the decimals.
    const long long point = static_cast<long long>(parts->whole.size()) -
                            static_cast<long long>(leadingZeros) + ExponentValue(parts->exponent) +
                            decimals;
    constexpr long long kMostDigits = std::numeric_limits<std::int32_t>::digits10 + 1;
    if (!digits.empty() && point > kMostDigits)
        return false;
    long long count = 0;
    if (!digits.empty() && point > 0) {
        std::string units = digits.substr(0, static_cast<std::size_t>(point));
        units.resize(static_cast<std::size_t>(point), '0');
        std::from_chars(units.data(), units.data() + units.size(), count);
    }
    // The first digit left out decides the rounding.
    if (point >= 0 && point < static_cast<long long>(digits.size()) &&
        digits[static_cast<std::size_t>(point)] >= '5')
        ++count;
    if (parts->negative)
        count = -count;
    if (count < std::numeric_limits<std::int32_t>::min() ||
        count > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(count);
    return true;
}

bool ParseWholeNumber(std::string_view text, int& value) {
    text = TrimBlanks(text);
    const bool negative = TakeSign(text);
    const std::string_view digits = TakeDigits(text);
    if (digits.empty() || !text.empty())
        return false;
    // Just past the int range is far enough to refuse.
    const long long magnitude = DigitsValue(digits, std::numeric_limits<int>::max() + 2LL);
    const long long parsed = negative ? -magnitude : magnitude;
    if (parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParseUnsignedWholeNumber(std::string_view text, std::uint32_t& value) {
    text = TrimBlanks(text);
    const std::string_view digits = TakeDigits(text);
    if (digits.empty() || !text.empty())
        return false;
    constexpr long long kMost = std::numeric_limits<std::uint32_t>::max();
    // Just past the range is far enough to refuse.
    const long long parsed = DigitsValue(digits, kMost + 1);
    if (parsed > kMost)
        return false;
    value = static_cast<std::uint32_t>(parsed);
    return true;
}

int ParseNumberFieldInt(std::string_view text) {
    return ParseIntPrefix(FirstCommaToPoint(text));
}

double ParseNumberFieldDouble(std::string_view text) {
    return ParseDoublePrefix(FirstCommaToPoint(text));
}

} // namespace riz
