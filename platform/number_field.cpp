#include "platform/number_field.h"

#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace riz {

namespace {

// Users type a decimal comma; only the first one is taken as the point.
std::string FirstCommaToPoint(std::string_view text) {
    std::string result(text);
    std::size_t comma = result.find(',');
    if (comma != std::string::npos)
        result[comma] = '.';
    return result;
}

} // namespace

bool ParseWholeNumber(std::string_view text, int& value) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || error != std::errc() || stop != end)
        return false;
    value = parsed;
    return true;
}

int ParseNumberFieldInt(std::string_view text) {
    return ParseIntPrefix(FirstCommaToPoint(text));
}

std::uint32_t ParseNumberFieldUnsigned(std::string_view text) {
    std::size_t pos = text.find_first_not_of(" \t");
    std::uint64_t value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        value = std::min<std::uint64_t>(value * 10 + static_cast<unsigned>(text[pos] - '0'),
                                        UINT32_MAX);
    return static_cast<std::uint32_t>(value);
}

double ParseNumberFieldDouble(std::string_view text) {
    return ParseDoublePrefix(FirstCommaToPoint(text));
}

} // namespace riz
