/*
 * Checks the readers for numbers typed into fields. The lenient pair reads the leading number of a
 * text and gives 0 when there is none. The strict readers must use up the whole text, return a
 * bool and leave the output alone when they refuse. Each test walks a table of texts and expected
 * results, and traces the text so that a failing row names itself. The strict cases cover signed
 * and unsigned whole numbers, decimals with comma or point and an exponent, and decimals turned
 * into integer counts of tenths or hundredths.
 */
#include "platform/number_field.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace riz {
namespace {

// The lenient whole-number reader stops at the first character that cannot continue the number, so
// "3,5" gives 3 and "7 Läufe" gives 7. A text without leading digits, such as ",5", gives 0. A
// value past the int range, such as "99999999999", is clamped to INT_MAX instead of failing.
TEST(NumberFieldTest, ReadsWholeNumbers) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"3,5", 3}, {"42", 42}, {" -12", -12},  {"", 0},
        {"abc", 0}, {",5", 0},  {"7 Läufe", 7}, {"99999999999", INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseNumberFieldInt(c.text), c.value);
    }
}

// Only the first comma counts as the point. In "3,5,7" the second comma ends the number, giving
// 3.5. In "1,000.5" the comma becomes the point and the following '.' ends the number, giving 1.0.
// Words such as "nan" and "inf" read as 0, so no non-finite value comes out.
TEST(NumberFieldTest, ReadsTheFirstCommaAsDecimalPoint) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1,5", 1.5}, {"2.25", 2.25},  {"1,000.5", 1.0}, {"3,5,7", 3.5}, {"-0,25", -0.25},
        {"", 0.0},    {"Punkte", 0.0}, {"nan", 0.0},     {"inf", 0.0},   {" 4", 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ParseNumberFieldDouble(c.text), c.value);
    }
}

} // namespace
} // namespace riz

// The grammar of the strict decimal reader without point or exponent: the
// same blanks around it, one sign, digits, the int range.
TEST(NumberField, StrictWholeNumbersForFieldsThatRefuse) {
    // An empty optional marks a text that the reader must refuse.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"12", 12},
        {" -3 ", -3},
        {" 5 ", 5},
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {"\n5", 5},
        {"\t5\r\n", 5},
        {"\v\f5", 5},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"+0002147483647", INT_MAX},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"99999999999999999999999", {}},
        {"+-1", {}},
        {"-+1", {}},
        {"++1", {}},
        {"--1", {}},
        {"+", {}},
        {"-", {}},
        {"- 1", {}},
        {"5x", {}},
        {"1a", {}},
        {"12 3", {}},
        {"", {}},
        {" ", {}},
        {"\n", {}},
        {"1,0", {}},
        {"3,5", {}},
        {"1.", {}},
        {".5", {}},
        {"1e2", {}},
        {"0x10", {}},
        {"x", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        // 77 is a value that no accepted row expects, so the second check can tell that a refused
        // text left the output unchanged.
        int value = 77;
        EXPECT_EQ(riz::ParseWholeNumber(c.text, value), c.value.has_value());
        EXPECT_EQ(value, c.value.value_or(77)) << "a refused text leaves the value alone";
    }
}

// The strict whole number without a sign, over the 32-bit unsigned range.
TEST(NumberField, StrictUnsignedWholeNumbersForFieldsThatRefuse) {
    // Unlike the signed reader, any sign is refused, even "+5" and "-0". The full range up to
    // 4294967295 is taken, and leading zeros do not push "0004294967295" out of range.
    const struct {
        const char* text;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"0", 0u},
        {"42", 42u},
        {" 42 ", 42u},
        {"007", 7u},
        {"\t5\r\n", 5u},
        {"\v\f5", 5u},
        {"2147483648", 2147483648u},
        {"4294967295", 4294967295u},
        {"0004294967295", 4294967295u},
        {"4294967296", {}},
        {"99999999999999999999999", {}},
        {"+5", {}},
        {"-0", {}},
        {"-1", {}},
        {"+-1", {}},
        {"+", {}},
        {"abc", {}},
        {"x7b", {}},
        {"7b", {}},
        {"12 3", {}},
        {"3,5", {}},
        {"1.", {}},
        {"1e2", {}},
        {"0x10", {}},
        {"", {}},
        {" ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        std::uint32_t value = 77;
        EXPECT_EQ(riz::ParseUnsignedWholeNumber(c.text, value), c.value.has_value());
        EXPECT_EQ(value, c.value.value_or(77u)) << "a refused text leaves the value alone";
    }
}

