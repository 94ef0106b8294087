#include "platform/numbers.h"

#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <string>

TEST(Numbers, FormattingIgnoresTheLocale) {
    struct BackToC {
        ~BackToC() { std::setlocale(LC_ALL, "C"); }
    } backToC;
    // A German locale must not change the point. The setup generates it; a
    // missing one would let this test run in "C" and prove nothing.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "locale de_DE.UTF-8 missing: run scripts/setup.sh";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(riz::FormatFixed(1.5, 1), "1.5");
    EXPECT_EQ(riz::FormatFixed(2, 1), "2.0");
    EXPECT_EQ(riz::FormatFixed(0.25, 1), "0.2") << "rounds like printf (binary value)";
    EXPECT_EQ(riz::FormatFixed(-3.14159, 3), "-3.142");
    EXPECT_EQ(riz::FormatTenths(17), "1.7");
    EXPECT_EQ(riz::FormatTenths(-5), "-0.5");
    EXPECT_EQ(riz::FormatInt(-42), "-42");
}

TEST(Numbers, ParsingTakesThePrefixLikeScanf) {
    struct {
        const char* text;
        int asInt;
        double asDouble;
    } cases[] = {
        {"", 0, 0},
        {"  42abc", 42, 42},
        {"-7", -7, -7},
        {"+3.5", 3, 3.5},
        {"3,5", 3, 3},
        {"1.000.5", 1, 1.0},
        {".5", 0, 0.5},
        {"abc", 0, 0},
        {"nan", 0, 0},
        {"inf", 0, 0},
        {"-infinity", 0, 0},
        {"1e3", 1, 1000},
        {"99999999999", 2147483647, 99999999999.0},
        {"-99999999999", -2147483647 - 1, -99999999999.0},
        {"1e999", 1, 1.7976931348623157e308},
        {"1e-999", 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(riz::ParseIntPrefix(c.text), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(riz::ParseDoublePrefix(c.text), c.asDouble) << c.text;
    }
}

namespace {

// What printf's "%.*f" writes in the C locale.
std::string PrintfFixed(double value, int decimals) {
    // Sign, the 309 digits of the largest double, the point, the decimals.
    std::string text(std::size_t(312 + decimals), '\0');
    const int length = std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.resize(std::size_t(length));
    return text;
}

} // namespace

TEST(Numbers, FixedPointIsExactForEveryFiniteValueAndPrecision) {
    // The largest values have 309 digits before the point; with many
    // decimals the text is longer than any fixed buffer.
    const double values[] = {0.0,
                             -0.0,
                             0.5,
                             2.5,
                             -1.005,
                             1e22,
                             5e300,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             riz::ParseDoublePrefix("5e450g")};
    std::setlocale(LC_ALL, "C");
    for (double value : values)
        for (int decimals : {0, 1, 2, 17, 90, 103, 200, 400, riz::kMaxFixedDecimals})
            EXPECT_EQ(riz::FormatFixed(value, decimals), PrintfFixed(value, decimals))
                << value << " with " << decimals << " decimals";
    // Outside the precisions it takes, the nearest one counts.
    EXPECT_EQ(riz::FormatFixed(1.25, -3), "1");
    EXPECT_EQ(riz::FormatFixed(1.25, 5000), PrintfFixed(1.25, riz::kMaxFixedDecimals));
    EXPECT_EQ(riz::FormatFixed(std::numeric_limits<double>::infinity(), 2), "0.00");
}
