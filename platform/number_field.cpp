#include "platform/number_field.h"

#include "platform/numbers.h"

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

int ParseNumberFieldInt(std::string_view text) {
    return ParseIntPrefix(FirstCommaToPoint(text));
}

double ParseNumberFieldDouble(std::string_view text) {
    return ParseDoublePrefix(FirstCommaToPoint(text));
}

} // namespace riz