// Both ',' and '.' serve as the point, and an exponent is allowed once it has digits, so "1,5E-1"
// gives 0.15. Only one point is taken, so "2,5,5" and "1.5," are refused. "1e999" is refused
// because it exceeds a double. Anything after the number, even after a blank, refuses the whole
// field.
TEST(NumberField, StrictDecimalNumbersTakeTheWholeText) {
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12,5", true, 12.5}, {" 12.5 ", true, 12.5}, {"\t-0,25\n", true, -0.25},
        {"+3", true, 3.0},    {".5", true, 0.5},      {"5.", true, 5.0},
        {"1e2", true, 100.0}, {"1,5E-1", true, 0.15}, {"", false, 0},
        {" ", false, 0},      {".", false, 0},        {"-", false, 0},
        {"12abc", false, 0},  {"12 pt", false, 0},    {"12 3", false, 0},
        {"2,5,5", false, 0},  {"1.5,", false, 0},     {"++1", false, 0},
        {"+-1", false, 0},    {"- 1", false, 0},      {"1e", false, 0},
        {"1e+", false, 0},    {"e5", false, 0},       {"inf", false, 0},
        {"nan", false, 0},    {"0x10", false, 0},     {"1e999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        double value = -7.0;
        EXPECT_EQ(riz::ParseDecimalNumber(c.text, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -7.0) << "a refused text leaves the value alone";
    }
}

// Counts of hundredths, tenths and wholes read from the typed digits: the
// rounding follows the text, not the binary double nearest to it.
TEST(NumberField, StrictDecimalUnitsRoundOnTheTypedDigits) {
    constexpr std::int32_t kMax = INT32_MAX;
    constexpr std::int32_t kMin = INT32_MIN;
    // decimals sets the unit: 1 counts tenths and 2 counts hundredths. Halves round away from zero
    // on the typed digits, so "2.675" with 2 gives 268 and "-2.5" with 0 gives -3. The exponent
    // shifts the digits before rounding: "5e-2" is 0.5 tenths and rounds to 1. The range is
    // checked after scaling: "21474836.47" with 2 is exactly 2147483647 units, while ".48" is one
    // unit too many.
    const struct {
        const char* text;
        int decimals;
        std::optional<std::int32_t> units;
    } cases[] = {
        {"1,15", 1, 12},
        {"1.005", 2, 101},
        {"2.675", 2, 268},
        {"-2.5", 0, -3},
        {"2.4999", 0, 2},
        {"0", 1, 0},
        {"-0", 1, 0},
        {"000", 2, 0},
        {"0e999999999999999999999", 1, 0},
        {"12e-1", 1, 12},
        {"1.23e2", 0, 123},
        {"5e-2", 1, 1},
        {"4e-2", 1, 0},
        {"2147483647", 0, kMax},
        {"-2147483648", 0, kMin},
        {"2147483647.5", 0, {}},
        {"2147483648", 0, {}},
        {"-2147483649", 0, {}},
        {"21474836.47", 2, kMax},
        {"21474836.48", 2, {}},
        {"1e10", 0, {}},
        {"99999999999999999999999", 0, {}},
        {"12abc", 1, {}},
        {"", 1, {}},
    };
    // "0e999999999999999999999" must give 0, so a huge exponent on a zero mantissa counts as no
    // overflow.
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + "\" with " + std::to_string(c.decimals));
        std::int32_t units = 77;
        EXPECT_EQ(riz::ParseDecimalUnits(c.text, c.decimals, units), c.units.has_value());
        EXPECT_EQ(units, c.units.value_or(77));
    }
}
