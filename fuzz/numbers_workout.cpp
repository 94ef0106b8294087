/*
 * Runs the input text through each number parser and checks that parsed values survive formatting.
 * Whole numbers and tenths must read back from their own formatted text. FormatFixed must match
 * printf for every parsed double at several decimal counts.
 */
#include "fuzz/workouts.h"
#include "platform/number_field.h"
#include "platform/numbers.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace workout {

namespace {

// printf's "%.*f" in the C locale, the yardstick of FormatFixed.
std::string PrintfFixed(double value, int decimals) {
    // Sign, the 309 digits of the largest double, the point, the decimals.
    std::string text(std::size_t(312 + decimals), '\0');
    // snprintf returns the length without the terminating zero, and the buffer is large enough
    // that nothing is cut. The resize then drops the unused zero bytes.
    const int length = std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.resize(std::size_t(length));
    return text;
}

void CheckFormatted(double value) {
    // The counts run from none up to the largest that FormatFixed accepts, so both rounding at few
    // digits and long exact expansions are compared.
    for (int decimals : {0, 1, 2, 3, 17, 120, riz::kMaxFixedDecimals})
        CheckInputHandling(riz::FormatFixed(value, decimals) == PrintfFixed(value, decimals),
                           "FormatFixed differs from printf");
}

} // namespace

void Numbers(Input bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The prefix parse gives an int whatever the text, so formatting it and parsing that again
    // must give the same value.
    const int whole = riz::ParseIntPrefix(text);
    CheckInputHandling(riz::ParseIntPrefix(riz::FormatInt(whole)) == whole,
                       "a whole number does not read back");
    // The result is not checked; the call only has to complete for any int.
    riz::FormatTenths(whole);
    CheckFormatted(riz::ParseDoublePrefix(text));
    riz::ParseNumberFieldInt(text);
    CheckFormatted(riz::ParseNumberFieldDouble(text));
    double number = 0.0;
    if (riz::ParseDecimalNumber(text, number))
        CheckFormatted(number);
    std::int32_t tenths = 0;
    // Only a successful parse is checked, and then FormatTenths of the result must parse back to
    // the same value.
    if (riz::ParseDecimalUnits(text, 1, tenths)) {
        std::int32_t again = 0;
        CheckInputHandling(riz::ParseDecimalUnits(riz::FormatTenths(tenths), 1, again) &&
                               again == tenths,
                           "tenths do not read back");
    }
}

} // namespace workout
